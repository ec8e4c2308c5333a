#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

namespace Velmora {

// Where the stand-in analytics services put their events: a JSON object a line. A full file becomes "<name>.old" and
// replaces the previous one, so the two never hold much more than twice the limit.
class EventFile {
 public:
  static constexpr size_t kSizeLimit = size_t{512} << 10;

  explicit EventFile(std::filesystem::path path) : _path(std::move(path)) {}

  void Append(const std::string& service, const std::string& name, const std::string& json);

 private:
  void MakeRoomFor(size_t bytes);

  std::filesystem::path _path;
  std::ofstream _file;
  size_t _size = 0;
};

}  // namespace Velmora
