/*
 * Turns picture files into RGBA pixels and back through SDL_image. DecodeImage picks a path by the
 * file's first bytes: PNG and JPEG have the size in their headers checked before Decode runs, and
 * whatever else comes in is treated as SVG text, whose declared size is passed to RasteriseSvg.
 * The paths meet in Decode, which converts the loaded surface to one pixel format and copies it
 * out. EncodePng goes the other way, writing through a stream that grows a vector. The code shares
 * no state but the one-time start of the codecs.
 */
#include "engine/assets/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstring>
#include <memory>

namespace Velmora {
namespace {

using Bytes = std::span<const uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// The function's static is initialised once, even when several threads arrive together; later
// calls do nothing.
void StartCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

// Doubles take both a 32-bit header field and an SVG's fraction without wrapping, and a NaN fails
// the comparisons and is refused.
void CheckSize(double width, double height) {
  CheckAsset(width >= 1 && height >= 1 && width <= kMaxImageSide && height <= kMaxImageSide,
             "The picture is empty or too large");
}

uint32_t BigEndian(Bytes file, size_t at, size_t length) {
  CheckAsset(at + length <= file.size(), "The picture is cut short");
  uint32_t value = 0;
  for (const uint8_t byte : file.subspan(at, length)) value = value << 8 | byte;
  return value;
}

// Walks the segments from just after the two-byte start marker to the first frame header. Each
// turn moves forward by at least one byte and BigEndian throws at the end of the file, so the loop
// ends on any input.
void CheckJpegSize(Bytes file) {
  constexpr uint32_t kFill = 0xFFFF, kFirstFrame = 0xFFC0, kLastFrame = 0xFFC2, kScan = 0xFFDA;
  for (size_t at = 2;;) {
    const uint32_t marker = BigEndian(file, at, 2);
    if (marker >= kFirstFrame && marker <= kLastFrame) {
      // In a frame header the marker, length and precision take five bytes, then come the height
      // and the width, in that order.
      return CheckSize(BigEndian(file, at + 7, 2), BigEndian(file, at + 5, 2));
    }
    CheckAsset(marker >= kFirstFrame && marker != kScan, "The JPEG has no frame that can be decoded");
    // A fill byte is skipped singly. Otherwise the stored length counts its own two bytes but not
    // the marker: a segment at 2 with length 16 leads to 2 + 2 + 16 = 20.
    at += marker == kFill ? 1 : 2 + BigEndian(file, at + 2, 2);
  }
}

// The numbers at the start of an attribute's value; none for a percentage.
std::vector<float> AttributeNumbers(std::string_view tag, std::string_view name) {
  // The name must follow white space, so that "width=" is not found inside "stroke-width=". The
  // tag begins with "<svg", so a match has a character before it.
  size_t at = tag.find(name);
  while (at != tag.npos && !SDL_isspace(tag[at - 1])) at = tag.find(name, at + 1);
  at = tag.find_first_of("\"'", at);
  std::vector<float> numbers;
  while (at != tag.npos && (at = tag.find_first_not_of(" ,", at + 1)) != tag.npos) {
    float number = 0;
    const auto [end, error] = std::from_chars(tag.data() + at, tag.data() + tag.size(), number);
    at = end - tag.data();
    // The end of the tag is tested before the character there is read. "50%" stops here with
    // nothing stored, while "640px" stores 640 and stops below at the "p".
    if (error != std::errc() || at == tag.size() || tag[at] == '%') break;
    numbers.push_back(number);
    if (tag[at] != ' ' && tag[at] != ',') break;
  }
  return numbers;
}

Vec2 DeclaredSvgSize(std::string_view svg) {
  const size_t start = svg.find("<svg");
  CheckAsset(start != svg.npos, "Not a PNG, JPEG or SVG picture");
  const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
  const auto width = AttributeNumbers(tag, "width="), height = AttributeNumbers(tag, "height=");
  // Both attributes must give a number; one alone falls through to the viewBox, where "0 0 24 16"
  // yields 24 by 16.
  if (!width.empty() && !height.empty()) return {width[0], height[0]};
  const auto box = AttributeNumbers(tag, "viewBox=");
  CheckAsset(box.size() == 4, "The SVG declares no size");
  return {box[2], box[3]};
}

template <class Load>
ImageData Decode(const void* file, size_t size, Load load) {
  StartCodecs();
  CheckAsset(size <= INT32_MAX, "The picture's file is too large");
  SDL_RWops* stream = SDL_RWFromConstMem(file, static_cast<int>(size));
  if (!stream) throw AssetError(SDL_GetError());
  const Surface loaded(load(stream));
  // The loaders leave the stream open, so it is closed here whether or not loading worked.
  SDL_RWclose(stream);
  const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba) throw AssetError(SDL_GetError());
  // Checked again on the real surface, before memory is reserved for the copy.
  CheckSize(rgba->w, rgba->h);

  ImageData image{rgba->w, rgba->h};
  image.pixels.reserve(static_cast<size_t>(rgba->w) * rgba->h);
  for (ptrdiff_t y = 0; y < rgba->h; ++y) {
    // Rows are stepped by pitch, which may exceed the width in bytes, so the surface cannot be
    // copied as one block.
    const auto* row = reinterpret_cast<const Color32*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
    image.pixels.insert(image.pixels.end(), row, row + rgba->w);
  }
  return image;
}

size_t AppendToVector(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto& file = *static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1);
  const auto* bytes = static_cast<const uint8_t*>(data);
  file.insert(file.end(), bytes, bytes + size * count);
  return count;
}

}  // namespace

ImageData DecodeImage(Bytes file) {
  const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
  if (text.starts_with("\x89PNG")) {
    constexpr size_t kWidthAt = 16, kHeightAt = 20;
    CheckSize(BigEndian(file, kWidthAt, 4), BigEndian(file, kHeightAt, 4));
    return Decode(file.data(), file.size(), IMG_LoadPNG_RW);
  }
  if (text.starts_with("\xFF\xD8")) {
    CheckJpegSize(file);
    return Decode(file.data(), file.size(), IMG_LoadJPG_RW);
  }
  const Vec2 size = DeclaredSvgSize(text);
  return RasteriseSvg(text, CeilToInt(size.x), CeilToInt(size.y));
}

ImageData RasteriseSvg(std::string_view svg, int width, int height) {
  CheckSize(width, height);
  return Decode(svg.data(), svg.size(), [=](SDL_RWops* stream) { return IMG_LoadSizedSVG_RW(stream, width, height); });
}

std::vector<uint8_t> EncodePng(const ImageData& image) {
  StartCodecs();
  // The product is taken in 64 bits so that a large width and height cannot overflow into a match.
  CheckAsset(image.width > 0 && image.height > 0 && std::ssize(image.pixels) == int64_t{image.width} * image.height,
             "The picture's size does not match its pixels");
  constexpr int kPixelBytes = sizeof(Color32);
  // The surface borrows the pixels without copying them, and saving only reads them, which is why
  // the const_cast is sound.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(image.pixels.data()), image.width,
                                                           image.height, 8 * kPixelBytes, image.width * kPixelBytes,
                                                           SDL_PIXELFORMAT_RGBA32));
  std::vector<uint8_t> file;
  SDL_RWops stream{};
  stream.write = AppendToVector;
  stream.hidden.unknown.data1 = &file;
  // The final 0 tells SDL_image not to close the stream, which lives on the stack and has no close
  // function.
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) throw AssetError(SDL_GetError());
  return file;
}

}  // namespace Velmora
