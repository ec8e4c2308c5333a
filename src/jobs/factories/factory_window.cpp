/*
 * Builds the window once, hidden, and fills it from the server's answers. Opening hides the panel
 * and the error line and sends a request; the answer then shows one or the other. While a batch
 * runs, its start and end are held in game time and the bar is drawn from them frame by frame, so
 * nothing is sent until the end has passed, when one more request goes out. The two footer buttons
 * hide the window and hand the remembered site to StartFactoryTask.
 */
#include "jobs/factories/factory_window.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/kit.h"
#include "jobs/catalogue/work_catalogue.h"
#include "jobs/factories/factory_sites.h"
#include "jobs/factories/resource_look.h"
#include "jobs/work.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"

namespace Velmora {
namespace {

constexpr int kBringInputTask = 1;
constexpr int kTakeOutputTask = 2;
constexpr int kError = -1;  // the profession of message 44 when the server has no such factory

// Build passes 6 for a first title before a factory is known, and the answer's profession replaces
// it. The sawmill's title also serves for a number that is not listed.
const char* TitleKey(int professionId) {
  switch (professionId) {
    case 8: return "Work/СТАЛЕЛИТЕЙНЫЙ ЗАВОД";
    case 7: return "Work/ЗАВОД БЛОКОВ";
    default: return "Work/ЛЕСОПИЛКА";
  }
}

// An icon and a figure under a caption.
Ref<ui::Label> Figure(ui::Node parent, const std::string& name, const Term& caption, Ref<ui::Image>& icon) {
  const auto column = ui::Column(parent, name).Gap(4).Grow();
  ui::Caption(column, caption).Center();
  const auto row = ui::Row(column).Gap(8);
  ui::Spacer(row);
  icon = ui::Icon(row, "help", 32).Tint(kWhite);  // the resource's sprite brings its colour
  auto figure = ui::Heading(row, "Value");
  ui::Spacer(row);
  return figure;
}

}  // namespace

FactoryWindow& FactoryWindow::Build(Player& player) {
  const auto window = ui::Window(player.playerUI->hud.windows, "Factory", Term(TitleKey(6)), 640);
  auto& view = window.root.Hidden().Add<FactoryWindow>();
  view._player = player;
  view._title = window.title;
  view._close = window.close;

  const auto panel = ui::Column(window, "Panel").Gap(14);
  view._panel = panel;
  const auto batch = ui::Row(ui::Card(panel, Term("Factory/Batch")), "Batch").Gap(12);
  view._inputPerBatch = Figure(batch, "InputPerBatch", Term("Factory/Takes"), view._inputIcon);
  ui::Icon(batch, "arrow_forward", 32);
  view._outputPerBatch = Figure(batch, "OutputPerBatch", Term("Factory/Makes"), view._outputIcon);

  const auto stores = ui::Row(ui::Card(panel, Term("Factory/Stores")), "Stores").Gap(12);
  view._inputStock = Figure(stores, "InputStock", Term("Factory/InputStock"), view._inputStockIcon);
  view._outputStock = Figure(stores, "OutputStock", Term("Factory/OutputStock"), view._outputStockIcon);

  const auto progress = ui::Card(panel, Term("Factory/Progress"));
  const auto barRow = ui::Row(progress, "Progress").Gap(12);
  view._bar = ui::Bar(barRow, "Bar").Grow();
  view._percent = ui::Heading(barRow, "Percent").Width(64);
  view._noSpace = ui::Around(ui::Note(progress, "NoSpace", Term("Factory/NoSpace"), ui::Theme::kWarning, "inventory"));
  view._noResources = ui::Around(
      ui::Note(progress, "NoResources", Term("Factory/NoResources"), ui::Theme::kWarning, "hourglass_empty"));

  view._errorPanel = ui::Around(ui::Note(window, "Error", Term("Factory/Error"), ui::Theme::kNegative, "error"));
  view._add = ui::SecondaryButton(window.footer, "Bring", Term("Factory/Bring"), "local_shipping").Grow();
  view._take = ui::PrimaryButton(window.footer, "Take", Term("Factory/Take"), "move_to_inbox").Grow();
  return view;
}

void FactoryWindow::Initialize() {
  _close->OnClick.Subscribe(this, [this] { Hide(); });
  _add->OnClick.Subscribe(this, &FactoryWindow::FactoryAddResources);
  _take->OnClick.Subscribe(this, &FactoryWindow::FactoryRemoveResources);
}

void FactoryWindow::OpenFactoryWindow(int professionId, Work& site) {
  OpenBuildingConstructionWindow_Temp_Work = site;
  // Shown before the request goes out, since getFactoryUpdate drops an answer that finds the
  // window hidden.
  Show();
  // Until the answer comes, the panel would still show the figures of the factory opened last.
  _panel->GetObject().SetActive(false);
  _errorPanel->GetObject().SetActive(false);
  factoryWindow_professionId = professionId;
  _player->network->Send(ServerAction::RequestFactoryInfo, PacketWriteRequest().addInt(professionId));
}

// The fields must be read in this order, the profession, five whole numbers and two floats,
// because each read moves the packet on. The error answer is left before the other fields are
// read.
void FactoryWindow::getFactoryUpdate(PacketReadRequest& packet) {
  if (!IsActive()) return;
  const int profession = packet.getInt();
  // Tested before the comparison with the open factory, which -1 would fail, closing the window
  // instead of showing the error.
  if (profession == kError) {
    _errorPanel->GetObject().SetActive(true);
    return;
  }
  // An answer for another factory closes the window: with 8 open, one for 7 hides it and none of
  // its figures are shown.
  if (profession != factoryWindow_professionId) return Hide();
  const int inputPerBatch = packet.getInt();
  const int outputPerBatch = packet.getInt();
  const int inputStock = packet.getInt();
  const int outputStock = packet.getInt();
  const int capacity = packet.getInt();
  const float elapsed = packet.getFloat();
  const float duration = packet.getFloat();

  _errorPanel->GetObject().SetActive(false);
  _panel->GetObject().SetActive(true);
  _title->SetText(Term(TitleKey(profession)));
  // A profession that the catalogue does not know leaves the icons as they were.
  if (const FactoryKind* factory = WorkCatalogue::BuiltIn().Factory(profession)) {
    const ui::Sprite input = ResourceSprite(ResourceType{factory->inputResource});
    const ui::Sprite output = ResourceSprite(ResourceType{factory->outputResource});
    _inputIcon->SetSprite(input);
    _inputStockIcon->SetSprite(input);
    _outputIcon->SetSprite(output);
    _outputStockIcon->SetSprite(output);
  }
  _inputPerBatch->SetText(std::to_string(inputPerBatch));
  _outputPerBatch->SetText(std::to_string(outputPerBatch));
  _inputStock->SetText(std::to_string(inputStock));
  _outputStock->SetText(std::to_string(outputStock) + "/" + std::to_string(capacity));

  // A duration that is not above 0, or a time that is not a number, shows no batch rather than divide by it.
  if (!(elapsed >= 0) || !(duration > 0) || !std::isfinite(duration)) {
    // Comes first because it hides both notes, which the lines below then set.
    ResetBatch();
    // The sum is made in 64 bits, so large figures from the server cannot overflow an int. With 98
    // in store, 5 made per batch and room for 100, 103 is too much and the note shows.
    const bool noSpace = int64_t{outputStock} + outputPerBatch >= capacity;
    _noSpace->GetObject().SetActive(noSpace);
    // Lack of space comes first, so the two notes do not show together. With space left, 3 in
    // store and 5 needed per batch show this one.
    _noResources->GetObject().SetActive(!noSpace && inputStock < inputPerBatch);
  } else {
    // The elapsed time is turned into game time: at 1000, with 30 of 120 seconds gone, the start
    // is 970 and the end 1090. The cap by the duration keeps the end from lying before now.
    factoryTimeUpdateStart = Time::Now() - std::min(elapsed, duration);
    factoryTimeUpdateEnd = factoryTimeUpdateStart + duration;
    _noSpace->GetObject().SetActive(false);
    _noResources->GetObject().SetActive(false);
    ShowBatch(Time::Now());
  }
  _take->SetInteractable(outputStock > 0);
}

// Needs an end above the start, which its callers ensure, or the division has no meaning. For a
// batch from 970 to 1090, 1000 gives 30 / 120 = 0.25 and "25%". Rounding down keeps "100%" from
// showing before the batch is done.
void FactoryWindow::ShowBatch(double now) {
  const double fraction =
      std::clamp((now - factoryTimeUpdateStart) / (factoryTimeUpdateEnd - factoryTimeUpdateStart), 0.0, 1.0);
  _bar->SetValue(static_cast<float>(fraction));
  _percent->SetText(std::to_string(static_cast<int>(std::floor(fraction * 100))) + "%");
}

void FactoryWindow::ResetBatch() {
  // An end of -1 is what OnFrame takes as no running batch.
  factoryTimeUpdateStart = factoryTimeUpdateEnd = -1;
  _bar->SetValue(0);
  _percent->SetText("");
  _noSpace->GetObject().SetActive(false);
  _noResources->GetObject().SetActive(false);
}

void FactoryWindow::OnFrame() {
  if (factoryTimeUpdateEnd <= 0) return;
  const double now = Time::Now();
  if (now <= factoryTimeUpdateEnd) return ShowBatch(now);
  // Clearing the times before asking makes this happen once per batch; otherwise a request would
  // go out on each frame until the answer came.
  ResetBatch();
  // A hidden window asks for nothing, since opening it sends a request of its own.
  if (IsActive()) {
    _player->network->Send(ServerAction::RequestFactoryInfo, PacketWriteRequest().addInt(factoryWindow_professionId));
  }
}

void FactoryWindow::FactoryAddResources() {
  if (!OpenBuildingConstructionWindow_Temp_Work) return;
  // The site stays in its field when the window hides, and the next line still needs it.
  Hide();
  StartFactoryTask(*_player, *OpenBuildingConstructionWindow_Temp_Work, kBringInputTask);
}

void FactoryWindow::FactoryRemoveResources() {
  if (!OpenBuildingConstructionWindow_Temp_Work) return;
  Hide();
  StartFactoryTask(*_player, *OpenBuildingConstructionWindow_Temp_Work, kTakeOutputTask);
}

}  // namespace Velmora
