#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/fwd.h"
#include "protocol/wire/feature_codes.h"
#include "uikit/leaderboard/leaderboard_view.h"

namespace Velmora {
class PlayerUI;

// One row of a top list in the phone: place, name as the server sent it, and experience.
class Top_Line : public Component {
 public:
  void Set(const LeaderboardEntry& entry);

  Ref<ui::Label> place;
  Ref<ui::Label> name;
  Ref<ui::Label> exp;
};

// The phone's page of the three tops (best players, best clan members, best clans), which every player may open. It
// is rebuilt whole on every answer of the server; registered with the player, where the tops' handler finds it.
class PhoneTops : public Component {
 public:
  static PhoneTops& Build(PlayerUI& playerUI);

  // The entries in wire order, each with the list it belongs to; other kinds are skipped.
  void Fill(const std::vector<std::pair<TopKind, LeaderboardEntry>>& entries);
  size_t LineCount() const { return _lines.size(); }

  Ref<Top_Line> playersLine;
  Ref<Top_Line> clanMembersLine;
  Ref<Top_Line> clansLine;
  // Shown in each list while it has no line.
  Ref<Object> playersEmpty, clanMembersEmpty, clansEmpty;

 private:
  void Clear();

  std::vector<Ref<Top_Line>> _lines;
};

}  // namespace Velmora
