// Hauling the player's own resources: a truck loaded at the warehouse within its capacity, and unloaded for the
// construction project.

#include "engine/ui/widgets/input_field.h"
#include "jobs/warehouse_cargo/construction_needs.h"
#include "jobs/warehouse_cargo/loading_resources_view.h"
#include "jobs/warehouse_cargo/unloading_resources_view.h"
#include "jobs/warehouse_cargo/warehouse_cargo_controller.h"
#include "player/player.h"
#include "support/driver.h"
#include "support/journey.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {
namespace {

constexpr Vec3 kLoadingBay(-3700, 151.78f, 6905);
constexpr Vec3 kUnloadingBay(172, 365.5f, 905.8f);
constexpr int kLorry = 56;  // 12,000 kg
constexpr int kBoards = 2, kBlocks = 3;

// The project as the test needs it: 12 blocks still wanted, and nothing else.
class WantedBlocks : public ConstructionNeeds {
 public:
  int GetRequiredResourcesCount(ResourceType type) const override { return type == ResourceType::Blocks ? blocks : -5; }
  void Invest(ResourceType type, int amount) override {
    invested.emplace_back(type, amount);
    if (type == ResourceType::Blocks) blocks -= amount;
    StateChanged(0, 1, ConstructionStage{.Blocks = 12 - blocks}, ConstructionStage{.Blocks = 12});
  }
  int blocks = 12;
  std::vector<std::pair<ResourceType, int>> invested;
};

void TypeCount(Journey& game, const std::string& row, const std::string& count) {
  game.Tap("LoadingResources/" + row + "/Count");
  game.Press(Key::End);
  for (int i = 0; i < 8; ++i) game.Press(Key::Backspace);
  game.Type(count);
  // Enter ends the typing, and is the field's alone: the chat does not take it as its own.
  game.Press(Key::Enter);
  EXPECT_EQ(ui::InputField::Focused(), nullptr) << "the chat took the Enter that ended the count";
  game.RunFrames();
}

// What the field takes in is digits only; text from elsewhere, such as a paste, reaches the row as it is.
void EndEditWith(Journey& game, const std::string& row, const std::string& text) {
  game.Find("LoadingResources/" + row).GetObject().Get<LoadResourceElementView>()->ValidationWeight(text);
  game.RunFrames();
}

TEST(WarehouseCargo, ATruckIsLoadedWithinItsCapacityAndUnloadedForTheProject) {
  Journey game;
  Player& player = game.GetPlayer();
  WarehouseCargoController& cargo = *player.Find<WarehouseCargoController>();
  ParkCar(game, kLorry, kLoadingBay);
  game.JumpTo(kLoadingBay + Vec3(0, 0, 3.5f));
  GetIn(game);
  game.WaitUntil("the loading screen", [&] { return game.IsShown("LoadingResources"); });
  EXPECT_EQ(game.Text("LoadingResources/Weight"), "0 / 12 000 kg");
  EXPECT_THROW(game.Tap("LoadingResources/LoadCargo"), std::exception) << "nothing to load";

  game.Tap("LoadingResources/Add", "AddResource/Pick3");
  TypeCount(game, "Row3", "150");  // 7,500 kg of blocks
  game.Tap("LoadingResources/Add", "AddResource/Pick2");
  TypeCount(game, "Row2", "220");  // 5,500 kg of boards, 1,000 kg too many
  EXPECT_EQ(game.Text("LoadingResources/Row2/Weight"), "4 500 kg") << "trimmed by ceil(1000 / 25) = 40";
  EXPECT_EQ(game.Text("LoadingResources/Weight"), "12 000 / 12 000 kg");
  EXPECT_EQ(game.Text("LoadingResources/Resource3/Count"), "850") << "what stays at the warehouse";
  game.Tap("LoadingResources/Add", "AddResource/Pick2");
  EXPECT_EQ(game.Text("LoadingResources/Row2/Count"), "180") << "one more is too heavy";
  EndEditWith(game, "Row3", "-4");
  EXPECT_EQ(game.Text("LoadingResources/Row3/Count"), "0");
  EndEditWith(game, "Row3", "abc");
  EXPECT_EQ(game.Text("LoadingResources/Row3/Count"), "0");
  // A count whose weight passes 32 bits is still trimmed to what the truck takes.
  EndEditWith(game, "Row3", "99999999999");
  EXPECT_EQ(game.Text("LoadingResources/Row3/Count"), "150");
  EXPECT_EQ(game.Text("LoadingResources/Weight"), "12 000 / 12 000 kg");
  TypeCount(game, "Row3", "30");
  game.Shot("warehouse_loading");

  game.Tap("LoadingResources/LoadCargo");
  game.RunFor(1);
  EXPECT_FALSE(player.car_Korvel->engineRunning) << "the engine is off while loading";
  game.RunFor(5);
  ASSERT_EQ(cargo.Resources.size(), 2u);
  EXPECT_EQ(cargo.Resources[0].ResourceType, ResourceType::Blocks);
  EXPECT_EQ(cargo.Resources[0].Count, 30);
  EXPECT_EQ(cargo.Resources[1].Count, 180);
  EXPECT_TRUE(player.car_Korvel->engineRunning);
  EXPECT_FALSE(game.IsShown("LoadingResources"));
  EXPECT_EQ(player.resources[kBlocks], 1000) << "the stock stays where it is";
  EXPECT_EQ(game.Sent().Count(ServerAction::Construction), 0);

  // At the construction site, without a project, nothing can be unloaded.
  game.JumpTo(kUnloadingBay + Vec3(0, 1, 0));
  game.WaitUntil("the unloading screen", [&] { return game.IsShown("UnloadingResources"); });
  EXPECT_EQ(game.Text("UnloadingResources/Row3/Loaded"), "30");
  EXPECT_EQ(game.Text("UnloadingResources/Row3/Needed"), "0");
  EXPECT_THROW(game.Tap("UnloadingResources/UnloadAll"), std::exception);
  game.Tap("UnloadingResources/Later");

  auto& project = Object::Create("Project").Add<WantedBlocks>();
  player.Register<ConstructionNeeds>(project);
  player.Find<UnloadingResourcesView>()->Show();
  EXPECT_EQ(game.Text("UnloadingResources/Row3/Needed"), "12");
  EXPECT_EQ(game.Text("UnloadingResources/Row2/Needed"), "0") << "a need below nothing reads as none";
  game.Shot("warehouse_unloading");
  game.Tap("UnloadingResources/Row3/Unload");
  game.RunFor(2.5);
  EXPECT_EQ(project.invested, (std::vector<std::pair<ResourceType, int>>{{ResourceType::Blocks, 12}}));
  EXPECT_EQ(cargo.Resources[0].Count, 18) << "the rest stays in the truck";
  EXPECT_EQ(game.Text("AddResources/Text"), "- 12") << "the HUD says what was unloaded";
  EXPECT_TRUE(game.IsShown("UnloadingResources"));
  EXPECT_EQ(game.Text("UnloadingResources/Row3/Needed"), "0");
  EXPECT_THROW(game.Tap("UnloadingResources/UnloadAll"), std::exception) << "the project needs nothing more";
  EXPECT_EQ(cargo.Resources.size(), 2u) << "boards are not needed and stay";
  (void)kBoards;
}

}  // namespace
}  // namespace Velmora
