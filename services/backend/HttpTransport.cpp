// The HTTP transport: one network thread of its own sends the calls in order over one keep-alive
// connection to a joyridge-backend server and hands each answer to the client's queue. It never
// touches the engine; nothing it sends (the ticket among it) is logged.
#include <cctype>
#include <condition_variable>
#include <string_view>
#include <deque>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "services/backend/Transport.h"
#include "engine/JsonDepth.h"

namespace backend_client {
namespace {

class HttpTransport : public Transport {
 public:
  HttpTransport(std::string aUrl, double aTimeoutSeconds)
      : mUrl(std::move(aUrl)), mTimeout(aTimeoutSeconds), mClient(mUrl) {
    const auto lWhole = static_cast<time_t>(mTimeout);
    const auto lMicros = static_cast<time_t>((mTimeout - static_cast<double>(lWhole)) * 1e6);
    mClient.set_connection_timeout(lWhole, lMicros);
    mClient.set_read_timeout(lWhole, lMicros);
    mClient.set_write_timeout(lWhole, lMicros);
    mClient.set_keep_alive(true);
    mClient.set_tcp_nodelay(true);  // a request goes in two writes: no waiting for the first one's ACK
    mThread = std::thread([this] { Work(); });
  }
  ~HttpTransport() override {
    {
      std::lock_guard lLock(mMutex);
      mStopping = true;
    }
    mWake.notify_all();
    // A call on the wire is cut off rather than waited for (the game is closing).
    mClient.stop();
    mThread.join();
  }

  void Send(uint64_t aCallId, const std::string& aOperation, const nlohmann::json& aRequest, const std::string& aTicket,
            Done aDone) override {
    {
      std::lock_guard lLock(mMutex);
      mJobs.push_back({aCallId, aOperation, aRequest.dump(), aTicket, std::move(aDone)});
    }
    mWake.notify_one();
  }
  std::string Name() const override { return "HTTP " + mUrl; }

 private:
  struct Job {
    uint64_t id;
    std::string operation, body, ticket;
    Done done;
  };

  void Work() {
    for (;;) {
      Job lJob;
      {
        std::unique_lock lLock(mMutex);
        mWake.wait(lLock, [&] { return mStopping || !mJobs.empty(); });
        if (mStopping) return;  // calls not sent yet never answer: the game is going away
        lJob = std::move(mJobs.front());
        mJobs.pop_front();
      }
      BackendAnswer lAnswer;
      lAnswer.operation = lJob.operation;
      httplib::Headers lHeaders;
      if (!lJob.ticket.empty()) lHeaders.emplace("X-Session-Ticket", lJob.ticket);
      httplib::Result lRes = mClient.Post(("/v1/" + lJob.operation).c_str(), lHeaders, lJob.body, "application/json");
      if (!lRes) {
        // Refused, unreachable or silent for longer than the time-out.
        lAnswer.error = backend::Error::Make(backend::kServiceUnavailable,
                                             "the backend does not answer (" + httplib::to_string(lRes.error()) + ")");
      } else {
        // An answer nested deeper than any reader walks safely is one that does not read.
        const nlohmann::json lBody =
            Json::FindTooDeep(lRes->body) ? nlohmann::json() : nlohmann::json::parse(lRes->body, nullptr, false);
        if (lBody.is_object() && lBody.value("ok", false) && lBody.contains("result") && lBody["result"].is_object()) {
          lAnswer.ok = true;
          lAnswer.result = lBody["result"];
        } else if (lBody.is_object() && lBody.contains("error") && lBody["error"].is_object() &&
                   lBody["error"].value("code", 0) != 0) {
          const nlohmann::json& lError = lBody["error"];
          lAnswer.error = backend::Error::Make(lError.value("code", 0), lError.value("message", std::string()));
        } else {
          lAnswer.error = backend::Error::Make(backend::kServiceUnavailable,
                                               "the backend's answer does not read (HTTP " + std::to_string(lRes->status) + ")");
        }
      }
      lJob.done(lJob.id, std::move(lAnswer));
    }
  }

  std::string mUrl;
  double mTimeout;
  std::mutex mMutex;
  std::condition_variable mWake;
  std::deque<Job> mJobs;
  bool mStopping = false;
  httplib::Client mClient;  // used by the network thread; stop() cuts it off from the destructor
  std::thread mThread;
};

// "http://HOST" or "http://HOST:PORT", HOST of letters, digits, '.' and '-', an optional '/' at the end.
bool ValidUrl(std::string_view aUrl) {
  constexpr std::string_view kScheme = "http://";
  if (!aUrl.starts_with(kScheme)) return false;
  aUrl.remove_prefix(kScheme.size());
  if (aUrl.ends_with('/')) aUrl.remove_suffix(1);
  const size_t lColon = aUrl.find(':');
  const std::string_view lHost = aUrl.substr(0, lColon);
  if (lHost.empty()) return false;
  for (char lC : lHost)
    if (!std::isalnum(static_cast<unsigned char>(lC)) && lC != '.' && lC != '-') return false;
  if (lColon == std::string_view::npos) return true;
  const std::string_view lPort = aUrl.substr(lColon + 1);
  if (lPort.empty() || lPort.size() > 5) return false;
  for (char lC : lPort)
    if (!std::isdigit(static_cast<unsigned char>(lC))) return false;
  return true;
}

}  // namespace

std::unique_ptr<Transport> MakeHttpTransport(const std::string& aUrl, double aTimeoutSeconds, std::string* aError) {
  if (!ValidUrl(aUrl)) {
    if (aError) *aError = "the backend address \"" + aUrl + "\" is not of the form http://HOST:PORT";
    return nullptr;
  }
  if (!(aTimeoutSeconds > 0.0)) aTimeoutSeconds = BackendClientOptions::kDefaultTimeoutSeconds;
  std::string lUrl = aUrl;
  if (lUrl.back() == '/') lUrl.pop_back();
  return std::make_unique<HttpTransport>(lUrl, aTimeoutSeconds);
}

}  // namespace backend_client
