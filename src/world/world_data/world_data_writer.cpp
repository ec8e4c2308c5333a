/*
 * Encodes world data in the NRBF binary layout and saves it to a file. StreamWriter appends
 * records to one buffer: header, library, root object, then the array with its elements in place,
 * then the end mark. Object and string ids come from one running counter, so a writer serves a
 * single Write, which moves the buffer out.
 */
#include <fstream>

#include "world/world_data/nrbf.h"

namespace Velmora {
namespace {

using namespace Nrbf;

constexpr std::string_view kLibraryName = "Velmora, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kArrayId = 3;
constexpr int32_t kFirstElementId = -4;  // values that nothing refers to have negative ids

class StreamWriter {
 public:
  std::vector<uint8_t> Write(const WorldData& data) {
    Put(Record::Header, kRootId, int32_t{-1}, kMajorVersion, int32_t{0});
    Put(Record::Library, kLibraryId, kLibraryName);
    const std::string arrayClass = std::string(kObjectClass) + "[]";
    Put(Record::ClassWithMembersAndTypes, kRootId, kWorldClass, int32_t{1}, kObjectsMember);
    // The first library id belongs to the member's class, the second to the root's. Without the
    // string_view conversion a std::string would match the PutOne template, which copies raw
    // object bytes.
    Put(MemberType::Class, std::string_view(arrayClass), kLibraryId, kLibraryId);
    Put(Record::Reference, kArrayId);
    Put(Record::Array, kArrayId, kSingleDimension, int32_t{1}, static_cast<int32_t>(data.Objects.size()));
    Put(MemberType::Class, kObjectClass, kLibraryId);
    for (const WorldObjectData& object : data.Objects) PutElement(object);
    Put(Record::End);
    return std::move(_bytes);
  }

 private:
  void PutElement(const WorldObjectData& object) {
    // Strings draw on the same counter: the first element gets -4, its address 5, the next element
    // -6. Later elements name the first one's id in place of a member list.
    const int32_t id = -++_lastId;
    if (id == kFirstElementId) {
      PutElementClass();
    } else {
      Put(Record::ClassWithId, id, kFirstElementId);
    }
    PutAddress(object.Address);
    for (const FloatMember& member : kFloatMembers) Put(object.*member.field);
    Put(object.IsTerrain);
  }

  void PutElementClass() {
    constexpr int32_t kFloats = std::size(kFloatMembers);
    // Names come first, then a type tag for each member, then the detail of the primitive ones.
    // PutElement must write its values in this same order.
    Put(Record::ClassWithMembersAndTypes, kFirstElementId, kObjectClass, kFloats + 2, kAddressMember);
    for (const FloatMember& member : kFloatMembers) Put(member.name);
    Put(kIsTerrainMember, MemberType::String);
    for (int i = 0; i < kFloats + 1; ++i) Put(MemberType::Primitive);
    for (int i = 0; i < kFloats; ++i) Put(Primitive::Single);
    Put(Primitive::Boolean, kLibraryId);
  }

  void PutAddress(std::string_view address) {
    if (address.empty()) return Put(Record::Null);
    // The keys view text inside the caller's records, which must stay in place during Write. A new
    // entry's id is the one that its String record takes below.
    const auto [known, isNew] = _stringIds.try_emplace(address, _lastId + 1);
    if (!isNew) return Put(Record::Reference, known->second);
    Put(Record::String, ++_lastId, address);
  }

  void Put(const auto&... values) { (PutOne(values), ...); }

  void PutOne(const auto& value) {
    // The value's type sets the width written, so callers cast sizes to int32_t first.
    const auto* first = reinterpret_cast<const uint8_t*>(&value);
    for (size_t i = 0; i < sizeof value; ++i) _bytes.push_back(first[i]);
  }

  // The length comes first, seven bits to a byte.
  void PutOne(std::string_view text) {
    size_t length = text.size();
    // A set top bit means that more follows: 300 becomes 0xAC, 0x02.
    for (; length >= 0x80; length >>= 7) _bytes.push_back(static_cast<uint8_t>(length | 0x80));
    _bytes.push_back(static_cast<uint8_t>(length));
    _bytes.insert(_bytes.end(), text.begin(), text.end());
  }

  std::vector<uint8_t> _bytes;
  std::map<std::string_view, int32_t> _stringIds;
  int32_t _lastId = kArrayId;
};

}  // namespace

std::vector<uint8_t> WorldData::ToBytes() const { return StreamWriter().Write(*this); }

void WorldData::Serialize(const WorldData& data, const std::string& path, const std::string& worldName) {
  const std::string file = path + worldName + ".bytes";
  const std::vector<uint8_t> bytes = data.ToBytes();
  std::ofstream stream(file, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  // A failed open or write leaves the stream failed, so this one test covers them too.
  if (!stream.flush()) throw std::runtime_error("Could not write " + file);
}

}  // namespace Velmora
