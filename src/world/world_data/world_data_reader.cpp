/*
 * Turns the bytes of a stream into WorldData in two passes. The first reads each record into a
 * table by id; the second starts at the root and follows references to the objects and their
 * members, since a reference may precede the record it names. Texts stay views into the input
 * until an address is copied into its object, so the bytes must outlive the reader. Check throws
 * on a fault, so no partly filled result is returned.
 */
#include <cstring>
#include <stdexcept>
#include <utility>

#include "world/world_data/nrbf.h"

namespace Velmora {
namespace {

using namespace Nrbf;

// Nested records are read by recursion, so this bounds the use of the stack.
constexpr int kMaxDepth = 8;
constexpr int32_t kMaxMembers = 64;
constexpr int32_t kMaxObjects = 1'000'000;
constexpr size_t kMaxTextLength = 1024;
constexpr float kMaxMagnitude = 1e7f;

// Bytes taken by each primitive type; 0 for those whose size varies.
constexpr uint8_t kPrimitiveSizes[] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8};

void Check(bool condition, std::string_view fault) {
  if (!condition) throw std::runtime_error("The world data is malformed: " + std::string(fault));
}

// Names a string, array or class record, which may come later in the stream.
struct Id {
  int32_t value;
};

// A null, or a primitive of a type that no known member has, is the monostate.
using Value = std::variant<std::monostate, bool, float, Id>;

// `members` and `primitives` run in parallel by index. One description is shared by all the
// instances that refer to it.
struct ClassInfo {
  std::string_view name;
  std::vector<std::string_view> members;
  std::vector<Primitive> primitives;  // None for a member that is written as a record
};

struct Instance {
  std::shared_ptr<const ClassInfo> info;
  std::vector<Value> values;

  // Values stand in the order of the class's members, so the index of the name is that of the
  // value. Looking up by name leaves a stream free to order its members differently.
  const Value& Member(std::string_view name) const {
    const auto found = std::ranges::find(info->members, name);
    Check(found != info->members.end(), "a member is missing");
    return values[found - info->members.begin()];
  }
};

// Reports a wrong alternative as malformed data, where std::get alone would throw
// std::bad_variant_access.
template <class T, class Variant>
const T& As(const Variant& variant) {
  Check(std::holds_alternative<T>(variant), "a value has the wrong type");
  return std::get<T>(variant);
}

// Reads every record into a table by id, and then follows the references from the root.
class StreamReader {
 public:
  explicit StreamReader(std::span<const uint8_t> bytes) : _rest(bytes) {}

  WorldData Read() {
    Check(Get<Record>() == Record::Header, "it has no header");
    const Id root{Get<int32_t>()};
    // This number and the minor version below are read only to move past them.
    Get<int32_t>();
    Check(Get<int32_t>() == kMajorVersion, "its version is unknown");
    Get<int32_t>();
    // Reading stops at the End record, and bytes after it are ignored. A stream without one fails
    // in Take when it runs out.
    for (Record kind = NextKind(); kind != Record::End; kind = NextKind()) ReadRecord(kind, 0);

    WorldData data;
    const Value& objects = InstanceOf(root, kWorldClass).Member(kObjectsMember);
    // A null element holds no id, so InstanceOf refuses it.
    for (const Value& element : Find<std::vector<Value>>(objects)) {
      data.Objects.push_back(ToObject(InstanceOf(element, kObjectClass)));
    }
    return data;
  }

 private:
  using Entry = std::variant<std::string_view, std::vector<Value>, Instance>;

  std::span<const uint8_t> Take(size_t count) {
    // Tested first because `subspan` and `first` are undefined for a count beyond the size.
    Check(count <= _rest.size(), "it ends too soon");
    // `exchange` hands back the old span while the shortened one is stored: with 10 bytes left,
    // Take(4) returns the first 4 and leaves 6.
    return std::exchange(_rest, _rest.subspan(count)).first(count);
  }

  template <class T>
  T Get() {
    T value;
    // Copied because the bytes need not be aligned for T.
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  int32_t GetCount(int32_t most) {
    const auto count = Get<int32_t>();
    // Each counted item takes at least one byte, so a count above the bytes left is refused before
    // any memory is reserved for it.
    Check(count >= 0 && count <= most && count <= std::ssize(_rest), "a count is out of range");
    return count;
  }

  std::string_view GetText() {
    size_t length = 0;
    for (int shift = 0;; shift += 7) {
      const auto byte = Get<uint8_t>();
      // The length comes in groups of seven bits, lowest first, with the top bit set while more
      // follow: 0xAC 0x02 is 44 + 256 = 300.
      length |= static_cast<size_t>(byte & 0x7F) << shift;
      // The shift reaches 28 in the fifth byte, so a sixth is refused.
      Check(shift < 35 && length <= kMaxTextLength, "a text is too long");
      if (byte < 0x80) return {reinterpret_cast<const char*>(Take(length).data()), length};
    }
  }

  // Library records may come before any other; which library defines the classes does not matter.
  Record NextKind() {
    for (;;) {
      const auto kind = Get<Record>();
      if (kind != Record::Library) return kind;
      Get<int32_t>();
      GetText();
    }
  }

  Value ReadRecord(Record kind, int depth) {
    Check(depth < kMaxDepth, "its records nest too deeply");
    // Nulls and typed primitives carry no id, so both must return before one is read.
    if (kind == Record::Null) return {};
    if (kind == Record::TypedPrimitive) return ReadPrimitive(Get<Primitive>());
    // A reference gives the id of its target and other records give their own; either way the
    // caller receives an id to look up later.
    const Id id{Get<int32_t>()};
    if (kind != Record::Reference) {
      // ReadEntry finishes before `emplace` touches the table, so nested records are stored before
      // the one that holds them.
      Check(_entries.emplace(id.value, ReadEntry(kind, id, depth)).second, "two records have the same id");
    }
    return id;
  }

  Entry ReadEntry(Record kind, Id id, int depth) {
    if (kind == Record::String) return GetText();
    if (kind == Record::Array) return ReadArray(depth);
    if (kind == Record::ClassWithId) {
      // This second id names the earlier record that carried the class description.
      const auto known = _classes.find(Get<int32_t>());
      Check(known != _classes.end(), "a record refers to a class that was not described");
      return ReadInstance(known->second, depth);
    }
    Check(kind == Record::ClassWithMembers || kind == Record::ClassWithMembersAndTypes,
          "a record is of an unknown kind");
    // The description is filed under this record's id before the values are read, so a record
    // nested in them can already refer to it.
    return ReadInstance(_classes[id.value] = ReadClassInfo(kind == Record::ClassWithMembersAndTypes), depth);
  }

  Value ReadPrimitive(Primitive type) {
    if (type == Primitive::Single) return Get<float>();
    if (type == Primitive::Boolean) return Get<uint8_t>() != 0;
    const auto index = static_cast<size_t>(type);
    Check(index < std::size(kPrimitiveSizes) && kPrimitiveSizes[index] > 0, "a primitive is of an unknown type");
    // The value is dropped, but its bytes must be passed over or all that follows would be read
    // out of step.
    Take(kPrimitiveSizes[index]);
    return {};
  }

  // What follows a member's or an array element's type.
  Primitive ReadTypeDetails(MemberType type) {
    Check(type <= MemberType::PrimitiveArray, "a member is of an unknown type");
    if (type == MemberType::Primitive) return Get<Primitive>();
    // The details below are read only to keep in step; None tells the caller that the value will
    // come as a record.
    if (type == MemberType::PrimitiveArray) Get<Primitive>();
    if (type == MemberType::SystemClass || type == MemberType::Class) GetText();
    if (type == MemberType::Class) Get<int32_t>();
    return Primitive::None;
  }

  // For a writer that leaves the types out.
  static Primitive KnownPrimitive(std::string_view member) {
    if (member == kIsTerrainMember) return Primitive::Boolean;
    return std::ranges::count(kFloatMembers, member, &FloatMember::name) ? Primitive::Single : Primitive::None;
  }

  std::shared_ptr<const ClassInfo> ReadClassInfo(bool hasTypes) {
    ClassInfo info{GetText()};
    Check(info.name == kWorldClass || info.name == kObjectClass, "it holds an unknown class");
    info.members.resize(GetCount(kMaxMembers));
    for (std::string_view& member : info.members) member = GetText();
    if (hasTypes) {
      // The type codes stand together ahead of all the details, so the whole block is taken before
      // the loop reads the first detail.
      for (const uint8_t type : Take(info.members.size())) info.primitives.push_back(ReadTypeDetails(MemberType{type}));
    } else {
      for (const std::string_view member : info.members) info.primitives.push_back(KnownPrimitive(member));
    }
    Get<int32_t>();
    return std::make_shared<const ClassInfo>(std::move(info));
  }

  Instance ReadInstance(std::shared_ptr<const ClassInfo> info, int depth) {
    Instance instance{std::move(info)};
    for (const Primitive type : instance.info->primitives) {
      // A primitive follows without a record kind in front, while anything else is a full record
      // one level deeper.
      instance.values.push_back(type == Primitive::None ? ReadRecord(NextKind(), depth + 1) : ReadPrimitive(type));
    }
    return instance;
  }

  std::vector<Value> ReadArray(int depth) {
    // These tests also consume the array's kind and rank, so their order is that of the stream.
    Check(Get<uint8_t>() == kSingleDimension && Get<int32_t>() == 1, "an array is not a plain list");
    const int32_t length = GetCount(kMaxObjects);
    Check(ReadTypeDetails(Get<MemberType>()) == Primitive::None, "an array holds primitives");
    std::vector<Value> elements;
    for (int32_t i = 0; i < length; ++i) elements.push_back(ReadRecord(NextKind(), depth + 1));
    return elements;
  }

  template <class T>
  const T& Find(const Value& reference) const {
    // As refuses a null or a primitive here, so callers need no test of their own for a required
    // reference. The result points into the table, which no longer changes in the second pass.
    const auto found = _entries.find(As<Id>(reference).value);
    Check(found != _entries.end(), "a reference leads nowhere");
    return As<T>(found->second);
  }

  const Instance& InstanceOf(const Value& reference, std::string_view className) const {
    const Instance& instance = Find<Instance>(reference);
    Check(instance.info->name == className, "a record is of the wrong class");
    return instance;
  }

  WorldObjectData ToObject(const Instance& instance) const {
    WorldObjectData object;
    const Value& address = instance.Member(kAddressMember);
    // A null leaves the address empty. The assignment copies the text out of the input.
    if (!std::holds_alternative<std::monostate>(address)) object.Address = Find<std::string_view>(address);
    for (const FloatMember& member : kFloatMembers) {
      object.*member.field = As<float>(instance.Member(member.name));
      // NaN fails this comparison too, so it is refused along with infinities.
      Check(std::abs(object.*member.field) <= kMaxMagnitude, "a number is out of range");
    }
    object.IsTerrain = As<bool>(instance.Member(kIsTerrainMember));
    return object;
  }

  // What is still unread; only Take moves it forward.
  std::span<const uint8_t> _rest;
  std::unordered_map<int32_t, std::shared_ptr<const ClassInfo>> _classes;
  std::unordered_map<int32_t, Entry> _entries;
};

}  // namespace

// The reader and its views end with this call, and the result owns its strings.
WorldData WorldData::Deserialize(std::span<const uint8_t> bytes) { return StreamReader(bytes).Read(); }

}  // namespace Velmora
