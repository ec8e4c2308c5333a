/*
 * Moves the player in and out of interiors. Entry by id has two stages: the id overload notes
 * whether to teleport and starts the load, and the arrived Interior then calls the other overload,
 * which completes the entry. Changes of interior or nearest zone end in UpdateView, which keeps
 * the button in step.
 */
#include "places/interiors/interior_changer.h"

#include "characters/on_foot/character_camera.h"
#include "engine/physics/rigid_body.h"
#include "places/interiors/interior.h"
#include "places/interiors/interior_interaction_view.h"
#include "places/interiors/interior_loader.h"
#include "player/player.h"
#include "protocol/network.h"

namespace Velmora {

InteriorChanger::InteriorChanger(Player& player, InteriorLoader& loader, InteriorInteractionView& view)
    : _player(player), _interiorLoader(loader), _interiorInteractionView(view) {}

void InteriorChanger::OnWake() {
  _interiorInteractionView->Clicked.Subscribe(this, [this] {
    // An entrance wins over an exit, in the same order as in UpdateView, so the button does what
    // it shows.
    if (CanEnter()) {
      Enter();
    } else if (CanExit()) {
      Exit();
    }
  });
}

void InteriorChanger::OnFrame() {
  if (!_interior) return;
  const float distance = Distance(_interior->GetObject().Position(), _player->GetTransformPlayer()->Position());
  // Brings back whoever strays from the scene's root. With a radius of 50, a distance of 50 is
  // still allowed and 51 is not.
  if (distance > _interior->Radius()) TeleportToInterior();
}

bool InteriorChanger::IsLoading() const { return _interiorLoader->IsLoading(); }

InteriorLoader& InteriorChanger::GetInteriorLoader() const { return *_interiorLoader; }

void InteriorChanger::Enter(int interiorId, bool teleport) {
  _teleport = teleport;
  // The scene is already here, so the entry is repeated without a reload.
  if (_interior && _interior->Id() == interiorId) return Enter(*_interior);
  _interiorLoader->Unload();
  _interiorLoader->Load(interiorId);
}

void InteriorChanger::Enter(Interior& interior) {
  // The player may have got into a car while the scene loaded; Exit then unloads it again.
  if (_player->InCar()) return Exit();
  _interior = interior;
  // Otherwise CanEnter would stay true and hide the exit's button state.
  _nearestEntrance = nullptr;
  if (_teleport) TeleportToInterior();
  if (interior.IsPublic()) EnterPublicInterior(interior.Id());
  _player->activity.SetInInterior(true);
  OnInteriorChanged();
  UpdateView();
}

void InteriorChanger::Enter() { Enter(_nearestEntrance->InteriorId(), true); }

void InteriorChanger::Exit() {
  // Has to come before Unload, since the exit belongs to the scene being dropped. Its position is
  // in world space, hence ToLocal.
  if (_nearestExit) Teleport(_player->ToLocal(_nearestExit->ExitPosition()));
  _interiorLoader->Unload();
  _nearestExit = nullptr;
  _interior = nullptr;
  // Sent on every exit, even from an interior that is not public and was not announced on entry.
  EnterPublicInterior(0);
  _player->activity.SetInInterior(false);
  OnInteriorChanged();
  UpdateView();
}

void InteriorChanger::TeleportToInterior() {
  if (_interior) Teleport(_interior->TeleportPosition());
}

void InteriorChanger::Teleport(Vec3 position) {
  Object& character = *_player->transform_PlayerController;
  character.SetPosition(position);
  // Whoever is put back after a long fall must not go on falling through the floor.
  if (RigidBody* body = character.Get<RigidBody>()) body->SetVelocity({});
  _player->characterCamera->ForceUpdateCameraMovement();
}

void InteriorChanger::SetNearestEntrance(InteriorEntrance* entrance) {
  _nearestEntrance = entrance;
  UpdateView();
}

void InteriorChanger::SetNearestExit(InteriorExit* exit) {
  _nearestExit = exit;
  UpdateView();
}

void InteriorChanger::UpdateView() {
  using enum InteriorInteractionView::State;
  if (_interiorInteractionView) _interiorInteractionView->SetState(CanEnter() ? Enter : CanExit() ? Exit : Inactive);
}

void InteriorChanger::EnterPublicInterior(int interiorId) {
  _player->network->Send(ServerAction::EnterPublicInterior, PacketWriteRequest().addInt(interiorId));
}

}  // namespace Velmora
