/*
 * Builds the kit's labels and pictures by making an element under a parent and chaining modifiers
 * that change it in place. The label pieces all pass through `Text`, and later modifiers replace
 * the size or tint set there. Ink follows the parent's darkness at the moment of making, so a
 * surface has to be marked dark before its content is added. The compound pieces return the inner
 * label and leave the row, pill or strip as its parent.
 */
#include "engine/ui/kit/text.h"

#include "engine/ui/kit/layout.h"

namespace Velmora::ui {
namespace {

constexpr float kTintOpacity = 0.13f;

}  // namespace

Widget<Label> Text(Node parent, std::string name, Words words) {
  const auto label =
      Make<Label>(parent, std::move(name)).FontSize(Theme::kTextSize).Tint(Theme::Ink(parent->IsOnDark()));
  label->SetText(std::move(words));
  return label;
}

Widget<Label> Title(Node parent, std::string name, Words words) {
  return Text(parent, std::move(name), std::move(words)).FontSize(Theme::kTitleSize).Bold();
}

Widget<Label> Heading(Node parent, std::string name, Words words) {
  return Text(parent, std::move(name), std::move(words)).FontSize(Theme::kHeadingSize).Bold();
}

Widget<Label> Caption(Node parent, std::string name, Words words) {
  return Text(parent, std::move(name), std::move(words)).FontSize(Theme::kCaptionSize).Muted();
}

Widget<Image> Icon(Node parent, Sprite sprite, float size) {
  const Color ink = sprite.TakesInk() ? Theme::Ink(parent->IsOnDark()) : kWhite;
  return Picture(parent, "Icon", std::move(sprite)).Size(size).Tint(ink);
}

Widget<Image> IconTile(Node parent, Sprite sprite, Color color, float size) {
  const auto tile = Shape(parent, "IconTile", color.WithAlpha(kTintOpacity)).Size(size).Radius(size * 0.28f);
  // The icon's side is rounded to an even number: a tile of 48 gives round(13.92) * 2 = 28, which
  // leaves 10 on each side. The sprite is copied, not moved, because `TakesInk` is asked after
  // `Icon` has run.
  Icon(tile, sprite, std::round(size * 0.29f) * 2).Tint(sprite.TakesInk() ? color : kWhite);
  return tile;
}

Widget<Image> Picture(Node parent, std::string name, Sprite sprite) {
  const auto image = Make<Image>(parent, std::move(name));
  image->SetSprite(std::move(sprite));
  return image;
}

Widget<Label> Badge(Node parent, std::string name, Words words, Color color) {
  const auto pill = Shape(parent, name + "Badge", color).Round().AsRow().Center().Padding(10, 3).MinWidth(28);
  // Weighted brightness of the pill: with channels from 0 to 1, yellow gives 0.89 and counts as
  // bright, pure green gives 0.59 and does not. The ink must suit the pill's own colour, so it
  // replaces the muted tint from `Caption`.
  const bool isBright = glm::dot(color.Rgb(), Vec3(0.3f, 0.59f, 0.11f)) > 0.7f;
  return Caption(pill, std::move(name), std::move(words)).Bold().OneLine().Tint(Theme::Ink(!isBright));
}

Widget<Label> Amount(Node parent, std::string name, Sprite icon, float textSize) {
  const Node row = Row(parent, name + "Row").Gap(6);
  Icon(row, std::move(icon), std::round(textSize * 1.2f));
  return Text(row, std::move(name)).FontSize(textSize).Bold().OneLine();
}

Sprite CurrencySprite(Currency currency) {
  return Sprite::Load(currency == Currency::Money ? "pictures/money.svg" : "pictures/diamond.svg");
}

Widget<Label> Price(Node parent, std::string name, Currency currency, float textSize) {
  return Amount(parent, std::move(name), CurrencySprite(currency), textSize);
}

Widget<Label> Stat(Node parent, std::string name, Words caption) {
  const Node row = Row(parent, name + "Row");
  // The caption takes all the spare width, which pushes the value to the right edge.
  Text(row, "Caption", std::move(caption)).Muted().Grow();
  return Text(row, std::move(name)).Bold().OneLine().Right();
}

Widget<Label> Note(Node parent, std::string name, Words words, Color color, Sprite icon) {
  const auto strip = Inset(parent, name + "Note").Tint(color.WithAlpha(kTintOpacity)).AsRow().Gap(Theme::kGap);
  // `icon` is still read after this call, so it must not be moved into it.
  Icon(strip, icon, 24).Tint(icon.TakesInk() ? color : kWhite);
  return Text(strip, std::move(name), std::move(words)).FontSize(18).Grow();
}

Node EmptyState(Node parent, Sprite icon, Words words) {
  const Node column = Column(parent, "Empty").Center().Padding(Theme::kPadding).Grow();
  IconTile(column, std::move(icon), Theme::MutedInk(parent->IsOnDark()), 76).Round();
  Text(column, "Text", std::move(words)).Muted().Center().MaxWidth(420);
  return column;
}

}  // namespace Velmora::ui
