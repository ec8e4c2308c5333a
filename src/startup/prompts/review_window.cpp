/*
 * Leads the player from a star rating to a store review or a written message. ReviewEnable decides
 * whether to ask, ReviewSet keeps the chosen stars and ReviewOk branches on them. Four or five
 * stars lead to the thanks panel and the store's flow, which ends in OnReviewEnd; fewer lead to
 * the feedback panel, which ends in ReviewOk2. Two saved preferences, a rated mark and a count of
 * dismissals, keep the window from returning.
 */
#include "startup/prompts/review_window.h"

#include "engine/core/log.h"
#include "engine/core/operation.h"
#include "engine/services/device.h"
#include "engine/services/prefs.h"
#include "engine/services/store/store_services.h"
#include "engine/ui/kit.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "startup/core.h"
#include "startup/store_links.h"

namespace Velmora {
namespace {

constexpr std::string_view kRatedKey = "reviewOK";
constexpr std::string_view kDismissalsKey = "reviewCount";
constexpr int kMostDismissals = 2;
constexpr int kLeastHighRating = 4;
constexpr int kLongestFeedback = 300;         // characters
constexpr double kPauseAfterDismissal = 600;  // seconds
constexpr double kThanksTime = 5;             // seconds

// Turns a request that answers by callback into one that can be awaited. An empty error text means
// success; any other is logged and gives false.
Task<bool> Ask(IReviewService* service, void (IReviewService::*request)(StoreAnswer)) {
  const Operation<std::string> answer;
  (service->*request)([answer](const std::string& error) { answer.Complete(error); });
  co_await answer;
  if (!answer.Value().empty()) Log::Error("{}", answer.Value());
  co_return answer.Value().empty();
}

}  // namespace

ReviewWindow& ReviewWindow::Build(Player& player) {
  const auto canvas = ui::ScreenCanvas("Review", ui::Order::kNotices).Hidden();
  ReviewWindow& view = canvas.Add<ReviewWindow>();
  view._player = player;
  const auto window = ui::Window(canvas, "Window", Term("Review/Title"), 600);
  window.close->OnClick.Subscribe(&view, &ReviewWindow::ReviewCancel);

  const auto starPanel = ui::Column(window, "StarPanel");
  view._starPanel = starPanel;
  ui::Text(starPanel, Term("Review/Question")).Center();
  const auto stars = ui::Row(starPanel, "Stars").Center().Gap(4);
  for (int star = 1; star <= kStars; ++star) {
    const auto button = ui::Stack(stars, fmt::format("Star{}", star)).Size(84);
    button->Pointer().OnClick.Subscribe(&view, [&view, star] { view.ReviewSet(star); });
    // Stars count from 1 and the array from 0, so star 5 is kept at index 4.
    view._stars[star - 1] = ui::Icon(button, "star", 76).At(ui::Anchor::kCenter);
  }
  view._reviewButton = ui::PrimaryButton(starPanel, "Rate", Term("Review/Rate"));
  view._reviewButton->OnClick.Subscribe(&view, &ReviewWindow::ReviewOk);

  const auto feedbackPanel = ui::Column(window, "FeedbackPanel");
  view._feedbackPanel = feedbackPanel;
  ui::Text(feedbackPanel, Term("Review/Feedback")).Center();
  view._reviewText = ui::TextField(feedbackPanel, "Feedback", Term("Review/FeedbackHint"), kLongestFeedback);
  ui::PrimaryButton(feedbackPanel, "Send", Term("Review/Send"), "send")
      ->OnClick.Subscribe(&view, &ReviewWindow::ReviewOk2);

  const auto thanksPanel = ui::Column(window, "ThanksPanel").Center().Padding(0, ui::Theme::kPadding);
  view._thanksPanel = thanksPanel;
  ui::IconTile(thanksPanel, "favorite", ui::Theme::kNegative, 88);
  ui::Heading(thanksPanel, Term("Review/Thanks"));
  return view;
}

void ReviewWindow::ReviewEnable() {
  if (!Device::IsAndroid() || IsQuestRunning(*_player) || Time::Real() < _player->playerUI->timeReview) return;
  // The presence of the rated key is what counts, not its value. A second dismissal brings the
  // count to the limit, and the window stops opening.
  if (Prefs::Has(kRatedKey) || Prefs::GetInt(kDismissalsKey) >= kMostDismissals) return;
  ShowPanel(_starPanel);
  // Clears the choice of an earlier opening and so disables the rate button until a star is
  // picked.
  ReviewSet(0);
  Show();
}

void ReviewWindow::ShowPanel(const Ref<Object>& panel) {
  for (const Ref<Object>& each : {_starPanel, _feedbackPanel, _thanksPanel}) each->SetActive(each == panel);
}

void ReviewWindow::ReviewSet(int star) {
  _reviewStars = star;
  // With star at 3, icons 0 to 2 turn gold and icons 3 and 4 take the track colour.
  for (int i = 0; i < kStars; ++i) _stars[i]->SetColor(i < star ? ui::Theme::kGold : ui::Theme::kTrack);
  _reviewButton->SetInteractable(star > 0);
}

void ReviewWindow::ReviewOk() {
  if (_reviewStars < kLeastHighRating) return ShowPanel(_feedbackPanel);
  ShowPanel(_thanksPanel);
  // The thanks go after five seconds even if the store has not answered by then; OnReviewEnd hides
  // them sooner if it has.
  CallAfter(kThanksTime, &Popup::Hide);
  Routines::Start(this, RunStoreReview());  // It goes on when the window hides.
}

Routine ReviewWindow::RunStoreReview() {
  IReviewService* service = Core::Instance()->ReviewManager();
  bool success = co_await Ask(service, &IReviewService::RequestFlow);
  // The flow is launched only after a successful request, so a failure of either step ends as
  // false.
  if (success) success = co_await Ask(service, &IReviewService::LaunchFlow);
  OnReviewEnd(success);
}

void ReviewWindow::OnReviewEnd(bool success) {
  Hide();
  if (success) {
    Prefs::SetInt(kRatedKey, 1);
  } else {
    // The store page takes the place of a failed flow. The rated key stays unset, so the question
    // can come up again.
    StoreLinks::UpdateGame();
  }
}

void ReviewWindow::ReviewOk2() {
  // Two stars with the words Too slow give 2, a line break, then Too slow.
  const std::string review = fmt::format("{}\r\n{}", _reviewStars, _reviewText->GetText());
  _player->network->Send(ServerAction::SendReview, PacketWriteRequest().addString(review));
  Prefs::SetInt(kRatedKey, 1);
  Hide();
}

// The close button leads here from whichever panel is showing, so leaving the feedback panel also
// counts as a dismissal.
void ReviewWindow::ReviewCancel() {
  Hide();
  _player->playerUI->timeReview = Time::Real() + kPauseAfterDismissal;
  Prefs::SetInt(kDismissalsKey, Prefs::GetInt(kDismissalsKey) + 1);
}

}  // namespace Velmora
