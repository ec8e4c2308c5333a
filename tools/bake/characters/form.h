#pragma once

#include <vector>

#include "bake/kit/mesh_builder.h"

namespace Velmora::Bake {

// A level slice through a part of the body. Metres.
struct Section {
  float y;
  float halfWidth;
  float front;          // z
  float back;           // z
  bool isFine = false;  // left out of the far level of detail
};

// An upright part of the body, as slices from the bottom up. Clothes and hair are the same form, grown a little.
class Form {
 public:
  // `sides` is 4, 6 or 10; with 10, the front is flat over the middle three fifths of the width.
  Form(std::vector<Section> sections, int sides, bool keepFine, float x = 0);

  Section At(float y) const;
  Ring RingAt(float y, float grow = 0) const;
  // The two heights and those of the slices between them.
  std::vector<float> Heights(float from, float to) const;

  // The surface between two heights, with open ends unless it is to be closed.
  void Draw(MeshBuilder& mesh, float from, float to, float grow = 0, bool closed = false) const;
  // The surface above an edge whose height differs around the form, as hair lies on a head.
  void DrawAbove(MeshBuilder& mesh, const std::function<float(Vec2)>& edgeHeight, float grow) const;
  // A strip that lies on the front, or with a negative `lift` on the back, and widens from bottom to top.
  void DrawStrip(MeshBuilder& mesh, float x, Vec2 heights, Vec2 halfWidths, float lift) const;

 private:
  std::vector<Section> _sections;
  Outline _shape;  // (x, z) within -1..1
  float _x;
};

}  // namespace Velmora::Bake
