/*
 * Finds, reads and decodes the files shipped with the program, and keeps each decoded asset in
 * ServicesState so that later loads share it.
 */
#include "engine/services/built_in.h"

#include "engine/services/detail/services_state.h"
#include "engine/services/files.h"

namespace Velmora::BuiltIn {

std::filesystem::path Path(std::string_view name) {
  static const std::filesystem::path folder = ExecutableFolder().parent_path() / "assets";
  return folder / name;
}

bool Exists(std::string_view name) {
  // With an error code, a failing lookup counts as absent instead of throwing.
  std::error_code error;
  return StaysInside(name) && std::filesystem::exists(Path(name), error);
}

std::string Read(std::string_view name) {
  std::optional<std::string> bytes = StaysInside(name) ? ReadFile(Path(name)) : std::nullopt;
  if (!bytes) throw std::runtime_error(fmt::format("The built-in asset \"{}\" cannot be read", name));
  return std::move(*bytes);
}

std::shared_ptr<void> Load(std::type_index type, const std::string& name) {
  ServicesState& services = ServicesState::Get();
  if (const auto found = services.builtIn.find({type, name}); found != services.builtIn.end()) return found->second;
  // The decoder returns a second step, run here at once. If either throws, nothing is stored and
  // the next call tries again.
  std::shared_ptr<void> asset = services.content.Decoder(type)({name, Read(name)})();
  services.builtIn[{type, name}] = asset;
  return asset;
}

}  // namespace Velmora::BuiltIn
