/*
 * Lets the player choose what to load into the truck and hands the choice to the
 * WarehouseCargoController. The picker adds a row for a resource, a row reports its edits through
 * OnCountChanged and OnDelete, and LoadingResourcesView trims the count to the truck's capacity
 * and the stock before it refreshes the totals. Load hides the screen and starts the progress bar;
 * only when the bar completes are the rows read and passed to LoadCargo. `_clearList` decides
 * whether hiding the screen also discards the rows.
 */
#include "jobs/warehouse_cargo/loading_resources_view.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/format.h"
#include "engine/ui/kit.h"
#include "jobs/catalogue/warehouse_cargo_data.h"
#include "jobs/factories/resource_look.h"
#include "player/hud/progress_bar.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {
namespace {

constexpr float kLoadingSeconds = 5;
constexpr double kEngineOffAfter = 0.35;  // seconds, once the screen has gone

std::string Grouped(int64_t value) {
  static const Culture kSpaces{.groupSeparator = " "};
  return FormatNumber(static_cast<double>(value), "n0", kSpaces);
}

std::string Kilograms(int64_t value) { return Grouped(value) + " " + Translate("Resources/Kg"); }

}  // namespace

void LoadResourceElementView::OnWake() {
  _inputField->OnEndEdit.Subscribe(this, &LoadResourceElementView::ValidationWeight);
  _deleteButton->OnClick.Subscribe(this, [this] { OnDelete(*this); });
}

void LoadResourceElementView::SetInfo(const Resource& shown, int weight) {
  resource = shown;
  unitWeight = weight;
  _icon->SetSprite(ResourceSprite(resource.ResourceType));
  _name->SetText(Term(ResourceTermKey(resource.ResourceType)));
  UpdateCount(resource.Count);
}

void LoadResourceElementView::AddResources(int count) {
  // Added in 64 bits and capped at INT32_MAX, so a large count cannot overflow.
  UpdateCount(static_cast<int>(std::min<int64_t>(int64_t{resource.Count} + count, INT32_MAX)));
  OnCountChanged(*this);
}

// Does not raise OnCountChanged, which lets the view correct a row from inside that event without
// calling itself again.
void LoadResourceElementView::UpdateCount(int count) {
  resource.Count = count;
  _inputField->SetTextSilently(std::to_string(count));
  SetWeight();
}

void LoadResourceElementView::ValidationWeight(const std::string& text) {
  int64_t typed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
  // The whole text has to be a number: "12a" or an empty field puts the old count back. A negative
  // number does parse, and the clamp below turns -5 into 0.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    _inputField->SetTextSilently(std::to_string(resource.Count));  // the row is left as it was
    return;
  }
  UpdateCount(static_cast<int>(std::clamp<int64_t>(typed, 0, INT32_MAX)));
  OnCountChanged(*this);
}

// Multiplied in 64 bits, as weight times count can exceed an int.
void LoadResourceElementView::SetWeight() { _weight->SetText(Kilograms(int64_t{unitWeight} * resource.Count)); }

void LoadResourceElementView::Release() {
  // Rows are pooled and TakeRow subscribes anew each time; without the clearing, a reused row
  // would report each change more than once.
  OnCountChanged.Clear();
  OnDelete.Clear();
  GetObject().SetActive(false);
}

void AddResourceView::Initialize() {
  for (int type = 0; type < kResourceTypeCount; ++type) {
    (*Buttons()[type])->OnClick.Subscribe(this, [this, type] { AddResource(ResourceType{type}); });
  }
  _closeButton->OnClick.Subscribe(this, [this] { Back(); });
}

void AddResourceView::AddResource(ResourceType type) {
  // The row is added before going back, so it is in the list when the loading screen returns.
  _loadingView->AddResource(type);
  Back();
}

LoadingResourcesView& LoadingResourcesView::Build(Player& player, WarehouseCargoController& cargo) {
  PlayerUI& playerUI = *player.playerUI;
  const auto window = ui::Window(playerUI.hud.windows, "LoadingResources", Term("Cargo/LoadTitle"), 680);
  auto& view = window.root.Hidden().Add<LoadingResourcesView>();
  view._player = player;
  view._cargo = cargo;
  view._closeButton = window.close;

  const auto stocks = ui::Card(window, Term("Cargo/AtWarehouse"));
  const auto stockRow = ui::Row(stocks, "Stock").Gap(6);
  for (int type = 0; type < kResourceTypeCount; ++type) {
    const auto cell = ui::Row(stockRow, "Resource" + std::to_string(type)).Gap(4).Grow();
    ui::Icon(cell, ResourceSprite(ResourceType{type}), 24);
    view._resourcesCountTexts[type] = ui::Heading(cell, "Count");
  }

  const auto rows = ui::Card(window, Term("Cargo/Load"));
  view._empty = ui::EmptyState(rows, "local_shipping", Term("Cargo/Empty"));
  const auto list = ui::Column(rows, "Rows").Gap(8);
  view._list = list;
  // One hidden row for each resource type, placed in the pool at the type's index. TakeRow relies
  // on this and creates nothing, so a type can have one row at a time.
  for (int type = 0; type < kResourceTypeCount; ++type) {
    const auto row = ui::Row(list, "Row" + std::to_string(type)).Gap(10);
    auto& element = row.Hidden().Add<LoadResourceElementView>();
    element._icon = ui::Icon(row, "help", 28).Tint(kWhite);
    element._name = ui::Text(row, "Name").Grow();
    element._inputField = ui::NumberField(row, "Count", {}, 7).Width(120);
    element._weight = ui::Text(row, "Weight").Width(120);
    element._deleteButton = ui::IconButton(row, "Delete", "delete", 44);
    view._rowPool[type] = element;
  }
  view._weight = ui::Heading(window, "Weight").Center();

  view._addResourceButton = ui::SecondaryButton(window.footer, "Add", Term("Cargo/Add"), "add").Grow();
  view._loadButton = ui::PrimaryButton(window.footer, "LoadCargo", Term("Cargo/LoadButton"), "local_shipping").Grow();

  const auto picker = ui::Window(playerUI.hud.windows, "AddResource", Term("Cargo/Pick"), 560);
  auto& add = picker.root.Hidden().Add<AddResourceView>();
  add._loadingView = view;
  add._closeButton = picker.close;
  const auto grid = ui::Grid(picker, "Resources", 150).Gap(10);
  for (int type = 0; type < kResourceTypeCount; ++type) {
    const auto tile = ui::Tile(grid, "Pick" + std::to_string(type));
    ui::Icon(tile, ResourceSprite(ResourceType{type}), 40);
    ui::Text(tile, "Name", Term(ResourceTermKey(ResourceType{type}))).Center();
    *add.Buttons()[type] = tile;
  }
  view._addResourceView = add;
  playerUI.AddScreen(add);
  return view;
}

void LoadingResourcesView::Initialize() {
  _addResourceButton->OnClick.Subscribe(this, [this] {
    // Going to the picker must not discard the rows chosen so far; Show sets the flag again on
    // return.
    _clearList = false;
    _addResourceView->Show(*this);
  });
  _loadButton->OnClick.Subscribe(this, &LoadingResourcesView::Load);
  _closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  _player->playerUI->progressBar->OnCompleted.Subscribe(this, &LoadingResourcesView::OnBarCompleted);
}

void LoadingResourcesView::Show() {
  for (const Resource& loaded : _cargo->Resources) {
    // Rows already present keep their edited counts. Only cargo that has no row yet, as on a fresh
    // opening, is taken from the truck.
    if (std::ranges::none_of(_rows,
                             [&](const auto& row) { return row->resource.ResourceType == loaded.ResourceType; })) {
      TakeRow(loaded.ResourceType).UpdateCount(loaded.Count);
    }
  }
  SetWeight();
  _clearList = true;
  Popup::Show();
}

void LoadingResourcesView::Hide() {
  if (_clearList) ClearRows();
  Popup::Hide();
}

LoadResourceElementView& LoadingResourcesView::TakeRow(ResourceType type) {
  LoadResourceElementView& row = *_rowPool.at(static_cast<int>(type));
  // Without cargo data the weight is 0, and ValidateCount then limits the row by stock alone.
  const int unitWeight = _cargo->WarehouseCargoData ? _cargo->WarehouseCargoData->GetResourceWeight(type) : 0;
  row.SetInfo({type, 0}, unitWeight);
  row.OnCountChanged.Subscribe(this, &LoadingResourcesView::ValidateCount);
  row.OnDelete.Subscribe(this, &LoadingResourcesView::DeleteResource);
  // The number of rows before this one is added, which places it after those on show.
  row.GetObject().SetSiblingIndex(static_cast<int>(_rows.size()));
  row.GetObject().SetActive(true);
  _rows.emplace_back(row);
  return row;
}

void LoadingResourcesView::ClearRows() {
  for (const Ref<LoadResourceElementView>& row : _rows) row->Release();
  _rows.clear();
}

void LoadingResourcesView::AddResource(ResourceType type) {
  const auto found = std::ranges::find_if(_rows, [&](const auto& row) { return row->resource.ResourceType == type; });
  if (found != _rows.end()) {
    (*found)->AddResources(1);
  } else {
    TakeRow(type);
  }
  SetWeight();
}

// Summed in 64 bits, because a typed count may be as high as INT32_MAX before ValidateCount trims
// it.
int64_t LoadingResourcesView::RowsWeight() const {
  int64_t total = 0;
  for (const Ref<LoadResourceElementView>& row : _rows) total += int64_t{row->unitWeight} * row->resource.Count;
  return total;
}

int LoadingResourcesView::Capacity() const {
  return _cargo->WarehouseCargoData ? _cargo->WarehouseCargoData->GetCarWeight(_player->car_id) : 0;
}

void LoadingResourcesView::SetWeight() {
  _weight->SetText(fmt::format("{0} / {1} {2}", Grouped(RowsWeight()), Grouped(Capacity()), Translate("Resources/Kg")));
  for (int type = 0; type < kResourceTypeCount; ++type) {
    const auto row = std::ranges::find_if(
        _rows, [&](const auto& shown) { return shown->resource.ResourceType == ResourceType{type}; });
    // Shows what would be left at the warehouse: a stock of 100 with 30 in the row reads 70.
    _resourcesCountTexts[type]->SetText(
        Grouped(int64_t{_player->resources[type]} - (row == _rows.end() ? 0 : (*row)->resource.Count)));
  }
  int64_t inRows = 0, inTruck = 0;
  for (const Ref<LoadResourceElementView>& row : _rows) inRows += row->resource.Count;
  for (const Resource& loaded : _cargo->Resources) inTruck += loaded.Count;
  // Compares units, not kilograms: with 10 units in the truck the button needs at least 11 in the
  // rows.
  _loadButton->SetInteractable(inRows > inTruck);
  _empty->GetObject().SetActive(_rows.empty());
}

// Over the capacity, the edited row gives up what is too much; it never holds more than the player's stock. A
// resource that weighs nothing is not trimmed by weight.
void LoadingResourcesView::ValidateCount(LoadResourceElementView& row) {
  const int64_t excess = RowsWeight() - Capacity();
  int count = row.resource.Count;
  if (excess > 0 && row.unitWeight > 0) {
    // Rounded up, as one unit too few would leave the truck overweight. With 25 kg too much at 10
    // kg a unit, (25 + 9) / 10 = 3 units go, so a count of 12 becomes 9.
    const int64_t over = (excess + row.unitWeight - 1) / row.unitWeight;
    count = static_cast<int>(std::max<int64_t>(0, count - over));
  }
  // The inner max treats a negative stock as none, which keeps the count from going below zero.
  count = std::min(count, std::max(0, _player->resources[static_cast<int>(row.resource.ResourceType)]));
  if (count != row.resource.Count) row.UpdateCount(count);
  SetWeight();
}

void LoadingResourcesView::DeleteResource(LoadResourceElementView& row) {
  // Copied first, since the row goes back to the pool before the type is used.
  const ResourceType type = row.resource.ResourceType;
  std::erase_if(_rows, [&](const Ref<LoadResourceElementView>& shown) { return shown.Get() == &row; });
  row.Release();
  // The cargo gives the resource up too; otherwise the next Show would bring its row back from the
  // truck.
  _cargo->RemoveResource(type);
  SetWeight();
}

void LoadingResourcesView::Load() {
  // The rows have to outlast this Hide, because OnBarCompleted builds the load from them.
  _clearList = false;
  Hide();
  CallAfter(kEngineOffAfter, [this] { _player->EngineCarOnOff(false); });
  _isLoading = true;
  _player->playerUI->progressBar->EnableProgressBar(kLoadingSeconds);
}

void LoadingResourcesView::OnBarCompleted() {
  // The progress bar may complete for something else; only a run that Load started counts, and it
  // counts once.
  if (!std::exchange(_isLoading, false)) return;
  _player->EngineCarOnOff(true);
  std::vector<Resource> load;
  for (const Ref<LoadResourceElementView>& row : _rows) {
    // Rows left at zero are not loaded.
    if (row->resource.Count > 0) load.push_back(row->resource);
  }
  _cargo->LoadCargo(std::move(load));
  // The load has been handed over, so this Hide may release the rows.
  _clearList = true;
  Hide();
}

}  // namespace Velmora
