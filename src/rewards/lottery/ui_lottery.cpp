/*
 * Runs the lottery window by sending requests and drawing whatever the server answers.
 * BuildLottery makes the panels and hands them to UI_Lottery, and Initialize ties their buttons to
 * its methods. OpenWindow hides the panels and asks for the current state; the main panel appears
 * only when getLotteryOpenWindow reads the answer, and while it is shown OnFrame repeats the
 * request. Staking, buying and claiming only send a request, so the ticket count changes here only
 * when an answer brings it. Whether the lottery has started or ended is kept on the network
 * object, which getLotteryStatus updates.
 */
#include "rewards/lottery/ui_lottery.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/kit.h"
#include "engine/ui/literal.h"
#include "jobs/player_works.h"
#include "player/hud/time_formats.h"
#include "player/player.h"
#include "player/player_cards.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"

namespace Velmora {
namespace {

constexpr int kLotteryProfession = 9999;  // the lottery kiosk's work window opens the lottery

std::string N0(int64_t value) { return FormatNumber(static_cast<double>(value), "n0"); }

// Takes the text only if all of it is one decimal number that fits an int. An empty text, "12a", "
// 5" and "99999999999" give nothing, but "-3" gives -3, so callers check the sign themselves.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "hh:mm:ss" of the seconds rounded up; a countdown from the wire is held within what an int counts.
std::string Hms(float seconds) {
  // The upper bound lies below the largest int, so the cast is defined. A remainder of 0.2 seconds
  // shows as 1, and a countdown that has run below zero shows as 0.
  return GetTimeStringFormatHMS(static_cast<int>(std::ceil(std::clamp(seconds, 0.0f, 2e9f))));
}

// Offers the lottery once the player has loaded, while the server has announced or started it. It stands on an
// object of its own, so that it runs while the button is hidden.
class LotteryButton : public Component {
 public:
  LotteryButton(Player& player, ui::Button& button) : _player(player), _button(button) {}

 private:
  void OnFrame() override {
    const Network& network = *_player->network;
    // The flags are polled because nothing here signals their change. The end of the lottery is
    // not looked at, so the button stays after it and leads to the panel that says it is over.
    _button->SetActive(_player->isLoadPlayerProcess && (network.isLotteryReady || network.isLotteryStarted));
  }

  Ref<Player> _player;
  Ref<ui::Button> _button;
};

}  // namespace

// Thresholds must be exceeded, not just reached: 1500 experience still shows the first button
// greyed. With 4000 experience and 1500 last claimed, the loop matches index 0 and returns button
// 1, clickable since 4000 is above 3000. With 3000 last claimed it returns button 2, greyed, since
// 4000 is not above 6000.
int UI_Lottery::FreeButtonToShow(int experience, int lastClaimed, bool& clickable) {
  clickable = false;
  if (experience <= kFreeThresholds[0]) return 0;
  if (lastClaimed == 0) {
    clickable = experience > kFreeThresholds[0];
    return 0;
  }
  // The bound keeps i + 1 inside the array and also leaves the last threshold unmatched, so a
  // player who has claimed 15000 falls through to -1, as does a claimed value that is not in the
  // table.
  for (size_t i = 0; i + 1 < kFreeThresholds.size(); ++i) {
    if (lastClaimed == kFreeThresholds[i] && lastClaimed < experience) {
      clickable = experience > kFreeThresholds[i + 1];
      return static_cast<int>(i) + 1;
    }
  }
  return -1;
}

// Every button used here must be set before this runs. The back button of the panel without
// winners has no field of its own, so BuildLottery binds that one.
void UI_Lottery::Initialize() {
  closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  play_button->OnClick.Subscribe(this, &UI_Lottery::PLAY);
  play_tickets_count->OnChanged.Subscribe(this, &UI_Lottery::InputFieldTicketsChanged);
  buy_open_button->OnClick.Subscribe(this, &UI_Lottery::OpenWindow_BuyTickets);
  buy_tickets_Slider->OnChanged.Subscribe(this, &UI_Lottery::SliderBuyTicketsChanged);
  buy_button->OnClick.Subscribe(this, &UI_Lottery::OpenWindow_BuyTicketsQuestion);
  buy_accept_button->OnClick.Subscribe(this, &UI_Lottery::BuyTicketsAccept);
  // Going back passes through OpenWindow and not straight to the main panel, so the counts are
  // asked for again, for instance after a purchase was called off.
  for (const Ref<ui::Button>& back : {buy_back_button, question_back_button, winners_back_button}) {
    back->OnClick.Subscribe(this, [this] { OpenWindow(); });
  }
  // The free tickets' panel keeps its state when the window opens again, so its own way back closes it first.
  free_back_button->OnClick.Subscribe(this, [this] {
    panel_get_tickets_free->SetActive(false);
    OpenWindow();
  });
  free_open_button->OnClick.Subscribe(this, &UI_Lottery::OpenWindow_GetTicketsFree);
  for (const Ref<ui::Button>& claim : free_buttons) claim->OnClick.Subscribe(this, &UI_Lottery::GetTicketsFreeClickGet);
  winners_open_button->OnClick.Subscribe(this, &UI_Lottery::OpenWindow_Winners);
}

// The free tickets' panel and the thanks note are left out; the code that opens or closes those
// two sets them itself.
void UI_Lottery::HidePanels() {
  for (const Ref<Object>& shown :
       {panel, panel_END, panel_buy_tickets, panel_buy_tickets_question, panel_winners, panel_winners_no}) {
    shown->SetActive(false);
  }
}

// Does nothing until the server has started the lottery. While it runs, the window stands without
// a panel until getLotteryOpenWindow brings the state.
void UI_Lottery::OpenWindow() {
  if (!player->network->isLotteryStarted) return;
  Popup::Show();
  HidePanels();
  // After the end the closing panel is shown at once, with no request to the server.
  if (player->network->isLotteryEnd) {
    panel_END->SetActive(true);
    panel_thanks_play->SetActive(false);
    return;
  }
  player->network->Send(ServerAction::OpenLotteryWindow);
  // Counts the refresh from this request, so that OnFrame does not send another as soon as the
  // answer shows the main panel.
  sendUpdateTime = Time::Now() + kRefreshSeconds;
}

void UI_Lottery::OnFrame() {
  if (player->network->isLotteryEnd) return;
  // Runs before the panel check, so the countdown also goes on while another panel is shown. It
  // may fall below zero, which Hms turns into zero.
  game_over_time_float -= Time::Delta();
  // The refresh is for the main panel alone. Its answer hides the buying and winners panels and
  // brings the main one back, so asking from those would pull the player out of them.
  if (!panel->IsActive()) return;
  WriteCountdown();
  if (Time::Now() < sendUpdateTime) return;
  player->network->Send(ServerAction::OpenLotteryWindow);
  // The next request is timed from the sending and not from the answer, so an answer that never
  // comes is simply asked for again after kRefreshSeconds.
  sendUpdateTime = Time::Now() + kRefreshSeconds;
}

void UI_Lottery::WriteCountdown() {
  // The pattern stays empty until the first answer for a running lottery, and until then the label
  // is left alone. Later 3725.4 seconds are rounded up to 3726 and fill {0} with 01:02:06.
  if (!game_over_time_string.empty()) game_over_time->SetText(Format(game_over_time_string, Hms(game_over_time_float)));
}

// The body is a flag, then, only if it is true, four ints: own tickets, tickets playing today, own
// tickets playing and seconds left. The diamond balance ends it in both cases. The reads must keep
// this order, as each one takes the next value of the packet.
void UI_Lottery::getLotteryOpenWindow(PacketReadRequest& packet) {
  const bool running = packet.getBool();
  for (const Ref<Object>& hidden :
       {panel_END, panel_buy_tickets, panel_buy_tickets_question, panel_winners, panel_winners_no}) {
    hidden->SetActive(false);
  }
  if (running) {
    my_tickets_count = packet.getInt();
    const int playingToday = packet.getInt();
    const int myPlaying = packet.getInt();
    game_over_time_float = static_cast<float>(packet.getInt());
    my_tickets->SetText(N0(my_tickets_count));
    played_tickets_all->SetText(Translate("Lottery/Today tickets are playing") + " <b>" + N0(playingToday) + "</b>");
    played_tickets_my->SetText(Translate("Lottery/Your tickets:") + " <b>" + N0(myPlaying) + "</b>");
    // Only the pattern is kept, so WriteCountdown can fill in the time each frame without
    // translating again.
    game_over_time_string = Translate("Lottery/Determination of winners through") + " <b>{0}</b>";
    // The refresh comes every few seconds, so a usable stake the player has typed must survive it.
    // With 8 tickets, "3" stays, while an empty field, "0" or "12" becomes "8".
    const std::optional<int> staked = ParseInt(play_tickets_count->GetText());
    if (!staked || *staked == 0 || *staked > my_tickets_count) {
      play_tickets_count->SetTextSilently(std::to_string(my_tickets_count));
    }
    play_button->SetInteractable(my_tickets_count > 0);
    panel->SetActive(true);
    // A count lower than at the last answer is taken as a stake that went through: 10 and then 7
    // shows the thanks, 10 and then 15 does not. The starting value of -1 keeps the first answer
    // from showing it.
    if (tickets_star >= 0 && my_tickets_count < tickets_star) panel_thanks_play->SetActive(true);
    tickets_star = my_tickets_count;
    WriteCountdown();
  } else {
    // With the main panel hidden, OnFrame also stops asking for the state.
    panel->SetActive(false);
    panel_END->SetActive(true);
    panel_thanks_play->SetActive(false);
  }
  // Stands after both branches because the balance is the last value of the body whether or not
  // the lottery runs.
  player->UpdateDiamonds(packet.getInt());
}

// A false status sets only the end flag and leaves isLotteryStarted as it was. OpenWindow needs
// that, since it refuses to open a lottery that has not started, even to say that it is over.
void UI_Lottery::getLotteryStatus(PacketReadRequest& packet) {
  if (packet.getBool()) {
    player->network->isLotteryStarted = true;
    player->network->isLotteryEnd = false;
    return;
  }
  player->network->isLotteryEnd = true;
  // An open window is drawn again at once, which replaces whatever panel was shown with the
  // closing one.
  if (IsActive()) OpenWindow();
}

void UI_Lottery::PLAY() {
  const std::optional<int> tickets = ParseInt(play_tickets_count->GetText());
  // Text that is no number, zero and negative numbers are dropped before the panel is hidden, so
  // the player can correct them.
  if (!tickets || *tickets <= 0) return;
  // Hiding the panel keeps a second click from staking again. It returns with the next
  // getLotteryOpenWindow, which OnFrame does not request while the panel is hidden.
  panel->SetActive(false);
  player->network->Send(ServerAction::PlayLottery, PacketWriteRequest().addInt(*tickets));
  isPlayClick = true;
}

// Lowers a stake above the tickets owned to that count: with 8 tickets, "12" turns into "8". Text
// that does not parse is left alone, so the field can be emptied while typing. The silent write
// keeps the correction from calling this method again.
void UI_Lottery::InputFieldTicketsChanged(const std::string& text) {
  const std::optional<int> tickets = ParseInt(text);
  if (tickets && *tickets > my_tickets_count) play_tickets_count->SetTextSilently(std::to_string(my_tickets_count));
}

void UI_Lottery::OpenWindow_BuyTickets() {
  panel->SetActive(false);
  panel_thanks_play->SetActive(false);  // it thanks for the stake under the main panel only
  // An empty stake makes the next getLotteryOpenWindow fill in the whole ticket count, with the
  // newly bought ones included.
  play_tickets_count->SetTextSilently("");
  panel_buy_tickets->SetActive(true);
  buy_diamonds_my->SetText(N0(player->diamonds));
  buy_tickets_count->SetText(Translate("Lottery/Tickets:") + "0");
  // Whole division drops the diamonds that do not pay for a full ticket: 57 diamonds allow 5
  // tickets. With fewer than 10 the slider is locked below.
  const int most = player->diamonds / kTicketPrice;
  buy_tickets_Slider->SetRange(0, static_cast<float>(most), true);
  // A silent write does not reach SliderBuyTicketsChanged, so the count, the price and the
  // button's state are set here by hand to match zero.
  buy_tickets_Slider->SetValueSilently(0);
  buy_tickets_Slider->SetInteractable(most != 0);
  buy_price->SetText("0");
  buy_button->SetInteractable(false);
}

void UI_Lottery::SliderBuyTicketsChanged(float value) {
  const int tickets = static_cast<int>(value);
  buy_tickets_count->SetText(Translate("Lottery/Tickets:") + std::to_string(tickets));
  buy_button->SetInteractable(tickets != 0);
  // The product is widened to 64 bits before multiplying, so a large count cannot overflow an int.
  // Seven tickets show 70.
  buy_price->SetText(N0(static_cast<int64_t>(tickets) * kTicketPrice));
}

// The hidden slider goes on holding the chosen count. Both the price shown here and the order sent
// by BuyTicketsAccept are read from it, so it must not be reset between the two.
void UI_Lottery::OpenWindow_BuyTicketsQuestion() {
  panel_buy_tickets->SetActive(false);
  panel_buy_tickets_question->SetActive(true);
  buy_question_diamonds->SetText(N0(static_cast<int64_t>(buy_tickets_Slider->Value()) * kTicketPrice));
}

void UI_Lottery::BuyTicketsAccept() {
  panel_buy_tickets_question->SetActive(false);
  // Sends the number of tickets and no price. Nothing is deducted here; the balance and the
  // tickets on screen wait for the server's next figures.
  player->network->Send(ServerAction::BuyLotteryTickets,
                        PacketWriteRequest().addInt(static_cast<int>(buy_tickets_Slider->Value())));
}

// Clears the bar, the figure and the claim buttons first, so that nothing from an earlier visit is
// shown or can be clicked before the answer comes.
void UI_Lottery::OpenWindow_GetTicketsFree() {
  panel->SetActive(false);
  panel_thanks_play->SetActive(false);
  play_tickets_count->SetTextSilently("");
  panel_get_tickets_free->SetActive(true);
  free_slider->SetValueSilently(0);
  free_experience->SetText("");
  for (const Ref<ui::Button>& claim : free_buttons) claim->SetActive(false);
  player->network->Send(ServerAction::RequestFreeLotteryTicketsInfo);
}

void UI_Lottery::getOpenWindow_GetTicketsFree(PacketReadRequest& packet) {
  const int experience = packet.getInt();
  const int lastClaimed = packet.getInt();
  // The bar ends at the last threshold while the label keeps the true figure: 20000 experience
  // fills the bar at 15000 and still reads as 20000.
  free_slider->SetValueSilently(static_cast<float>(std::min(experience, kFreeThresholds.back())));
  free_experience->SetText(N0(experience));
  // Hiding all of them first leaves at most one claim button on screen, even when this answer
  // follows another without the panel being reopened.
  for (const Ref<ui::Button>& claim : free_buttons) claim->SetActive(false);
  bool clickable = false;
  const int shown = FreeButtonToShow(experience, lastClaimed, clickable);
  // Nothing is left to claim, so the buttons stay hidden; the negative value must not reach the
  // array index below.
  if (shown < 0) return;
  free_buttons[shown]->SetActive(true);
  free_buttons[shown]->SetInteractable(clickable);
}

// The buttons disappear before the request goes out, so one click sends one claim. The request
// does not name a threshold.
void UI_Lottery::GetTicketsFreeClickGet() {
  for (const Ref<ui::Button>& claim : free_buttons) claim->SetActive(false);
  player->network->Send(ServerAction::GetFreeTickets);
}

// Only clears the view and asks. Either the list or the panel without winners is shown by
// getLotteryWinners, depending on the answer.
void UI_Lottery::OpenWindow_Winners() {
  panel->SetActive(false);
  panel_END->SetActive(false);
  panel_thanks_play->SetActive(false);
  player->network->Send(ServerAction::RequestLotteryWinners);
}

// The list holds only clones and never the template, so the template survives to be cloned again.
// The objects are destroyed before the references to them are dropped.
void UI_Lottery::ClearLines() {
  for (const Ref<Lottery_Winners_Panel_Line>& line : lottery_Winners_Panel_Lines) DestroyNow(line->GetObject());
  lottery_Winners_Panel_Lines.clear();
}

// Replaces the whole earlier answer: lines, day buttons, winners and days are emptied together, so
// that repeated requests do not pile up entries.
void UI_Lottery::getLotteryWinners(PacketReadRequest& packet) {
  ClearLines();
  for (const Ref<Lottery_Winners_DayButton>& button : days_buttons) DestroyNow(button->GetObject());
  days_buttons.clear();
  winners.clear();
  days.clear();
  const int count = packet.getCount(22);
  Log::Info("winnersCount = {}", count);
  for (int i = 0; i < count; ++i) {
    LotteryWinners winner;
    winner.id_user = packet.getInt();
    winner.name_user = packet.getString();
    winner.id_ticket = packet.getLong();
    winner.prize = packet.getInt();
    winner.day = packet.getString();
    // Keeps one entry per day in the order of first appearance, so three winners on two days give
    // two buttons. The day is copied here before the winner is moved into the list below.
    if (std::ranges::find(days, winner.day) == days.end()) days.push_back(winner.day);
    winners.push_back(std::move(winner));
  }
  if (days.empty()) {
    panel_winners_no->SetActive(true);
    return;
  }
  // The day that first appears last in the answer is selected at the start.
  daySelected = days.back();
  for (const std::string& day : days) {
    // Clones share the template's parent, so they land in the same row, and they must be switched
    // on because the template itself stays hidden.
    Lottery_Winners_DayButton& button =
        Instantiate(*winners_button_date_go, {.parent = winners_button_date_go->GetObject().Parent()});
    button.GetObject().SetActive(true);
    button.text->SetText(Literal(day));
    // The selected day's button takes no clicks, which also marks it among the others.
    button.button->SetInteractable(day != daySelected);
    // The day is captured by value, because the days list is emptied by the next answer while this
    // function may still be held.
    button.button->OnClick.Subscribe(this, [this, day] { SelectDay(day); });
    days_buttons.emplace_back(button);
  }
  panel_winners->SetActive(true);
  ShowLines();
}

// Changes the day from the winners already received, without a new request. The day buttons are
// kept and only switched, since this call comes from a click on one of them and the argument is
// the copy its function holds.
void UI_Lottery::SelectDay(const std::string& day) {
  ClearLines();
  daySelected = day;
  for (const Ref<Lottery_Winners_DayButton>& button : days_buttons) {
    // The label was filled with Literal(day), so the comparison has to pass the day through
    // Literal as well.
    button->button->SetInteractable(button->text->GetText() != Literal(day));
  }
  if (winners.empty()) {
    panel_winners_no->SetActive(true);
    return;
  }
  panel_winners->SetActive(true);
  ShowLines();
}

// A prize place that has no picture shows none.
void UI_Lottery::ShowLines() {
  // Only adds lines, so both callers run ClearLines first. The winners of a day keep the order in
  // which the server sent them.
  for (const LotteryWinners& winner : winners) {
    if (winner.day != daySelected) continue;
    Lottery_Winners_Panel_Line& line =
        Instantiate(*winners_panel_line, {.parent = winners_panel_line->GetObject().Parent()});
    line.GetObject().SetActive(true);
    line.player->SetText(Literal(winner.name_user));
    line.ticket_id->SetText("№ " + std::to_string(winner.id_ticket));
    // Places count from 1 and the pictures from 0: prize 2 lights prizes[1] and hides the rest.
    for (size_t i = 0; i < line.prizes.size(); ++i) line.prizes[i]->SetActive(static_cast<int>(i) + 1 == winner.prize);
    const bool own = winner.id_user == player->network->userId;
    line.panel_green->SetActive(own);
    if (own) {
      // One's own name is plain words, not a link.
      line.player_trigger->SetColors({kClear, ui::Theme::kInk}, {kClear, ui::Theme::kInk});
      line.player_trigger->SetPointerMode(ui::PointerMode::Ignore);
    } else {
      // The id is copied out because the winner refers to an entry of a list that the next answer
      // empties.
      const int id = winner.id_user;
      line.player_trigger->OnClick.Subscribe(this, [this, id] {
        if (const Ref<PlayerCards> cards = player->Find<PlayerCards>()) cards->OpenPlayerCardByIdBd(id);
        Hide();
      });
    }
    // ClearLines destroys only what is recorded here, so a line left out would stay on screen.
    lottery_Winners_Panel_Lines.emplace_back(line);
  }
}

}  // namespace Velmora

namespace Velmora {

// Builds the window once and fills the fields of UI_Lottery. The panels lie in one stack and start
// hidden; the methods above decide which one shows.
UI_Lottery& BuildLottery(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  const ui::Node windows(*playerUI.hud.windows);
  const ui::WindowParts window = ui::Window(windows, "Lottery", Term("Lottery/Title"), 760);
  auto& lottery = window.root.Hidden().Add<UI_Lottery>();
  lottery.player = player;
  lottery.closeButton = window.close;
  const auto body = ui::Stack(window, "Panels");

  {
    const auto main = ui::Column(body, "Main").Gap(ui::Theme::kGap).Hidden();
    lottery.panel = main.GetObject();
    const auto mine = ui::Row(main, "Mine").Gap(8);
    ui::Icon(mine, "confirmation_number").Tint(ui::Theme::kGold);
    ui::Text(mine, "Caption", Term("Lottery/My tickets")).OneLine();
    lottery.my_tickets = ui::Heading(mine, "Count").OneLine();
    lottery.played_tickets_all = ui::Text(main, "PlayingToday");
    lottery.played_tickets_my = ui::Text(main, "MinePlaying");
    lottery.game_over_time = ui::Text(main, "Countdown");
    const auto stake = ui::FormRow(main, "Stake", Term("Lottery/Stake"));
    lottery.play_tickets_count = ui::NumberField(stake, "Tickets", Term("Lottery/Tickets"), 7).Width(180);
    lottery.play_button = ui::PrimaryButton(stake, "Play", Term("Lottery/Play"), "casino");
    const auto more = ui::Row(main, "More").Gap(ui::Theme::kGap);
    lottery.buy_open_button = ui::SecondaryButton(more, "Buy", Term("Lottery/Buy tickets"), "diamond").Grow();
    lottery.free_open_button = ui::SecondaryButton(more, "Free", Term("Lottery/Free tickets"), "redeem").Grow();
    lottery.winners_open_button = ui::SecondaryButton(more, "Winners", Term("Lottery/Winners"), "emoji_events").Grow();
  }
  {
    const auto end = ui::Column(body, "End").Gap(ui::Theme::kGap).Center().Hidden();
    lottery.panel_END = end.GetObject();
    ui::Icon(end, "hourglass_bottom", 64).Tint(ui::Theme::kMutedInk);
    ui::Text(end, "Text", Term("Lottery/The lottery is over")).Center();
  }
  {
    const auto buy = ui::Column(body, "BuyTickets").Gap(ui::Theme::kGap).Hidden();
    lottery.panel_buy_tickets = buy.GetObject();
    const auto have = ui::Row(buy, "Have").Gap(8);
    ui::Text(have, "Caption", Term("Lottery/Your diamonds")).OneLine();
    lottery.buy_diamonds_my = ui::Price(have, "Diamonds", Currency::Diamonds);
    lottery.buy_tickets_count = ui::Heading(buy, "Tickets");
    lottery.buy_tickets_Slider = ui::RangeSlider(buy, "Slider", 0, 1, true);
    const auto price = ui::Row(buy, "Price").Gap(8);
    ui::Text(price, "Caption", Term("Lottery/Price")).OneLine();
    lottery.buy_price = ui::Price(price, "Amount", Currency::Diamonds);
    const auto buttons = ui::Row(buy, "Buttons");
    lottery.buy_back_button = ui::SecondaryButton(buttons, "Back", Term("Common/Back"));
    ui::Spacer(buttons);
    lottery.buy_button = ui::PrimaryButton(buttons, "BuyButton", Term("Common/Buy"));
  }
  {
    const auto question = ui::Column(body, "BuyQuestion").Gap(ui::Theme::kGap).Center().Hidden();
    lottery.panel_buy_tickets_question = question.GetObject();
    ui::Text(question, "Question", Term("Lottery/Buy for")).Center();
    lottery.buy_question_diamonds = ui::Price(question, "Price", Currency::Diamonds);
    const auto buttons = ui::Row(question, "Buttons");
    lottery.question_back_button = ui::SecondaryButton(buttons, "Cancel", Term("Common/Cancel"));
    ui::Spacer(buttons);
    lottery.buy_accept_button = ui::PrimaryButton(buttons, "Confirm", Term("Common/Confirm"));
  }
  {
    const auto free = ui::Column(body, "FreeTickets").Gap(ui::Theme::kGap).Hidden();
    lottery.panel_get_tickets_free = free.GetObject();
    ui::Text(free, "Hint", Term("Lottery/Free tickets hint"));
    lottery.free_slider = ui::Bar(free, "Progress", ui::Theme::kGold);
    // The range must end at the last threshold, the same value to which
    // getOpenWindow_GetTicketsFree holds the experience.
    lottery.free_slider->SetRange(0, static_cast<float>(UI_Lottery::kFreeThresholds.back()));
    lottery.free_slider->SetInteractable(false);
    const auto gathered = ui::Row(free, "Gathered").Gap(8);
    ui::Text(gathered, "Caption", Term("Lottery/Experience gathered")).OneLine();
    lottery.free_experience = ui::Heading(gathered, "Experience").OneLine();
    const auto claims = ui::Row(free, "Claims").Center();
    // Button i belongs to threshold i, which lets the result of FreeButtonToShow serve directly as
    // an index. Another threshold needs a larger free_buttons array too.
    for (size_t i = 0; i < UI_Lottery::kFreeThresholds.size(); ++i) {
      const int threshold = UI_Lottery::kFreeThresholds[i];
      lottery.free_buttons[i] = ui::PrimaryButton(claims, "Claim" + std::to_string(threshold),
                                                  Term("Lottery/Claim at", FormatNumber(threshold, "n0")), "redeem")
                                    .Hidden();
    }
    const auto buttons = ui::Row(free, "Buttons");
    lottery.free_back_button = ui::SecondaryButton(buttons, "Back", Term("Common/Back"));
  }
  {
    const auto list = ui::Column(body, "Winners").Gap(ui::Theme::kGap).Hidden();
    lottery.panel_winners = list.GetObject();
    const auto daysRow = ui::ScrollRow(list, "Days").Gap(8);
    daysRow.view->EditStyle().size.y = 56;
    // This button is a template that stays hidden; getLotteryWinners clones it for each day.
    const auto dayButton = ui::SecondaryButton(daysRow, "Day", "").Hidden();
    auto& day = dayButton.Add<Lottery_Winners_DayButton>();
    day.button = dayButton;
    day.text = dayButton->label;
    lottery.winners_button_date_go = day;
    const auto lines = ui::Scroll(list, "Lines").Gap(6);
    lines.view->EditStyle().minSize.y = 180;
    const auto row = ui::Card(lines).Named("Line").Hidden();
    auto& line = row.Add<Lottery_Winners_Panel_Line>();
    const auto green =
        ui::Shape(row, "Own", ui::Theme::kPositive.WithAlpha(0.18f)).Radius(ui::Theme::kCardRadius).Cover();
    line.panel_green = green.GetObject();
    const auto content = ui::Row(row, "Content").Gap(ui::Theme::kGap);
    // The order of the pictures is the order of the places, since ShowLines picks them by index.
    for (const char* icon : {"looks_one", "looks_two", "looks_3"}) {
      line.prizes.push_back(ui::Icon(content, icon, 32).Tint(ui::Theme::kGold).GetObject());
    }
    const auto name = ui::LinkButton(content, "Name", " ").Grow();
    line.player_trigger = name;
    line.player = ui::Widget<ui::Label>(name->label).Bold().Ellipsis();
    ui::Spacer(name);  // the name starts at the left, as in a plain line
    line.ticket_id = ui::Caption(content, "Ticket").OneLine();
    lottery.winners_panel_line = line;
    const auto buttons = ui::Row(list, "Buttons");
    lottery.winners_back_button = ui::SecondaryButton(buttons, "Back", Term("Common/Back"));
  }
  {
    const auto none = ui::Column(body, "NoWinners").Gap(ui::Theme::kGap).Center().Hidden();
    lottery.panel_winners_no = none.GetObject();
    ui::EmptyState(none, "emoji_events", Term("Lottery/No winners yet"));
    const auto buttons = ui::Row(none, "Buttons");
    ui::SecondaryButton(buttons, "Back", Term("Common/Back"))->OnClick.Subscribe(&lottery, [&lottery] {
      lottery.OpenWindow();
    });
  }
  // The note belongs to the window and not to the stack of panels, so it can stand together with
  // the main panel and has to be hidden separately whenever another one opens.
  lottery.panel_thanks_play =
      ui::Around(ui::Note(window, "Thanks", Term("Lottery/Thanks for playing"), ui::Theme::kPositive, "favorite"))
          .Hidden()
          .GetObject();
  playerUI.AddScreen(lottery);

  const ui::ConfirmationParts announcement =
      ui::Confirmation(windows, "LotteryAnnouncement", Term("Lottery/Title"), Term("Lottery/Announcement"),
                       Term("Common/OK"), "confirmation_number");
  auto& notice = announcement.root.Hidden().Add<Popup>();
  announcement.cancel->SetActive(false);
  announcement.confirm->OnClick.Subscribe(&notice, [&notice] { notice.Hide(); });

  const auto button =
      ui::HudButton(ui::Node(*playerUI.hud.toolbar), "Lottery", "confirmation_number", Hud::kSmallButton).Hidden();
  // A started lottery is tested first, so the window wins when both flags are set. The
  // announcement appears only while the lottery is ready but not yet started.
  button->OnClick.Subscribe(&lottery, [&player, &lottery, &notice] {
    if (player.network->isLotteryStarted) return lottery.OpenWindow();
    if (player.network->isLotteryReady) notice.Show();
  });
  Object::Create("LotteryOffer").Add<LotteryButton>(player, *button);

  // The kiosk is tied in only if the player already has PlayerWorks at this point, so that
  // component has to be added before the lottery is built.
  if (const Ref<PlayerWorks> works = player.Find<PlayerWorks>()) {
    works->SetOpener(kLotteryProfession, [&lottery](Work&) { lottery.OpenWindow(); });
  }
  return lottery;
}

}  // namespace Velmora
