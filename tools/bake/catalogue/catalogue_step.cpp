#include "bake/kit/folders.h"
#include "engine/services/catalogue.h"
#include "engine/services/device.h"
#include "engine/services/files.h"

namespace Velmora::Bake {

// Lists every hosted file under its path less the extension, labelled with the name of the folder that it lies in, and
// gives each platform that same catalogue.
void BakeCatalogue(const Folders& folders) {
  namespace fs = std::filesystem;
  fs::create_directories(folders.Hosted());

  Catalogue catalogue;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(folders.Hosted())) {
    if (!file.is_regular_file()) continue;
    const fs::path address = file.path().lexically_relative(folders.Hosted()).replace_extension();
    Catalogue::Entry entry{.path = file.path().lexically_relative(folders.content)};
    if (address.has_parent_path()) entry.labels = {address.parent_path().filename()};
    if (!catalogue.entries.emplace(address, std::move(entry)).second) {
      throw std::runtime_error("Two hosted files have the address " + address.string());
    }
  }

  const std::string json = catalogue.ToJson();
  for (const DeviceKind kind : {DeviceKind::Desktop, DeviceKind::Android, DeviceKind::IPhone, DeviceKind::WebPlayer}) {
    const fs::path folder = folders.content / Device::PlatformName(kind);
    fs::create_directories(folder);
    ReplaceFile(folder / Catalogue::kFileName, json);
  }
}

}  // namespace Velmora::Bake
