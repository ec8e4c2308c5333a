#pragma once

#include <string>
#include <string_view>

namespace Velmora {

// Rich text in the game's fixed colours. The wrappers take rich text too: pass anything from outside through Literal.
struct TextConvector {
  static constexpr std::string_view ClanColor = "#7DC0F8";
  static constexpr std::string_view GreenColor = "#34A354";
  static constexpr std::string_view GoldColor = "#FFBE1A";
  static constexpr std::string_view RedColor = "#FF0000";
  static constexpr std::string_view HaventMoneyColor = "#FF6058";
  static constexpr std::string_view BasicVIPColor = "#FFFFFF";
  static constexpr std::string_view SilverVIPColor = "#75C1F6";
  static constexpr std::string_view GoldVIPColor = "#FFC548";
  static constexpr std::string_view PlatinumVIPColor = "#AE89EF";

  // Takes both as the server sent them, and shows them literally.
  static std::string ClanAndNickname(std::string_view clan, std::string_view nickname);

  static std::string GreenText(std::string_view text) { return Colored(GreenColor, text); }
  static std::string GoldText(std::string_view text) { return Colored(GoldColor, text); }
  static std::string RedText(std::string_view text) { return Colored(RedColor, text); }
  static std::string BasicVIPText(std::string_view text) { return Colored(BasicVIPColor, text); }
  static std::string SilverVIPText(std::string_view text) { return Colored(SilverVIPColor, text); }
  static std::string GoldVIPText(std::string_view text) { return Colored(GoldVIPColor, text); }
  static std::string PlatinumVIPText(std::string_view text) { return Colored(PlatinumVIPColor, text); }
  static std::string Colored(std::string_view color, std::string_view text);

  static std::string CrossedOutText(std::string_view text);
  static std::string RemoveCrossedOutText(std::string_view text);

  // The number with its noun, in the form that Russian asks for.
  static std::string DeclinationOfDays(int days);
};

}  // namespace Velmora
