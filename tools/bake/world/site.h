#pragma once

#include "bake/world/shape.h"

namespace Velmora::Bake {

// A shape standing somewhere in the world.
struct Piece {
  ShapePtr shape;
  Vec3 position;  // world coordinates
  Quat rotation;
  float scale = 1;
  // One of very many: its file holds the shape once, and the client merges the copies when it loads them.
  bool scattered = false;

  Vec3 ToWorld(Vec3 local) const { return position + rotation * (local * scale); }
};

using Pieces = std::vector<Piece>;

// A frame on the ground in which pieces are put.
class Site {
 public:
  explicit Site(Pieces& pieces, Vec3 origin = {}, float heading = 0)
      : _pieces(pieces), _origin(origin), _rotation(FromEuler(0, heading, 0)), _heading(heading) {}

  Vec3 ToWorld(Vec3 local) const { return _origin + _rotation * local; }
  Site Inner(Vec3 local, float heading = 0) const { return Site(_pieces, ToWorld(local), _heading + heading); }

  void Put(ShapePtr shape, Vec3 local = {}, float heading = 0, float scale = 1) const {
    _pieces.push_back({std::move(shape), ToWorld(local), FromEuler(0, _heading + heading, 0), scale});
  }

 private:
  Pieces& _pieces;
  Vec3 _origin;
  Quat _rotation;
  float _heading;
};

}  // namespace Velmora::Bake
