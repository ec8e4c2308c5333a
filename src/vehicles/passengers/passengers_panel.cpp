/*
 * Builds the passenger panel once, hidden, with a fixed set of rows that are later filled and
 * shown but never added to. `SetPassenger` writes a row's name and switches its eject button, and
 * `ShowSeats` then reads those buttons to tell whether anyone rides along. Names therefore have to
 * be set before the seats are shown.
 */
#include "vehicles/passengers/passengers_panel.h"

#include "engine/ui/kit.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"

namespace Velmora {
namespace {

constexpr int kRows = 7;  // the most passengers that a vehicle of the catalogue takes

}  // namespace

PassengersPanel& PassengersPanel::Build(Player& player) {
  const auto card = ui::HudPanel(player.playerUI->hud.notices, "Passengers").Padding(12, 10).Gap(6).Hidden();
  auto& view = card.Add<PassengersPanel>();
  view._player = player;
  const auto driver = ui::Row(card, "Driver").Gap(8);
  ui::Icon(driver, "directions_car", 24);
  view.panelPlayersCar_name_my = ui::Text(driver, "Name").Bold().Ellipsis().Grow();
  for (int row = 0; row < kRows; ++row) {
    const auto line = ui::Row(card, fmt::format("Seat{}", row + 1)).Gap(8).Hidden();
    ui::Icon(line, "person", 24);
    view.panelPlayersCar_name.emplace_back(ui::Text(line, "Name").Ellipsis().Grow());
    const auto eject = ui::IconButton(line, "Eject", "logout", ui::Theme::kLeastTouchSize);
    // `row` is captured by value, so each button keeps its own. Seats count from 1: the button of
    // row 0 ejects seat 1.
    eject->OnClick.Subscribe(&view, [&view, row] { view.ClickButtonDeletePlayersFromCar(row + 1); });
    view.panelPlayersCar_button.emplace_back(eject);
    view.panelPlayersCar_panel.emplace_back(line.GetObject());
  }
  return view;
}

void PassengersPanel::Clear() {
  for (int row = 0; row < Rows(); ++row) {
    panelPlayersCar_panel[row]->SetActive(false);
    // The button marks a seat as taken, so one left active would make the next `ShowSeats` count a
    // passenger who is gone.
    panelPlayersCar_button[row]->GetObject().SetActive(false);
    panelPlayersCar_name[row]->SetText(Term("Seats/Free"));
  }
  GetObject().SetActive(false);
}

void PassengersPanel::SetPassenger(int seat, const std::string& name) {
  // Seat 3 fills row 2; seat 0 and seats beyond the last row are ignored.
  if (seat < 1 || seat > Rows()) return;
  panelPlayersCar_name[seat - 1]->SetText(name.empty() ? ui::Words(Term("Seats/Free")) : ui::Words(Literal(name)));
  panelPlayersCar_button[seat - 1]->GetObject().SetActive(!name.empty());
}

void PassengersPanel::ShowSeats(int seats, const std::string& driver) {
  bool anyone = false;
  // Free seats are shown as well: with three seats and a passenger in the second, three rows
  // appear, one of them with a button.
  for (int row = 0; row < std::min(seats, Rows()); ++row) anyone |= panelPlayersCar_button[row]->GetObject().IsActive();
  if (!anyone) return GetObject().SetActive(false);
  panelPlayersCar_name_my->SetText(Literal(driver));
  for (int row = 0; row < std::min(seats, Rows()); ++row) panelPlayersCar_panel[row]->SetActive(true);
  GetObject().SetActive(true);
}

void PassengersPanel::ClickButtonDeletePlayersFromCar(int id) {
  _player->network->Send(ServerAction::EjectEnemyFromCar, PacketWriteRequest().addInt(id));
}

}  // namespace Velmora
