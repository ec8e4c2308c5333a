#include "jobs/work.h"

#include <algorithm>

namespace Velmora {
namespace {

std::vector<Ref<Work>>& Registry() {
  static std::vector<Ref<Work>> works;
  std::erase_if(works, [](const Ref<Work>& work) { return !work; });
  return works;
}

}  // namespace

const std::vector<Ref<Work>>& Work::worksList() { return Registry(); }

Work* Work::Find(int id) {
  for (const Ref<Work>& work : Registry()) {
    if (work->id == id) return &*work;
  }
  return nullptr;
}

void Work::OnWake() { Registry().emplace_back(*this); }

void Work::OnDestroy() {
  std::erase_if(Registry(), [this](const Ref<Work>& work) { return &*work == this; });
}

}  // namespace Velmora
