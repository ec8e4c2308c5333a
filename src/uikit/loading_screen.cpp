/*
 * Builds the loading screen in code: a backdrop, a row of three leaderboards and a status pill
 * with a spinner and a progress text. Build fills in the references that the setter, the accessors
 * and OnFrame later use without a check, so a screen has to come from it.
 */
#include "uikit/loading_screen.h"

#include "engine/ui/kit.h"
#include "uikit/leaderboard/leaderboard_view.h"

namespace Velmora {
namespace {

// One turn takes 360 / 300 = 1.2 seconds.
constexpr float kSpinnerSpeed = 300;  // degrees a second

}  // namespace

LoadingScreen& LoadingScreen::Build() {
  const auto canvas = ui::ScreenCanvas("Loading", ui::Order::kLoading).Hidden().Dark().BlockPointer();
  auto& screen = canvas.Add<LoadingScreen>();
  ui::Picture(canvas, "Backdrop", ui::Sprite::Load("pictures/start_screen.svg"))->fit = ui::Sprite::Fit::Cover;
  const auto column = ui::Column(canvas).Center().Along(ui::Align::Start).Padding(48);

  // The row carries a Popup of its own, so the boards can be shown or hidden while the rest of the
  // screen stays as it is.
  const auto boards =
      ui::Row(column, "Tops").Width(1160).MaxHeight(480).Center().Across(ui::Align::Stretch).Gap(16).Hidden();
  screen._leaderboardParent = boards.Add<Popup>();
  screen._bestPlayerLeaderboardView =
      LeaderboardView::Build(boards, "Players", Term("Game/Tops/Players"), "emoji_events");
  screen._bestClanLeaderboardView = LeaderboardView::Build(boards, "Clans", Term("Game/Tops/Clans"), "shield");
  screen._bestClanMemberLeaderboardView =
      LeaderboardView::Build(boards, "ClanMembers", Term("Game/Tops/ClanMembers"), "military_tech");

  const auto status = ui::HudPill(canvas, "Status").At(ui::Anchor::kBottom, {0, 22}).Padding(28, 14).Round().Gap(16);
  const auto spinner = ui::Shape(status, "Spinner", kClear).Size(40).Round().Border(ui::Theme::kHudInk, 4);
  spinner->fill = ui::Fill::Clockwise;
  // The gap left in the ring is what makes its turning visible; a closed ring would seem to stand
  // still.
  spinner->SetFillAmount(0.72f);
  screen._spinner = spinner;
  ui::Title(status, Term("Game/Loading"));
  screen._progressText = ui::Text(status, "Progress").Muted().OneLine().MinWidth(110);
  return screen;
}

void LoadingScreen::SetProgressText(const std::string& progressText) { _progressText->SetText(progressText); }

LeaderboardView& LoadingScreen::BestClanLeaderboardView() const { return *_bestClanLeaderboardView; }

LeaderboardView& LoadingScreen::BestClanMemberLeaderboardView() const { return *_bestClanMemberLeaderboardView; }

LeaderboardView& LoadingScreen::BestPlayerLeaderboardView() const { return *_bestPlayerLeaderboardView; }

// Scaled by the frame's time, so the speed does not depend on the frame rate: a frame of 0.02 s
// turns it by 6 degrees.
void LoadingScreen::OnFrame() { _spinner->GetObject().Rotate({0, 0, -kSpinnerSpeed * Time::Delta()}); }

}  // namespace Velmora
