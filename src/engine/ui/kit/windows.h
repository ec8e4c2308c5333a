#pragma once

#include "engine/ui/kit/widget.h"
#include "engine/ui/widgets/button.h"

// The frames of screens. Each stands for its body as a parent; a view goes on its `root`. Nothing is wired: the view
// listens to the buttons, and shows and hides the root.
namespace Velmora::ui {

/// A light window in the middle of a dimmed screen, with a button named "Close".
struct WindowParts {
  Node root;            ///< Covers the parent and blocks pointers.
  Widget<Image> frame;  ///< As tall as its content unless it is given a height.
  Widget<Label> title;
  Node header;  ///< A row between the title and the close button, for balances and the like.
  Widget<Button> close;
  Node body;    ///< A column.
  Node footer;  ///< A row for buttons; it takes no room while it is empty.

  operator Node() const { return body; }
};
WindowParts Window(Node parent, std::string name, Words title, float width = 640, float height = kAuto);

/// A page that fills its parent, such as a tab of the phone: a title, with a button named "Back" for a sub-page.
struct PageParts {
  Node root;
  Widget<Button> back;  ///< Hidden unless it is a sub-page.
  Widget<Label> title;
  Node header;  ///< A row at the right of the title.
  Node body;    ///< A column.

  operator Node() const { return body; }
};
PageParts Page(Node parent, std::string name, Words title);
PageParts SubPage(Node parent, std::string name, Words title);

/// A question over a dimmed screen, with buttons named "Cancel" and "Confirm". Hide `cancel` for a plain message.
struct ConfirmationParts {
  Node root;
  Widget<Label> title;
  Widget<Label> message;
  Node body;  ///< A centred column under the message, for a price or a picture.
  Widget<Button> cancel;
  Widget<Button> confirm;

  operator Node() const { return body; }
};
ConfirmationParts Confirmation(Node parent, std::string name, Words title, Words message,
                               Words confirm = Term("Common/Confirm"), Sprite icon = {});

/// A dimmed cover that blocks pointers and centres what is put in it.
Widget<Image> Scrim(Node parent, std::string name);

}  // namespace Velmora::ui
