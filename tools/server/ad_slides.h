#pragma once

#include <fmt/format.h>

#include <string>

// The stand-in's one advertisement: a kiosk of ices on the beach, in four slides that the bake draws into the content
// folder and the web host serves.
namespace Velmora::Server {

inline constexpr int kAdSlides = 4;
inline constexpr int kAdSlideWidth = 1280, kAdSlideHeight = 720;  // pixels

// Slide `slide`, from 1, within the content folder.
inline std::string AdSlideFile(int slide) { return fmt::format("advertisements/slide_{}.png", slide); }

}  // namespace Velmora::Server
