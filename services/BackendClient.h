#pragma once
// The game's backend-service client: the one way the game reaches the backend (backend/Operations.h
// lists every operation with its request and answer members).
//
//   BackendClient& lClient = BackendClient::Current();     // the running engine's client
//   lClient.Call("GetUserData", {{"keys", {"Level"}}, {"playerId", lFriendId}},
//                [](const nlohmann::json& aResult) { ... aResult["data"]["Level"]["value"] ... },
//                [](const backend::Error& aError) { ... aError.code, aError.name, aError.message ... });
//
// Transports, chosen once by the program before the engine's first frame (BackendClient::Configure):
// - in process (the default): the service runs inside the game on the SQLite file "backend.sqlite"
//   in the data folder (an in-memory database when the engine has no data folder), seeded from the
//   content folder's "Backend" files on first start; the game needs no server.
// - HTTP ("joyridge --backend http://HOST:PORT"): the calls go to a joyridge-backend server. The
//   network work runs on one thread of the client's own; it never touches the engine.
//
// Delivery: every answer, success or error, reaches its callback on the main thread inside a frame
// after the one the call was made in (the engine's early frame hook, before any component's Update),
// never inside Call itself. Answers are handed over in the order they arrived. A call made from inside
// a callback is answered on a later frame again.
//
// Failures: a refused connection, a server that does not answer within kTimeoutSeconds (10 s by
// default, BackendClientOptions::timeoutSeconds) and a closed network are the error 1123
// ServiceUnavailable. Every error carries the code, its name and a report text.
//
// Login state: a successful login answer's session ticket is kept by the client (and taken out of the
// answer before the callback sees it); IsLoggedIn is true from the frame that answer is delivered.
// The ticket, access tokens, passwords and device ids are never written to the log.
//
// Development option (BackendClientOptions::development): scripted failures. Without it the
// scripting calls log one line and do nothing.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/Error.h"

class Engine;

struct BackendClientOptions {
  static constexpr double kDefaultTimeoutSeconds = 10.0;
  std::string backendUrl;                // "" = in process; "http://HOST:PORT" = HTTP
  std::filesystem::path databaseFile;    // in process: the SQLite file; "" = "backend.sqlite" in the data folder
  std::filesystem::path contentDir;      // in process: seeding content; "" = the engine's content folder
  double timeoutSeconds = kDefaultTimeoutSeconds;  // HTTP: connection and answer time-out
  bool development = false;              // the program's development option: scripted failures act
};

// One answer as the callbacks get it.
struct BackendAnswer {
  std::string operation;
  bool ok = false;
  nlohmann::json result = nlohmann::json::object();  // the answer's members, on success
  backend::Error error;                              // on failure
};

class BackendClient {
 public:
  using AnswerCallback = std::function<void(const BackendAnswer&)>;
  using SuccessCallback = std::function<void(const nlohmann::json&)>;
  using ErrorCallback = std::function<void(const backend::Error&)>;

  // The program's choice of transport, read when an engine's client is first made. Tests set it too
  // and put it back with ResetConfiguration.
  static void Configure(BackendClientOptions aOptions);
  static void ResetConfiguration();
  static const BackendClientOptions& Configuration();

  // The current engine's client, made on first use with the configured options (an engine
  // extension: it lives and dies with the engine and installs its delivery hook on it).
  static BackendClient& Current();

  explicit BackendClient(Engine& aEngine);  // for the engine's extension slot
  BackendClient(Engine& aEngine, BackendClientOptions aOptions);
  ~BackendClient();
  BackendClient(const BackendClient&) = delete;
  BackendClient& operator=(const BackendClient&) = delete;

  // Sends one operation with its request members; the answer comes to aOnAnswer (may be empty) on a
  // later frame. Returns the call's number (1, 2, ...).
  uint64_t Call(std::string aOperation, nlohmann::json aRequest, AnswerCallback aOnAnswer);
  // The same with a success and an error callback, either of which may be empty.
  uint64_t Call(std::string aOperation, nlohmann::json aRequest, SuccessCallback aOnSuccess, ErrorCallback aOnError);

  // A login answer has been delivered in this process (there is no logout).
  bool IsLoggedIn() const;
  // The logged-in player's id; "" before login.
  const std::string& PlayerId() const;
  // Calls sent whose answers have not been delivered yet.
  size_t PendingCount() const;
  // "in process" or "HTTP http://HOST:PORT".
  std::string TransportName() const;

  // Blocks until every call handed to the transport has its answer back from it (not yet delivered:
  // the next Pump does that), or aMaxSeconds pass; false on the time running out. For tests and
  // headless tools that must not race the network thread; the game itself never blocks on it.
  bool WaitForAnswers(double aMaxSeconds);

  // Delivers the answers that are ready and were asked for before this frame. The engine's early frame
  // hook calls it once per frame; a test without an engine may call it between "frames" itself.
  void Pump();

  // Development option only: the next aTimes calls of aOperation ("" = any) answer aCode; the next
  // aTimes calls never answer; the network is off (every call answers 1123 until it is on again).
  void ScriptError(std::string aOperation, int aCode, int aTimes = 1);
  void ScriptNoAnswer(std::string aOperation, int aTimes = 1);
  void SetNetworkOff(bool aOff);
  void ClearScriptedFailures();

  struct Impl;

 private:
  std::unique_ptr<Impl> mImpl;
};
