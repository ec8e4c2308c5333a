/*
 * Answers how far a content load has come by combining two stages kept in one shared state:
 * download and decoding, then, for a scene, the build that follows. An empty or released handle
 * counts as done but not as succeeded. Copies share the state, so releasing one ends the load for
 * all of them.
 */
#include "engine/services/content_handle.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/services/detail/content_state.h"

namespace Velmora {
namespace {

// The share of the progress that the download stands for; decoding and building are the rest.
constexpr float kDownloadShare = 0.8f;

}  // namespace

void ContentHandle::State::Fail(std::string error) {
  // The first ending wins, so a load that was cancelled or completed is neither logged nor failed
  // afterwards.
  if (outcome.IsDone()) return;
  Log::Error("{}", error);
  assets.clear();
  outcome.Fail(std::move(error));
}

bool ContentHandle::IsValid() const { return _state && !_state->isReleased; }

bool ContentHandle::IsDone() const {
  return !IsValid() || (_state->outcome.IsDone() && (!_state->scene || _state->scene->IsDone()));
}

bool ContentHandle::Succeeded() const {
  return IsValid() && _state->outcome.Succeeded() && (!_state->scene || _state->scene->GetScene());
}

float ContentHandle::Progress() const {
  if (IsDone()) return 1;
  // A scene that is half built gives 0.8 + 0.2 * 0.5 = 0.9.
  if (_state->scene) return kDownloadShare + (1 - kDownloadShare) * _state->scene->Progress();
  float sum = 0;
  for (const auto& transfer : _state->transfers) sum += transfer->progress;
  return _state->transfers.empty() ? 0 : kDownloadShare * sum / static_cast<float>(_state->transfers.size());
}

std::string ContentHandle::Error() const {
  if (!IsValid()) return "Released";
  return _state->scene && IsDone() && !Succeeded() ? "The scene could not be built" : _state->outcome.Error();
}

Until ContentHandle::operator co_await() const {
  // The wait holds its own copy of the handle, so the state outlives a caller who drops theirs.
  return Until([handle = *this] { return handle.IsDone(); });
}

void ContentHandle::Release() {
  // This handle is emptied first; the flag then makes a release through another copy return early.
  const std::shared_ptr<State> state = std::move(_state);
  if (!state || std::exchange(state->isReleased, true)) return;
  state->outcome.Cancel();
  if (state->scene) {
    if (const Ref<Scene> scene = state->scene->GetScene()) {
      Scenes::Unload(*scene);
    } else {
      state->scene->Cancel();
    }
  } else if (state->instance) {
    Destroy(*state->instance);
  }
  state->scene.reset();
  state->assets.clear();
}

std::span<const std::shared_ptr<void>> ContentHandle::Assets() const {
  if (!Succeeded()) return {};
  return _state->assets;
}

Ref<Object> InstanceHandle::Instance() const { return Succeeded() ? _state->instance : nullptr; }

}  // namespace Velmora
