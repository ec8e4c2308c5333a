#pragma once

// Private to the glTF reader.

#include <tiny_gltf.h>

#include <cstring>
#include <span>

#include "engine/assets/asset_error.h"
#include "engine/assets/model_data.h"

namespace Velmora::Gltf {

template <class List>
auto& At(List& list, int index) {
  CheckAsset(index >= 0 && index < std::ssize(list), "The model refers to something that it does not have");
  return list[index];
}

float Finite(double number);

// A parsed file whose binary data can only be read within its bounds.
class Document : public tinygltf::Model {
 public:
  explicit Document(std::span<const uint8_t> file);

  std::span<const uint8_t> Bytes(int bufferView) const;
  std::vector<uint32_t> Indices(int accessor);

  // The elements of an accessor whose type has as many components as T has floats.
  template <class T>
  std::vector<T> Read(int accessor) {
    const std::vector<float> floats = Floats(accessor, sizeof(T) / sizeof(float));
    std::vector<T> elements(floats.size() * sizeof(float) / sizeof(T));
    std::memcpy(static_cast<void*>(elements.data()), floats.data(), floats.size() * sizeof(float));
    return elements;
  }

  // Counts decoded data against a limit, since a small file can ask for the same bytes any number of times.
  void Spend(size_t bytes);

 private:
  std::vector<float> Floats(int accessor, int width);
  template <class Number>
  std::vector<Number> Components(int accessor, int width);

  size_t _spent = 0;  // bytes
};

// Reads a value of an "extras" object. What is absent or of another type reads as the fallback.
class Extras {
 public:
  explicit Extras(const tinygltf::Value& value) : _value(value) {}

  Extras operator[](const std::string& key) const;
  bool Exists() const { return _value.IsObject(); }
  std::vector<std::string> Keys() const { return _value.Keys(); }
  std::vector<Extras> Items() const;

  bool Or(bool fallback) const { return _value.IsBool() ? _value.Get<bool>() : fallback; }
  int Or(int fallback) const { return _value.IsInt() ? _value.Get<int>() : fallback; }
  float Or(float fallback) const { return _value.IsNumber() ? Finite(_value.GetNumberAsDouble()) : fallback; }
  std::string Or(const std::string& fallback) const { return _value.IsString() ? _value.Get<std::string>() : fallback; }
  template <int N>
  glm::vec<N, float> Or(glm::vec<N, float> fallback) const {
    if (_value.ArrayLen() != N) return fallback;
    for (int i = 0; i < N; ++i) fallback[i] = Extras(_value.Get(i)).Or(fallback[i]);
    return fallback;
  }

 private:
  const tinygltf::Value& _value;
};

MeshData ReadMesh(Document& document, const tinygltf::Mesh& source);

}  // namespace Velmora::Gltf
