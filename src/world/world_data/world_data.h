#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Velmora {

// One object of the static world. Positions are in the local space of the WorldLoader's object.
struct WorldObjectData {
  std::string Address;  // empty for a null
  float X = 0, Y = 0, Z = 0;
  float BoundsX = 0, BoundsY = 0, BoundsZ = 0;  // the centre of its bounds
  float BoundsSize = 0;                         // metres
  float RotationX = 0, RotationY = 0, RotationZ = 0;
  float ScaleX = 1, ScaleY = 1, ScaleZ = 1;
  bool IsTerrain = false;

  Vec3 Position() const { return {X, Y, Z}; }
  Vec3 BoundsPosition() const { return {BoundsX, BoundsY, BoundsZ}; }
  Quat Rotation() const { return FromEuler(RotationX, RotationY, RotationZ); }
  Vec3 Scale() const { return {ScaleX, ScaleY, ScaleZ}; }

  friend bool operator==(const WorldObjectData&, const WorldObjectData&) = default;
};

// What the static world is made of. It is stored as an MS-NRBF record stream.
struct WorldData {
  static constexpr std::string_view kAddressPrefix = "Worlds/Data/";
  static constexpr std::string_view kStarterWorld = "Island";

  std::vector<WorldObjectData> Objects;

  // Throws std::runtime_error for a stream that is not a sound WorldData.
  static WorldData Deserialize(std::span<const uint8_t> bytes);
  // Writes the file path + worldName + ".bytes".
  static void Serialize(const WorldData& data, const std::string& path, const std::string& worldName);
  std::vector<uint8_t> ToBytes() const;
};

}  // namespace Velmora
