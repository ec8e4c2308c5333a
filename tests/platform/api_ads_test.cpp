// The bounds on an ad's slide, checked before its picture is decoded.

#include <gtest/gtest.h>

#include "engine/assets/image_codec.h"
#include "platform/services/velmora_api_ads_provider.h"

namespace Velmora::Multiplatform {
namespace {

std::vector<uint8_t> Png(int width, int height) {
  ImageData image{width, height, std::vector<Color32>(static_cast<size_t>(width) * height, Color32{10, 20, 30, 255})};
  return EncodePng(image);
}

void SetBigEndian(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 3; i >= 0; --i, value >>= 8) bytes[at + i] = static_cast<uint8_t>(value);
}

// The start of a JPEG: its marker, an application segment, and a frame header that declares the size.
std::vector<uint8_t> JpegHeader(int width, int height) {
  std::vector<uint8_t> bytes = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 'J', 'F'};
  const uint8_t frame[] = {0xFF,
                           0xC0,
                           0x00,
                           0x0B,
                           0x08,
                           static_cast<uint8_t>(height >> 8),
                           static_cast<uint8_t>(height),
                           static_cast<uint8_t>(width >> 8),
                           static_cast<uint8_t>(width),
                           0x01,
                           0x01,
                           0x11,
                           0x00};
  bytes.insert(bytes.end(), std::begin(frame), std::end(frame));
  return bytes;
}

TEST(ApiAds, ASlideIsDecodedOnlyWithinItsBounds) {
  const auto picture = DecodeSlide(Png(64, 36));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 64);
  EXPECT_EQ(picture->pixels.front().g, 20);
  EXPECT_TRUE(DecodeSlide(Png(VelmoraApiAdsProvider::kMaxSlideSide, 2)));

  // A picture that declares more than its bound is refused before anything is allocated for it.
  std::vector<uint8_t> wide = Png(4, 4);
  SetBigEndian(wide, 16, VelmoraApiAdsProvider::kMaxSlideSide + 1);
  std::vector<uint8_t> huge = Png(4, 4);
  SetBigEndian(huge, 16, 0xFFFFFFFF);
  SetBigEndian(huge, 20, 0xFFFFFFFF);
  std::vector<uint8_t> empty = Png(4, 4);
  SetBigEndian(empty, 20, 0);
  const std::vector<uint8_t> svg = {'<', 's', 'v', 'g', '>'};
  std::vector<uint8_t> truncated = Png(4, 4);
  truncated.resize(20);
  std::vector<uint8_t> broken = Png(4, 4);
  broken.resize(broken.size() / 2);
  for (const auto& file : {wide, huge, empty, svg, truncated, broken, JpegHeader(3000, 10), JpegHeader(10, 3000),
                           JpegHeader(100, 100), std::vector<uint8_t>{}}) {
    EXPECT_FALSE(DecodeSlide(file)) << file.size() << " bytes";
  }
}

}  // namespace
}  // namespace Velmora::Multiplatform
