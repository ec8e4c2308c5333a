#pragma once

#include "engine/ui/kit/widget.h"
#include "engine/ui/widgets/scroll_view.h"

// Canvases, containers and surfaces. A name is what tests find a piece by; those that need none may leave it out.
namespace Velmora::ui {

/// A root object of the scene, or a child of `parent`. Orders are in `ui::Order`.
Widget<Canvas> ScreenCanvas(std::string name, int order);
Widget<Canvas> ScreenCanvas(Object& parent, std::string name, int order);
/// As large as its content, with its pivot at the object's origin, and dark.
Widget<Canvas> WorldCanvas(Object& parent, std::string name, float metresPerUnit);

/// Children lie on top of each other and fill it, unless they are placed with `At` or `Anchors`.
Node Stack(Node parent, std::string name = "Stack");
/// Children are centred between its top and bottom.
Node Row(Node parent, std::string name = "Row");
/// Children are as wide as it is.
Node Column(Node parent, std::string name = "Column");
/// As many columns of at least that width as fit.
Node Grid(Node parent, std::string name, float cellWidth);
/// Exactly that many columns.
Node Table(Node parent, std::string name, int columns);
/// Takes the room left in a row or column.
Node Spacer(Node parent);
/// A hairline across a row or column.
Widget<Image> Divider(Node parent);

/// A plain rectangle.
Widget<Image> Shape(Node parent, std::string name, Color color);
/// A white column with round corners, under a heading when it is given one.
Widget<Image> Card(Node parent, Words heading = {});
/// A column set slightly into a card or a page.
Widget<Image> Inset(Node parent, std::string name = "Inset");

/// A scroll view and its content. It stands for the content as a parent and in `Gap` and `Padding`; size it by `view`.
struct Scrolled {
  Widget<ScrollView> view;
  Node content;

  operator Node() const { return content; }
  Scrolled Gap(float gap) const { return {view, content.Gap(gap)}; }
  Scrolled Padding(float all) const { return {view, content.Padding(all)}; }
};

/// A column, or a row, that scrolls. It takes the room left in its parent.
Scrolled Scroll(Node parent, std::string name);
Scrolled ScrollRow(Node parent, std::string name);

}  // namespace Velmora::ui
