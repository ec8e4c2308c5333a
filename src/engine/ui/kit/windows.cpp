/*
 * Assembles whole screen frames from the kit's smaller pieces and returns handles to the parts a
 * view needs. `Window` and `Confirmation` put a `Frame` inside a `Scrim`, while `Page` is a plain
 * column in its parent. Each piece is added as a last child, so the order in which the pieces are
 * made is the order in which they appear.
 */
#include "engine/ui/kit/windows.h"

#include "engine/ui/kit/controls.h"
#include "engine/ui/kit/layout.h"
#include "engine/ui/kit/text.h"

namespace Velmora::ui {
namespace {

constexpr float kWindowPadding = 24;
constexpr float kSectionGap = 16;
constexpr float kConfirmationWidth = 540;

Widget<Image> Frame(Node scrim, float width) {
  const auto frame = Card(scrim).Named("Frame").Width(width).Radius(Theme::kWindowRadius);
  return frame.Padding(kWindowPadding).Gap(kSectionGap);
}

}  // namespace

Widget<Image> Scrim(Node parent, std::string name) {
  // `Center` has to follow `AsColumn`, which sets the alignment across to stretch and would undo
  // it. `Cover` makes the scrim float, so it takes no room in its parent's flow.
  return Shape(parent, std::move(name), Theme::kScrim)
      .Cover()
      .AsColumn()
      .Center()
      .Padding(kWindowPadding)
      .BlockPointer();
}

WindowParts Window(Node parent, std::string name, Words title, float width, float height) {
  const Node root = Scrim(parent, std::move(name));
  const auto frame = Frame(root, width).Height(height).Tint(Theme::kPage);
  const Node top = Row(frame, "Top");
  // The braces are evaluated from first to last, so this order also lays out the window: title,
  // header and close button from left to right, then body and footer below. The growing title
  // pushes the other two to the right.
  return {.root = root,
          .frame = frame,
          .title = Title(top, "Title", std::move(title)).Grow(),
          .header = Row(top, "Header"),
          .close = IconButton(top, "Close", "close"),
          .body = Column(frame, "Body").Grow(),
          .footer = Row(frame, "Footer").Along(Align::End)};
}

PageParts Page(Node parent, std::string name, Words title) {
  const Node root = Column(parent, std::move(name)).Gap(kSectionGap).Grow();
  const Node top = Row(root, "Top").MinHeight(48);
  return {.root = root,
          .back = IconButton(top, "Back", "arrow_back").Hidden(),
          .title = Title(top, "Title", std::move(title)).Grow(),
          .header = Row(top, "Header"),
          .body = Column(root, "Body").Grow()};
}

PageParts SubPage(Node parent, std::string name, Words title) {
  const PageParts page = Page(parent, std::move(name), std::move(title));
  page.back->SetActive(true);
  return page;
}

ConfirmationParts Confirmation(Node parent, std::string name, Words title, Words message, Words confirm, Sprite icon) {
  const Node root = Scrim(parent, std::move(name));
  // Replaces the frame's usual padding of 24 and leaves 540 - 2 * 28 = 484 units for the content.
  const Node frame = Frame(root, kConfirmationWidth).Padding(28);
  if (icon) IconTile(Row(frame).Center(), std::move(icon), Theme::kAccent, 72).Round();
  const auto titleLabel = Title(frame, "Title", std::move(title)).Center();
  const auto messageLabel = Text(frame, "Message", std::move(message)).Muted().Center();
  const Node body = Column(frame, "Body").Center();
  // The padding adds to the frame's gap of 16, so 24 units lie above the buttons.
  const Node buttons = Row(frame, "Buttons").Padding({.top = 8});
  return {root,
          titleLabel,
          messageLabel,
          body,
          SecondaryButton(buttons, "Cancel", Term("Common/Cancel")).Grow(),
          PrimaryButton(buttons, "Confirm", std::move(confirm)).Grow()};
}

}  // namespace Velmora::ui
