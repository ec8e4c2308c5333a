/*
 * Turns the "roulette" section of data/roulette.json into one shared set of figures, and a bet
 * into words for the money button. Get() parses on its first call and hands out the same object
 * afterwards. Colour lookups answer green or grey for values off their lists instead of failing.
 */
#include "rewards/roulette/roulette_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_vectors.h"
#include "engine/core/text.h"
#include "engine/services/built_in.h"
#include "engine/services/terms.h"

namespace Velmora::Roulette {

const RouletteData& RouletteData::Get() {
  static const RouletteData data = Parse(BuiltIn::Read("data/roulette.json"));
  return data;
}

RouletteData RouletteData::Parse(const std::string& json) {
  // at() throws on a missing key, so the defaults in the header never stand in for an absent
  // figure.
  const nlohmann::json table = nlohmann::json::parse(json).at("roulette");
  RouletteData data;
  data.MinNumber = table.at("minNumber");
  data.MaxNumber = table.at("maxNumber");
  data.MinBet = table.at("minBet");
  data.DurationChangeNumber = table.at("durationChangeNumber");
  data.ShowResultDelay = table.at("showResultDelay");
  data.ChangeBetMadeDelay = table.at("changeBetMadeDelay");
  // An unreadable colour becomes grey rather than being skipped, so the colours after it keep
  // their RouletteColor index.
  for (const auto& hex : table.at("colors"))
    data.colors.push_back(Color::Parse(hex.get<std::string>()).value_or(Color::Hex(0x808080)));
  for (const int color : table.at("numberColors")) data.numberColors.push_back(static_cast<RouletteColor>(color));
  data.ColorReward = table.at("colorReward");
  data.GreenColorReward = table.at("greenColorReward");
  data.RowReward = table.at("rowReward");
  data.NumberReward = table.at("numberReward");
  data.table = ReadVec3(table.at("table"));
  return data;
}

RouletteColor RouletteData::ColorOf(int number) const {
  const int index = number - MinNumber;
  // With MinNumber 0 and 37 entries, both -1 and 37 end here.
  if (index < 0 || index >= std::ssize(numberColors)) return RouletteColor::Green;
  return numberColors[index];
}

Color RouletteData::GetColor(RouletteColor color) const {
  // A negative value wraps to a huge size_t, so one comparison covers both ends.
  const auto index = static_cast<size_t>(color);
  return index < colors.size() ? colors[index] : Color::Hex(0x808080);
}

std::string ColorTerm(int color) {
  switch (color) {
    case static_cast<int>(RouletteColor::Red): return "Roulette/Color/Red";
    case static_cast<int>(RouletteColor::Black): return "Roulette/Color/Black";
    case static_cast<int>(RouletteColor::Green): return "Roulette/Color/Green";
    default: return {};
  }
}

std::string RouletteBetLocalization::GetTranslation(const RouletteBet& bet) {
  if (bet.Index < 0) return {};
  std::string text = std::to_string(bet.MoneyAmount) + " " + Translate("Roulette/On") + " ";
  switch (bet.Type) {
    // Row indices count from 0 but read from 1: Index 1 gives "row 2". A number is printed as it
    // is.
    case RouletteBetType::Row: text += Translate("Roulette/Row") + " " + std::to_string(bet.Index + 1); break;
    case RouletteBetType::Number: text += Translate("Roulette/Number") + " " + std::to_string(bet.Index); break;
    case RouletteBetType::Color: {
      const std::string term = ColorTerm(bet.Index);
      // An unknown colour drops the whole text, amount included.
      if (term.empty()) return {};
      text += Translate(term) + " " + Translate("Roulette/Color");
      break;
    }
  }
  return Text::ToLower(text);
}

}  // namespace Velmora::Roulette
