#pragma once

// What the administrator's journeys share: an account with the flag, and the steps to the page and into its fields.

#include <string>

#include "server/game_server.h"
#include "support/journey.h"

namespace Velmora {

inline constexpr const char* kAdminAccount = R"({"admin": true})";

inline int AccountIdOf(const ScriptedPlayer& player) { return player.GetSession().Account().at("id").get<int>(); }

// Empties the field first: its text is never longer than sixteen characters in these journeys.
inline void TypeInto(Journey& game, const std::string& field, const std::string& text) {
  game.Tap(field);
  for (int i = 0; i < 16; ++i) game.Press(Key::Backspace);
  game.Type(text);
}

inline void OpenPanel(Journey& game) {
  game.Tap("Hud/Phone", "Phone/Admin");
  game.WaitUntil("the administrator's page", [&] { return game.IsShown("AdminPage/Tools"); });
}

}  // namespace Velmora
