#pragma once

namespace Velmora {

// Teaches the content loader, once the ServicesSystem exists, to load:
//   Model and Blueprint   from a glTF binary
//   Material              from a glTF binary, whose first material it is
//   Texture               from a PNG, JPEG or SVG
void RegisterContentKinds();

}  // namespace Velmora
