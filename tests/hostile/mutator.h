#pragma once

#include <bit>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "protocol/wire/wire_format.h"

namespace Velmora {

// How many inputs each hostile test feeds: VELMORA_FUZZ_COUNT for a long run, else a few seconds' worth.
inline int FuzzCount(int shortRun) {
  const char* text = std::getenv("VELMORA_FUZZ_COUNT");
  return text ? std::max(1, std::atoi(text)) : shortRun;
}

// VELMORA_FUZZ_SEED replays another run; the same seed gives the same inputs.
inline uint64_t FuzzSeed() {
  const char* text = std::getenv("VELMORA_FUZZ_SEED");
  return text ? std::strtoull(text, nullptr, 10) : 1;
}

// Turns sound inputs into hostile ones, the same way for the same seed.
class Mutator {
 public:
  explicit Mutator(uint64_t seed) : _rng(seed) {}

  Rng& Random() { return _rng; }

  Bytes RandomBytes(int longest) {
    Bytes bytes(_rng.Range(0, longest + 1));
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(_rng.Next());
    return bytes;
  }

  // A few edits of one kind or another: cut short, bits flipped, bytes inserted or removed, or a field overwritten
  // with an extreme count, id or float.
  Bytes Mutate(Bytes bytes) {
    for (int edits = _rng.Range(1, 4); edits > 0; --edits) MutateOnce(bytes);
    return bytes;
  }

  std::string Mutate(std::string_view text) {
    const Bytes bytes = Mutate(Bytes(text.begin(), text.end()));
    return {bytes.begin(), bytes.end()};
  }

  // Four bytes, little-endian, that a reader is likely to trip on as an int32 or a float.
  uint32_t ExtremeWord() {
    static constexpr uint32_t kWords[] = {0x7fffffff,
                                          0x80000000,
                                          0xffffffff,
                                          0x00000000,
                                          0x0000ffff,
                                          0x00010000,
                                          0x7fff0000,
                                          std::bit_cast<uint32_t>(std::numeric_limits<float>::quiet_NaN()),
                                          std::bit_cast<uint32_t>(std::numeric_limits<float>::infinity()),
                                          std::bit_cast<uint32_t>(-std::numeric_limits<float>::infinity()),
                                          std::bit_cast<uint32_t>(std::numeric_limits<float>::max()),
                                          std::bit_cast<uint32_t>(-1e30f),
                                          std::bit_cast<uint32_t>(std::numeric_limits<float>::denorm_min())};
    return _rng.Pick(kWords);
  }

  uint16_t ExtremeShort() {
    static constexpr uint16_t kShorts[] = {0x7fff, 0x8000, 0xffff, 0x0000, 0x0100, 0x00ff};
    return _rng.Pick(kShorts);
  }

 private:
  void MutateOnce(Bytes& bytes) {
    const auto at = [&](int room) { return _rng.Range(0, std::max(1, static_cast<int>(bytes.size()) - room + 1)); };
    switch (_rng.Range(0, 7)) {
      case 0: bytes.resize(_rng.Range(0, static_cast<int>(bytes.size()) + 1)); break;
      case 1:
        if (!bytes.empty()) bytes[at(1)] ^= static_cast<uint8_t>(1 << _rng.Range(0, 8));
        break;
      case 2:
        if (!bytes.empty()) bytes[at(1)] = static_cast<uint8_t>(_rng.Next());
        break;
      case 3:
        if (bytes.size() >= 4) Write(bytes, at(4), ExtremeWord(), 4);
        break;
      case 4:
        if (bytes.size() >= 2) Write(bytes, at(2), ExtremeShort(), 2);
        break;
      case 5: {
        const Bytes extra = RandomBytes(16);
        bytes.insert(bytes.begin() + std::min<size_t>(at(0), bytes.size()), extra.begin(), extra.end());
        break;
      }
      default:
        if (!bytes.empty()) {
          const size_t from = at(1);
          bytes.erase(bytes.begin() + from, bytes.begin() + std::min(bytes.size(), from + _rng.Range(1, 17)));
        }
    }
  }

  static void Write(Bytes& bytes, size_t offset, uint32_t value, int count) {
    for (int i = 0; i < count && offset + i < bytes.size(); ++i)
      bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
  }

  Rng _rng;
};

}  // namespace Velmora
