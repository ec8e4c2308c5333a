#pragma once

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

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

  // A string field of the body, if one can be made out, made over-long, empty, or into text that is not UTF-8 or is
  // full of tags; else a mutation of another kind. Strings are an int16 length and that many bytes.
  Bytes SpoilString(Bytes bytes) {
    std::vector<size_t> starts;
    for (size_t at = 0; at + 2 < bytes.size(); ++at) {
      if (LooksLikeString(bytes, at)) starts.push_back(at);
    }
    if (starts.empty()) return Mutate(std::move(bytes));
    const size_t at = _rng.Pick(starts);
    const size_t end = at + 2 + LoadBigEndian<uint16_t>(std::span(bytes).subspan(at));
    const std::string text = HostileText();
    Bytes field;
    if (text.size() > static_cast<size_t>(std::numeric_limits<int16_t>::max())) {
      AppendBigEndian(field, kLongFormMark);
      AppendBigEndian(field, static_cast<int32_t>(text.size()));
    } else {
      AppendBigEndian(field, static_cast<int16_t>(text.size()));
    }
    field.insert(field.end(), text.begin(), text.end());
    bytes.erase(bytes.begin() + at, bytes.begin() + end);
    bytes.insert(bytes.begin() + at, field.begin(), field.end());
    return bytes;
  }

  // Text that a player, the server or a file could send to trip a reader, a label or a font.
  std::string HostileText() {
    static constexpr std::string_view kTexts[] = {
        "",
        "\xff\xfe\xfd",  // never UTF-8
        "ok\xc3",        // cut inside a character
        "\x80\x80 lone continuations",
        "\xc0\xaf overlong slash",
        "\xed\xa0\x80 surrogate",
        "\xf4\x90\x80\x80 beyond U+10FFFF",
        std::string_view("nul\0inside", 10),
        "<color=#zzzzzz><size=99999999>big</size></b></i><s>",
        "<size=-5>neg<color=>empty</color>",
        "\xe2\x80\xae right to left \xe2\x80\x8b zero width",
        "%s%n{}{0}{:>99999}",
    };
    const float kind = _rng.Value();
    if (kind < 0.6f) return std::string(_rng.Pick(kTexts));
    const int length = kind < 0.9f ? _rng.Range(256, 5000) : _rng.Range(32768, 70000);
    std::string text(length, 'W');
    if (_rng.Chance(0.5f)) {
      for (int i = 0; i + 3 <= length; i += 3) text.replace(i, 3, "\xd0\xaf\x21");  // Cyrillic, two bytes, and a '!'
    }
    return text;
  }

  // Four bytes that a reader is likely to trip on as an int32 or a float.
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
                                          std::bit_cast<uint32_t>(1e30f),
                                          std::bit_cast<uint32_t>(-1.0f),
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

  // In either byte order: the wire is big-endian, the files that the readers take are little-endian.
  void Write(Bytes& bytes, size_t offset, uint32_t value, int count) {
    const bool isBigEndian = _rng.Chance(0.5f);
    for (int i = 0; i < count && offset + i < bytes.size(); ++i) {
      const int shift = 8 * (isBigEndian ? count - 1 - i : i);
      bytes[offset + i] = static_cast<uint8_t>(value >> shift);
    }
  }

  // An int16 length that the bytes after it fill with text of printable characters.
  static bool LooksLikeString(const Bytes& bytes, size_t at) {
    const size_t length = LoadBigEndian<uint16_t>(std::span(bytes).subspan(at));
    if (length == 0 || length > 0x7fff || at + 2 + length > bytes.size()) return false;
    return std::all_of(bytes.begin() + at + 2, bytes.begin() + at + 2 + length,
                       [](uint8_t byte) { return byte >= 0x20 && byte != 0x7f; });
  }

  Rng _rng;
};

}  // namespace Velmora
