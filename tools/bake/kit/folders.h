#pragma once

#include <filesystem>

namespace Velmora::Bake {

// Where a bake step reads and writes.
struct Folders {
  std::filesystem::path source;   // the checkout's content/
  std::filesystem::path assets;   // built into the client
  std::filesystem::path content;  // served by the content host

  // Hosted files lie here under their address.
  std::filesystem::path Hosted() const { return content / "files"; }
};

}  // namespace Velmora::Bake
