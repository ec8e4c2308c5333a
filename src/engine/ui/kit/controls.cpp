/*
 * Builds the buttons, rows, toggles and fields of a screen by adding widgets to a parent and
 * setting their style. Most start from a shared base, ColoredButton, MakeToggle or ShapeAsControl,
 * and then replace some of what it set, so the base has to come first. Colours are picked from the
 * parent's IsOnDark while a piece is built, so a parent should be marked dark or light before it
 * gets children.
 */
#include "engine/ui/kit/controls.h"

#include "engine/ui/kit/layout.h"
#include "engine/ui/kit/text.h"

namespace Velmora::ui {
namespace {

constexpr float kFieldWidth = 220;
constexpr float kFieldPadding = 16;

// Sets the common shape of a control as a row. Callers that want another padding, gap or height
// set it afterwards, since a later call replaces the value.
void ShapeAsControl(Widget<Image> control) {
  control.Radius(Theme::kControlRadius).MinHeight(Theme::kControlHeight).AsRow().Gap(8).Padding(kFieldPadding, 4);
}

// Without words the toggle is as wide as its mark, but never narrower than the least touch size.
// With words, the left padding is the mark's width plus a gap, so that the label starts clear of
// the mark.
Widget<Toggle> MakeToggle(Node parent, std::string name, Words words, Toggle::Look look) {
  const auto toggle = Make<Toggle>(parent, std::move(name), look).MinHeight(Theme::kLeastTouchSize);
  if (words.IsEmpty()) return toggle.Width(std::max(toggle->MarkSize().x, Theme::kLeastTouchSize));
  Text(toggle, "Label", std::move(words));
  return toggle.AsRow().Padding({.left = toggle->MarkSize().x + Theme::kGap});
}

// Gives a button a face that stands out from what it lies on, and the same ink whether selected or
// not, as the outline and the face tell the two apart.
void ShowSelectionByOutline(Widget<Button> button) {
  const bool dark = button->IsOnDark();
  const Color ink = Theme::Ink(dark);
  // A white card would not show on a card.
  const Image* surface = button.GetObject().Parent()->GetInParents<Image>();
  // Looks past translucent images to the first opaque one. For a button in a clear list on a white
  // card, the list is skipped, the card is found, and the button takes the inset colour. Each
  // search starts at the parent of the last find, or it would not move up.
  while (surface && surface->GetColor().a < 1 && surface->GetObject().Parent()) {
    surface = surface->GetObject().Parent()->GetInParents<Image>();
  }
  const Color face = dark || (surface && surface->GetColor() == Theme::kCard) ? Theme::Inset(dark) : Theme::kCard;
  button->SetColors({face, ink}, {dark ? Theme::kAccent.WithAlpha(0.4f) : Theme::kAccentSoft, ink});
  button->outlinedWhenSelected = true;
}

}  // namespace

Widget<Button> ColoredButton(Node parent, std::string name, Words words, Sprite icon, ButtonColors colors) {
  const auto button = Make<Button>(parent, std::move(name));
  ShapeAsControl(button);
  // White ink means a strong face, so the button counts as dark even on a light card, and pieces
  // added to it choose light colours.
  button.Center().Padding(Theme::kPadding, 4).Dark(colors.ink == kWhite || parent->IsOnDark());
  // The icon is made before the label because a row places its children in that order. With an
  // empty sprite `button->icon` stays unset, so check it before use.
  if (icon) button->icon = Icon(button, std::move(icon), 24);
  button->label = Text(button, "Label", std::move(words)).Bold().OneLine().Center();
  button->SetColors(colors);
  return button;
}

Widget<Button> PrimaryButton(Node parent, std::string name, Words words, Sprite icon) {
  return ColoredButton(parent, std::move(name), std::move(words), std::move(icon), {Theme::kAccent, kWhite});
}

Widget<Button> SecondaryButton(Node parent, std::string name, Words words, Sprite icon) {
  const bool dark = parent->IsOnDark();
  return ColoredButton(parent, std::move(name), std::move(words), std::move(icon),
                       {dark ? Theme::kHudInset : Theme::kLine.WithAlpha(0.1f), Theme::Ink(dark)});
}

Widget<Button> DangerButton(Node parent, std::string name, Words words, Sprite icon) {
  return ColoredButton(parent, std::move(name), std::move(words), std::move(icon), {Theme::kNegative, kWhite});
}

Widget<Button> LinkButton(Node parent, std::string name, Words words, Sprite icon) {
  const ButtonColors colors{kClear, parent->IsOnDark() ? Theme::kAccentSoft : Theme::kAccent};
  // The narrower role of a link has its own padding, which replaces the one that ColoredButton
  // set.
  return ColoredButton(parent, std::move(name), std::move(words), std::move(icon), colors).Padding(Theme::kGap, 4);
}

Widget<Button> IconButton(Node parent, std::string name, Sprite icon, float size) {
  const bool dark = parent->IsOnDark();
  const auto button = Make<Button>(parent, std::move(name)).Size(size).Round();
  // Rounds half the size and doubles it, so the icon is always an even number of units wide: 48
  // gives 12.96, 13 and then 26; 64 gives 17.28, 17 and then 34.
  button->icon = Icon(button, std::move(icon), std::round(size * 0.27f) * 2);
  button->SetColors({Theme::Inset(dark), Theme::Ink(dark)}, {Theme::kAccent, kWhite});
  return button;
}

Widget<Image> TabBar(Node parent, std::string name) {
  return Inset(parent, std::move(name)).AsRow().Across(Align::Stretch).Padding(4).Gap(4).Radius(16);
}

// Starts as a SecondaryButton and swaps its colours: clear while not selected, so that the bar
// shows through, and filled when selected. Grow shares the bar's width among its tabs.
Widget<Button> Tab(Node bar, std::string name, Words words, Sprite icon) {
  const bool dark = bar->IsOnDark();
  const auto tab = SecondaryButton(bar, std::move(name), std::move(words), std::move(icon));
  tab->label->EditTextStyle().size = 18;
  tab->SetColors({kClear, Theme::MutedInk(dark)},
                 dark ? ButtonColors{Theme::kAccent, kWhite} : ButtonColors{Theme::kCard, Theme::kAccent});
  // A disabled tab keeps its full colours.
  tab->fadesWhenDisabled = false;
  return tab.Grow().MinHeight(Theme::kLeastTouchSize).Padding(Theme::kGap, 2).Radius(12);
}

Widget<Button> MenuItem(Node parent, std::string name, Words words, Sprite icon) {
  const bool dark = parent->IsOnDark();
  const auto item = SecondaryButton(parent, std::move(name), std::move(words), std::move(icon));
  TextStyle& text = item->label->EditTextStyle();
  text.bold = false;
  // The text is set to the start within its label, and Along below does the same for the icon and
  // label within the row; a button centres both.
  text.horizontal = Align::Start;
  item->SetColors({kClear, dark ? Theme::kHudMutedInk : Theme::kInk},
                  dark ? ButtonColors{Theme::kAccent, kWhite} : ButtonColors{Theme::kAccentSoft, Theme::kAccent});
  item->fadesWhenDisabled = false;
  return item.Along(Align::Start).Gap(Theme::kGap).Padding(14, 2).MinHeight(48);
}

// Does without ShapeAsControl, as a tile is a column that takes its height from what is put in it.
Widget<Button> Tile(Node parent, std::string name) {
  const auto tile = Make<Button>(parent, std::move(name)).Radius(Theme::kCardRadius);
  ShowSelectionByOutline(tile);
  return tile.AsColumn().Center().Padding(Theme::kGap).Gap(8);
}

ListRowParts ListRow(Node parent, std::string name, Words title, Words detail, Sprite icon) {
  const auto row = Make<Button>(parent, std::move(name));
  ShapeAsControl(row);
  ShowSelectionByOutline(row);
  // Comes after ShapeAsControl, whose gap and padding it replaces.
  row.Gap(Theme::kGap).Padding(kFieldPadding, 10);
  if (icon) IconTile(row, std::move(icon), row->IsOnDark() ? kWhite : Theme::kAccent);
  const Node lines = Column(row, "Lines").Gap(2).Grow();
  // `detail` is copied, not moved, because the next line still asks whether it is empty. The
  // braces run from left to right, so the title is added above the detail.
  const ListRowParts parts{row, Text(lines, "Title", std::move(title)).Bold(), Caption(lines, "Detail", detail)};
  parts.detail->SetActive(!detail.IsEmpty());
  return parts;
}

Node FormRow(Node parent, std::string name, Words caption, Sprite icon) {
  const Node row = Row(parent, std::move(name)).MinHeight(Theme::kControlHeight);
  // The icon is copied into the row so that `icon` can still be asked for its kind. One that takes
  // ink is muted like text; another gets white, which leaves its own colours as they are.
  if (icon) Icon(row, icon).Tint(icon.TakesInk() ? Theme::MutedInk(row->IsOnDark()) : kWhite);
  // The caption takes the spare width and so pushes the control added next to the far end.
  Text(row, "Caption", std::move(caption)).Grow();
  return row;
}

Widget<Toggle> SwitchToggle(Node parent, std::string name, Words words) {
  return MakeToggle(parent, std::move(name), std::move(words), Toggle::Look::Switch);
}

Widget<Toggle> Checkbox(Node parent, std::string name, Words words) {
  return MakeToggle(parent, std::move(name), std::move(words), Toggle::Look::Checkbox);
}

Widget<Toggle> Radio(Node parent, std::string name, Words words) {
  const auto radio = MakeToggle(parent, std::move(name), std::move(words), Toggle::Look::Radio);
  // The first radio adds a group to the parent's object and later ones find it there. Two separate
  // questions therefore need two parents, or choosing in one would affect the other.
  ToggleGroup* group = parent.GetObject().Get<ToggleGroup>();
  (group ? *group : parent.Add<ToggleGroup>()).Add(*radio);
  return radio;
}

Widget<Slider> RangeSlider(Node parent, std::string name, float min, float max, bool wholeNumbers) {
  const auto slider = Make<Slider>(parent, std::move(name)).Height(Theme::kLeastTouchSize).MinWidth(kFieldWidth);
  slider->SetRange(min, max, wholeNumbers);
  return slider;
}

Widget<Slider> Bar(Node parent, std::string name, Color color) {
  const auto bar = Make<Slider>(parent, std::move(name), Slider::Look::Bar).Height(10).MinWidth(60);
  bar->fillColor = color;
  return bar;
}

Widget<Dropdown> Select(Node parent, std::string name, std::vector<Words> options) {
  const bool dark = parent->IsOnDark();
  const auto select = Make<Dropdown>(parent, std::move(name)).MinWidth(kFieldWidth);
  ShapeAsControl(select);
  // The label grows, which keeps the arrow at the far end however short the chosen option is.
  select->label = Text(select, "Label").OneLine().Grow();
  Icon(select, "expand_more").Tint(Theme::MutedInk(dark));
  select->SetColors({Theme::Inset(dark), Theme::Ink(dark)});
  select->SetOptions(std::move(options));
  return select;
}

Widget<InputField> TextField(Node parent, std::string name, Words placeholder, int characterLimit) {
  const bool dark = parent->IsOnDark();
  // Half the usual field width is only the least: 110 units, and a parent may stretch it.
  const auto field = Make<InputField>(parent, std::move(name)).Tint(Theme::Inset(dark)).MinWidth(kFieldWidth / 2);
  ShapeAsControl(field);
  field->placeholder = Text(field, "Placeholder", std::move(placeholder)).Muted().OneLine().Opacity(0.8f);
  // The placeholder is a label with a style of its own; the size and ink of typed text are set on
  // the field.
  field->textSize = Theme::kTextSize;
  field->textColor = Theme::Ink(dark);
  field->characterLimit = characterLimit;
  return field;
}

Widget<InputField> NumberField(Node parent, std::string name, Words placeholder, int characterLimit) {
  const auto field = TextField(parent, std::move(name), std::move(placeholder), characterLimit);
  field->type = InputType::Digits;
  return field;
}

}  // namespace Velmora::ui
