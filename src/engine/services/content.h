#pragma once

#include "engine/scene/object.h"
#include "engine/services/content_handle.h"
#include "engine/services/content_kind.h"

// Content by address. Files are fetched and decoded on workers, and attached on the main thread within a few
// milliseconds a frame. A load that starts while a catalogue is on its way waits for it.
namespace Velmora::Content {

// Its addresses can be loaded for as long as the handle is kept and not released.
[[nodiscard]] ContentHandle LoadCatalogue(const std::string& url);

// Whether a loaded catalogue lists the address.
bool Has(std::string_view address);

// The pose is in scene space as it is now: if the parent moves during the load, the instance moves with it.
InstanceHandle Instantiate(const std::string& address, const Placement& placement = {});

// Loads an additive scene. wire gets its root before anything in it wakes, to add the game's components.
InstanceHandle LoadScene(const std::string& address, std::function<void(Object& root)> wire = {});

// Frees the built-in assets that nothing holds. Hosted ones go as soon as they are no longer held.
void PurgeUnused();

namespace Untyped {

std::shared_ptr<ContentHandle::State> Load(std::type_index type, const std::string& address);
std::shared_ptr<ContentHandle::State> LoadByLabel(std::type_index type, const std::string& label);
std::shared_ptr<ContentHandle::State> Download(std::type_index type, const std::string& url);

}  // namespace Untyped

template <class T>
AssetHandle<T> Load(const std::string& address) {
  return AssetHandle<T>(Untyped::Load(typeid(T), address));
}

// Fails when any of them does, and when nothing has the label.
template <class T>
AssetHandle<T> LoadByLabel(const std::string& label) {
  return AssetHandle<T>(Untyped::LoadByLabel(typeid(T), label));
}

// From any http or https address, such as a picture's. A failure is left to the caller to log.
template <class T>
AssetHandle<T> Download(const std::string& url) {
  return AssetHandle<T>(Untyped::Download(typeid(T), url));
}

}  // namespace Velmora::Content
