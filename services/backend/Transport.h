#pragma once
// How the backend client's calls travel: in process (the service on an embedded SQLite file) or over
// HTTP to a joyridge-backend server. A transport hands each answer to its done callback, from the
// calling thread (in process) or from its own network thread (HTTP); the client queues it for the
// main thread either way.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "services/BackendClient.h"

namespace backend_client {

using Done = std::function<void(uint64_t aCallId, BackendAnswer aAnswer)>;

class Transport {
 public:
  virtual ~Transport() = default;
  // Sends one call; aTicket is the session ticket ("" before login).
  virtual void Send(uint64_t aCallId, const std::string& aOperation, const nlohmann::json& aRequest,
                    const std::string& aTicket, Done aDone) = 0;
  virtual std::string Name() const = 0;
};

// The service on the SQLite file aDatabase (":memory:" for none), seeded from aContentDir.
std::unique_ptr<Transport> MakeInProcessTransport(const std::string& aDatabase, const std::string& aContentDir);
// A joyridge-backend server at aUrl ("http://HOST:PORT"); nullptr and aError set for a bad address.
std::unique_ptr<Transport> MakeHttpTransport(const std::string& aUrl, double aTimeoutSeconds, std::string* aError);

}  // namespace backend_client
