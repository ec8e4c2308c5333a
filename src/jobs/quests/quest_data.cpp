/*
 * Parses the two JSON texts behind the introductory quest into plain structs and refuses them at
 * load time when a list is too short. The parse functions take any text and throw on malformed
 * JSON, a missing required key or a short list. The built-in accessors feed them the bundled files
 * and keep the result for the life of the program. The steps can therefore index cameras, cars,
 * figures, points and subtitles by fixed numbers.
 */
#include "jobs/quests/quest_data.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/services/built_in.h"

namespace Velmora {
namespace {

// The highest indexes that the script uses.
constexpr size_t kCameras = 9;
constexpr size_t kCars = 6;
constexpr size_t kFigures = 9;
constexpr size_t kPlacedPoints = 32;
constexpr size_t kLines = 42;

Vec3 ReadVec3(const nlohmann::json& value) { return {value.at(0).get<float>(), value.at(1), value.at(2)}; }

void NeedAtLeast(size_t count, size_t least, const char* what) {
  if (count < least)
    throw std::runtime_error(fmt::format("A quest variant has {} {}, and needs {}", count, what, least));
}

std::vector<std::string> Lines(const nlohmann::json& json, const char* set) {
  std::vector<std::string> lines = json.at(set).get<std::vector<std::string>>();
  if (lines.size() < kLines)
    throw std::runtime_error(fmt::format("The quest's {} lines are {} of {}", set, lines.size(), kLines));
  return lines;
}

}  // namespace

std::vector<QuestVariantData> ParseQuestVariants(std::string_view text) {
  const nlohmann::json json = nlohmann::json::parse(text);
  std::vector<QuestVariantData> variants;
  for (const auto& entry : json.at("variants")) {
    // The reference stays valid for the whole pass, because the vector grows again only at the
    // next entry.
    QuestVariantData& variant = variants.emplace_back();
    for (const auto& camera : entry.at("cameras")) {
      QuestVariantData::Camera& made = variant.cameras.emplace_back();
      made.at = ReadVec3(camera.at("at"));
      // Without a target the camera looks along the forward axis from its own place.
      made.lookAt = camera.contains("lookAt") ? ReadVec3(camera.at("lookAt")) : made.at + kForward;
      // A lens needs its own target: with "lens" but no "lensLookAt", at() throws.
      if (camera.contains("lens")) {
        made.lens = ReadVec3(camera.at("lens"));
        made.lensLookAt = ReadVec3(camera.at("lensLookAt"));
      }
    }
    for (const auto& car : entry.at("cars")) {
      variant.cars.push_back(
          {car.at("car"), ReadVec3(car.at("at")), car.value("yaw", 0.0f), car.value("shown", false)});
    }
    for (const auto& figure : entry.at("figures")) {
      variant.figures.push_back({figure.value("skin", -1), ReadVec3(figure.at("at")), figure.value("yaw", 0.0f)});
    }
    for (const auto& point : entry.at("waypoints")) {
      variant.waypoints.push_back({ReadVec3(point.at("at")), point.value("yaw", 0.0f), point.value("event", -1)});
    }
    NeedAtLeast(variant.cameras.size(), kCameras, "cameras");
    NeedAtLeast(variant.cars.size(), kCars, "cars");
    NeedAtLeast(variant.figures.size(), kFigures, "figures");
    NeedAtLeast(variant.waypoints.size(), kPlacedPoints, "points");
  }
  return variants;
}

const std::vector<QuestVariantData>& BuiltInQuestVariants() {
  // Parsed on the first call. If that throws, the static stays unset and the next call tries
  // again.
  static const std::vector<QuestVariantData> variants = ParseQuestVariants(BuiltIn::Read("data/quest.json"));
  return variants;
}

QuestLines ParseQuestLines(std::string_view text) {
  const nlohmann::json json = nlohmann::json::parse(text);
  return {Lines(json, "ru"), Lines(json, "en")};
}

const QuestLines& BuiltInQuestLines() {
  static const QuestLines lines = ParseQuestLines(BuiltIn::Read("data/quest_dialogues.json"));
  return lines;
}

}  // namespace Velmora
