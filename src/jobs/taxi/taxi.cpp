/*
 * Offers and carries out rides between taxi stands on the full map. OpenTaxiMap stores the stand
 * of departure, TaxiClick prices the tapped stand and opens the offer, TaxiGo sends both ids to
 * the server, and TaxiGoOk acts on the answer. `work` and SelectIdTaxi carry the ride through
 * these steps; closing the map clears both.
 */
#include "jobs/taxi/taxi.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/kit.h"
#include "jobs/work.h"
#include "navigation/map/icon.h"
#include "navigation/map/map.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "uikit/loading_screen.h"

namespace Velmora {
namespace {

constexpr int kTaxiProfession = 3;

}  // namespace

int Taxi::Price(Vec3 from, Vec3 to) { return TaxiFare(from, to); }

Taxi& Taxi::Build(Player& player) {
  const Hud& hud = player.playerUI->hud;
  auto& taxi = hud.root->GetObject().CreateChild("Taxi").Add<Taxi>();
  taxi._player = player;

  const auto hint = ui::HudPill(hud.alerts, "TaxiHint");
  ui::Icon(hint, "local_taxi");
  ui::Text(hint, "Text", Term("Taxi/ChooseStand")).OneLine();
  taxi.workWindow_taxi = hint.Hidden();

  const auto offer = ui::Window(hud.windows, "TaxiOffer", Term("Taxi/Title"), 520);
  taxi.goTaxiDestination = ui::Text(offer, "Destination");
  const auto fare = ui::Row(offer, "Fare").Gap(8);
  ui::Text(fare, "Caption", Term("Taxi/Fare")).Muted();
  taxi.goTaxiMoney = ui::Price(fare, "Price", ui::Currency::Money);
  taxi.goTaxiNoMoney = ui::Around(ui::Note(offer, "NoMoney", Term("Taxi/NoMoney"), ui::Theme::kNegative, "error"));
  taxi.goTaxiCancel = ui::SecondaryButton(offer.footer, "Cancel", Term("Common/Cancel"));
  taxi.goTaxiBuyButton = ui::PrimaryButton(offer.footer, "Go", Term("Taxi/Go"), "local_taxi");
  offer.close->OnClick.Subscribe(&taxi, &Taxi::CloseOffer);
  taxi.goTaxiPanel = offer.root.Hidden();
  return taxi;
}

void Taxi::OnWake() {
  goTaxiBuyButton->OnClick.Subscribe(this, &Taxi::TaxiGo);
  goTaxiCancel->OnClick.Subscribe(this, &Taxi::CloseOffer);
  // Closing the map drops the whole ride, so a later tap cannot use an old departure or
  // destination.
  _player->playerUI->map->OnFullMapClosed.Subscribe(this, [this] {
    goTaxiPanel->SetActive(false);
    workWindow_taxi->SetActive(false);
    SelectIdTaxi = -1;
    work = nullptr;
  });
}

// The sites make their icons as they start, so the icons are taken up on the first frame.
void Taxi::OnFrame() {
  if (!_areIconsHooked) HookStandIcons();
}

void Taxi::HookStandIcons() {
  // Set before the loop, so the icons are hooked once; a second pass would subscribe each icon
  // twice.
  _areIconsHooked = true;
  for (const Ref<Work>& site : Work::worksList()) {
    if (site->professionId != kTaxiProfession || !site->rectTransformMiniMap) continue;
    // The id is captured rather than the site, and FindStand looks it up again at the tap.
    site->rectTransformMiniMap->OnIconClickedLeft.Subscribe(this, [this, id = site->id](Icon&) { TaxiClick(id); });
  }
}

Work* Taxi::FindStand(int id) {
  for (const Ref<Work>& site : Work::worksList()) {
    if (site->id == id && site->professionId == kTaxiProfession) return site.Get();
  }
  return nullptr;
}

void Taxi::OpenTaxiMap(Work& stand) {
  work = stand;
  Map& map = *_player->playerUI->map;
  map.TaxiMap();
  SelectIdTaxi = -1;
  goTaxiPanel->SetActive(false);
  workWindow_taxi->SetActive(true);
}

// Taps count only on the taxi map, with a departure stand set and no offer open: another stand can
// be picked after the current offer is closed.
void Taxi::TaxiClick(int id) {
  if (!_player->playerUI->map->IsTaxiMap || goTaxiPanel->GetObject().IsActive() || !work ||
      work->professionId != kTaxiProfession)
    return;
  // Stays -1 unless the ride proves affordable, and TaxiGo refuses a negative id.
  SelectIdTaxi = -1;
  const Work* destination = FindStand(id);
  if (!destination) return CloseOffer();
  const int price = Price(work->GetObject().Position(), destination->GetObject().Position());
  if (price <= 0) return CloseOffer();
  goTaxiMoney->SetText(std::to_string(price));
  goTaxiDestination->SetText(Term("Taxi/Stand").Text() + " #" + std::to_string(destination->idNumber));
  // A fare equal to the balance is affordable. With 30 coins and a fare of 45 the offer still
  // opens, but with the warning and a disabled buy button.
  const bool affordable = price <= _player->money;
  goTaxiNoMoney->SetActive(!affordable);
  goTaxiBuyButton->SetInteractable(affordable);
  goTaxiCancel->SetInteractable(true);
  if (affordable) SelectIdTaxi = id;
  goTaxiPanel->SetActive(true);
}

void Taxi::CloseOffer() {
  goTaxiPanel->SetActive(false);
  SelectIdTaxi = -1;
}

void Taxi::TaxiGo() {
  if (SelectIdTaxi < 0 || !work) return;
  // Both buttons stay disabled while the answer is awaited, so the ride is neither ordered twice
  // nor cancelled midway. A refusal enables them again in TaxiGoOk.
  goTaxiBuyButton->SetInteractable(false);
  goTaxiCancel->SetInteractable(false);
  _player->network->Send(ServerAction::UseTaxi, PacketWriteRequest().addInt(work->id).addInt(SelectIdTaxi));
}

void Taxi::TaxiGoOk(bool result) {
  if (!result) {
    goTaxiBuyButton->SetInteractable(true);
    goTaxiCancel->SetInteractable(true);
    return;
  }
  // Looked up before the map closes, since the handler for that event resets SelectIdTaxi.
  const Work* destination = FindStand(SelectIdTaxi);
  if (!destination) return;
  Player& player = *_player;
  const Vec3 arrival = destination->GetObject().Position() + kUp * kArrivalLift;
  player.IsTeleporting = true;
  player.transform_PlayerController->SetPosition(arrival);
  player.arrival.posExitCarDelivery = arrival;
  // A moment in the future, kArrivalWait seconds from now, not the time of departure.
  player.arrival.taxiStartTime = Time::Now() + kArrivalWait;
  player.arrival.isTaxi = true;
  player._loadingScreen->Show();
  goTaxiPanel->SetActive(false);
  player.playerUI->map->CloseMap();
}

}  // namespace Velmora
