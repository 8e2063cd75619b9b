/*
 * Runs the backend service inside the game's process. The constructor opens the store and builds
 * the service; Send calls it and has already run the done callback when it returns. A standard
 * exception during the start does not leave the constructor: its text is kept, and each later Send
 * answers kServiceUnavailable with it.
 */
#include <exception>

#include "backend/Service.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "services/backend/Transport.h"

namespace backend_client {
namespace {

// The device's UTC clock source (which tests replace) as the service's clock: the game in process
// and its embedded backend keep one time. DateTime counts 100 ns ticks from 0001-01-01.
backend::Clock::time_point DeviceNow() {
  constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
  // One tick is 100 ns, so 10,000,000 ticks past the Unix epoch become 1,000,000,000 ns, one
  // second. The epoch must be subtracted before multiplying: a present-day tick count times 100
  // would overflow 64 bits.
  const auto lSinceEpoch = std::chrono::nanoseconds((DateTime::UtcNow().Ticks() - kUnixEpochTicks) * 100);
  return backend::Clock::time_point(std::chrono::duration_cast<backend::Clock::duration>(lSinceEpoch));
}

class InProcessTransport : public Transport {
 public:
  InProcessTransport(const std::string& aDatabase, const std::string& aContentDir) {
    try {
      backend::ServiceOptions lOptions;
      lOptions.contentDir = aContentDir;
      lOptions.wallClock = DeviceNow;
      // If opening the store or building the service throws, mService stays null, which is what
      // Send tests.
      mService = std::make_unique<backend::Service>(backend::Store::Open("sqlite:" + aDatabase), std::move(lOptions));
    } catch (const std::exception& lError) {
      mError = lError.what();
      Log::ErrorF("Backend client: the embedded backend cannot start: {}", mError);
    }
  }

  void Send(uint64_t aCallId, const std::string& aOperation, const nlohmann::json& aRequest, const std::string& aTicket,
            Done aDone) override {
    BackendAnswer lAnswer;
    lAnswer.operation = aOperation;
    if (!mService) {
      lAnswer.error = backend::Error::Make(backend::kServiceUnavailable, "the embedded backend did not start: " + mError);
    } else {
      backend::Answer lA = mService->Call(aOperation, aRequest, aTicket);
      lAnswer.ok = lA.ok;
      lAnswer.result = std::move(lA.result);
      lAnswer.error = std::move(lA.error);
    }
    aDone(aCallId, std::move(lAnswer));
  }
  std::string Name() const override { return "in process"; }

 private:
  std::unique_ptr<backend::Service> mService;
  std::string mError;
};

}  // namespace

std::unique_ptr<Transport> MakeInProcessTransport(const std::string& aDatabase, const std::string& aContentDir) {
  return std::make_unique<InProcessTransport>(aDatabase, aContentDir);
}

}  // namespace backend_client
