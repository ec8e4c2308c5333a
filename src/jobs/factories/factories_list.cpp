/*
 * Shows the factories and the player's resources on a phone page, and lets the player move
 * resources for a watched ad. Build lays out the rows once; while the page is open OnFrame asks
 * the server for news, and FactoriesWindowUpdate fills the rows from the answer. Pressing a row's
 * button stores the row in FactoriesAddResi_id, and for adding the dialog then supplies
 * FactoriesAddResi_amount. The server hears of either only when the ad's reward calls the matching
 * handler, so both fields have to keep their values until then.
 */
#include "jobs/factories/factories_list.h"
#include "rewards/ads/ad_button_look.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/kit.h"
#include "jobs/factories/resource_dialog.h"
#include "jobs/factories/resource_look.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"
#include "rewards/ads/ads.h"

namespace Velmora {
namespace {

constexpr double kPollEvery = 1;   // seconds
constexpr int kWithoutStores = 3;  // the row of the workshop, which makes nothing
constexpr std::array<const char*, kFactoriesListCount> kNames{"Work/ЛЕСОПИЛКА", "Work/ЗАВОД БЛОКОВ",
                                                              "Work/СТАЛЕЛИТЕЙНЫЙ ЗАВОД", "Work/MetalWorkshop"};
constexpr std::array<const char*, kFactoriesListCount> kIcons{"carpenter", "foundation", "precision_manufacturing",
                                                              "engineering"};
constexpr std::array<int, kResourceTypeCount> kStockOrder{0, 1, 4,
                                                          2, 3, 5};  // wood, stone, scrap, boards, blocks, metal

}  // namespace

FactoriesList& FactoriesList::Build(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  const ui::PageParts page =
      playerUI.phone->AddTab(PhoneTab::Factories, "Factories", Term("Factories/Title"), "factory");
  auto& list = page.root.Add<FactoriesList>();
  list._player = player;

  const auto stocks = ui::Card(page, Term("Factories/Stock"));
  const auto stockRow = ui::Row(stocks, "Stock").Gap(6);
  for (const int type : kStockOrder) {
    const auto cell = ui::Row(stockRow, "Resource" + std::to_string(type)).Gap(4).Grow();
    ui::Icon(cell, ResourceSprite(ResourceType{type}), 24);
    // Stored by resource type, not by place on the page: the third cell shows type 4 and goes to
    // _stocks[4], so an update can fill the labels by type.
    list._stocks[type] = ui::Heading(cell, "Count");
  }

  const auto rows = ui::Scroll(page, "List").Gap(10);
  for (int index = 0; index < kFactoriesListCount; ++index) {
    const auto card = ui::Card(rows);
    const auto head = ui::Row(card, "Factory" + std::to_string(index)).Gap(10);
    ui::IconTile(head, kIcons[index]);
    ui::Heading(head, "Name", Term(kNames[index])).Grow();
    Row& row = list._rows[index];
    row.built = ui::Around(ui::Badge(head, "Built", Term("Factories/Built"), ui::Theme::kPositive));
    row.unbuilt = ui::Around(ui::Badge(head, "Unbuilt", Term("Factories/Unbuilt"), ui::Theme::kWarning));
    // The stores, labels and buttons of this row stay null, which later code has to test for.
    if (index == kWithoutStores) continue;
    const FactoryKind* factory = WorkCatalogue::BuiltIn().Factory(kFactoriesListFirstProfession + index);
    const auto stores = ui::Row(card, "Stores").Gap(10);
    row.stores = stores;
    ui::Icon(stores, ResourceSprite(ResourceType{factory ? factory->inputResource : 0}), 24);
    row.input = ui::Text(stores, "Input").Grow();
    ui::Icon(stores, ResourceSprite(ResourceType{factory ? factory->outputResource : 0}), 24);
    row.output = ui::Text(stores, "Output").Grow();
    row.add = ui::SecondaryButton(stores, "Add", Term("Factories/Add"), "smart_display");
    AdButtonLook::Follow(*row.add);
    row.take = ui::PrimaryButton(stores, "Take", Term("Factories/Take"), "smart_display");
    // The index is copied because the loop variable is gone by the time the button is pressed.
    row.add->OnClick.Subscribe(&list, [&list, index] { list.FactoriesAddResi_Open(index); });
    row.take->OnClick.Subscribe(&list, [&list, index] { list.FactoriesRemoveResi(index); });
  }
  list._dialog = ResourceDialog::Build(player, "FactoriesAddResi");
  list._dialog->OnConfirmed.Subscribe(&list, &FactoriesList::FactoriesAddResi_OK);
  playerUI.AddScreen(*list._dialog);
  return list;
}

void FactoriesList::FactoriesOpenWindow() {
  // Blanks what the last visit left until the first answer arrives.
  for (const Ref<ui::Label>& stock : _stocks) stock->SetText("");
  for (Row& row : _rows) {
    row.built->GetObject().SetActive(false);
    row.unbuilt->GetObject().SetActive(false);
    if (row.stores) row.stores->GetObject().SetActive(false);
  }
  // Once the game time has reached 1 the check in OnFrame passes at once, so the first request
  // does not wait for a full interval.
  factories_window_check = 1;
}

void FactoriesList::FactoriesCloseWindow() { factories_window_check = -1; }

void FactoriesList::OnFrame() {
  if (factories_window_check < 0 || Time::Now() < factories_window_check) return;
  // Counted from now, not from the missed time, so a long frame is not followed by a burst of
  // requests.
  factories_window_check = Time::Now() + kPollEvery;
  _player->network->Send(ServerAction::RequestFactoriesListUpdate);
}

void FactoriesList::FactoriesWindowUpdate(PacketReadRequest& packet) {
  const int count = packet.getCount(1);
  for (int index = 0; index < count; ++index) {
    const bool built = packet.getBool();
    int input = 0, output = 0;
    const bool hasStores = built && index != kWithoutStores;
    // The two amounts are in the packet only for a built factory with stores. Reading them in any
    // other case would shift every field after them.
    if (hasStores) {
      input = packet.getInt();
      output = packet.getInt();
    }
    // Skipped only after its fields are read, so that the next entry and the resources behind the
    // list are still read from the right place.
    if (index >= kFactoriesListCount) continue;  // a factory that this client does not know
    Row& row = _rows[index];
    row.built->GetObject().SetActive(built);
    row.unbuilt->GetObject().SetActive(!built);
    if (!row.input) continue;
    row.stores->GetObject().SetActive(hasStores);
    row.input->SetText(FormatNumber(input, "n0"));
    row.output->SetText(FormatNumber(output, "n0") + "/500");
    row.take->SetInteractable(output > 0);
  }
  std::array<int, kResourceTypeCount> resources{};
  for (int& amount : resources) amount = packet.getInt();
  _player->UpdateResources(resources[0], resources[1], resources[2], resources[3], resources[4], resources[5]);
  for (int type = 0; type < kResourceTypeCount; ++type) _stocks[type]->SetText(FormatNumber(resources[type], "n0"));
}

void FactoriesList::FactoriesAddResi_Open(int button) {
  // Valid rows are 0 to 2; the workshop in row 3 has no resource to move.
  if (button < 0 || button >= std::ssize(kButtonResources)) return;
  FactoriesAddResi_id = button;
  const ResourceType resource = kButtonResources[button];
  _dialog->Open(resource, _player->resources[static_cast<int>(resource)], false);
}

void FactoriesList::FactoriesAddResi_OK(int amount) {
  // Nothing is sent yet: the amount waits here for OnFactoryAddResourcesRewarded.
  FactoriesAddResi_amount = amount;
  _player->network->ads->ShowRewardedAd(RewardType::FactoryAddResources);
}

void FactoriesList::FactoriesRemoveResi(int button) {
  if (button < 0 || button >= std::ssize(kButtonResources)) return;
  FactoriesAddResi_id = button;
  _player->network->ads->ShowRewardedAd(RewardType::FactoryRemoveResources);
}

void FactoriesList::OnFactoryAddResourcesRewarded() {
  // Still -1 when no row's button has been pressed, so there is no factory to name.
  if (FactoriesAddResi_id < 0) return;
  // The server is given the row and the amount, not the resource type: 40 stone for the second row
  // goes out as 1, 40.
  _player->network->Send(ServerAction::FactoryAddResources,
                         PacketWriteRequest().addInt(FactoriesAddResi_id).addInt(FactoriesAddResi_amount));
}

void FactoriesList::OnFactoryRemoveResourcesRewarded() {
  if (FactoriesAddResi_id < 0) return;
  _player->network->Send(ServerAction::FactoryRemoveResources, PacketWriteRequest().addInt(FactoriesAddResi_id));
}

}  // namespace Velmora
