#pragma once

#include "engine/core/ref.h"
#include "engine/services/uri.h"
#include "platform/api/api_replies.h"
#include "startup/loading/loading_processor.h"

namespace Velmora {

class Network;

// Starts the platform's ads, analytics and attribution.
class MultiLoadingOperation final : public ILoadingOperation {
 public:
  Routine Process(ProgressCallback onProgressChanged) override;
};

// Asks the HTTP API which game server to join.
class AvailableSeverResolver final : public ILoadingOperation {
 public:
  AvailableSeverResolver(std::string locale, ServerPort port, ConnectionType connectionType)
      : _locale(std::move(locale)), _port(port), _connectionType(connectionType) {}

  Routine Process(ProgressCallback onProgressChanged) override;
  // Valid once the step has ended.
  const Uri& GetUri() const { return _uri; }

 private:
  Routine FindServer(ProgressCallback onProgressChanged);
  Routine RequestConnection(ProgressCallback onProgressChanged);
  // Takes the reply's address; returns what is wrong with the reply, or nothing.
  template <class Result>
  std::optional<std::string> TakeAddress(const Result& result);

  std::string _locale;
  ServerPort _port;
  ConnectionType _connectionType;
  int _serverId = 0;
  Uri _uri;
};

// Signs the player in with the platform.
class AuthOperation final : public ILoadingOperation {
 public:
  Routine Process(ProgressCallback onProgressChanged) override;
};

// Hands the server's address to the protocol component, which connects and logs in by itself.
class ConnectOperation final : public ILoadingOperation {
 public:
  ConnectOperation(std::shared_ptr<const AvailableSeverResolver> availableSeverResolver, Ref<Network> network)
      : _availableSeverResolver(std::move(availableSeverResolver)), _network(network) {}

  Routine Process(ProgressCallback onProgressChanged) override;

 private:
  std::shared_ptr<const AvailableSeverResolver> _availableSeverResolver;
  Ref<Network> _network;
};

}  // namespace Velmora
