#pragma once
// The backend's HTTP server: each operation is POST /v1/OPERATION with the request's JSON object as
// the body and the session ticket in the header "X-Session-Ticket". The answer is JSON:
//   {"ok": true, "result": {...}}                              status 200
//   {"ok": false, "error": {"code", "name", "message"}}       status 400, 401, 403, 404, 413 or 500
// Every other path or method, and a body over the size limit, gets an error answer too. The server
// keeps nothing between calls; several may serve one PostgreSQL database. Nothing of a request (its
// ticket, body or tokens) is written to the log; the access log names the operation, the status and
// the time taken.
#include <functional>
#include <memory>
#include <string>

#include "backend/Service.h"

namespace backend {

struct ServerOptions {
  std::string host = "127.0.0.1";  // loopback unless told otherwise
  int port = 0;                    // 0: any free port (Port() says which)
  int threads = 64;                // connections served at once (each keep-alive client holds one)
  std::function<void(const std::string&)> accessLog;  // one line a call; empty: none
  std::function<void(const std::string&)> errorLog;   // one line for each call the store failed (500)
};

class Server {
 public:
  Server(Service& aService, ServerOptions aOptions);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Binds the address; false (and aError set) when it cannot.
  bool Bind(std::string* aError);
  int Port() const { return mPort; }
  // Serves until Stop (from another thread or a signal handler's thread).
  void Run();
  void Stop();

  // The HTTP status of an error code.
  static int StatusOf(int aCode);

 private:
  struct Impl;
  std::unique_ptr<Impl> mImpl;
  Service& mService;
  ServerOptions mOptions;
  int mPort = 0;
};

// "HOST:PORT" (PORT 0..65535) into its parts; false when it does not read.
bool ParseListenAddress(const std::string& aText, std::string* aHost, int* aPort);

}  // namespace backend
