#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/model_data.h"

namespace Velmora {

struct GpuTexture;

struct TextureOptions {
  bool mipmaps = true;
  bool repeat = false;
};

// A picture that can be drawn. It may be made on any thread and reaches the GPU when it is first drawn, so it also
// works where nothing is drawn at all.
class Texture {
 public:
  enum class Format {
    Rgba,      // four bytes a pixel, premultiplied
    Coverage,  // one byte a pixel, read as white of that opacity
    Target,    // filled by a camera
  };

  // Premultiplies the picture.
  static std::shared_ptr<Texture> Create(const ImageData& image, TextureOptions options = {});
  // These three start clear and have no mipmaps.
  static std::shared_ptr<Texture> CreateRgba(int width, int height);
  static std::shared_ptr<Texture> CreateCoverage(int width, int height);
  static std::shared_ptr<Texture> CreateTarget(int width, int height);
  // A PNG, JPEG or SVG of the built-in assets, "pictures/money.svg"; shared while it is in use. Null, and logged
  // once, when it fails. Its pixels are let go once they are on the GPU, and read again should the GPU lose them.
  static std::shared_ptr<Texture> BuiltIn(const std::string& path);

  Texture(Format format, int width, int height, TextureOptions options);
  ~Texture();

  int Width() const { return _width; }
  int Height() const { return _height; }
  Format GetFormat() const { return _format; }

  // Replaces a rectangle, measured from the top left, with tightly packed rows in the texture's own format.
  void Update(int x, int y, int width, int height, std::span<const uint8_t> bytes);
  // Rows from the top; empty for a target, and for a built-in picture that has been drawn.
  std::span<const uint8_t> Bytes() const { return _bytes; }

 private:
  friend struct GpuTexture;

  int BytesPerPixel() const { return _format == Format::Coverage ? 1 : 4; }
  // Premultiplies the picture into the bytes.
  void Fill(const ImageData& image);
  static ImageData DecodeBuiltIn(const std::string& path);

  Format _format;
  int _width;
  int _height;
  TextureOptions _options;
  std::vector<uint8_t> _bytes;
  int _changedFrom = 0;  // the rows that the GPU has not seen
  int _changedTo = 0;
  std::unique_ptr<GpuTexture> _gpu;
  std::string _builtIn;  // the path of a built-in picture, which can be read again
};

}  // namespace Velmora
