#include "services/backend/Transport.h"

namespace backend_client {
namespace {
class InProcessTransport : public Transport {
 public:
  void Send(uint64_t aCallId, const std::string& aOperation, const nlohmann::json&, const std::string&,
            Done aDone) override {
    BackendAnswer lAnswer;
    lAnswer.operation = aOperation;
    lAnswer.error = backend::Error::Make(backend::kServiceUnavailable, "the in-process service is not built yet");
    aDone(aCallId, std::move(lAnswer));
  }
  std::string Name() const override { return "in process"; }
};
}  // namespace

std::unique_ptr<Transport> MakeInProcessTransport(const std::string&, const std::string&) {
  return std::make_unique<InProcessTransport>();
}
std::unique_ptr<Transport> MakeHttpTransport(const std::string&, double, std::string* aError) {
  if (aError) *aError = "the HTTP transport is not built yet";
  return nullptr;
}
}  // namespace backend_client
