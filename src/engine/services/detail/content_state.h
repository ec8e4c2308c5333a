#pragma once

#include <optional>

#include "engine/core/operation.h"
#include "engine/scene/scenes.h"
#include "engine/services/content_handle.h"
#include "engine/services/detail/http_transfers.h"

namespace Velmora {

struct ContentHandle::State : std::enable_shared_from_this<State> {
  void Fail(std::string error);

  Operation<> outcome;  // of the download and decoding; a scene is built after that
  bool isReleased = false;
  std::vector<std::shared_ptr<const TransferControl>> transfers;
  std::vector<std::shared_ptr<void>> assets;
  Ref<Object> instance;
  std::optional<SceneLoad> scene;
};

}  // namespace Velmora
