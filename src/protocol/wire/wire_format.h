#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

// A packet is an int16 total length (header included), an action byte and a body. Everything is big-endian.
namespace Velmora {

using Bytes = std::vector<uint8_t>;

// In place of a packet's or a string's int16 length: an int32 length follows.
inline constexpr int16_t kLongFormMark = -2;
// In place of a packet's int16 length: this is the answer to a ping, and its int32 id follows.
inline constexpr int16_t kPingAnswerMark = -1;

inline constexpr int kShortHeaderSize = 3;
inline constexpr int kLongHeaderSize = 7;
inline constexpr int kPingAnswerSize = 6;

// The integer in the first bytes of `bytes`, which must hold that many.
template <class Int>
Int LoadBigEndian(std::span<const uint8_t> bytes) {
  uint64_t value = 0;
  for (const uint8_t byte : bytes.first(sizeof(Int))) value = value << 8 | byte;
  return static_cast<Int>(value);
}

template <class Int>
void AppendBigEndian(Bytes& bytes, Int value) {
  const uint64_t bits = static_cast<std::make_unsigned_t<Int>>(value);
  for (int shift = 8 * (sizeof(Int) - 1); shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(bits >> shift));
}

}  // namespace Velmora
