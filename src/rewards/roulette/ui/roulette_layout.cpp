// The layouts of the casino's screens: the start screen with the giveaway, the table and its popups.

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/ui/kit.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "rewards/roulette/giveaway/giveaway_views.h"
#include "rewards/roulette/giveaway/wheel_of_fortune.h"
#include "rewards/roulette/ui/roulette_views.h"
#include "uikit/pair.h"

namespace Velmora::Roulette::UI {
namespace {

using namespace Giveaway;

// In a row of ten with gaps of 6, the cells take 10 * 78 + 9 * 6 = 834 across.
constexpr float kCellWidth = 78;
constexpr float kCellHeight = 52;
// The side of the disc; the section numbers and the stack around it are measured from this, so
// they scale together.
constexpr float kWheelSize = 250;

// The words serve both the button and its SelectButton, so they are moved only at the second use.
Ref<SelectButton> Choice(ui::Node parent, std::string name, Term words) {
  const auto button = ui::SecondaryButton(parent, std::move(name), words).Grow();
  button->SetColors({ui::Theme::kAccentSoft, ui::Theme::kAccent}, {ui::Theme::kAccent, kWhite});
  return button.Add<SelectButton>(button, std::move(words));
}

// Builds a hidden popup with one button for each choice. P must have the fields group, closeButton
// and selectButton. The name of a choice is its Key, the label its Value.
template <class P>
P& BetPopup(ui::Node windows, std::string name, Term title, const Term& confirm,
            std::vector<Pair<std::string, Term>> choices, std::vector<Color> dots = {}) {
  const ui::WindowParts window = ui::Window(windows, name, title, 620);
  auto& popup = window.root.Hidden().Add<P>();
  const auto row = ui::Row(window, "Choices").Gap(ui::Theme::kGap);
  auto& group = row.Add<SelectButtonsGroup>();
  for (size_t i = 0; i < choices.size(); ++i) {
    const Ref<SelectButton> button = Choice(row, choices[i].Key, choices[i].Value);
    // There may be fewer dots than choices: the row popup passes none, the colour popup one for
    // each colour.
    if (i < dots.size()) {
      // Added after the label, the dot would come last in the button; index 0 puts it in front.
      ui::Shape(ui::Node(*button->button), "Dot", dots[i]).Size(18).Round().GetObject().SetSiblingIndex(0);
    }
    // A button's place in the group is its place in the choices. For colours that equals the
    // RouletteColor value (Black is 1), and for rows it is the index from 0 that a bet's
    // description prints plus one.
    group.buttons.push_back(button);
  }
  popup.group = group;
  popup.closeButton = window.close;
  ui::Spacer(window.footer);
  popup.selectButton = ui::PrimaryButton(window.footer, "Select", confirm);
  return popup;
}

// Builds the winning or the losing popup from one layout. The prize row is made only for a win, so
// wonMoneyText stays unset on the losing popup.
EndPopup& Result(ui::Node windows, bool won) {
  const ui::WindowParts window =
      ui::Window(windows, won ? "RouletteWin" : "RouletteLose",
                 Term(won ? "Roulette/EndPopup/WinTitle" : "Roulette/EndPopup/LoseTitle"), 620);
  auto& popup = window.root.Hidden().Add<EndPopup>();
  ui::Icon(ui::Row(window, "Picture").Center(), won ? "emoji_events" : "sentiment_dissatisfied", 64)
      .Tint(won ? ui::Theme::kGold : ui::Theme::kMutedInk);
  popup.eventText = ui::Text(window, "Event").Center();
  const auto drawn = ui::Row(window, "Drawn").Gap(ui::Theme::kGap);
  // Adds one cell with a caption, a tick and a value. The label is written through the reference
  // into the popup's own field, while the tick is appended to selections, so the order of the
  // calls below decides which tick has which index: 0 colour, 1 row, 2 number.
  const auto stat = [&](std::string name, Term caption, Ref<ui::Label>& value) {
    const auto cell = ui::Inset(drawn, name).Grow().Padding(12, 8).Center();
    const auto top = ui::Row(cell, "Top").Center().Gap(4);
    const auto marker = ui::Icon(top, "check_circle", 20).Tint(ui::Theme::kPositive);
    popup.selections.push_back(marker.GetObject());
    ui::Caption(top, "Caption", caption).Muted().OneLine();
    value = ui::Heading(cell, "Value").Center().OneLine();
  };
  // In the order of the bet types: colour, row, number.
  stat("Color", Term("Roulette/EndPopup/Color"), popup.colorText);
  stat("Row", Term("Roulette/EndPopup/Row"), popup.rowText);
  stat("Number", Term("Roulette/EndPopup/Number"), popup.numberText);
  if (won) {
    const auto prize = ui::Row(window, "Prize").Center().Gap(8);
    ui::Text(prize, "Caption", Term("Roulette/EndPopup/YouWon")).OneLine();
    popup.wonMoneyText = ui::Price(prize, "Won", Currency::Money);
  }
  ui::Spacer(window.footer);
  // The popup's closeButton is the OK button here, not the cross of the window, which is therefore
  // wired to Hide() on its own below.
  popup.closeButton = ui::PrimaryButton(window.footer, "Ok", Term("Common/OK"));
  window.close->OnClick.Subscribe(&popup, [&popup] { popup.Hide(); });
  return popup;
}

// A sound of the screens, heard the same wherever the player stands.
AudioSource& FlatSound(ui::Node screen, std::string_view clip, float volume) {
  auto& source = screen.Add<AudioSource>();
  source.SetClip(AudioClip::Load(clip));
  source.spatialBlend = 0;
  source.volume = volume;
  return source;
}

// Builds the table's window and the windows of its popups, and hands the view each part it works
// with. The popups stand beside the table under the same parent, not inside it, so they are
// windows in their own right.
RouletteView& Table(Player& player, ui::Node windows) {
  const RouletteData& data = RouletteData::Get();
  const ui::WindowParts window = ui::Window(windows, "Roulette", Term("Roulette/Title"), 1000);
  auto& view = window.root.Hidden().Add<RouletteView>();
  window.root.Add<RouletteStateSubscribtion>(player);
  view.player = player;
  view.closeButton = window.close;
  view.winSound = FlatSound(window.root, "casino/roulette_win", 0.8f);
  view.cellSound = FlatSound(window.root, "casino/roulette_cell", 0.6f);

  const auto timer = ui::Row(window.header, "Timer").Gap(6);
  ui::Icon(timer, "timer");
  view.timerText = ui::Heading(timer, "Time").OneLine();
  // The whole row, so that switching this object takes the icon along with the time.
  view.timerObject = timer.GetObject();
  ui::Spacer(window.header);

  const auto board = ui::Table(window, "Board", 10).Gap(6);
  view.cellsParent = board.GetObject();
  // A hidden cell that serves as the template. No numbers are laid out here: the view gets the
  // template and the parent for the cells instead.
  const auto cell = ui::Stack(board, "Cell").Size(kCellWidth, kCellHeight).Hidden();
  auto& number = cell.Add<RouletteNumberView>();
  number.body = ui::Shape(cell, "Body", ui::Theme::kInk).Radius(10);
  number.numberText = ui::Heading(cell, "Number").Center().OneLine().Tint(kWhite);
  // The fill is fully transparent, so the frame, which is added last, leaves the body and the
  // number visible beneath it.
  number.border = ui::Shape(cell, "Border", kWhite.WithAlpha(0)).Radius(10).Border(ui::Theme::kGold, 5).GetObject();
  view.cellTemplate = number;

  ui::Caption(window, "Hint", Term("Roulette/Hint")).Muted().Center();
  const auto kinds = ui::Row(window, "Kinds").Gap(ui::Theme::kGap);
  auto& group = kinds.Add<SelectButtonsGroup>();
  // A braced list is evaluated from left to right, so the buttons appear on screen in the same
  // order as in the group: colour, row, number.
  group.buttons = {Choice(kinds, "Color", Term("Roulette/ColorButton")),
                   Choice(kinds, "Row", Term("Roulette/RowButton")),
                   Choice(kinds, "Number", Term("Roulette/NumberButton"))};
  view.betKinds = group;

  const auto money = ui::SecondaryButton(window, "Money", Term("Roulette/Stake"), "payments");
  view.moneyButton = money;
  // The button's own label is the placeholder. The text of the bet is a second label in the same
  // button, hidden until there is something to show.
  view.moneyPlaceholder = money->label;
  view.moneyText = ui::Heading(money, "Bet").OneLine().Hidden();

  view.cancelButton = ui::DangerButton(window.footer, "CancelBet", Term("Roulette/CancelBet"), "undo");
  ui::Spacer(window.footer);
  view.playButton = ui::PrimaryButton(window.footer, "Play", Term("Roulette/MakeBet"), "casino");

  // The choices and the dots both follow the order of RouletteColor; reordering one list alone
  // would put the wrong colour beside a name.
  view.colorPopup = BetPopup<BetColorPopup>(
      windows, "RouletteColor", Term("Roulette/ChooseColor"), Term("Common/Select"),
      {{"Red", Term("Roulette/ColorPopup/Red")},
       {"Black", Term("Roulette/ColorPopup/Black")},
       {"Green", Term("Roulette/ColorPopup/Green")}},
      {data.GetColor(RouletteColor::Red), data.GetColor(RouletteColor::Black), data.GetColor(RouletteColor::Green)});
  std::vector<Pair<std::string, Term>> rows;
  // Counts from 1 to name the buttons. For the numbers 0 to 36, CountRows() gives (37 + 9) / 10 =
  // 4, so Row1 to Row4 are made, the last one for a row that is not full.
  for (int row = 1; row <= data.CountRows(); ++row)
    rows.push_back({"Row" + std::to_string(row), Term("Roulette/RowPopup/Row")});
  view.rowPopup =
      BetPopup<BetRowPopup>(windows, "RouletteRow", Term("Roulette/ChooseRow"), Term("Common/Confirm"), rows);

  {
    // This popup and the next have an input field instead of a choice group, so they are built by
    // hand; the braces keep their local names apart.
    const ui::WindowParts numbers = ui::Window(windows, "RouletteNumber", Term("Roulette/ChooseNumber"), 560);
    auto& popup = numbers.root.Hidden().Add<BetNumberPopup>();
    popup.rulesText = ui::Text(numbers, "Rules").Center();
    popup.input = ui::NumberField(numbers, "Input", Term("Roulette/NumberPopup/Placeholder"), 3);
    popup.closeButton = numbers.close;
    popup.cancelButton = ui::SecondaryButton(numbers.footer, "Cancel", Term("Common/Cancel"));
    ui::Spacer(numbers.footer);
    popup.nextButton = ui::PrimaryButton(numbers.footer, "Next", Term("Roulette/Next"));
    view.numberPopup = popup;
  }
  {
    const ui::WindowParts stake = ui::Window(windows, "RouletteStake", Term("Roulette/Stake"), 560);
    auto& popup = stake.root.Hidden().Add<BetMoneyPopup>();
    popup.playerMoneyText = ui::Stat(stake, "YourMoney", Term("Roulette/MoneyPopup/YourMoney"));
    popup.minBetText = ui::Stat(stake, "MinBet", Term("Roulette/MoneyPopup/MinBet"));
    popup.input = ui::NumberField(stake, "Input", Term("Roulette/Stake"), 9);
    popup.closeButton = stake.close;
    popup.cancelButton = ui::SecondaryButton(stake.footer, "Cancel", Term("Common/Cancel"));
    ui::Spacer(stake.footer);
    popup.confirmButton = ui::PrimaryButton(stake.footer, "Confirm", Term("Common/Confirm"));
    view.moneyPopup = popup;
  }
  view.winPopup = Result(windows, true);
  view.losePopup = Result(windows, false);
  return view;
}

// The giveaway's half of the start screen: the wheel, the prize, the winner and the countdown.
void GiveawayCard(Player& player, ui::Node parent) {
  // Both the wheel and the winner's badge take their figures from this one shared object.
  const WheelData& wheel = WheelData::Get();
  const auto card = ui::Card(parent, Term("Roulette/Giveaway/Title")).Named("Giveaway").Grow();
  const auto row = ui::Row(card, "Row").Gap(ui::Theme::kPadding).Across(ui::Align::Start);

  // The stack is 18 taller than the disc. Moving the disc down by 9 from the centre sets it flush
  // with the bottom (-9 - 125 = -134, half of 268) and leaves the whole 18 free above it for the
  // pointer.
  const auto stack = ui::Stack(row, "Wheel").Size(kWheelSize, kWheelSize + 18);
  const auto disc = ui::Picture(stack, "Disc", ui::Sprite::Load("pictures/giveaway_wheel.svg"))
                        .Size(kWheelSize)
                        .At(ui::Anchor::kCenter, {0, -9});
  // Each section's number on the disc, which turns with it; a section spans its angles clockwise from the top.
  for (const WheelData::Section& section : wheel.Sections) {
    // A section from 0 to 90 has its middle at 45 degrees. The radius is 250 * 0.34 = 85, so its
    // number sits at about (60, 60), up and to the right of the centre, and is turned by -45 so
    // that its foot points to the centre.
    const float middle = (section.From + section.To) / 2 * kDegToRad;
    // Sine gives x and cosine y because the angle runs from the top, not from the x axis: at 0 the
    // number is straight above the centre.
    const Vec2 at = Vec2(std::sin(middle), std::cos(middle)) * (kWheelSize * 0.34f);
    ui::Heading(disc, "Section" + std::to_string(section.Number), std::to_string(section.Number))
        .Bold()
        .OneLine()
        .Shadowed()
        .Tint(kWhite)
        .At(ui::Anchor::kCenter, at)
        ->SetAngle(-(section.From + section.To) / 2);
  }
  // The pointer belongs to the stack and not to the disc, so it stays at the top while the disc
  // turns under it.
  ui::Icon(stack, "arrow_drop_down", 44).Tint(ui::Theme::kInk).At(ui::Anchor::kTop, {0, 12});
  // The component sits on the stack but is given the disc as the element to turn. It keeps its own
  // copy of the figures.
  auto& wheelView = stack.Add<WheelOfFortune>(Ref<ui::Element>(&*disc), wheel);
  wheelView.spinMusic = FlatSound(stack, "casino/giveaway_spin", 0.7f);

  const auto side = ui::Column(row, "Prize").Gap(6).Grow();
  ui::Caption(side, "Caption", Term("Roulette/Giveaway/Prize")).Muted();
  const auto picture = ui::Picture(side, "Car").Size(200, 100);
  // Fits the whole picture into the 200 by 100 box without stretching it, whatever its
  // proportions.
  picture->fit = ui::Sprite::Fit::Contain;
  const auto carName = ui::Heading(side, "CarName").Ellipsis();
  // The car controller is dereferenced here, so it must exist before the screens are built.
  side.Add<RouletteGiveawayCarImageView>(Ref<ui::Image>(&*picture), Ref<ui::Label>(&*carName), *player.carController);

  // Two labels tell the time to the next spin, one in the countdown and one under the winner. Both
  // go to a single timer view, which is added at the end, once the list is complete.
  std::vector<Ref<ui::Label>> timers;
  const auto countdown = ui::Column(side, "Countdown").Gap(2);
  ui::Caption(countdown, "Caption", Term("Roulette/Giveaway/NextSpin")).Muted();
  timers.emplace_back(ui::Heading(countdown, "Time").OneLine());

  const auto winner = ui::Column(side, "Winner").Gap(2);
  ui::Caption(winner, "Caption", Term("Roulette/Giveaway/Winner")).Muted();
  const auto notFound = ui::Text(winner, "Spinning", Term("Roulette/Giveaway/Spinning"));
  const auto entryRow = ui::Row(winner, "Entry").Gap(8);
  auto& entry = entryRow.Add<ColoredLeaderboardEntryView>();
  const auto badge = ui::Badge(entryRow, "Place", "");
  entry._placeText = badge;
  // The image to colour belongs to the element around the badge's label, not to the label itself.
  entry.colorTarget = Ref<ui::Image>(&ui::Around(badge)->GetObject().Require<ui::Image>());
  // The winner's place is the number of the winning section, so the badge draws on the same list
  // of colours as the wheel's sections.
  entry.colors = wheel.SectionColors;
  entry._nameText = ui::Heading(entryRow, "Name").Ellipsis().Grow();
  const auto next = ui::Row(winner, "Next").Gap(6);
  ui::Caption(next, "Caption", Term("Roulette/Giveaway/NextSpin")).Muted().OneLine();
  timers.emplace_back(ui::Caption(next, "Time").OneLine());

  auto& winnerView = side.Add<RouletteGiveawayWinnerView>();
  // The text shown without a winner lies inside this object, so hiding the winner hides that text
  // too; the countdown is a separate column beside it.
  winnerView.winnerObject = winner.GetObject();
  winnerView.winnerNotFoundObject = notFound.GetObject();
  winnerView.timerObject = countdown.GetObject();
  winnerView.entryView = entry;
  side.Add<RouletteGiveawayTimerView>(std::move(timers));
}

}  // namespace

// Builds the start screen, the table with its popups and the list of best players, with each
// window hidden, and returns the start view that leads to the others. The player's interface and
// its windows node are dereferenced at once, so they must be there before the call.
StartView& BuildRouletteScreens(Player& player) {
  const ui::Node windows(*player.playerUI->hud.windows);
  const ui::WindowParts window = ui::Window(windows, "Casino", Term("Roulette/Casino"), 1000);
  auto& start = window.root.Hidden().Add<StartView>();
  start.closeButton = window.close;
  const auto row = ui::Row(window, "Cards").Gap(ui::Theme::kGap).Across(ui::Align::Stretch);

  const auto roulette = ui::Card(row, Term("Roulette/Title")).Named("Roulette").Width(330);
  ui::IconTile(roulette, "casino", ui::Theme::kNegative, 64);
  ui::Text(roulette, "Description", Term("Roulette/Description"));
  const RouletteData& data = RouletteData::Get();
  // The factors come from the table's figures, so the text follows the data file without a change
  // to the translations.
  ui::Caption(roulette, "Factors",
              Term("Roulette/Factors")
                  .With("COLOR", data.ColorReward)
                  .With("GREEN", data.GreenColorReward)
                  .With("ROW", data.RowReward)
                  .With("NUMBER", data.NumberReward))
      .Muted();
  ui::Spacer(roulette);
  start.playButton = ui::PrimaryButton(roulette, "Play", Term("Roulette/Play"), "casino");
  // Added second, the giveaway stands after the roulette card and grows into the width which that
  // card, fixed at 330, leaves over.
  GiveawayCard(player, row);

  // This button stands in the start window's footer but is handed to the best players' view below,
  // which is built later.
  const auto show = ui::SecondaryButton(window.footer, "BestPlayers", Term("Roulette/BestPlayers"), "emoji_events");
  start.roulette = Table(player, windows);

  const ui::WindowParts best = ui::Window(windows, "RouletteBestPlayers", Term("Roulette/BestPlayers"), 560, 560);
  auto& bestPlayers = best.root.Hidden().Add<DetailedBestPlayersView>();
  LeaderboardView& board = LeaderboardView::Build(best, "Top", Term("Roulette/BestPlayers/Heading"), "emoji_events");
  // Added to the board's own object, so the view that follows the giveaway lives and dies with the
  // list it is given.
  board.GetObject().Add<RouletteGiveawayLeaderboardView>(board);
  bestPlayers.showButton = show;
  bestPlayers.backButton = ui::SecondaryButton(best.footer, "Back", Term("Common/Back"));
  // The cross goes through Back() instead of merely hiding the window, so leaving this way takes
  // the view's own path back.
  best.close->OnClick.Subscribe(&bestPlayers, [&bestPlayers] { bestPlayers.Back(); });
  start.bestPlayers = bestPlayers;
  return start;
}

}  // namespace Velmora::Roulette::UI
