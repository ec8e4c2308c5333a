#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

// The assets built into the application: the folder "assets" beside the program's own. A name is a path in it, such as
// "data/cars.json".
namespace Velmora::BuiltIn {

// These three need no ServicesSystem, and work on any thread.
std::filesystem::path Path(std::string_view name);
bool Exists(std::string_view name);
// Throws when the file cannot be read.
std::string Read(std::string_view name);

std::shared_ptr<void> Load(std::type_index type, const std::string& name);

// An asset of a registered kind, decoded at once and then kept until Content::PurgeUnused. Throws when it is missing
// or broken.
template <class T>
std::shared_ptr<T> Load(const std::string& name) {
  return std::static_pointer_cast<T>(Load(typeid(T), name));
}

}  // namespace Velmora::BuiltIn
