// The bank: the player's deposit and transfers, the hub and its service screens, and the counter's zone inside the
// bank's interior that opens the hub.

#include <memory>

#include "economy/bank/deposit_controller.h"
#include "economy/bank/transfers_controller.h"
#include "economy/bank/ui/bank_views.h"
#include "economy/vip/ui/vip_view.h"
#include "places/interiors/interior.h"
#include "places/interiors/interior_changer.h"
#include "places/interiors/interior_loader.h"
#include "places/popup_trigger_area.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "world/zone_marker.h"

namespace Velmora {
namespace {

constexpr const char* kBankScene = "Interiors/Bank";
constexpr float kCounterRadius = 1.2f;  // metres
constexpr Color kCounterMarker = Color::Hex(0x2E7D32);

}  // namespace

// Needs the housing, the VIP, the interiors and the HUD.
void BuildBank(Player& player) {
  player.DepositController = std::make_shared<Bank::Deposit::DepositController>(&player);
  player.TransfersController = std::make_shared<Bank::Transfers::TransfersController>(&player);
  // The VIP comparison's deposit-rate table follows the real terms, and its button shows from now on.
  if (const Ref<Vip::Ui::VipView> vip = player.Find<Vip::Ui::VipView>())
    vip->InitializeDeposits(*player.DepositController);

  PlayerUI& playerUI = *player.playerUI;
  Bank::Ui::BankServicesView& bank = Bank::Ui::BankServicesView::Build(player);
  player.Register(bank);
  playerUI.AddScreen(bank);
  playerUI._popupTriggerActionButton->Bind(PopupTriggerType::Bank, bank);

  // The counter inside the bank: its scene's node "Counter" is a zone that offers the hub.
  player._interiorChanger->GetInteriorLoader().SetWiring(kBankScene, [](Object& root, const InteriorSpec& spec) {
    Interior::Wire(root, spec);
    if (Object* counter = root.FindDescendant("Counter")) {
      MakeZone(*counter, kCounterRadius, kCounterMarker);
      counter->Add<PopupTriggerArea>(PopupTriggerType::Bank);
    }
  });
}

}  // namespace Velmora
