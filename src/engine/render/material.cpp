/*
 * Stores properties as a list of names and values that is searched from the front, and builds
 * materials upon it. The typed getters all go through Find, and the setters through Set.
 * CreateDecal and From both start from Create, so their materials have a "_Color" and whatever
 * else Create adds for the shader.
 */
#include "engine/render/material.h"

#include "engine/assets/model_data.h"

namespace Velmora {
namespace {

constexpr std::pair<std::string_view, Shader> kShaderNames[] = {
    {"unlit", Shader::Unlit}, {"additive", Shader::Additive}, {"paint", Shader::Paint}, {"glass", Shader::Glass},
    {"water", Shader::Water}, {"sky", Shader::Sky},           {"shade", Shader::Shade}, {"backdrop", Shader::Backdrop},
};

// "lit" needs no entry in the table, as it is what every name not found there gives.
Shader ShaderNamed(std::string_view name) {
  for (const auto& [known, shader] : kShaderNames) {
    if (known == name) return shader;
  }
  return Shader::Lit;
}

}  // namespace

float PropertyBlock::GetFloat(std::string_view name, float fallback) const {
  // Find gives null for a missing name, and get_if gives null for that as well as for a value of
  // another kind, so one test covers both.
  const float* value = std::get_if<float>(Find(name));
  return value ? *value : fallback;
}

Color PropertyBlock::GetColor(std::string_view name, Color fallback) const {
  const Color* value = std::get_if<Color>(Find(name));
  return value ? *value : fallback;
}

Texture* PropertyBlock::GetTexture(std::string_view name, Texture* fallback) const {
  const auto* value = std::get_if<std::shared_ptr<Texture>>(Find(name));
  // A texture that was set to null counts as found: the answer is then null, not the fallback.
  return value ? value->get() : fallback;
}

const PropertyBlock::Value* PropertyBlock::Find(std::string_view name) const {
  for (const auto& [known, value] : _values) {
    if (known == name) return &value;
  }
  return nullptr;
}

// A name is held once, and a new value may be of another kind than the old. Adding a name can move
// the list, so a pointer from Find must not be kept across it.
void PropertyBlock::Set(std::string_view name, Value value) {
  const auto found = std::ranges::find(_values, name, [](const auto& entry) { return std::string_view(entry.first); });
  if (found == _values.end()) {
    _values.emplace_back(name, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

std::shared_ptr<Material> Material::Create(Shader shader, Color color) {
  auto material = std::make_shared<Material>();
  material->shader = shader;
  material->SetColor("_Color", color);
  // The null entry makes HasProperty("_Cube") true before a cube is given.
  if (shader == Shader::Paint || shader == Shader::Glass) material->SetTexture("_Cube", nullptr);
  return material;
}

std::shared_ptr<Material> Material::CreateDecal(Color color) {
  auto material = Create(Shader::Unlit, color);
  material->transparent = material->doubleSided = material->decal = true;
  return material;
}

std::shared_ptr<Material> Material::From(const MaterialData& data, std::shared_ptr<Texture> picture) {
  auto material = Create(ShaderNamed(data.shader), data.color);
  material->name = data.name;
  material->transparent = data.transparent;
  material->doubleSided = data.doubleSided;
  material->decal = material->shader == Shader::Shade;
  if (picture) material->SetTexture("_MainTex", std::move(picture));
  // These come last, so a "_Color" among them replaces the one that Create took from data.color.
  for (const auto& [property, value] : data.floats) material->SetFloat(property, value);
  for (const auto& [property, value] : data.colors) material->SetColor(property, value);
  return material;
}

}  // namespace Velmora
