#pragma once

#include <concepts>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"

namespace Velmora::ui {

/// The modifiers of a layout, which chain: `ui::Row(card).Gap(8).Grow()`. Lengths are canvas units.
template <class Self>
class Modifiers {
 public:
  // Its own rectangle.
  Self Width(float width) const {
    return Edit([&](LayoutStyle& style) { style.size.x = width; });
  }
  Self Height(float height) const {
    return Edit([&](LayoutStyle& style) { style.size.y = height; });
  }
  Self Size(float width, float height) const { return Width(width).Height(height); }
  Self Size(float side) const { return Size(side, side); }
  Self MinWidth(float width) const {
    return Edit([&](LayoutStyle& style) { style.minSize.x = width; });
  }
  Self MinHeight(float height) const {
    return Edit([&](LayoutStyle& style) { style.minSize.y = height; });
  }
  Self MaxWidth(float width) const {
    return Edit([&](LayoutStyle& style) { style.maxSize.x = width; });
  }
  Self MaxHeight(float height) const {
    return Edit([&](LayoutStyle& style) { style.maxSize.y = height; });
  }
  /// Takes a share of the room left in its row or column.
  Self Grow(float share = 1) const {
    return Edit([&](LayoutStyle& style) { style.grow = share; });
  }

  // Out of its parent's flow.
  /// Puts this point of it at the same point of its parent, moved by `offset` (y up).
  Self At(Vec2 anchor, Vec2 offset = Vec2(0)) const {
    Me()->SetPosition(offset);
    return Anchors(anchor, anchor).Pivot(anchor);
  }
  /// Spans these fractions of its parent.
  Self Anchors(Vec2 min, Vec2 max, Edges margin = {}) const {
    return Edit([&](LayoutStyle& style) {
      style.floating = true;
      style.anchorMin = min;
      style.anchorMax = max;
      style.margin = margin;
    });
  }
  /// Covers its parent, less a margin.
  Self Cover(float margin = 0) const { return Anchors(Vec2(0), Vec2(1), {margin, margin, margin, margin}); }
  Self Pivot(Vec2 pivot) const {
    return Edit([&](LayoutStyle& style) { style.pivot = pivot; });
  }

  // Its children.
  Self AsRow() const {
    return Edit([](LayoutStyle& style) { style.flow = Flow::Row; }).Across(Align::Center);
  }
  Self AsColumn() const {
    return Edit([](LayoutStyle& style) { style.flow = Flow::Column; }).Across(Align::Stretch);
  }
  Self Padding(Edges padding) const {
    return Edit([&](LayoutStyle& style) { style.padding = padding; });
  }
  Self Padding(float sides, float ends) const { return Padding({sides, ends, sides, ends}); }
  Self Padding(float all) const { return Padding(all, all); }
  Self Gap(float gap) const {
    return Edit([&](LayoutStyle& style) { style.gap = gap; });
  }
  Self Along(Align align) const {
    return Edit([&](LayoutStyle& style) { style.along = align; });
  }
  Self Across(Align align) const {
    return Edit([&](LayoutStyle& style) { style.across = align; });
  }
  /// Centres a label's text, or anything else's children.
  Self Center() const {
    if constexpr (requires { Me()->EditTextStyle(); }) Me()->EditTextStyle().horizontal = Align::Center;
    return Along(Align::Center).Across(Align::Center);
  }
  /// What is made in it afterwards gets light ink.
  Self Dark(bool dark = true) const {
    Me()->SetDark(dark);
    return Me();
  }
  Self Clip() const {
    Me()->SetClipsChildren(true);
    return Me();
  }

  Self Named(std::string name) const {
    GetObject().SetName(std::move(name));
    return Me();
  }
  Self Hidden() const {
    Me()->SetActive(false);
    return Me();
  }
  Self Opacity(float opacity) const {
    Me()->SetOpacity(opacity);
    return Me();
  }
  Self BlockPointer() const {
    Me()->SetPointerMode(PointerMode::Block);
    return Me();
  }
  Self IgnorePointer() const {
    Me()->SetPointerMode(PointerMode::Ignore);
    return Me();
  }

  // Images and labels.
  Self Tint(Color color) const {
    Me()->SetColor(color);
    return Me();
  }
  // Images.
  Self Radius(float radius) const {
    Me()->radius = radius;
    return Me();
  }
  Self Round() const { return Radius(Image::kRound); }
  Self Border(Color color, float width = 2) const {
    Me()->borderColor = color;
    Me()->borderWidth = width;
    return Me();
  }
  Self Shadow(float spread = 18) const {
    Me()->shadow = spread;
    return Me();
  }
  // Labels.
  Self FontSize(float size) const {
    Me()->EditTextStyle().size = size;
    return Me();
  }
  Self Bold() const {
    Me()->EditTextStyle().bold = true;
    return Me();
  }
  Self Muted() const { return Tint(Theme::MutedInk(Me()->IsOnDark())); }
  Self Right() const {
    Me()->EditTextStyle().horizontal = Align::End;
    return Me();
  }
  Self Top() const {
    Me()->EditTextStyle().vertical = Align::Start;
    return Me();
  }
  Self OneLine() const {
    Me()->EditTextStyle().wraps = false;
    return Me();
  }
  /// For names and other text from outside: one line that may end in an ellipsis.
  Self Ellipsis() const {
    Me()->EditTextStyle().mayBeCut = true;
    Me()->EditTextStyle().leastScale = 0.85f;
    return OneLine();
  }
  /// For text that stands directly on the scene.
  Self Shadowed() const {
    Me()->EditTextStyle().shadowed = true;
    return Me();
  }

  Object& GetObject() const { return Me()->GetObject(); }
  /// Adds a component, such as the view that this is the layout of.
  template <class C, class... Args>
  C& Add(Args&&... args) const {
    return GetObject().template Add<C>(std::forward<Args>(args)...);
  }

 private:
  const Self& Me() const { return static_cast<const Self&>(*this); }
  template <class Change>
  Self Edit(Change change) const {
    change(Me()->EditStyle());
    return Me();
  }
};

/// An element while a layout is being written. It is not checked, so a view keeps the `Ref` that it converts to:
/// of the element's class, of a base class, or of its object.
template <class T>
class Widget : public Modifiers<Widget<T>> {
 public:
  Widget(T& element) : _element(&element) {}
  Widget(Object& object) : _element(&object.Require<T>()) {}
  template <std::derived_from<T> U>
  Widget(const Ref<U>& element) : _element(&*element) {}
  template <std::derived_from<T> U>
  Widget(const Widget<U>& other) : _element(&*other) {}

  T* operator->() const { return _element; }
  T& operator*() const { return *_element; }
  template <class U>
  requires std::derived_from<T, U>
  operator Ref<U>() const { return _element; }
  operator Ref<Object>() const { return _element->GetObject(); }

 private:
  T* _element;
};

using Node = Widget<Element>;

/// A new last child that is a bare T. The kit's pieces are made with this.
template <class T, class... Args>
Widget<T> Make(Node parent, std::string name, Args&&... args) {
  return parent.GetObject().CreateChild(std::move(name)).template Add<T>(std::forward<Args>(args)...);
}

}  // namespace Velmora::ui
