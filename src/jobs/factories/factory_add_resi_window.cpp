#include "jobs/factories/factory_add_resi_window.h"

#include "jobs/catalogue/work_catalogue.h"
#include "jobs/factories/resource_dialog.h"
#include "jobs/work.h"
#include "player/hud/progress_bar.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {
namespace {

constexpr float kUnloadingSeconds = 4;
constexpr double kHoldAgainAfter = 0.4;  // seconds: the truck may still be settling when the bar starts

}  // namespace

void FactoryAddResiWindow::OnWake() { dialog->OnConfirmed.Subscribe(this, &FactoryAddResiWindow::FactoryAddResi_OK); }

void FactoryAddResiWindow::OpenFactoryAddResiWindow() {
  const Work* site = player->currentWork.Get();
  const FactoryKind* factory = site ? WorkCatalogue::BuiltIn().Factory(site->professionId) : nullptr;
  // The input of the factory: wood, stone or scrap. A site that runs no factory takes nothing.
  const ResourceType input = factory ? ResourceType{factory->inputResource} : ResourceType::Wood;
  OpenFactoryAddResiWindow_resi = factory ? player->resources[factory->inputResource] : 0;
  dialog->Open(input, OpenFactoryAddResiWindow_resi, true);
}

void FactoryAddResiWindow::FactoryAddResi_OK(int amount) {
  OpenFactoryAddResiWindow_resi = amount;
  player->playerUI->progressBar->EnableProgressBar(kUnloadingSeconds);
  HoldTheTruck();
  CallAfter(kHoldAgainAfter, &FactoryAddResiWindow::FactoryAddResi_OK2);
}

void FactoryAddResiWindow::FactoryAddResi_OK2() { HoldTheTruck(); }

void FactoryAddResiWindow::HoldTheTruck() {
  if (player->car_Korvel) player->car_Korvel->SetCanControl(false);
}

}  // namespace Velmora
