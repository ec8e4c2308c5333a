/*
 * Builds and runs the screen that empties the truck's load into the construction project. Refresh
 * turns the entries of the cargo controller's Resources into rows, and a row's button passes its
 * type back to the view. Both unload paths then hide the screen, have the engine turned off
 * shortly after and start the HUD's progress bar; the cargo itself changes only in OnBarCompleted.
 * `_unloading` carries the choice across that wait.
 */
#include "jobs/warehouse_cargo/unloading_resources_view.h"

#include "engine/core/format.h"
#include "engine/ui/kit.h"
#include "jobs/factories/resource_look.h"
#include "jobs/warehouse_cargo/construction_needs.h"
#include "player/hud/progress_bar.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {
namespace {

constexpr float kOneSeconds = 2;
constexpr float kAllSeconds = 5;
constexpr double kEngineOffAfter = 0.35;  // seconds, once the screen has gone
constexpr float kDisabledOpacity = 0.5f;

// The pointer reaches into `Resources` itself, so a change of its Count lands in the load, and it
// must not be used once an entry has been erased. Null means nothing of this type is loaded.
Resource* Entry(WarehouseCargoController& cargo, ResourceType type) {
  const auto found = std::ranges::find(cargo.Resources, type, &Resource::ResourceType);
  return found == cargo.Resources.end() ? nullptr : &*found;
}

}  // namespace

// `cargo` is dereferenced here, so it has to be set by the time the row wakes. From then on a
// change of the project's state updates the row while it is shown.
void UnloadResourceElementView::OnWake() {
  _unloadButton->OnClick.Subscribe(this, [this] { OnUnload(type); });
  if (const Ref<ConstructionNeeds> project = cargo->player->Find<ConstructionNeeds>()) {
    project->StateChanged.Subscribe(this, &UnloadResourceElementView::UpdateInfo);
  }
}

void UnloadResourceElementView::SetInfo(ResourceType shown) {
  type = shown;
  _icon->SetSprite(ResourceSprite(type));
  _name->SetText(Term(ResourceTermKey(type)));
  // The row must be active before UpdateInfo, which returns at once for an inactive one and would
  // leave the old numbers.
  GetObject().SetActive(true);
  UpdateInfo();
}

void UnloadResourceElementView::UpdateInfo() {
  if (!GetObject().IsActive()) return;
  const Resource* entry = Entry(*cargo, type);
  _uploaded->SetText(FormatNumber(entry ? entry->Count : 0, "n0"));
  _required->SetText(FormatNumber(cargo->RequiredCount(type), "n0"));
  CheckEnabling();
}

// With none loaded the row is hidden. With 20 loaded and 5 needed the button works; with 20 loaded
// and 0 needed the row stays visible, but dimmed and with its button off.
void UnloadResourceElementView::CheckEnabling() {
  const Resource* entry = Entry(*cargo, type);
  if (!entry || entry->Count == 0) return Release();
  cargo->RequiredCount(type) > 0 ? Enable() : Disable();
}

void UnloadResourceElementView::Enable() {
  Enabled = true;
  _unloadButton->SetInteractable(true);
  GetObject().Require<ui::Element>().SetOpacity(1);
}

void UnloadResourceElementView::Disable() {
  Enabled = false;
  _unloadButton->SetInteractable(false);
  GetObject().Require<ui::Element>().SetOpacity(kDisabledOpacity);
}

// Clearing OnUnload drops the view's handler. Refresh subscribes again after releasing the rows,
// and without the clearing one click would reach several handlers.
void UnloadResourceElementView::Release() {
  OnUnload.Clear();
  Enabled = false;
  GetObject().SetActive(false);
}

UnloadingResourcesView& UnloadingResourcesView::Build(Player& player, WarehouseCargoController& cargo) {
  PlayerUI& playerUI = *player.playerUI;
  const auto window = ui::Window(playerUI.hud.windows, "UnloadingResources", Term("Cargo/UnloadTitle"), 640);
  auto& view = window.root.Hidden().Add<UnloadingResourcesView>();
  view._player = player;
  view._cargo = cargo;
  view._closeButton = window.close;
  const auto card = ui::Card(window, Term("Cargo/InTheTruck"));
  view._empty = ui::EmptyState(card, "local_shipping", Term("Cargo/Empty"));
  const auto head = ui::Row(card, "Head").Gap(10);
  view._head = head;
  ui::Caption(head, Term("Cargo/Resource")).Grow();
  ui::Caption(head, Term("Cargo/Loaded")).Width(100);
  ui::Caption(head, Term("Cargo/Needed")).Width(100);
  ui::Spacer(head).Width(150);
  const auto rows = ui::Column(card, "Rows").Gap(8);
  for (int type = 0; type < kResourceTypeCount; ++type) {
    const auto row = ui::Row(rows, "Row" + std::to_string(type)).Gap(10);
    auto& element = row.Hidden().Add<UnloadResourceElementView>();
    element.cargo = cargo;
    element._icon = ui::Icon(row, "help", 28).Tint(kWhite);
    element._name = ui::Text(row, "Name").Grow();
    element._uploaded = ui::Heading(row, "Loaded").Width(100);
    element._required = ui::Heading(row, "Needed").Width(100);
    element._unloadButton = ui::PrimaryButton(row, "Unload", Term("Cargo/Unload")).Width(150);
    view._rows[type] = element;
  }
  view._bigCloseButton = ui::SecondaryButton(window.footer, "Later", Term("Common/Cancel")).Grow();
  view._unloadAllButton =
      ui::PrimaryButton(window.footer, "UnloadAll", Term("Cargo/UnloadAll"), "move_to_inbox").Grow();
  return view;
}

void UnloadingResourcesView::Initialize() {
  _unloadAllButton->OnClick.Subscribe(this, &UnloadingResourcesView::UnloadAll);
  _bigCloseButton->OnClick.Subscribe(this, [this] { Hide(); });
  _closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  _player->playerUI->progressBar->OnCompleted.Subscribe(this, &UnloadingResourcesView::OnBarCompleted);
}

void UnloadingResourcesView::Show() {
  Popup::Show();
  Refresh();
}

void UnloadingResourcesView::Refresh() {
  for (const Ref<UnloadResourceElementView>& row : _rows) row->Release();
  for (const Resource& entry : _cargo->Resources) {
    UnloadResourceElementView& row = *_rows.at(static_cast<int>(entry.ResourceType));
    // Rows follow the order of the load: the entry's offset in the vector is its index, so the
    // third entry gives 2.
    row.GetObject().SetSiblingIndex(static_cast<int>(&entry - _cargo->Resources.data()));
    row.OnUnload.Subscribe(this, &UnloadingResourcesView::UnloadResource);
    row.SetInfo(entry.ResourceType);
  }
  const bool any = std::ranges::any_of(_rows, [](const auto& row) { return row->Enabled; });
  _unloadAllButton->SetInteractable(any);
  const bool none = std::ranges::none_of(_rows, [](const auto& row) { return row->GetObject().IsActive(); });
  _empty->GetObject().SetActive(none);
  _head->GetObject().SetActive(!none);
}

void UnloadingResourcesView::Hide() {
  for (const Ref<UnloadResourceElementView>& row : _rows) row->Release();
  Popup::Hide();
}

void UnloadingResourcesView::StopEngineSoon() {
  // The engine goes off 0.35 s after the screen, before even the shorter bar of 2 s is over, so
  // that switching it on in OnBarCompleted comes last.
  CallAfter(kEngineOffAfter, [this] { _player->EngineCarOnOff(false); });
}

void UnloadingResourcesView::UnloadResource(ResourceType type) {
  _rows.at(static_cast<int>(type))->UpdateInfo();
  Hide();
  StopEngineSoon();
  _unloading = Unloading::One;
  _unloadingType = type;
  _player->playerUI->progressBar->EnableProgressBar(kOneSeconds);
}

void UnloadingResourcesView::UnloadAll() {
  Hide();
  StopEngineSoon();
  _unloading = Unloading::All;
  _player->playerUI->progressBar->EnableProgressBar(kAllSeconds);
}

void UnloadingResourcesView::OnBarCompleted() {
  // Taking the value and leaving None makes a choice count once. When a bar started for something
  // else completes, it finds None and is ignored.
  const Unloading unloading = std::exchange(_unloading, Unloading::None);
  if (unloading == Unloading::None) return;
  _player->EngineCarOnOff(true);
  if (unloading == Unloading::All) return _cargo->UnloadAllResources();
  // The load may have been emptied while the bar ran, as when the truck went, so the entry is
  // looked up now and not kept from the click.
  if (Resource* entry = Entry(*_cargo, _unloadingType)) {
    _cargo->UnloadResoruce(*entry);
    if (entry->Count <= 0) _cargo->RemoveResource(_unloadingType);
  }
  Show();
}

}  // namespace Velmora
