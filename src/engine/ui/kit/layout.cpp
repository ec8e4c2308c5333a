/*
 * Makes canvases, containers and surfaces, each a new child object with one element and a starting
 * style. The containers build on Stack and differ in flow and gap, and the surfaces build on
 * Shape. They return the widget, so a caller can go on to replace any of these settings.
 */
#include "engine/ui/kit/layout.h"

#include "engine/ui/kit/text.h"

namespace Velmora::ui {
namespace {

// The bar of a scroll view lies in this gutter, clear of the content.
constexpr float kBarGutter = 10;

}  // namespace

Widget<Canvas> ScreenCanvas(std::string name, int order) {
  return Object::Create(std::move(name)).Add<Canvas>(Space::Screen, order);
}

Widget<Canvas> ScreenCanvas(Object& parent, std::string name, int order) {
  return parent.CreateChild(std::move(name)).Add<Canvas>(Space::Screen, order);
}

Widget<Canvas> WorldCanvas(Object& parent, std::string name, float metresPerUnit) {
  const Widget<Canvas> canvas = parent.CreateChild(std::move(name)).Add<Canvas>(Space::World);
  // The scale of the canvas: at 0.01, a panel 200 units wide measures 2 metres.
  canvas->metresPerUnit = metresPerUnit;
  return canvas.Dark();
}

Node Stack(Node parent, std::string name) { return Make<Element>(parent, std::move(name)); }

Node Row(Node parent, std::string name) { return Stack(parent, std::move(name)).AsRow().Gap(Theme::kGap); }

Node Column(Node parent, std::string name) { return Stack(parent, std::move(name)).AsColumn().Gap(Theme::kGap); }

Node Grid(Node parent, std::string name, float cellWidth) {
  const Node grid = Stack(parent, std::move(name)).Gap(Theme::kGap);
  grid->EditStyle().flow = Flow::Grid;
  grid->EditStyle().cellWidth = cellWidth;
  return grid;
}

Node Table(Node parent, std::string name, int columns) {
  // Starts as a grid with no least cell width, since the column count decides here.
  const Node table = Grid(parent, std::move(name), 0);
  table->EditStyle().columns = columns;
  return table;
}

Node Spacer(Node parent) { return Stack(parent, "Spacer").Grow(); }

Widget<Image> Divider(Node parent) {
  const auto line = Shape(parent, "Divider", parent->IsOnDark() ? Theme::kHudInset : Theme::kLine);
  // In a row the line stands upright and needs a least height, because a row centres its children
  // and does not stretch them. The parent's flow is read now, so it has to be set before the
  // divider is added.
  return parent->Style().flow == Flow::Row ? line.Width(1).MinHeight(Theme::kIconSize) : line.Height(1);
}

Widget<Image> Shape(Node parent, std::string name, Color color) {
  return Make<Image>(parent, std::move(name)).Tint(color);
}

Widget<Image> Card(Node parent, Words heading) {
  // A card stays light inside a dark panel, so its contents need dark ink again. It blocks the
  // pointer so that a tap between its controls does not reach what is behind it.
  const auto card = Shape(parent, "Card", Theme::kCard).Radius(Theme::kCardRadius).Dark(false).BlockPointer();
  if (!heading.IsEmpty()) Heading(card, "Heading", std::move(heading));
  return card.AsColumn().Padding(Theme::kPadding).Gap(Theme::kGap);
}

Widget<Image> Inset(Node parent, std::string name) {
  const auto inset = Shape(parent, std::move(name), Theme::Inset(parent->IsOnDark())).Radius(Theme::kControlRadius);
  return inset.AsColumn().Padding(16, Theme::kGap).Gap(8);
}

Scrolled Scroll(Node parent, std::string name) {
  const auto view = Make<ScrollView>(parent, std::move(name)).Grow();
  view->barGutter = kBarGutter;
  // Pinned by its top left corner, the content grows down and to the right, and its start stays in
  // place.
  view->content = Column(view, "Content").Pivot(Anchor::kTopLeft);
  return {view, view->content};
}

Scrolled ScrollRow(Node parent, std::string name) {
  const Scrolled scrolled = Scroll(parent, std::move(name));
  // Scroll has made the view grow along its parent. That suits a row, where it means width; in a
  // column it would take the spare height, so it is turned off.
  scrolled.view.Grow(parent->Style().flow == Flow::Row ? 1 : 0);
  scrolled.view->horizontal = true;
  scrolled.view->vertical = false;
  // Turns the column from Scroll into a row, and leaves the gutter free below it, where the
  // horizontal bar lies.
  scrolled.content.AsRow().Across(Align::Stretch).Padding({.bottom = kBarGutter});
  return scrolled;
}

}  // namespace Velmora::ui
