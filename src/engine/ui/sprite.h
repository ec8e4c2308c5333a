#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/ui/layout_style.h"

namespace Velmora {
class Texture;
}

namespace Velmora::ui {

class Painter;

/// What an image shows: a picture, an icon, or nothing. Cheap to copy.
class Sprite {
 public:
  Sprite() = default;
  Sprite(std::shared_ptr<Texture> texture);
  /// A Material Icons name, such as "directions_car".
  Sprite(const char* icon) : Sprite(Icon(icon)) {}
  static Sprite Icon(std::string_view name, Color color = kWhite);
  /// A built-in picture, such as "pictures/money.svg". It is decoded when it is first drawn.
  static Sprite Load(const std::string& path);

  /// The same picture with a frame of these texels, each drawn one unit wide, while the middle stretches.
  Sprite Sliced(Edges frame) const;

  explicit operator bool() const { return _picture || _icon; }
  bool operator==(const Sprite& other) const { return _picture == other._picture && _icon == other._icon; }
  /// A plain icon takes the colour of the text around it; everything else brings its own.
  bool TakesInk() const { return _icon && _color == kWhite; }

  enum class Fit : uint8_t {
    Contain,  ///< Whole and undistorted.
    Cover,    ///< Undistorted, and cropped to fill the box.
    Stretch,
  };
  void Paint(Painter& painter, const Box& box, Fit fit, Color tint) const;

 private:
  struct Picture;

  std::shared_ptr<Picture> _picture;
  Edges _frame;
  char32_t _icon = 0;
  Color _color = kWhite;
};

}  // namespace Velmora::ui
