#pragma once

#include <memory>
#include <vector>

#include "protocol/wire/packet_read_request.h"
#include "server/local_client.h"

namespace Velmora {

// The packets that have passed one way between a client and the server, oldest first.
template <class Id>
class PacketLog {
 public:
  void Add(const Bytes& packet) { _packets.emplace_back(packet); }
  void Clear() { _packets.clear(); }

  // Each is ready to be read from the start of its body.
  std::vector<PacketReadRequest> All(Id id) const {
    std::vector<PacketReadRequest> found;
    for (const PacketReadRequest& packet : _packets) {
      if (packet.getActionID() == static_cast<int>(id)) found.push_back(packet);
    }
    return found;
  }
  int Count(Id id) const { return static_cast<int>(All(id).size()); }
  // Throws when there is none.
  PacketReadRequest Last(Id id) const {
    const auto found = All(id);
    if (found.empty()) throw std::runtime_error("No packet " + std::to_string(static_cast<int>(id)) + " has passed");
    return found.back();
  }

 private:
  std::vector<PacketReadRequest> _packets;
};

// Another player, who does only what the test says and remembers what the server tells them.
class ScriptedPlayer : public Server::LocalClient {
 public:
  using Inbox = PacketLog<ServerEvent>;

  ScriptedPlayer(Server::GameServer& server, const std::string& deviceId,
                 std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>())
      : LocalClient(server, deviceId, std::make_unique<InboxLink>(inbox)), _inbox(std::move(inbox)) {}

  Inbox& Received() const { return *_inbox; }

 private:
  struct InboxLink final : Server::Link {
    explicit InboxLink(std::shared_ptr<Inbox> inbox) : inbox(std::move(inbox)) {}
    void Send(const Bytes& packet) override { inbox->Add(packet); }
    void Close() override {}

    std::shared_ptr<Inbox> inbox;
  };

  std::shared_ptr<Inbox> _inbox;
};

}  // namespace Velmora
