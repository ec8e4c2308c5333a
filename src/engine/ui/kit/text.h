#pragma once

#include "engine/ui/kit/widget.h"

// Labels and pictures. Each label has a form for a fixed term, and one with a name for text that a view sets.
namespace Velmora::ui {

Widget<Label> Title(Node parent, std::string name, Words words = {});
Widget<Label> Heading(Node parent, std::string name, Words words = {});
Widget<Label> Text(Node parent, std::string name, Words words = {});
/// Small and muted.
Widget<Label> Caption(Node parent, std::string name, Words words = {});
inline Widget<Label> Title(Node parent, const Term& term) { return Title(parent, "Title", term); }
inline Widget<Label> Heading(Node parent, const Term& term) { return Heading(parent, "Heading", term); }
inline Widget<Label> Text(Node parent, const Term& term) { return Text(parent, "Text", term); }
inline Widget<Label> Caption(Node parent, const Term& term) { return Caption(parent, "Caption", term); }

/// A square picture the size of a letter or two; a plain icon is drawn in the ink of its surface.
Widget<Image> Icon(Node parent, Sprite sprite, float size = Theme::kIconSize);
/// An icon on a rounded tile of that colour's tint.
Widget<Image> IconTile(Node parent, Sprite sprite, Color color = Theme::kAccent, float size = 48);
/// It has no size of its own: give it one, or let it grow or fill.
Widget<Image> Picture(Node parent, std::string name, Sprite sprite = {});

/// A short word or count on a coloured pill, which is the label's parent.
Widget<Label> Badge(Node parent, std::string name, Words words = {}, Color color = Theme::kAccent);
/// A row of an icon and a bold figure. The label has the name; the row, its parent, is named with "Row" added.
Widget<Label> Amount(Node parent, std::string name, Sprite icon, float textSize = Theme::kHeadingSize);

enum class Currency : uint8_t { Money, Diamonds };
Sprite CurrencySprite(Currency currency);
/// An `Amount` with the currency's picture. It may stand in a button.
Widget<Label> Price(Node parent, std::string name, Currency currency, float textSize = Theme::kHeadingSize);

/// A row of a muted caption and, at the right, the bold value that is returned.
Widget<Label> Stat(Node parent, std::string name, Words caption);
/// A tinted strip with an icon and a sentence, for hints and warnings. The strip is the label's parent.
Widget<Label> Note(Node parent, std::string name, Words words, Color color = Theme::kAccent, Sprite icon = "info");
/// What a list shows when it has nothing. It takes the room left in its parent.
Node EmptyState(Node parent, Sprite icon, Words words);

/// The row or pill around a label that one of the above returned, to size, place or hide the whole piece.
inline Node Around(Node piece) { return *piece->ParentElement(); }

}  // namespace Velmora::ui
namespace Velmora {
using ui::Currency;
}
