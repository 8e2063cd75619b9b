/*
 * Puts the Service behind HTTP: a POST to /v1/ plus an operation name passes the body and the
 * session ticket header to CallText, and the Answer goes back as JSON with "ok" and either
 * "result" or "error". The constructor only sets limits and handlers; Bind must succeed before
 * Run, which then blocks until Stop. Requests are handled on a pool of worker threads, so the
 * Service and both log callbacks can be entered by several at once.
 */
#include "backend/Server.h"

#include <sys/socket.h>

#include <charconv>
#include <chrono>

#include <fmt/format.h>
#include <httplib.h>

namespace backend {

namespace {
// httplib's server with a deeper queue of connections waiting to be accepted: the library listens with
// a backlog of 5, and a burst of players connecting at once (a server restart, the benchmark's 32)
// would see some connections dropped.
class HttpServer : public httplib::Server {
 public:
  // Calling listen again on a socket that already listens just replaces its backlog. Before
  // binding there is no socket, and the call does nothing.
  void DeepenBacklog() {
    if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, SOMAXCONN);
  }
};
}  // namespace

struct Server::Impl {
  HttpServer http;
};

namespace {
std::string ErrorBody(const Error& aError) {
  return nlohmann::json({{"ok", false}, {"error", {{"code", aError.code}, {"name", aError.name}, {"message", aError.message}}}})
      .dump();
}
}  // namespace

int Server::StatusOf(int aCode) {
  switch (aCode) {
    case kNotAuthenticated: return 401;
    case kNotAuthorized: return 403;
    case kUnknownOperation: return 404;
    case kRequestTooLarge: return 413;
    case kInternalError: return 500;
    // The remaining codes share 400; a client tells them apart by the code in the body.
    default: return 400;
  }
}

Server::Server(Service& aService, ServerOptions aOptions)
    : mImpl(std::make_unique<Impl>()), mService(aService), mOptions(std::move(aOptions)) {
  httplib::Server& lHttp = mImpl->http;
  const int lThreads = mOptions.threads;
  // httplib takes ownership of the pool. A kept-alive connection occupies one of its threads until
  // it closes or times out.
  lHttp.new_task_queue = [lThreads] { return new httplib::ThreadPool(static_cast<size_t>(lThreads)); };
  lHttp.set_payload_max_length(kMaxRequestBytes);
  lHttp.set_keep_alive_max_count(100000);
  lHttp.set_tcp_nodelay(true);
  lHttp.set_keep_alive_timeout(5);  // an idle connection gives its thread back after 5 s
  lHttp.set_read_timeout(10);
  lHttp.set_write_timeout(10);
  // A name of other characters or over 64 long misses this route and ends in the error handler; a
  // well-formed but unknown name still reaches CallText.
  lHttp.Post(R"(/v1/([A-Za-z.]{1,64}))", [this](const httplib::Request& aReq, httplib::Response& aRes) {
    const auto lStart = std::chrono::steady_clock::now();
    const std::string lOperation = aReq.matches[1];
    const Answer lAnswer = mService.CallText(lOperation, aReq.body, aReq.get_header_value("X-Session-Ticket"));
    if (lAnswer.ok) {
      aRes.status = 200;
      aRes.set_content(nlohmann::json({{"ok", true}, {"result", lAnswer.result}}).dump(), "application/json");
    } else {
      aRes.status = StatusOf(lAnswer.error.code);
      aRes.set_content(ErrorBody(lAnswer.error), "application/json");
      if (lAnswer.error.code == kInternalError && mOptions.errorLog)
        mOptions.errorLog(lOperation + ": " + lAnswer.error.message);
    }
    if (mOptions.accessLog) {
      const auto lMicros =
          std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - lStart).count();
      mOptions.accessLog(fmt::format("{} {} {} us", lOperation, aRes.status, lMicros));
    }
  });
  // Whatever reached no operation: an unknown path or method, a body over the limit, a request that is
  // not HTTP enough to read. An operation's own error answer is left as it is.
  lHttp.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& aRes) {
    // httplib calls this for every status of 400 and up, including those set by the route above,
    // whose body is already filled in.
    if (!aRes.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
    int lCode = kInvalidRequest;
    const char* lText = "the request does not read as HTTP with a JSON body";
    if (aRes.status == 404 || aRes.status == 405) {
      lCode = kUnknownOperation;
      lText = "there is no such operation: POST /v1/OPERATION";
    } else if (aRes.status == 413) {
      lCode = kRequestTooLarge;
      lText = "the request is over the size limit";
    } else if (aRes.status >= 500) {
      lCode = kInternalError;
      lText = "the server failed";
    }
    aRes.set_content(ErrorBody(Error::Make(lCode, lText)), "application/json");
    return httplib::Server::HandlerResponse::Handled;
  }));
}

Server::~Server() { Stop(); }

bool Server::Bind(std::string* aError) {
  // Port 0 lets the system pick a free port, and mPort keeps the one it chose. Both branches leave
  // -1 on failure.
  if (mOptions.port == 0) {
    mPort = mImpl->http.bind_to_any_port(mOptions.host);
  } else {
    mPort = mImpl->http.bind_to_port(mOptions.host, mOptions.port) ? mOptions.port : -1;
  }
  if (mPort <= 0) {
    if (aError) *aError = fmt::format("cannot listen on {}:{}", mOptions.host, mOptions.port);
    return false;
  }
  mImpl->http.DeepenBacklog();
  return true;
}

void Server::Run() { mImpl->http.listen_after_bind(); }
void Server::Stop() { mImpl->http.stop(); }

bool ParseListenAddress(const std::string& aText, std::string* aHost, int* aPort) {
  // The last colon separates the port, so "::1:8080" gives host "::1" and port 8080; ":8080" and
  // "localhost:" are refused.
  const size_t lColon = aText.rfind(':');
  if (lColon == std::string::npos || lColon == 0 || lColon + 1 >= aText.size()) return false;
  int lPort = -1;
  const char* lBegin = aText.data() + lColon + 1;
  const char* lEnd = aText.data() + aText.size();
  auto [lPtr, lEc] = std::from_chars(lBegin, lEnd, lPort);
  // The whole rest must be digits: "80x" stops before lEnd, and 70000 parses but is out of range.
  // The outputs are written only after these checks.
  if (lEc != std::errc() || lPtr != lEnd || lPort < 0 || lPort > 65535) return false;
  *aHost = aText.substr(0, lColon);
  *aPort = lPort;
  return true;
}

}  // namespace backend
