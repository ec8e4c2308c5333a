// The casino on the main street: the roulette table's zone before its doors, the giveaway's prize car on its stand,
// their screens, the lottery with its kiosk, and the phone's promo codes.

#include "engine/scene/object.h"
#include "engine/ui/kit.h"
#include "places/popup_trigger_area.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "rewards/carousel/carusel.h"
#include "rewards/lottery/ui_lottery.h"
#include "rewards/promo_codes/promo_code_views.h"
#include "rewards/roulette/giveaway/giveaway_views.h"
#include "rewards/roulette/giveaway/roulette_giveaway.h"
#include "rewards/roulette/giveaway/wheel_of_fortune.h"
#include "rewards/roulette/ui/roulette_views.h"
#include "world/zone_marker.h"

namespace Velmora {
namespace {

constexpr Color kCasinoMarker = Color::Hex(0xFFBE1A);
constexpr float kStandRadius = 3.2f;  // metres, round the prize car

void BuildPromoCodes(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  UI::PromoCodes::ActivatePromoCodeView& view = UI::PromoCodes::BuildPromoCodeScreens(player);
  Object* header = playerUI.phone->pages->GetObject().Find("SettingsPage/Top/Header");
  const ui::Node parent = header ? ui::Node(*header) : ui::Node(*playerUI.phone->pages);
  view.showButton = ui::SecondaryButton(parent, "PromoCodes", Term("Mobile/PromoCodes/Title"), "redeem");
  playerUI.AddScreen(view);
  player.Register(view);
}

}  // namespace

// Needs the HUD's open button, the settings page, the cars and the job sites.
void BuildCasino(Player& player) {
  Object& root = Object::Create("Casino");
  player._updateWorldPositionDifferenceTargets.emplace_back(root);
  player.Register(root.Add<Roulette::Giveaway::RouletteGiveaway>());

  Roulette::UI::StartView& start = Roulette::UI::BuildRouletteScreens(player);
  player.playerUI->AddScreen(start);
  player.playerUI->_popupTriggerActionButton->Bind(PopupTriggerType::Roulette, start);
  Roulette::UI::RouletteView& table = *start.roulette;
  player.Register(table);
  table.BetRequested.Subscribe(&player, [&player](const RouletteBet& bet) { player.OnRuletteBetRequested(bet); });
  table.CancelBet.Subscribe(&player, [&player] { player.OnRuletteCancelBetRequested(); });

  Object& zone = root.CreateChild("RouletteTable", Roulette::RouletteData::Get().table);
  MakeZone(zone, 1.6f, kCasinoMarker);
  zone.Add<PopupTriggerArea>(PopupTriggerType::Roulette);

  const Roulette::Giveaway::WheelData& wheel = Roulette::Giveaway::WheelData::Get();
  Object& stand = root.CreateChild("GiveawayStand", wheel.Stand);
  stand.SetEuler({0, wheel.StandHeading, 0});
  AddZoneMarker(stand, kStandRadius, kCasinoMarker, 0.25f);  // the prize's stand, which nobody steps into
  stand.Add<Roulette::Giveaway::RouletteGiveawayCarStandView>(*player.carController);

  BuildPromoCodes(player);
  player.Register(BuildLottery(player));
  Carusel& carousel = BuildCarousel(player);
  // The fairground tune outside would run over the giveaway's spin music.
  if (auto* wheelView = start.GetObject().GetInChildren<Roulette::Giveaway::WheelOfFortune>(Search::All)) {
    wheelView->mutedDuringSpin.emplace_back(carousel.soundCarusel3);
  }
}

}  // namespace Velmora
