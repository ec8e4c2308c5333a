#pragma once

#include <functional>

#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/server_action.h"
#include "server/game_server.h"

namespace Velmora::Server {

// One feature of the stand-in server: the requests it answers and its own keys of each account. Modules are listed in
// modules.cpp, and reach each other through `server.Get<Other>()`.
class Module {
 public:
  explicit Module(GameServer& server) : server(server) {}
  Module(const Module&) = delete;
  virtual ~Module() = default;

  // Sets the module's keys as a new account has them. An older account gets those that it lacks.
  virtual void NewAccount(Json&) {}
  // Fills the module's part of the answer and of the session's avatar.
  virtual void OnLogin(Session&, LoginAnswer&) {}
  // The client has finished loading, and from now on takes pushes.
  virtual void OnLoaded(Session&) {}
  // A logged-in client has gone.
  virtual void OnLeave(Session&) {}
  // Many times a second; tell time by Time::Real and Time::Utc, which a test drives.
  virtual void OnTick() {}

 protected:
  // Answers a request of logged-in clients. Several modules may listen to one action; each reads from the start.
  // A handler that throws, as the reader does past the packet's end, drops that client.
  template <class Self>
  void On(ServerAction action, void (Self::*handler)(Session&, PacketReadRequest&)) {
    server.Route(action, std::bind_front(handler, static_cast<Self*>(this)));
  }

  GameServer& server;
};

}  // namespace Velmora::Server
