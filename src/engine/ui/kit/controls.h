#pragma once

#include "engine/ui/kit/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

namespace Velmora::ui {

// A button is a centred row: a `Price` or anything else may be added after its label.

/// The one thing that a screen is for.
Widget<Button> PrimaryButton(Node parent, std::string name, Words words, Sprite icon = {});
Widget<Button> SecondaryButton(Node parent, std::string name, Words words, Sprite icon = {});
/// Sells, removes or bans.
Widget<Button> DangerButton(Node parent, std::string name, Words words, Sprite icon = {});
/// Accent words without a background.
Widget<Button> LinkButton(Node parent, std::string name, Words words, Sprite icon = {});
/// In colours of the caller's choice.
Widget<Button> ColoredButton(Node parent, std::string name, Words words, Sprite icon, ButtonColors colors);
/// Round, with an icon alone.
Widget<Button> IconButton(Node parent, std::string name, Sprite icon, float size = 48);

// These show `Button::SetSelected`.

/// A strip of equally wide `Tab`s.
Widget<Image> TabBar(Node parent, std::string name = "Tabs");
Widget<Button> Tab(Node bar, std::string name, Words words, Sprite icon = {});
/// A line of a menu or side bar, set from the left.
Widget<Button> MenuItem(Node parent, std::string name, Words words, Sprite icon = {});
/// A card to tap, for grids of cars, hats and the like: an empty column with centred children.
Widget<Button> Tile(Node parent, std::string name);

/// A line of a list: an optional icon, a title over a detail line, and then whatever is added to `root`.
struct ListRowParts {
  Widget<Button> root;
  Widget<Label> title;
  Widget<Label> detail;  ///< Hidden unless it was given words; a blank will do.

  operator Node() const { return root; }
};
ListRowParts ListRow(Node parent, std::string name, Words title = {}, Words detail = {}, Sprite icon = {});
/// A row that begins with a caption; add its control to it.
Node FormRow(Node parent, std::string name, Words caption, Sprite icon = {});

Widget<Toggle> SwitchToggle(Node parent, std::string name, Words words = {});
Widget<Toggle> Checkbox(Node parent, std::string name, Words words = {});
/// Those of one parent are a group.
Widget<Toggle> Radio(Node parent, std::string name, Words words = {});
Widget<Slider> RangeSlider(Node parent, std::string name, float min = 0, float max = 1, bool wholeNumbers = false);
/// Shows a value from 0 to 1.
Widget<Slider> Bar(Node parent, std::string name, Color color = Theme::kAccent);
Widget<Dropdown> Select(Node parent, std::string name, std::vector<Words> options = {});
Widget<InputField> TextField(Node parent, std::string name, Words placeholder = {}, int characterLimit = 0);
/// Takes digits only.
Widget<InputField> NumberField(Node parent, std::string name, Words placeholder = {}, int characterLimit = 0);

}  // namespace Velmora::ui
