/*
 * Runs items that burst when touched, in two stages: Touched only sends a request, and the
 * server's answer arrives through ReleaseFromDestroy, which swaps the body for particles and
 * sound. Items are pooled, so Initialize must undo what the last burst left behind.
 */
#include "inventory/items/bursting_items.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_effect.h"

namespace Velmora {

void BurstingItem::OnWake() {
  if (auto* trigger = GetObject().Get<Collider>()) trigger->OnTriggerEnter.Subscribe(this, &BurstingItem::Touched);
}

void BurstingItem::Initialize(int id, float timeToDestroy) {
  Item::Initialize(id, timeToDestroy);
  _destroyed = false;
  Show();
  for (const Ref<ParticleEffect>& particles : destroyParticles) {
    particles->Stop();
    particles->Clear();
  }
}

// Only the first touch asks; nothing changes here until the server destroys the item.
void BurstingItem::Touched(Collider&) {
  if (_destroyed) return;
  _destroyed = true;
  Destroy();
}

void BurstingItem::ReleaseFromDestroy() {
  Hide();
  for (const Ref<ParticleEffect>& particles : destroyParticles) particles->Emit(particles->settings.burst);
  destroyAudionSource->Play();
  // The object must stay active while the burst plays. If its lifetime runs out first, Release
  // cancels this call.
  CallAfter(ExplosionTime, [this] { Release(); });
}

void Snowman::Show() {
  for (const Ref<Object>& variant : objects) variant->SetActive(false);
  const int variants = static_cast<int>(objects.size());
  // The second modulo keeps a negative id in range: with 3 variants, -1 gives -1, then 2.
  if (variants > 0) objects[((Id() % variants) + variants) % variants]->SetActive(true);
}

void Snowman::Hide() {
  for (const Ref<Object>& variant : objects) variant->SetActive(false);
}

}  // namespace Velmora
