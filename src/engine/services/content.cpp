/*
 * Starts loads of hosted content and carries their results into the State that each handle shares.
 * A load by address or label waits until catalogues are mounted, looks up its source, has the
 * library fetch and decode it, and then stores the asset, instantiates it or queues a scene.
 * Download goes straight to its url without a catalogue. Each path ends by completing or failing
 * the State's outcome. Everything here needs a living ServicesState.
 */
#include "engine/services/content.h"

#include "engine/services/detail/services_state.h"

namespace Velmora::Content {
namespace {

using State = ContentHandle::State;
using Use = std::function<void(State& load, std::shared_ptr<void> asset)>;

// 16 MiB, or 16,777,216 bytes.
constexpr size_t kLargestDownload = size_t{16} << 20;
constexpr double kDownloadTimeLimit = 60;  // seconds

ContentLibrary& Library() { return ServicesState::Get().content; }

void FailNextFrame(const std::shared_ptr<State>& load, std::string error) {
  // Put off to the next frame so that the caller has its handle before the load fails.
  AnswerNextFrame([load, error = std::move(error)] { load->Fail(error); });
}

// Hands the asset to use. The load fails when the asset does not come, or use throws.
void Fetch(const std::shared_ptr<State>& load, std::type_index type, const std::string& address, Use use) {
  const auto describe = [address](std::string_view reason) {
    return fmt::format("Could not load \"{}\": {}", address, reason);
  };
  std::optional<ContentLibrary::Source> source = Library().Locate(address);
  if (!source) return FailNextFrame(load, describe("no catalogue lists it"));
  Library().Fetch(load, type, std::move(*source),
                  [load, describe, use = std::move(use)](std::shared_ptr<void> asset, const std::string& error) {
                    if (!asset) return load->Fail(describe(error));
                    // Runs code such as a blueprint's instantiation, whose exceptions must end as
                    // a failure of this load and not escape into the library.
                    try {
                      use(*load, std::move(asset));
                    } catch (const std::exception& thrown) {
                      load->Fail(describe(thrown.what()));
                    }
                  });
}

// A load of one asset, which is complete once then has run.
std::shared_ptr<State> LoadOne(std::type_index type, const std::string& address, Use then = {}) {
  auto load = std::make_shared<State>();
  Use use = [then = std::move(then)](State& state, std::shared_ptr<void> asset) {
    // Stored before then runs, so that then can rely on it, while the outcome completes only
    // afterwards. If then throws, Complete is skipped and Fetch fails the load.
    state.assets = {asset};
    if (then) then(state, std::move(asset));
    state.outcome.Complete();
  };
  Library().WhenMounted([load, type, address, use = std::move(use)] {
    // The load may have ended while it waited for the catalogue; nothing is fetched for it then.
    if (!load->outcome.IsDone()) Fetch(load, type, address, use);
  });
  return load;
}

// A placement that stays true to its parent while time passes.
class HeldPlacement {
 public:
  // Turns the scene-space pose into the parent's space at once, and Now() turns it back. With an
  // unrotated, unscaled parent at (10, 0, 0), position (12, 0, 0) is held as (2, 0, 0); if the
  // parent has moved to (20, 0, 0) by then, Now() gives (22, 0, 0).
  explicit HeldPlacement(const Placement& placement) : _local(placement), _parent(placement.parent) {
    if (!_parent) return;
    if (_local.position) _local.position = _parent->PointToLocal(*_local.position);
    if (_local.rotation) _local.rotation = Inverse(_parent->Rotation()) * *_local.rotation;
  }

  // The plain pointer only tells that there was a parent and is not followed here; the Ref is what
  // empties when the parent is destroyed.
  bool HasLostItsParent() const { return _local.parent && !_parent; }

  Placement Now() const {
    Placement placement = _local;
    if (_parent && placement.position) placement.position = _parent->PointToWorld(*placement.position);
    if (_parent && placement.rotation) placement.rotation = _parent->Rotation() * *placement.rotation;
    return placement;
  }

 private:
  Placement _local;
  Ref<Object> _parent;
};

}  // namespace

void RegisterKind(std::type_index type, AssetDecoder<void> decoder) {
  Library().RegisterKind(type, std::move(decoder));
}

ContentHandle LoadCatalogue(const std::string& url) {
  auto load = std::make_shared<State>();
  Library().Mount(load, url);
  return ContentHandle(load);
}

bool Has(std::string_view address) { return Library().Locate(address).has_value(); }

InstanceHandle Instantiate(const std::string& address, const Placement& placement) {
  const auto create = [held = HeldPlacement(placement)](State& load, const std::shared_ptr<void>& asset) {
    // Must precede Now(), whose result still carries the plain parent pointer.
    if (held.HasLostItsParent()) return load.outcome.Fail("The parent was destroyed during the load");
    // The cast is sound because LoadOne below asks for typeid(Blueprint); the two must be changed
    // together.
    load.instance = std::static_pointer_cast<Blueprint>(asset)->Instantiate(held.Now());
    if (load.isReleased) Destroy(*load.instance);  // by one of its own components, as it woke
  };
  return InstanceHandle(LoadOne(typeid(Blueprint), address, create));
}

InstanceHandle LoadScene(const std::string& address, std::function<void(Object&)> wire) {
  const auto build = [address, wire = std::move(wire)](State& load, const std::shared_ptr<void>& asset) {
    // Weak, because the State holds the scene load, which holds this step: a shared pointer would
    // close a circle and keep all of them alive until the steps are cleared. The scene is still
    // built if the State is gone.
    const auto step = [weak = load.weak_from_this(), blueprint = std::static_pointer_cast<Blueprint>(asset), wire] {
      // Runs as a building step, so the root lands in the new scene and sleeps until it is
      // activated, which leaves wire time to add components.
      Object& root = blueprint->Instantiate({});
      if (const auto state = weak.lock()) state->instance = root;
      if (wire) wire(root);
    };
    load.scene = Scenes::Load(address, {step}, SceneMode::Additive);
  };
  return InstanceHandle(LoadOne(typeid(Blueprint), address, build));
}

void PurgeUnused() {
  // A count of one means that only this cache still holds the asset.
  std::erase_if(ServicesState::Get().builtIn, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::shared_ptr<State> Untyped::Load(std::type_index type, const std::string& address) {
  return LoadOne(type, address);
}

std::shared_ptr<State> Untyped::LoadByLabel(std::type_index type, const std::string& label) {
  auto load = std::make_shared<State>();
  Library().WhenMounted([load, type, label] {
    if (load->outcome.IsDone()) return;
    const std::vector<std::string> addresses = Library().AddressesWithLabel(label);
    if (addresses.empty()) return FailNextFrame(load, fmt::format("No content has the label \"{}\"", label));
    // All slots exist before the first fetch, and a null one marks an asset still to come. With
    // three addresses, the load completes when the third slot is filled, in whatever order they
    // arrive; the assets keep the order of the addresses. One failed fetch fails the whole load.
    load->assets.resize(addresses.size());
    for (size_t i = 0; i < addresses.size(); ++i) {
      Fetch(load, type, addresses[i], [i](State& state, std::shared_ptr<void> asset) {
        state.assets[i] = std::move(asset);
        if (std::ranges::count(state.assets, nullptr) == 0) state.outcome.Complete();
      });
    }
  });
  return load;
}

std::shared_ptr<State> Untyped::Download(std::type_index type, const std::string& url) {
  auto load = std::make_shared<State>();
  const HttpRequest request{.url = url, .timeLimit = kDownloadTimeLimit, .sizeLimit = kLargestDownload};
  Library().Fetch(load, type, {url, request}, [load](std::shared_ptr<void> asset, const std::string& error) {
    // Passes the error on as it came, without the "Could not load" text that Fetch adds.
    if (!asset) return load->outcome.Fail(error);
    load->assets = {std::move(asset)};
    load->outcome.Complete();
  });
  return load;
}

}  // namespace Velmora::Content
