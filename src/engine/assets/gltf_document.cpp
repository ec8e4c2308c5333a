/*
 * Parses a glTF binary and hands out its numbers only after checking where they lie. The
 * constructor checks chunk lengths and nesting before the parser sees the file. After that, Read
 * and Indices go through Components, which checks an accessor against its view, while Bytes checks
 * the view against its buffer. Components charges the decoded size to Spend before it allocates,
 * and Convert then copies the numbers out. What does not hold ends in an AssetError.
 */
#include "engine/assets/gltf_document.h"

#include "engine/assets/gltf_conventions.h"

namespace Velmora::Gltf {
namespace {

// Limits the file's own size as well as the sum of all that is decoded from it.
constexpr size_t kMaxDecodedBytes = 512 << 20;
constexpr int kMaxJsonDepth = 32;
constexpr size_t kFileHeaderBytes = 12, kChunkHeaderBytes = 8;

// The parser recurses once for each level.
void CheckNesting(std::span<const uint8_t> json) {
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < json.size(); ++i) {
    const char c = static_cast<char>(json[i]);
    // Brackets inside a string do not nest. A backslash skips the byte after it, so an escaped
    // quote does not end the string.
    if (c == '"') quoted = !quoted;
    if (quoted && c == '\\') ++i;
    if (!quoted) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    CheckAsset(depth <= kMaxJsonDepth, "The model's description is nested too deeply");
  }
}

// The parser leaves a chunk's own header out when it checks the chunk's length.
void CheckChunks(std::span<const uint8_t> file) {
  CheckAsset(file.size() > kFileHeaderBytes && file.size() <= kMaxDecodedBytes, "The model is empty or too large");
  for (size_t at = kFileHeaderBytes; at < file.size();) {
    CheckAsset(file.size() - at >= kChunkHeaderBytes, "The model is cut short");
    uint32_t length = 0;
    std::memcpy(&length, &file[at], sizeof length);
    const auto rest = file.subspan(at + kChunkHeaderBytes);
    // Compares with what is left instead of adding to the position, so a huge length cannot wrap
    // around.
    CheckAsset(length <= rest.size(), "The model is cut short");
    // In a glTF binary the first chunk is the JSON; the later ones hold binary data, where
    // brackets mean nothing.
    if (at == kFileHeaderBytes) CheckNesting(rest.first(length));
    at += kChunkHeaderBytes + length;
  }
}

// The caller must have checked that every element lies within the data, and the size of `to` must
// be a multiple of `width`. The bytes need not be aligned, hence the memcpy.
template <class Stored, class Number>
void Convert(const uint8_t* from, size_t stride, int width, bool normalized, std::vector<Number>& to) {
  for (size_t i = 0; i < to.size(); from += stride) {
    for (int component = 0; component < width; ++component, ++i) {
      Stored value;
      std::memcpy(&value, from + component * sizeof value, sizeof value);
      if constexpr (std::is_floating_point_v<Stored>) {
        to[i] = static_cast<Number>(Finite(value));
      } else if (std::is_floating_point_v<Number> && normalized) {
        // Signed types have one more negative step than positive ones: -128 / 127 is just below -1
        // and is raised to it, while 127 gives 1.
        to[i] = static_cast<Number>(std::max(value / static_cast<float>(std::numeric_limits<Stored>::max()), -1.0f));
      } else {
        to[i] = static_cast<Number>(value);
      }
    }
  }
}

}  // namespace

float Finite(double number) {
  // Far beyond any real model, and low enough that squares and products stay finite too.
  constexpr double kLargest = 1e9;
  // A NaN fails this comparison too, so it is refused along with infinities.
  CheckAsset(std::abs(number) <= kLargest, "The model has a number that is not finite");
  return static_cast<float>(number);
}

Document::Document(std::span<const uint8_t> file) {
  CheckChunks(file);
  tinygltf::TinyGLTF parser;
  parser.SetFsCallbacks({});  // a model may not name files of this machine
  // Pictures are decoded later, from views whose bounds have been checked.
  parser.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                           void*) { return true; },
                        nullptr);
  std::string error, warning;
  try {
    if (parser.LoadBinaryFromMemory(this, &error, &warning, file.data(), static_cast<unsigned>(file.size()))) return;
  } catch (const std::exception& thrown) {
    // Exceptions of the parser take the same way out as its reported errors, so a caller meets one
    // type; only the first line of the text is kept.
    error = thrown.what();
  }
  throw AssetError("Not a glTF binary: " + error.substr(0, error.find('\n')));
}

void Document::Spend(size_t bytes) {
  _spent += bytes;
  CheckAsset(_spent <= kMaxDecodedBytes, "The model is too large");
}

std::span<const uint8_t> Document::Bytes(int bufferView) const {
  const tinygltf::BufferView& view = At(bufferViews, bufferView);
  const std::span<const uint8_t> buffer = At(buffers, view.buffer).data;
  // Subtracting, once the offset is known to fit, cannot overflow as the sum of offset and length
  // could. The span points into this document and must not outlive it.
  CheckAsset(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
             "A view of the model lies outside its buffer");
  return buffer.subspan(view.byteOffset, view.byteLength);
}

template <class Number>
std::vector<Number> Document::Components(int index, int width) {
  const tinygltf::Accessor& accessor = At(accessors, index);
  const int componentBytes = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  CheckAsset(
      !accessor.sparse.isSparse && componentBytes > 0 && tinygltf::GetNumComponentsInType(accessor.type) == width,
      "An accessor of the model is not of the type that its use needs");
  // An accessor without a view has index -1, which Bytes refuses; the unchecked lookup of the
  // stride below relies on that.
  const std::span<const uint8_t> view = Bytes(accessor.bufferView);
  const size_t elementBytes = static_cast<size_t>(componentBytes) * width;
  // A stride of 0 means tightly packed, so the element's own size takes over.
  const size_t stride = std::max(bufferViews[accessor.bufferView].byteStride, elementBytes);
  // The last element need not fill its stride: 3 elements of 12 bytes at a stride of 16 take 2 *
  // 16 + 12 = 44 bytes. A count of 0 is refused, so callers can rely on at least one element.
  CheckAsset(accessor.count > 0 && accessor.count <= view.size() && accessor.byteOffset <= view.size() &&
                 (accessor.count - 1) * stride + elementBytes <= view.size() - accessor.byteOffset,
             "An accessor of the model lies outside its view");

  Spend(accessor.count * width * sizeof(Number));
  std::vector<Number> numbers(accessor.count * width);
  const uint8_t* first = &view[accessor.byteOffset];
  switch (accessor.componentType) {
    case kByte: Convert<int8_t>(first, stride, width, accessor.normalized, numbers); break;
    case kUnsignedByte: Convert<uint8_t>(first, stride, width, accessor.normalized, numbers); break;
    case kShort: Convert<int16_t>(first, stride, width, accessor.normalized, numbers); break;
    case kUnsignedShort: Convert<uint16_t>(first, stride, width, accessor.normalized, numbers); break;
    case kUnsignedInt: Convert<uint32_t>(first, stride, width, accessor.normalized, numbers); break;
    case kFloat: Convert<float>(first, stride, width, false, numbers); break;
    default: throw AssetError("An accessor of the model has an unknown component type");
  }
  return numbers;
}

std::vector<float> Document::Floats(int accessor, int width) { return Components<float>(accessor, width); }

std::vector<uint32_t> Document::Indices(int accessor) {
  // A negative index turns into a huge unsigned one, which the mesh reader's check against the
  // vertex count then refuses.
  CheckAsset(At(accessors, accessor).componentType != kFloat, "The model's indices are not whole numbers");
  return Components<uint32_t>(accessor, 1);
}

Extras Extras::operator[](const std::string& key) const {
  // Outlives every Extras that refers to it, so lookups can be chained through absent keys until
  // Or gives the fallback.
  static const tinygltf::Value kNothing;
  return Extras(_value.Has(key) ? _value.Get(key) : kNothing);
}

std::vector<Extras> Extras::Items() const {
  std::vector<Extras> items;
  for (size_t i = 0; i < _value.ArrayLen(); ++i) items.emplace_back(_value.Get(static_cast<int>(i)));
  return items;
}

}  // namespace Velmora::Gltf
