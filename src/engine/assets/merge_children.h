#pragma once

#include "engine/assets/model_data.h"

namespace Velmora {

// Appends `source`, moved and evenly scaled, to a mesh that has normals and colours. Parts are not touched.
void AppendMesh(MeshData& target, const MeshData& source, Vec3 position, Quat rotation, float scale);

// Gives each node marked `mergesChildren` one mesh made of its children's, and removes those children, so that a file
// holds a tree once and a wood is one draw call. Throws AssetError when the model is animated, a child is more than a
// plain mesh with normals and colours, or the result is too large.
void MergeChildren(ModelData& model);

}  // namespace Velmora
