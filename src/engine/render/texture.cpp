/*
 * Holds a texture's pixels in main memory and records which rows have changed since the GPU last
 * saw them. Pictures are premultiplied on the way in, while Update copies bytes as they are.
 * Built-in pictures are shared through a cache that does not keep them alive.
 */
#include "engine/render/texture.h"

#include <cstring>
#include <map>

#include "engine/assets/image_codec.h"
#include "engine/core/log.h"
#include "engine/render/detail/gpu_resources.h"
#include "engine/services/built_in.h"

namespace Velmora {

Texture::Texture(Format format, int width, int height, TextureOptions options)
    : _format(format), _width(std::max(width, 1)), _height(std::max(height, 1)), _options(options) {
  // Sizes below one have been raised to one by now, so only a target is left without bytes.
  if (format != Format::Target) _bytes.resize(static_cast<size_t>(_width) * _height * BytesPerPixel());
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Create(const ImageData& image, TextureOptions options) {
  auto texture = std::make_shared<Texture>(Format::Rgba, image.width, image.height, options);
  texture->Fill(image);
  return texture;
}

void Texture::Fill(const ImageData& image) {
  // The buffer may be empty here, since a built-in picture's pixels can have been let go.
  _bytes.resize(static_cast<size_t>(_width) * _height * BytesPerPixel());
  // The shorter of picture and buffer decides, so a mismatch in size cannot run past either.
  const size_t count = std::min(image.pixels.size(), _bytes.size() / 4);
  uint8_t* out = _bytes.data();
  for (const Color32 pixel : std::span(image.pixels).first(count)) {
    // Adding 127 rounds to the nearest value: 201 at alpha 128 is 25728 / 255, about 100.9, and is
    // stored as 101.
    for (const uint8_t channel : {pixel.r, pixel.g, pixel.b}) *out++ = (channel * pixel.a + 127) / 255;
    *out++ = pixel.a;
  }
}

std::shared_ptr<Texture> Texture::CreateRgba(int width, int height) {
  return std::make_shared<Texture>(Format::Rgba, width, height, TextureOptions{.mipmaps = false});
}

std::shared_ptr<Texture> Texture::CreateCoverage(int width, int height) {
  return std::make_shared<Texture>(Format::Coverage, width, height, TextureOptions{.mipmaps = false});
}

std::shared_ptr<Texture> Texture::CreateTarget(int width, int height) {
  return std::make_shared<Texture>(Format::Target, width, height, TextureOptions{.mipmaps = false});
}

std::shared_ptr<Texture> Texture::BuiltIn(const std::string& path) {
  struct Entry {
    std::weak_ptr<Texture> texture;
    bool failed = false;  // logged once, and not tried again
  };
  static std::map<std::string, Entry> loaded;
  Entry& entry = loaded[path];
  std::shared_ptr<Texture> texture = entry.texture.lock();
  // An expired entry that has not failed falls through and is loaded again; a failed one returns
  // null at once.
  if (texture || entry.failed) return texture;
  Guarded(path, [&] {
    texture = Create(DecodeBuiltIn(path));
    texture->_builtIn = path;
  });
  entry = {texture, !texture};
  return texture;
}

ImageData Texture::DecodeBuiltIn(const std::string& path) {
  const std::string file = Velmora::BuiltIn::Read(path);
  return DecodeImage({reinterpret_cast<const uint8_t*>(file.data()), file.size()});
}

void Texture::Update(int x, int y, int width, int height, std::span<const uint8_t> bytes) {
  if (width <= 0 || height <= 0) return;
  const size_t rowBytes = static_cast<size_t>(width) * BytesPerPixel();
  // Non-positive sizes have already returned, so the unsigned row size cannot wrap. A texture
  // whose bytes are empty, such as a target, is refused here too.
  if (_bytes.empty() || x < 0 || y < 0 || x + width > _width || y + height > _height ||
      bytes.size() < rowBytes * height) {
    throw std::out_of_range("The update does not fit the texture");
  }
  for (int row = 0; row < height; ++row) {
    const size_t pixel = static_cast<size_t>(y + row) * _width + x;
    std::memcpy(&_bytes[pixel * BytesPerPixel()], &bytes[row * rowBytes], rowBytes);
  }
  // The range is empty while from is not below to, and then starts afresh at y. Otherwise it grows
  // to span both updates: rows 10 to 20 and then 40 to 50 give 10 to 50, with the untouched rows
  // between.
  _changedFrom = _changedFrom < _changedTo ? std::min(_changedFrom, y) : y;
  _changedTo = std::max(_changedTo, y + height);
}

}  // namespace Velmora
