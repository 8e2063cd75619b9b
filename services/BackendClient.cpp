/*
 * Sends named operations to a backend through a transport, in process or over HTTP, and hands the
 * answers to their callbacks on the main thread. Call registers the callback under a new id and
 * either sends the request or queues a local failure under that id; the transport's thread puts
 * its answers into the same queue. Pump, run by an engine frame hook, matches the queue with the
 * pending calls, takes the session ticket out of login answers and then runs the callbacks. The
 * mutex guards the arrival queue and its two counters; the other state belongs to the main thread.
 */
#include "services/BackendClient.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "backend/Operations.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/backend/Transport.h"

namespace {
// The one-argument constructor copies these, so Configure affects only clients made afterwards.
BackendClientOptions& ConfiguredOptions() {
  static BackendClientOptions sOptions;
  return sOptions;
}

struct ScriptedError {
  std::string operation;  // "" = any
  int code;
  int times;
};
struct ScriptedSilence {
  std::string operation;
  int times;
};

// Takes the first scripted entry that matches aOperation, counting one use of it.
template <typename T>
std::optional<T> TakeScripted(std::vector<T>& aList, const std::string& aOperation) {
  // List order decides, and an empty name matches any operation. An entry with times 2 hits twice:
  // the count goes 2, 1, 0 and the entry is erased at 0. A times of 0 or less still hits once.
  for (size_t i = 0; i < aList.size(); ++i) {
    if (!aList[i].operation.empty() && aList[i].operation != aOperation) continue;
    T lHit = aList[i];
    if (--aList[i].times <= 0) aList.erase(aList.begin() + static_cast<long>(i));
    return lHit;
  }
  return std::nullopt;
}
}  // namespace

struct BackendClient::Impl {
  BackendClientOptions options;
  std::unique_ptr<backend_client::Transport> transport;
  std::string transportError;  // why there is no transport
  uint64_t hookId = 0;
  Engine* engine = nullptr;

  uint64_t frame = 0;  // pumps so far: a call made now is answered by a later pump
  uint64_t nextCall = 1;
  struct Pending {
    uint64_t id;
    std::string operation;
    uint64_t frame;
    AnswerCallback callback;
  };
  std::vector<Pending> pending;  // sent, not delivered yet (main thread only)

  std::mutex arrivedMutex;  // the transport's thread adds, the main thread takes
  std::condition_variable arrivedSignal;
  std::vector<std::pair<uint64_t, BackendAnswer>> arrived;
  uint64_t sentToTransport = 0;  // under arrivedMutex
  uint64_t backFromTransport = 0;

  std::string ticket;  // the session ticket; never logged
  std::string playerId;
  bool loggedIn = false;

  std::vector<ScriptedError> scriptedErrors;
  std::vector<ScriptedSilence> scriptedSilences;
  bool networkOff = false;

  // For failures made on this side. They leave both transport counters alone, so WaitForAnswers
  // does not wait for them.
  void Arrive(uint64_t aId, BackendAnswer aAnswer) {
    std::lock_guard lLock(arrivedMutex);
    arrived.emplace_back(aId, std::move(aAnswer));
  }
};

void BackendClient::Configure(BackendClientOptions aOptions) { ConfiguredOptions() = std::move(aOptions); }
void BackendClient::ResetConfiguration() { ConfiguredOptions() = BackendClientOptions{}; }
const BackendClientOptions& BackendClient::Configuration() { return ConfiguredOptions(); }

BackendClient& BackendClient::Current() { return Engine::Current().Extension<BackendClient>(); }

BackendClient::BackendClient(Engine& aEngine) : BackendClient(aEngine, ConfiguredOptions()) {}

BackendClient::BackendClient(Engine& aEngine, BackendClientOptions aOptions) : mImpl(std::make_unique<Impl>()) {
  mImpl->options = std::move(aOptions);
  mImpl->engine = &aEngine;
  // No URL means the in-process transport. Its database is the configured file, else
  // backend.sqlite in the data folder, else SQLite's ":memory:", which keeps nothing for the next
  // run.
  if (mImpl->options.backendUrl.empty()) {
    std::string lDatabase = ":memory:";
    if (!mImpl->options.databaseFile.empty())
      lDatabase = mImpl->options.databaseFile.string();
    else if (!aEngine.Options().dataDir.empty())
      lDatabase = (aEngine.Options().dataDir / "backend.sqlite").string();
    const std::filesystem::path lContent =
        mImpl->options.contentDir.empty() ? aEngine.Options().contentDir : mImpl->options.contentDir;
    mImpl->transport = backend_client::MakeInProcessTransport(lDatabase, lContent.string());
  } else {
    mImpl->transport = backend_client::MakeHttpTransport(mImpl->options.backendUrl, mImpl->options.timeoutSeconds,
                                                         &mImpl->transportError);
    // The client is still built without a transport; its calls then fail with kServiceUnavailable
    // and this text.
    if (!mImpl->transport) Log::ErrorF("Backend client: {}", mImpl->transportError);
  }
  mImpl->hookId = aEngine.AddFrameHook(FrameHook::Early, [this] { Pump(); });
}

BackendClient::~BackendClient() {
  // The engine is going away with its hooks (an extension never reaches it from its destructor).
  // The transport's thread is joined before the queues it fills go.
  mImpl->transport.reset();
}

uint64_t BackendClient::Call(std::string aOperation, nlohmann::json aRequest, SuccessCallback aOnSuccess,
                             ErrorCallback aOnError) {
  return Call(std::move(aOperation), std::move(aRequest),
              [lOk = std::move(aOnSuccess), lErr = std::move(aOnError)](const BackendAnswer& aAnswer) {
                if (aAnswer.ok) {
                  if (lOk) lOk(aAnswer.result);
                } else if (lErr) {
                  lErr(aAnswer.error);
                }
              });
}

// Returns the call's id at once. Even a failure found here goes through the queue, so the callback
// never runs inside Call.
uint64_t BackendClient::Call(std::string aOperation, nlohmann::json aRequest, AnswerCallback aOnAnswer) {
  Impl& lI = *mImpl;
  const uint64_t lId = lI.nextCall++;
  // Registered before anything can answer, because Pump drops an answer whose id is not pending.
  lI.pending.push_back({lId, aOperation, lI.frame, std::move(aOnAnswer)});
  auto lFail = [&](int aCode, std::string aMessage) {
    BackendAnswer lAnswer;
    lAnswer.operation = aOperation;
    lAnswer.error = backend::Error::Make(aCode, std::move(aMessage));
    lI.Arrive(lId, std::move(lAnswer));
  };
  if (lI.options.development) {
    // The order counts: a silence leaves the call pending for good, and while the network is off,
    // scripted errors are not used up.
    if (TakeScripted(lI.scriptedSilences, aOperation)) return lId;  // never answers
    if (lI.networkOff) {
      lFail(backend::kServiceUnavailable, "the network is off (development option)");
      return lId;
    }
    if (auto lScripted = TakeScripted(lI.scriptedErrors, aOperation)) {
      lFail(lScripted->code, "scripted failure (development option)");
      return lId;
    }
  }
  if (!aRequest.is_object()) {
    lFail(backend::kInvalidRequest, "the request is not a JSON object");
    return lId;
  }
  if (!lI.transport) {
    lFail(backend::kServiceUnavailable, "no backend: " + lI.transportError);
    return lId;
  }
  {
    // Counted before Send, since the answer may come back on the other thread before Send returns;
    // the returned count must not run ahead of the sent one.
    std::lock_guard lLock(lI.arrivedMutex);
    ++lI.sentToTransport;
  }
  // Holds a plain reference to Impl; the destructor ends the transport before the rest of Impl
  // goes, which keeps that reference valid.
  lI.transport->Send(lId, aOperation, aRequest, lI.ticket, [&lI](uint64_t aCallId, BackendAnswer aAnswer) {
    {
      std::lock_guard lLock(lI.arrivedMutex);
      lI.arrived.emplace_back(aCallId, std::move(aAnswer));
      ++lI.backFromTransport;
    }
    lI.arrivedSignal.notify_all();
  });
  return lId;
}

// Waits until the sent requests have come back, or returns false when time runs out; with nothing
// outstanding it returns true at once. The answers then only sit in the queue: Pump still has to
// deliver them.
bool BackendClient::WaitForAnswers(double aMaxSeconds) {
  Impl& lI = *mImpl;
  std::unique_lock lLock(lI.arrivedMutex);
  return lI.arrivedSignal.wait_for(lLock, std::chrono::duration<double>(aMaxSeconds),
                                   [&] { return lI.backFromTransport == lI.sentToTransport; });
}

void BackendClient::Pump() {
  Impl& lI = *mImpl;
  // A call made at frame 4 is answered by pump 5 at the earliest.
  const uint64_t lNow = ++lI.frame;
  std::vector<std::pair<uint64_t, BackendAnswer>> lArrived;
  {
    std::lock_guard lLock(lI.arrivedMutex);
    lArrived.swap(lI.arrived);
  }
  std::vector<std::pair<uint64_t, BackendAnswer>> lLater;
  std::vector<std::pair<AnswerCallback, BackendAnswer>> lDeliver;
  for (auto& lEntry : lArrived) {
    const uint64_t lId = lEntry.first;
    BackendAnswer& lAnswer = lEntry.second;
    auto lIt = std::find_if(lI.pending.begin(), lI.pending.end(), [lId](const Impl::Pending& p) { return p.id == lId; });
    if (lIt == lI.pending.end()) continue;
    if (lIt->frame >= lNow) {
      lLater.emplace_back(lId, std::move(lAnswer));
      continue;
    }
    lAnswer.operation = lIt->operation;
    if (lAnswer.ok && backend::IsLoginOperation(lAnswer.operation) && lAnswer.result.is_object()) {
      auto lTicket = lAnswer.result.find("sessionTicket");
      if (lTicket != lAnswer.result.end() && lTicket->is_string()) {
        lI.ticket = lTicket->get<std::string>();
        // The ticket is kept for later calls and removed from the result, so that callbacks do not
        // see it. An answer without a text ticket leaves the login state as it was.
        lAnswer.result.erase("sessionTicket");
        if (auto lPlayer = lAnswer.result.find("playerId"); lPlayer != lAnswer.result.end() && lPlayer->is_string())
          lI.playerId = lPlayer->get<std::string>();
        lI.loggedIn = true;
      }
    }
    lDeliver.emplace_back(std::move(lIt->callback), std::move(lAnswer));
    lI.pending.erase(lIt);
  }
  if (!lLater.empty()) {
    std::lock_guard lLock(lI.arrivedMutex);
    lI.arrived.insert(lI.arrived.begin(), std::make_move_iterator(lLater.begin()), std::make_move_iterator(lLater.end()));
  }
  // Callbacks run last, with the lock released and the pending list settled, so they may start new
  // calls. Such a call carries the current frame number and waits for a later pump.
  for (auto& [lCallback, lAnswer] : lDeliver)
    if (lCallback) lCallback(lAnswer);
}

bool BackendClient::IsLoggedIn() const { return mImpl->loggedIn; }
const std::string& BackendClient::PlayerId() const { return mImpl->playerId; }
size_t BackendClient::PendingCount() const { return mImpl->pending.size(); }
std::string BackendClient::TransportName() const {
  return mImpl->transport ? mImpl->transport->Name() : "none (" + mImpl->transportError + ")";
}

namespace {
bool DevelopmentOnly(const BackendClientOptions& aOptions, const char* aWhat) {
  if (aOptions.development) return true;
  Log::WarningF("Backend client: {} needs the development option; ignored", aWhat);
  return false;
}
}  // namespace

void BackendClient::ScriptError(std::string aOperation, int aCode, int aTimes) {
  if (!DevelopmentOnly(mImpl->options, "a scripted error")) return;
  mImpl->scriptedErrors.push_back({std::move(aOperation), aCode, aTimes});
}
void BackendClient::ScriptNoAnswer(std::string aOperation, int aTimes) {
  if (!DevelopmentOnly(mImpl->options, "a scripted silence")) return;
  mImpl->scriptedSilences.push_back({std::move(aOperation), aTimes});
}
void BackendClient::SetNetworkOff(bool aOff) {
  if (!DevelopmentOnly(mImpl->options, "switching the network")) return;
  mImpl->networkOff = aOff;
}
// Needs no development option. Calls already silenced stay unanswered and still count in
// PendingCount.
void BackendClient::ClearScriptedFailures() {
  mImpl->scriptedErrors.clear();
  mImpl->scriptedSilences.clear();
  mImpl->networkOff = false;
}
