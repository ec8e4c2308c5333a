#pragma once

#include <deque>
#include <vector>

#include "engine/scene/object.h"

namespace Velmora {

class AudioSource;

// The game scene's store of markers and sounds that come and go: a list of free copies for each template slot.
class Pool : public Component {
 public:
  static constexpr const char* kTag = "Pool";

  // One copy of a slot's template.
  struct PoolObjClass {
    Ref<Object> trans;
    Ref<AudioSource> audioSource;  // of an audio copy
    int id = 0;                    // the slot
  };
  struct PoolObject {
    Ref<Object> go;                          // the template
    std::deque<PoolObjClass> poolInstances;  // free, oldest first
  };

  // Empty, with an error line, outside the game scene.
  static Ref<Pool> instance();

  // Switched on, under the pool.
  PoolObjClass GetPoolObj(int id);
  PoolObjClass GetPoolObj_AudioSource(int id, bool is2d);
  // Does nothing for a copy that has been destroyed.
  void RemovePoolObj(const PoolObjClass& handle);
  void RemovePoolObj_AudioSource(const PoolObjClass& handle) { RemovePoolObj(handle); }

  std::vector<PoolObject> poolPrefabs;  // by slot; set by the scene

 private:
  PoolObjClass Take(int id, Object& parent, Keep keep);
};

}  // namespace Velmora
