/*
 * Sends small pictures built in memory through DecodeImage as PNG, JPEG and SVG, and checks that
 * broken or oversized input ends in AssetError.
 */
#include "engine/assets/image_codec.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace Velmora {
namespace {

std::vector<uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// {9, 8, 7, 0} is fully transparent yet has a colour, so a codec that premultiplies or clears
// hidden pixels fails the comparison.
const ImageData kPicture{3, 2, {{255, 0, 0, 255}, {0, 255, 0, 128}, {9, 8, 7, 0}, {1, 2, 3, 4}, {}, {0, 0, 0, 255}}};

TEST(ImageCodec, PngKeepsEveryPixel) {
  const ImageData decoded = DecodeImage(EncodePng(kPicture));
  EXPECT_EQ(decoded.width, 3);
  EXPECT_EQ(decoded.pixels, kPicture.pixels);
}

TEST(ImageCodec, JpegIsDecodedOpaque) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 40, 40));
  std::vector<uint8_t> file(4096);
  // The 1 has SDL close the stream after saving. The buffer keeps its 4096 bytes, so zeros follow
  // the JPEG and the decoder must put up with them.
  IMG_SaveJPG_RW(surface, SDL_RWFromMem(file.data(), static_cast<int>(file.size())), 1, 95);
  SDL_FreeSurface(surface);

  const ImageData decoded = DecodeImage(file);
  EXPECT_EQ(Int2(decoded.width, decoded.height), Int2(16, 8));
  EXPECT_NEAR(decoded.pixels[0].r, 200, 4);
  EXPECT_EQ(decoded.pixels[0].a, 255);
}

TEST(ImageCodec, SvgIsDrawnAtItsOwnSizeOrAtAGivenOne) {
  for (const std::string size : {R"(stroke-width="3" width="20px" height="10")", R"(viewBox="0 0 20 10")"}) {
    const std::string svg = "<svg " + size + R"(><rect width="20" height="5" fill="#00f"/></svg>)";
    const ImageData own = DecodeImage(BytesOf(svg));
    EXPECT_EQ(Int2(own.width, own.height), Int2(20, 10));
    EXPECT_EQ(own.pixels.front(), (Color32{0, 0, 255, 255}));
    // The rectangle covers 5 of the 10 rows, so the last pixel stays transparent.
    EXPECT_EQ(own.pixels.back().a, 0);
    // The shape is kept: min(80 / 20, 80 / 10) = 4, and 10 * 4 = 40.
    EXPECT_EQ(RasteriseSvg(svg, 80, 80).height, 40);
  }
}

TEST(ImageCodec, MalformedAndOversizedPicturesAreRefused) {
  std::vector<uint8_t> cut = EncodePng(kPicture), huge = cut;
  cut.resize(45);
  // Bytes 16 to 19 of a PNG hold the width, high byte first, so this one makes it 0x100003, over a
  // million pixels.
  huge[17] = 0x10;
  for (const auto& file : {cut, huge, BytesOf(""), BytesOf("GIF89a"), BytesOf("\xFF\xD8\xFF"), BytesOf("<svg>"),
                           BytesOf(R"(<svg width="90000" height="90000"/>)")}) {
    EXPECT_THROW(DecodeImage(file), AssetError);
  }
}

}  // namespace
}  // namespace Velmora
