#pragma once

#include <filesystem>

#include "engine/services/store/store_services.h"

namespace Velmora {

// Stand-ins that always answer and send nothing anywhere. Events go to "analytics.jsonl" in the data folder.
StoreServices MakeLocalStoreServices(const std::filesystem::path& dataFolder);

}  // namespace Velmora
