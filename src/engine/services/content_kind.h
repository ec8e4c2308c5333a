#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeindex>

namespace Velmora {

class Object;
struct Placement;

// A file as it is; the one kind that needs no registering.
struct TextAsset {
  std::string name;  // its address
  std::string bytes;

  std::span<const uint8_t> Bytes() const { return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}; }
};

// The kind from which objects and scenes are made by address.
class Blueprint {
 public:
  virtual ~Blueprint() = default;
  virtual Object& Instantiate(const Placement& placement) const = 0;
};

// How a file becomes an asset, in two steps; either throws for a broken file. The first runs on a worker and does
// the heavy part. It returns the second, which runs on the main thread and must be brief.
template <class T>
using AssetFinisher = std::function<std::shared_ptr<T>()>;
template <class T>
using AssetDecoder = std::function<AssetFinisher<T>(TextAsset file)>;

namespace Content {

void RegisterKind(std::type_index type, AssetDecoder<void> decoder);

// Teaches Content and BuiltIn to load a T.
template <class T>
void RegisterKind(AssetDecoder<T> decoder) {
  RegisterKind(typeid(T), [decoder = std::move(decoder)](TextAsset file) -> AssetFinisher<void> {
    return [finish = decoder(std::move(file))] { return std::const_pointer_cast<std::remove_const_t<T>>(finish()); };
  });
}

}  // namespace Content

}  // namespace Velmora
