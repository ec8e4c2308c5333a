#pragma once

// Models and pictures as plain data, in the engine's own space. The bake fills these and writes them as glTF; the
// client reads them back, on any thread. What glTF has no field for travels in its "extras".

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Velmora {

// Rows from top to bottom, not premultiplied.
struct ImageData {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

// Triangles. cross(b - a, c - a) points out of the front, which is clockwise as seen from there.
// Each vertex stream is empty or as long as `positions`.
struct MeshData {
  // A run of indices drawn with one material.
  struct Part {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    int material = -1;  // in ModelData::materials; -1 for plain lit white
  };

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;                       // (0, 0) is a picture's top left
  std::vector<Color32> colors;                 // on an opaque "lit" material, alpha below 255 marks what glows at night
  std::vector<std::array<uint8_t, 4>> joints;  // in SkinData::joints
  std::vector<Vec4> weights;
  std::vector<uint32_t> indices;
  std::vector<Part> parts;
};

struct MaterialData {
  std::string name;
  std::string shader = "lit";  // "lit", "unlit", "paint", "glass", "water"
  Color color;                 // multiplies the vertex colour and the picture
  int image = -1;              // in ModelData::images
  bool transparent = false;
  bool doubleSided = false;
  std::map<std::string, float> floats;  // further properties of the shader
  std::map<std::string, Color> colors;
};

struct ColliderData {
  enum class Shape { Box, Sphere, Capsule, Mesh };

  Shape shape = Shape::Box;
  Vec3 center;       // in the node's space
  Vec3 size{1};      // Box
  float radius = 0;  // Sphere, Capsule
  float height = 0;  // Capsule: along y, caps included
  int mesh = -1;     // Mesh: in ModelData::meshes, drawn or not
  bool trigger = false;
  std::string material;  // the physics material's name
};

// Marks a node's mesh as a terrain tile: a grid of resolution x resolution vertices, x running fastest, from the
// node's origin to (size.x, size.y) in x and z. It is drawn with levels of detail and collides as a height field.
struct TerrainData {
  int resolution = 0;  // a power of two plus one
  Vec2 size;
  std::string material;       // the physics material's name
  std::string otherMaterial;  // that of the vertices marked below
  std::string otherMarks;     // empty, or for each vertex '1' or '0'
};

struct NodeData {
  std::string name;
  int parent = -1;  // always an earlier node; -1 for a child of the model's root object
  Vec3 position;
  Quat rotation;
  Vec3 scale{1};
  int mesh = -1;
  int skin = -1;
  bool active = true;
  int layer = 0;
  std::string tag;
  bool castsShadow = true;
  bool mergesChildren = false;  // on loading, the meshes of its children become its one mesh; see merge_children.h
  // Level of detail: the mesh is drawn while the camera is within this range of metres from it.
  float nearDistance = 0;
  float farDistance = kInfinity;
  std::vector<ColliderData> colliders;
  std::optional<TerrainData> terrain;
};

struct SkinData {
  std::vector<int> joints;  // nodes
  std::vector<Mat4> inverseBindMatrices;
};

// An animation, linear between keys.
struct ClipData {
  struct Channel {
    enum class Target { Position, Rotation, Scale };

    int node = 0;
    Target target = Target::Rotation;
    std::vector<float> times;  // seconds, rising
    std::vector<Vec4> values;  // (x, y, z) or a quaternion's (x, y, z, w)
  };

  std::string name;
  std::vector<Channel> channels;
};

struct ModelData {
  std::vector<NodeData> nodes;
  std::vector<MeshData> meshes;
  std::vector<MaterialData> materials;
  std::vector<ImageData> images;
  std::vector<SkinData> skins;
  std::vector<ClipData> clips;
};

}  // namespace Velmora
