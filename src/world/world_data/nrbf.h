/*
 * Holds the vocabulary of the world's record stream: the codes of records and types, the names of
 * classes and members, and a table tying each float's name to its field. The reader fills objects
 * by walking that table, so a new float needs a row there to be read. The codes are part of the
 * stored format, and changing one makes existing streams unreadable.
 */
#pragma once

// What the reader and the writer of the world's MS-NRBF stream agree on. Numbers in it are little-endian.

#include <bit>

#include "world/world_data/world_data.h"

namespace Velmora::Nrbf {

// The reader copies numbers from the stream straight into memory, which is right only on a machine
// of the same byte order.
static_assert(std::endian::native == std::endian::little);

enum class Record : uint8_t {
  Header = 0,
  ClassWithId = 1,
  ClassWithMembers = 3,
  ClassWithMembersAndTypes = 5,
  String = 6,
  Array = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
};

// The codes follow from the order, 0 to 7, and the reader refuses those above PrimitiveArray.
enum class MemberType : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray
};
// None marks a member that is written as a record; as the type of a stored primitive it is
// refused.
enum class Primitive : uint8_t { None = 0, Boolean = 1, Single = 11 };

inline constexpr uint8_t kSingleDimension = 0;
inline constexpr int32_t kMajorVersion = 1;

inline constexpr std::string_view kWorldClass = "Velmora.WorldData";
inline constexpr std::string_view kObjectClass = "Velmora.WorldObjectData";
inline constexpr std::string_view kObjectsMember = "Objects";
inline constexpr std::string_view kAddressMember = "Address";
inline constexpr std::string_view kIsTerrainMember = "IsTerrain";

struct FloatMember {
  std::string_view name;
  // A pointer to member, so one loop can fill all the floats of an object.
  float WorldObjectData::*field;
};

// In stream order, between the address and the terrain flag.
inline constexpr FloatMember kFloatMembers[] = {
    {"X", &WorldObjectData::X},
    {"Y", &WorldObjectData::Y},
    {"Z", &WorldObjectData::Z},
    {"BoundsX", &WorldObjectData::BoundsX},
    {"BoundsY", &WorldObjectData::BoundsY},
    {"BoundsZ", &WorldObjectData::BoundsZ},
    {"BoundsSize", &WorldObjectData::BoundsSize},
    {"RotationX", &WorldObjectData::RotationX},
    {"RotationY", &WorldObjectData::RotationY},
    {"RotationZ", &WorldObjectData::RotationZ},
    {"ScaleX", &WorldObjectData::ScaleX},
    {"ScaleY", &WorldObjectData::ScaleY},
    {"ScaleZ", &WorldObjectData::ScaleZ},
};

}  // namespace Velmora::Nrbf
