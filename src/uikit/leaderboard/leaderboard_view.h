#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/fwd.h"

namespace Velmora {

struct LeaderboardEntry {
  int Place = 0;
  std::string Name;  // as the server sent it
  int Exp = 0;
};

// One row of a leaderboard. Any of its labels may be missing.
class LeaderboardEntryView : public Component {
 public:
  virtual void SetPlace(int place);
  virtual void SetName(const std::string& name);
  virtual void SetExp(int exp);

  Ref<ui::Label> _placeText;
  Ref<ui::Label> _nameText;
  Ref<ui::Label> _expText;
};

// A ranked list, made of copies of one row.
class LeaderboardView : public Component {
 public:
  // A card with a heading, which takes an equal share of a row.
  static LeaderboardView& Build(ui::Node parent, std::string name, ui::Words heading, ui::Sprite icon);

  void Clear();
  void AddEntry(const LeaderboardEntry& entry);
  // By ascending place; equal places keep their order.
  void SetEntries(std::vector<LeaderboardEntry> entries);

 private:
  Ref<LeaderboardEntryView> _entryViewPrefab;
  Ref<Object> _entryViewParent;
  Ref<Object> _emptyState;
  std::vector<Ref<LeaderboardEntryView>> _entryViews;
};

}  // namespace Velmora
