/*
 * Decodes sound files held in memory to 16-bit mono samples. Decode gives libsndfile a set of
 * callbacks over the byte span, reads in blocks and averages the channels of each frame. Load adds
 * a cache by name on top of it. Decode keeps no shared state, whereas Load's map has no lock.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>

#include "engine/core/log.h"
#include "engine/services/built_in.h"

namespace Velmora {
namespace {

constexpr sf_count_t kFramesPerRead = 4096;
// About 67 million samples, or 128 MiB. The test comes before a block is added, so a clip may
// exceed this by up to one block.
constexpr size_t kMaxSamples = 64 << 20;

// Lets libsndfile read from memory.
struct MemoryFile {
  std::span<const uint8_t> bytes;
  sf_count_t position = 0;

  static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
  static sf_count_t Size(void* self) { return std::ssize(Of(self).bytes); }
  static sf_count_t Tell(void* self) { return Of(self).position; }
  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t base = whence == SEEK_CUR ? Tell(self) : whence == SEEK_END ? Size(self) : 0;
    // Clamping the offset keeps the position between 0 and the size, which Read depends on. In 100
    // bytes, moving 20 on from 90 stops at 100.
    return Of(self).position = base + std::clamp(offset, -base, Size(self) - base);
  }
  static sf_count_t Read(void* into, sf_count_t count, void* self) {
    count = std::clamp<sf_count_t>(count, 0, Size(self) - Tell(self));
    std::copy_n(Of(self).bytes.begin() + Tell(self), count, static_cast<uint8_t*>(into));
    Of(self).position += count;
    return count;
  }
};

}  // namespace

AudioClip::AudioClip(std::vector<int16_t> samples, int sampleRate)
    : _samples(std::move(samples)), _sampleRate(sampleRate) {}

AudioClipPtr AudioClip::Decode(std::span<const uint8_t> bytes) {
  MemoryFile memory{bytes};
  SF_VIRTUAL_IO io{MemoryFile::Size, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
  SF_INFO info{};
  // Declared after the memory and the callbacks, so it is closed while they still exist.
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&io, SFM_READ, &info, &memory), sf_close);
  if (!file || info.channels < 1 || info.samplerate < 1) return nullptr;
  // Without this, floating-point files, whose samples lie within -1..1, would turn into near
  // silence when read as integers.
  sf_command(file.get(), SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);

  // The header's frame count is not trusted to size anything.
  std::vector<int16_t> samples, block(static_cast<size_t>(kFramesPerRead * info.channels));
  for (sf_count_t frames; (frames = sf_readf_short(file.get(), block.data(), kFramesPerRead)) > 0;) {
    if (samples.size() > kMaxSamples) return nullptr;
    for (auto frame = block.begin(); frames > 0; --frames, frame += info.channels) {
      // The sum is an int, so loud channels do not overflow: 30000 and 20000 add up to 50000 and
      // give 25000.
      samples.push_back(static_cast<int16_t>(std::accumulate(frame, frame + info.channels, 0) / info.channels));
    }
  }
  return samples.empty() ? nullptr : std::make_shared<AudioClip>(std::move(samples), info.samplerate);
}

AudioClipPtr AudioClip::Load(std::string_view name) {
  static std::map<std::string, AudioClipPtr> loaded;
  // The entry is made before the file is read, so a failed sound stays null and is not tried
  // again.
  const auto [entry, isNew] = loaded.try_emplace(std::string(name));
  if (isNew) {
    Guarded("AudioClip::Load", [&] {
      const std::string bytes = BuiltIn::Read(fmt::format("sounds/{}.wav", name));
      entry->second = Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
      if (!entry->second) Log::Error("The sound \"{}\" is malformed", name);
    });
  }
  return entry->second;
}

}  // namespace Velmora
