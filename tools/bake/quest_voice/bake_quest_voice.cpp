// The voice of the introductory quest's subtitles: each line spoken by the speech synthesiser, in Russian for the
// Russian set and in English for the other, at a reading pace and well under the engines and the music. Without the
// synthesiser each line is a quiet clip as long as its reading takes, so that the subtitles still keep their time.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "bake/kit/folders.h"
#include "bake/kit/output.h"
#include "bake/kit/sound.h"
#include "engine/core/log.h"

namespace Velmora::Bake {
namespace {

constexpr double kPeak = 0.4;                    // of full scale: under the game's sounds, which peak at 0.5 to 0.9
constexpr double kReadingLettersPerSecond = 14;  // for the quiet stand-in
constexpr double kShortestLine = 1.2;            // seconds

struct Voice {
  const char* set;    // the key in the file, and the folder of the clips
  const char* voice;  // the synthesiser's name for it
  int wordsPerMinute;
};

constexpr Voice kVoices[] = {{"ru", "ru", 140}, {"en", "en-gb", 150}};

uint32_t Little(const std::vector<uint8_t>& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
  return value;
}

// The samples of a 16-bit mono PCM WAV file, at its own rate; none when it is anything else.
std::optional<std::pair<std::vector<float>, int>> ReadWav(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  int rate = 0, channels = 0, bits = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint32_t size = Little(bytes, at + 4, 4);
    const size_t body = at + 8;
    if (body + size > bytes.size() && std::memcmp(bytes.data() + at, "data", 4) != 0) break;
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
      channels = static_cast<int>(Little(bytes, body + 2, 2));
      rate = static_cast<int>(Little(bytes, body + 4, 4));
      bits = static_cast<int>(Little(bytes, body + 14, 2));
    } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
      if (channels != 1 || bits != 16 || rate <= 0) return std::nullopt;
      // The synthesiser writes a size that may run past the end when it streams.
      const size_t end = std::min(bytes.size(), body + static_cast<size_t>(size));
      std::vector<float> samples;
      for (size_t i = body; i + 1 < end; i += 2) {
        samples.push_back(static_cast<float>(static_cast<int16_t>(Little(bytes, i, 2))) / 32768.0f);
      }
      return std::pair{std::move(samples), rate};
    }
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

// Runs the synthesiser without a shell, so that no text is ever read as a command.
bool Speak(const Voice& voice, const std::string& text, const std::filesystem::path& wav) {
  const std::string speed = std::to_string(voice.wordsPerMinute);
  const std::string file = wav.string();
  std::vector<const char*> args = {"espeak-ng", "-v",         voice.voice,  "-s",   speed.c_str(),
                                   "-w",        file.c_str(), text.c_str(), nullptr};
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    execvp(args[0], const_cast<char* const*>(args.data()));
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Sound Resampled(const std::vector<float>& samples, int rate) {
  const double seconds = static_cast<double>(samples.size()) / rate;
  return Sound(seconds, [&](double time) {
    const double at = time * rate;
    const auto i = static_cast<size_t>(at);
    if (i + 1 >= samples.size()) return samples.empty() ? 0.0 : static_cast<double>(samples.back());
    const double t = at - static_cast<double>(i);
    return samples[i] * (1 - t) + samples[i + 1] * t;
  });
}

Sound QuietLine(const std::string& text) {
  return Sound(std::max(kShortestLine, static_cast<double>(text.size()) / kReadingLettersPerSecond));
}

}  // namespace

void BakeQuestVoice(const Folders& folders) {
  std::ifstream in(folders.source / "data/quest_dialogues.json");
  const nlohmann::json sets = nlohmann::json::parse(in);
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / fmt::format("velmora-voice-{}.wav", getpid());
  bool warned = false;
  for (const Voice& voice : kVoices) {
    const auto& lines = sets.at(voice.set);
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string text = lines[i].get<std::string>();
      std::optional<Sound> line;
      if (Speak(voice, text, scratch)) {
        if (const auto wav = ReadWav(scratch))
          line = Resampled(wav->first, wav->second).Normalize(kPeak).Fade(0.01, 0.05);
      }
      if (!line) {
        if (!warned) Log::Warning("No speech synthesiser: the quest's lines are quiet clips of their reading time");
        warned = true;
        line = QuietLine(text);
      }
      WriteSound(folders.assets / "sounds" / "quest" / voice.set / fmt::format("{:02}.wav", i), *line);
    }
  }
  std::error_code ignored;
  std::filesystem::remove(scratch, ignored);
}

}  // namespace Velmora::Bake
