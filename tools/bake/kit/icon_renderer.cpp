/*
 * Draws a model into a small picture on the CPU. VisibleFaces flattens the shown nodes into
 * triangles in model space, each with its Finish. RenderIcon puts the opaque ones first and sets
 * up a Film, whose constructor places the camera around the subject. The shadow is laid down
 * first, then Draw fills the triangles against a buffer of nearness, and Develop averages the
 * oversized samples into pixels. Samples hold premultiplied colour from the background on until
 * Develop divides the alpha out.
 */
#include "bake/kit/icon_renderer.h"

#include <algorithm>
#include <array>

namespace Velmora::Bake {
namespace {

constexpr Vec3 kSkyLight(0.66f, 0.69f, 0.74f), kGroundLight(0.42f, 0.39f, 0.37f), kKeyLight(0.50f, 0.46f, 0.39f);
// Turning with the camera, the light falls from the same side of the picture at any yaw. Its
// length is about 1, which Light relies on, as it does not normalize it.
constexpr Vec3 kTowardsKeyLight(0.12f, 0.66f, -0.74f);  // in the camera's space
constexpr float kShadowOpacity = 0.4f;

// How a run of triangles takes the light.
struct Finish {
  Color color;
  float gloss = 0;
  bool lit = true;
  bool transparent = false;
  bool doubleSided = false;
};

struct Corner {
  Vec3 position;
  Vec3 normal;
  Vec4 color;
};

struct Face {
  std::array<Corner, 3> corners;
  Finish finish;
};

Finish FinishOf(const ModelData& model, int index) {
  if (index < 0) return {};
  const MaterialData& material = model.materials.at(index);
  Finish finish{material.color, 0, material.shader != "unlit", material.transparent, material.doubleSided};
  if (material.shader == "paint" || material.shader == "glass") finish.gloss = 1;
  // The second name is looked up last, so it wins if a material has both.
  for (const char* name : {"_CarColor", "_CarColor2"}) {
    if (material.colors.contains(name)) finish.color = material.colors.at(name);
  }
  return finish;
}

void AddFaces(std::vector<Face>& faces, const ModelData& model, const MeshData& mesh, const Mat4& matrix) {
  // The inverse transpose keeps normals upright under uneven scaling. It does not keep their
  // length, so Draw normalizes them.
  const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(matrix)));
  std::vector<MeshData::Part> parts = mesh.parts;
  if (parts.empty()) parts.push_back({0, static_cast<uint32_t>(mesh.indices.size())});
  for (const MeshData::Part& part : parts) {
    Face face{.finish = FinishOf(model, part.material)};
    for (uint32_t i = 0; i < part.indexCount; ++i) {
      const uint32_t vertex = mesh.indices[part.firstIndex + i];
      const Color color = face.finish.color * (mesh.colors.empty() ? kWhite : mesh.colors[vertex].ToColor());
      face.corners[i % 3] = {Vec3(matrix * Vec4(mesh.positions[vertex], 1)),
                             mesh.normals.empty() ? kUp : normalMatrix * mesh.normals[vertex],
                             color.WithAlpha(face.finish.transparent ? color.a : 1).Rgba()};
      // One Face is refilled for each triple and copied at its third corner; indices left over at
      // the end add nothing.
      if (i % 3 == 2) faces.push_back(face);
    }
  }
}

std::vector<Face> VisibleFaces(const ModelData& model) {
  std::vector<Face> faces;
  std::vector<Mat4> matrices;
  std::vector<bool> shown;
  for (const NodeData& node : model.nodes) {
    const Mat4 local = ComposeMatrix(node.position, node.rotation, node.scale);
    // Parents must come before their children here. Both lists get an entry even for a node that
    // is skipped below, so node numbers keep matching.
    matrices.push_back(node.parent < 0 ? local : matrices[node.parent] * local);
    shown.push_back(node.active && (node.parent < 0 || shown[node.parent]));
    if (!shown.back() || node.mesh < 0 || node.nearDistance > 0) continue;
    // A skinned mesh ignores its node's matrix and is drawn as its vertices are stored.
    AddFaces(faces, model, model.meshes.at(node.mesh), node.skin < 0 ? matrices.back() : Mat4(1));
  }
  return faces;
}

std::vector<Vec3> CornersOf(const Bounds& box) {
  std::vector<Vec3> corners;
  // The three bits of i choose the side per axis: 5 is binary 101, so x and z take the maximum and
  // y the minimum.
  for (int i = 0; i < 8; ++i) corners.push_back(glm::mix(box.min, box.max, Vec3(i & 1, i >> 1 & 1, i >> 2)));
  return corners;
}

// The camera, and the oversized picture that it draws into.
class Film {
 public:
  // The samples start as the premultiplied background and the nearness at 0, which means
  // infinitely far.
  Film(const IconView& view, const std::vector<Vec3>& subject)
      : _size(Int2(view.width, view.height) * view.supersampling),
        _rotation(FromEuler(view.pitch, view.yaw + 180, 0)),
        _samples(static_cast<size_t>(_size.x * _size.y), Vec4(view.background.Rgb(), 1) * view.background.a),
        _nearness(_samples.size()) {
    Bounds box, onFilm;
    for (Vec3 point : subject) box.Add(point);
    // The camera backs off until a ball around the box fits the field of view: a diagonal of 2 at
    // 30 degrees gives 1 / sin 15°, about 3.9.
    _eye = box.Center() - _rotation * kForward * (Length(box.Size()) / 2 / std::sin(view.fieldOfView / 2 * kDegToRad));
    for (Vec3 point : subject) onFilm.Add(Project(point));
    // The margin is taken from both sides: 0.1 leaves 0.8 of the picture. The smaller of the two
    // scales lets width and height both fit.
    const Vec2 fit = Vec2(_size) * (1 - 2 * view.margin) / Vec2(onFilm.Size());
    _zoom = std::min(fit.x, fit.y);
    _shift = Vec2(_size) / 2.0f - Vec2(onFilm.Center()) * _zoom;
  }

  void DrawShadow(const Bounds& caster) {
    for (int y = 0; y < _size.y; ++y) {
      for (int x = 0; x < _size.x; ++x) {
        // Undoes Project to find the ray through this sample and follows it to the floor, the
        // plane under the caster's lowest point. A ray that does not point down never gets there.
        const Vec2 onFilm = (Vec2(x, y) - _shift) / _zoom;
        const Vec3 ray = _rotation * Vec3(onFilm.x, -onFilm.y, 1);
        if (ray.y >= 0) continue;
        const Vec3 offset = (_eye + ray * ((caster.min.y - _eye.y) / ray.y) - caster.Center()) / caster.Size() * 2.0f;
        // Fourth powers make the blot a rounded rectangle instead of an ellipse. The offset is 1
        // at the edge of the box.
        const float reach = Square(Square(offset.x * 0.85f)) + Square(Square(offset.z));
        // The shadow fades out over the outer 8% of the picture, so the border does not cut it off
        // hard.
        const Vec2 toEdge = glm::min(Vec2(x, y), Vec2(_size - 1) - Vec2(x, y)) / Vec2(_size);
        const float density = SmoothStep(1.3f, 0.3f, reach) * SmoothStep(0, 0.08f, std::min(toEdge.x, toEdge.y));
        Cover(y * _size.x + x, Vec4(0, 0, 0, kShadowOpacity * density));
      }
    }
  }

  void Draw(const Face& face) {
    const auto& [a, b, c] = face.corners;
    const Vec3 pa = Project(a.position), pb = Project(b.position), pc = Project(c.position);
    auto side = [](Vec3 from, Vec3 to, Vec3 p) {
      return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
    };
    const float area = side(pa, pb, pc);
    // The sign of the area tells front from back. A face with a corner behind the camera is
    // dropped whole, as there is no clipping.
    if (area == 0 || (area < 0 && !face.finish.doubleSided) || std::min({pa.z, pb.z, pc.z}) <= 0) return;

    // The limits differ on purpose: a face left of the picture gets low 0 and high -1, so the
    // loops do not run.
    const Int2 low(glm::clamp(Vec2(glm::min(pa, glm::min(pb, pc))), Vec2(0), Vec2(_size)));
    const Int2 high(glm::clamp(Vec2(glm::max(pa, glm::max(pb, pc))), Vec2(-1), Vec2(_size - 1)));
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec3 p(Vec2(x, y) + 0.5f, 0);
        // Weighting by 1 / depth corrects for perspective. Halfway between corners at depths 1 and
        // 2 the shares are 0.5 and 0.25, which become 2/3 and 1/3 after the division by their sum,
        // the sample's own nearness.
        Vec3 share = Vec3(side(pb, pc, p), side(pc, pa, p), side(pa, pb, p)) / area * Vec3(pa.z, pb.z, pc.z);
        const float nearness = share.x + share.y + share.z;
        const int sample = y * _size.x + x;
        if (share.x < 0 || share.y < 0 || share.z < 0 || nearness <= _nearness[sample]) continue;
        share /= nearness;
        auto blend = [&](auto Corner::*field) { return a.*field * share.x + b.*field * share.y + c.*field * share.z; };
        // A back face that is shown gets its normal turned towards the camera.
        const Vec3 normal = Normalized(blend(&Corner::normal)) * Sign(area);
        Cover(sample, Light({blend(&Corner::position), normal, blend(&Corner::color)}, face.finish));
        // Transparent faces are tested but not recorded, so they do not hide what is drawn after
        // them.
        if (!face.finish.transparent) _nearness[sample] = nearness;
      }
    }
  }

  ImageData Develop(int supersampling) const {
    ImageData image{_size.x / supersampling, _size.y / supersampling};
    std::vector<Vec4> sums(static_cast<size_t>(image.width * image.height));
    for (int y = 0; y < _size.y; ++y) {
      for (int x = 0; x < _size.x; ++x) {
        sums[y / supersampling * image.width + x / supersampling] += _samples[y * _size.x + x];
      }
    }
    for (Vec4 sum : sums) {
      // Dividing by the summed alpha keeps edges from darkening: one opaque red sample among four
      // gives full red with an alpha of 0.25.
      const Vec3 rgb = sum.a > 0 ? Vec3(sum) / sum.a : Vec3(0);
      image.pixels.push_back(Color32::From({rgb.r, rgb.g, rgb.b, sum.a / Square(supersampling)}));
    }
    return image;
  }

 private:
  // Samples from the top left, and 1 / depth.
  Vec3 Project(Vec3 point) const {
    const Vec3 seen = Inverse(_rotation) * (point - _eye);
    return {Vec2(seen.x, -seen.y) / seen.z * _zoom + _shift, 1 / seen.z};
  }

  Vec4 Light(const Corner& point, const Finish& finish) const {
    if (!finish.lit) return point.color;
    const Vec3 key = _rotation * kTowardsKeyLight;
    // The normal's height blends ground into sky light: -1 is all ground, 0 half and half, 1 all
    // sky. Sky and key light together can exceed 1, hence the limit before the sheen is added.
    const Vec3 light = Lerp(kGroundLight, kSkyLight, point.normal.y / 2 + 0.5f) +
                       kKeyLight * std::max(glm::dot(point.normal, key), 0.0f);
    const Vec3 sight = Normalized(point.position - _eye), mirrored = glm::reflect(sight, point.normal);
    // Near 0 where the surface faces the camera and 1 where it is seen edge on.
    const float grazing = std::pow(1 - std::abs(glm::dot(sight, point.normal)), 3.0f);
    const float sheen = finish.gloss * (SmoothStep(0, 0.3f, mirrored.y) * (0.05f + 0.25f * grazing) +
                                        0.3f * std::pow(Clamp01(glm::dot(mirrored, key)), 20.0f));
    return {Lerp(glm::min(Vec3(point.color) * light, 1.0f), Vec3(0.9f, 0.95f, 1), sheen), point.color.a};
  }

  // Mixing towards an alpha of 1 by the colour's own alpha keeps the sample premultiplied:
  // half-covering a clear sample gives half the colour and an alpha of 0.5.
  void Cover(int sample, Vec4 color) { _samples[sample] = glm::mix(_samples[sample], Vec4(Vec3(color), 1), color.a); }

  Int2 _size;
  Quat _rotation;
  Vec3 _eye;
  float _zoom = 1;
  Vec2 _shift;
  std::vector<Vec4> _samples;    // premultiplied
  std::vector<float> _nearness;  // 1 / depth
};

}  // namespace

ImageData RenderIcon(const ModelData& model, const IconView& view) {
  std::vector<Face> faces = VisibleFaces(model);
  if (faces.empty()) throw std::invalid_argument("The model shows nothing to draw");
  // Transparent faces blend with what is already there, so the opaque ones must be drawn first.
  // The stable form keeps the model's order within both groups.
  std::ranges::stable_partition(faces, [](const Face& face) { return !face.finish.transparent; });

  std::vector<Vec3> points;
  Bounds box;
  for (const Face& face : faces) {
    for (const Corner& corner : face.corners) {
      points.push_back(corner.position);
      box.Add(corner.position);
    }
  }

  // A given subject sets the framing in place of the model's own points; the shadow still follows
  // the model.
  Film film(view, view.subject ? CornersOf(*view.subject) : points);
  if (view.groundShadow) film.DrawShadow(box);
  for (const Face& face : faces) film.Draw(face);
  return film.Develop(view.supersampling);
}

ImageData RenderIcon(const MeshData& mesh, const IconView& view) {
  ModelData model{.nodes = {{.mesh = 0}}, .meshes = {mesh}};
  // This model has no materials, so a part that names one would make the lookup in FinishOf throw.
  // Without parts the whole mesh is drawn with the default finish.
  model.meshes[0].parts.clear();
  return RenderIcon(model, view);
}

}  // namespace Velmora::Bake
