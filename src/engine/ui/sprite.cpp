/*
 * Draws an image as an icon glyph or as a texture, which is either fitted to the box or cut into
 * nine parts. Copies of a sprite share one Picture, so the first Paint that needs a file decodes
 * it for them all.
 */
#include "engine/ui/sprite.h"

#include <array>
#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/services/built_in.h"
#include "engine/ui/paint/painter.h"

namespace Velmora::ui {
namespace {

void PaintSliced(Painter& painter, const Box& box, const std::shared_ptr<Texture>& texture, Edges frame, Color tint) {
  const Vec2 texels(texture->Width(), texture->Height());
  // Where the box is smaller than the frame, opposite borders shrink alike: 20 texels in 10 units
  // are halved. The lower limit of 1 avoids dividing by an empty frame.
  const Vec2 squeeze = glm::min(box.Size() / glm::max(frame.Total(), Vec2(1)), Vec2(1));
  const Vec2 low(frame.left, frame.bottom);
  const Vec2 high(frame.right, frame.top);
  const std::array<Vec2, 4> lines{box.min, box.min + low * squeeze, box.max - high * squeeze, box.max};
  // Measured from the bottom like `lines`; v is flipped below, because it counts from the top.
  const std::array<Vec2, 4> fractions{Vec2(0), low / texels, 1.f - high / texels, Vec2(1)};
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      painter.Picture(
          {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}}, texture,
          {{fractions[column].x, 1 - fractions[row + 1].y}, {fractions[column + 1].x, 1 - fractions[row].y}}, tint);
    }
  }
}

}  // namespace

struct Sprite::Picture {
  std::shared_ptr<Texture> texture;
  std::string pendingPath;
};

Sprite::Sprite(std::shared_ptr<Texture> texture) {
  if (texture) _picture = std::make_shared<Picture>(Picture{std::move(texture)});
}

Sprite Sprite::Icon(std::string_view name, Color color) {
  Sprite sprite;
  sprite._icon = Fonts::IconCharacter(name);
  sprite._color = color;
  return sprite;
}

Sprite Sprite::Load(const std::string& path) {
  // Weak pointers let a picture go with its last sprite, while one still in use is shared by later
  // loads.
  static std::map<std::string, std::weak_ptr<Picture>> loaded;
  Sprite sprite;
  sprite._picture = loaded[path].lock();
  if (sprite._picture) return sprite;
  if (BuiltIn::Exists(path)) {
    loaded[path] = sprite._picture = std::make_shared<Picture>(Picture{nullptr, path});
  } else {
    Log::Error("There is no picture \"{}\"", path);
  }
  return sprite;
}

Sprite Sprite::Sliced(Edges frame) const {
  Sprite sprite = *this;
  sprite._frame = frame;
  return sprite;
}

void Sprite::Paint(Painter& painter, const Box& box, Fit fit, Color tint) const {
  if (painter.IsClippedAway(box)) return;
  if (_icon) {
    const float side = std::min(box.Size().x, box.Size().y);
    return painter.Glyph(Font::Icons, _icon, box.Center() - side / 2, side, _color * tint);
  }
  if (!_picture) return;
  // The path is emptied before decoding, so a picture that fails is not tried again at each draw.
  if (!_picture->pendingPath.empty()) _picture->texture = Texture::BuiltIn(std::exchange(_picture->pendingPath, {}));
  const std::shared_ptr<Texture>& texture = _picture->texture;
  if (!texture) return;
  if (_frame.Total() != Vec2(0)) return PaintSliced(painter, box, texture, _frame, tint);

  const Vec2 ratio = box.Size() / Vec2(texture->Width(), texture->Height());
  if (!(ratio.x > 0 && ratio.y > 0)) return;
  // For a box of 200 by 100 and a texture of 100 by 100 the ratio is (2, 1). Contain draws 100 by
  // 100 units in the middle; Cover fills the box with the texture's full width and the middle half
  // of its height.
  const Vec2 half = fit == Fit::Contain ? box.Size() * 0.5f * std::min(ratio.x, ratio.y) / ratio : box.Size() * 0.5f;
  const Vec2 uvHalf = fit == Fit::Cover ? ratio * 0.5f / std::max(ratio.x, ratio.y) : Vec2(0.5f);
  painter.Picture({box.Center() - half, box.Center() + half}, texture, {0.5f - uvHalf, 0.5f + uvHalf}, tint);
}

}  // namespace Velmora::ui
