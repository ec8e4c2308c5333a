#pragma once

#include <string>

#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {

class LeaderboardView;

// Covers the game while the world, an interior or a far place loads, and shows the leaderboards meanwhile.
class LoadingScreen : public Popup {
 public:
  // A hidden root of the scene.
  static LoadingScreen& Build();

  void SetProgressText(const std::string& progressText);

  // Hidden until there are leaderboards to show.
  Popup& LeaderboardParent() const { return *_leaderboardParent; }
  LeaderboardView& BestClanLeaderboardView() const;
  LeaderboardView& BestClanMemberLeaderboardView() const;
  LeaderboardView& BestPlayerLeaderboardView() const;

 private:
  void OnFrame() override;

  Ref<ui::Label> _progressText;
  Ref<ui::Element> _spinner;
  Ref<Popup> _leaderboardParent;
  Ref<LeaderboardView> _bestClanLeaderboardView;
  Ref<LeaderboardView> _bestClanMemberLeaderboardView;
  Ref<LeaderboardView> _bestPlayerLeaderboardView;
};

}  // namespace Velmora
