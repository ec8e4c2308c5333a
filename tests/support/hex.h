#pragma once

#include <sstream>
#include <string>

#include "protocol/wire/wire_format.h"

namespace Velmora {

// The bytes of a text such as "00 03 82".
inline Bytes Hex(const std::string& text) {
  Bytes bytes;
  std::istringstream in(text);
  for (int byte = 0; in >> std::hex >> byte;) bytes.push_back(static_cast<uint8_t>(byte));
  return bytes;
}

}  // namespace Velmora
