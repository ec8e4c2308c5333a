/*
 * Merges the children of one node in a small handmade model and checks the nodes, parents and
 * vertices that result, then spoils fresh copies of the model in one way each and expects a
 * refusal.
 */
#include "engine/assets/merge_children.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_error.h"

namespace Velmora {
namespace {

// Nodes 1 and 2 share a mesh and vanish in the merge, so Hut moves from index 3 to 1 and the
// parent of Door has to follow.
ModelData Wood() {
  return {.nodes = {{.name = "Wood", .mergesChildren = true},
                    {.parent = 0, .position = {10, 0, 0}, .mesh = 0},
                    {.parent = 0, .rotation = FromEuler(0, 90, 0), .scale = Vec3(2), .mesh = 0},
                    {.name = "Hut"},
                    {.name = "Door", .parent = 3}},
          .meshes = {{.positions = {kRight, kUp, kForward},
                      .normals = std::vector(3, kForward),
                      .colors = std::vector<Color32>(3),
                      .indices = {0, 1, 2}}}};
}

TEST(MergeChildren, CopiesBecomeOneMeshAndOtherNodesKeepTheirParents) {
  ModelData model = Wood();
  MergeChildren(model);

  ASSERT_EQ(model.nodes.size(), 3u);
  EXPECT_EQ(model.nodes[model.nodes[2].parent].name, "Hut");
  const MeshData& merged = model.meshes.at(model.nodes[0].mesh);
  // The indices of the second copy are raised by the 3 vertices of the first.
  EXPECT_EQ(merged.indices, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(merged.positions[0], Vec3(11, 0, 0));
  // Vertex 5 is kForward of the second copy: scaled to (0, 0, 2), then turned 90 degrees about Y
  // to (2, 0, 0).
  EXPECT_LT(Distance(merged.positions[5], {2, 0, 0}), 1e-5);
  EXPECT_LT(Distance(merged.normals[5], kRight), 1e-5);
}

TEST(MergeChildren, WhatCannotBeMergedIsRefused) {
  const std::function<void(ModelData&)> faults[] = {
      [](ModelData& model) { model.nodes[1].mesh = -1; },
      [](ModelData& model) { model.nodes[4].parent = 1; },
      [](ModelData& model) { model.meshes[0].normals.clear(); },
      [](ModelData& model) { model.clips.emplace_back(); },
      [](ModelData& model) { model.meshes[0].indices.resize(4'500'000); },
  };
  for (const auto& fault : faults) {
    ModelData model = Wood();
    fault(model);
    EXPECT_THROW(MergeChildren(model), AssetError);
  }
}

}  // namespace
}  // namespace Velmora
