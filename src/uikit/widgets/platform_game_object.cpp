/*
 * On wake, activates its object when the platform test and the enabling mode agree, both true or
 * both false.
 */
#include "uikit/widgets/platform_game_object.h"

#include "engine/scene/object.h"
#include "platform/services/multi.h"

namespace Velmora {

void PlatformGameObject::OnWake() {
  GetObject().SetActive((Multi::Instance().platform == _platform) == (_mode == Mode::EnableOnPlatform));
}

}  // namespace Velmora
