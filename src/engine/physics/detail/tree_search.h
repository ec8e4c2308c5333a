#pragma once

#include "engine/physics/detail/collider_proxy.h"

namespace Velmora {

// Calls `visit` with each collider of the query tree whose box, like every box around it, passes `test`.
template <class Test, class Visit>
void SearchTree(const btDbvtNode* node, const Test& test, const Visit& visit) {
  if (!node || !test(node->volume)) return;
  if (node->isleaf()) {
    visit(*static_cast<const ColliderProxy*>(node->data));
  } else {
    SearchTree(node->childs[0], test, visit);
    SearchTree(node->childs[1], test, visit);
  }
}

template <class Visit>
void SearchBox(const btDbvt& tree, const btDbvtVolume& box, const Visit& visit) {
  SearchTree(
      tree.m_root, [&box](const btDbvtVolume& volume) { return Intersect(volume, box); }, visit);
}

}  // namespace Velmora
