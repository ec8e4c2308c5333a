// The pier's boat showroom, which the pier's job site opens.

#include "economy/pier/ui_pier.h"
#include "jobs/catalogue/work_catalogue.h"
#include "jobs/player_works.h"
#include "jobs/rental/transport_rental_controller.h"
#include "jobs/work.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "tuning/car_rental.h"

namespace Velmora {
namespace {

constexpr int kPierProfession = 12;

}  // namespace

// Needs the jobs, the garage's rental and the truck rental.
void BuildPier(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  UI_Pier& pier = UI_Pier::Build(player);
  playerUI.AddScreen(pier);
  player.Register(pier);
  // One showroom for the island: the first pier that lists boats says which, and in what order.
  for (const WorkSite& site : WorkCatalogue::BuiltIn().sites) {
    if (site.professionId != kPierProfession || !site.pier) continue;
    pier._boatsOrder = site.pier->boats;
    pier._uniqueBoats = site.pier->uniqueBoats;
    break;
  }
  player.Find<PlayerWorks>()->SetOpener(kPierProfession, [pier = Ref<UI_Pier>(pier)](Work& site) {
    if (pier) pier->OpenPier({site.pier_camera_pos, site.pier_spawn_pos, site.pier_spawn_boats_pos});
  });
  pier.isMetalUnlocked = [] {
    const Work* workshop = Work::Find(kMetalWorkSiteId);
    return workshop && workshop->isBuild_Ok;
  };
  // A boat put in the water ends a rented car's time and a rented truck's.
  pier.OnBoatLaunched.Subscribe(&pier, [player = Ref<Player>(player)] {
    if (const Ref<CarRental> rental = player->playerUI->carRental; rental && rental->isRentalCar)
      rental->EndRentalCar();
    if (const Ref<TransportRentalController> trucks = player->Find<TransportRentalController>();
        trucks && trucks->IsRent)
      trucks->EndRent();
  });
}

}  // namespace Velmora
