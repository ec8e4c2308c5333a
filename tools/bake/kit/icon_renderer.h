#pragma once

#include <optional>

#include "engine/assets/model_data.h"

namespace Velmora::Bake {

// How a model is photographed. The camera backs away until the subject just fits.
struct IconView {
  int width = 256;  // pixels
  int height = 256;
  float yaw = 35;                 // degrees around the subject: 0 sees its +z side, 90 its +x side
  float pitch = 18;               // degrees above it
  float fieldOfView = 24;         // degrees across the subject
  float margin = 0.04f;           // left empty at each edge, as a fraction of the picture
  std::optional<Bounds> subject;  // what to fit, in the model's space; the whole model by default
  bool groundShadow = false;      // a soft patch under the model
  Color background = kClear;
  int supersampling = 3;  // samples across a pixel
};

// Draws a model's active nodes at their nearest level of detail, in the rest pose, without a graphics device.
// Vertex and material colours count, pictures do not. "paint" (by "_CarColor" or "_CarColor2") and "glass" shine.
ImageData RenderIcon(const ModelData& model, const IconView& view = {});
ImageData RenderIcon(const MeshData& mesh, const IconView& view = {});

}  // namespace Velmora::Bake
