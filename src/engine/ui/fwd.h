#pragma once

// Enough to declare a view's `Ref` fields and its layout function.
namespace Velmora::ui {

class Button;
class Canvas;
class Dropdown;
class Element;
class Graphic;
class Image;
class InputField;
class Label;
class ScrollView;
class Slider;
class Sprite;
class Toggle;
class Words;
struct PointerEvent;

template <class T>
class Widget;
using Node = Widget<Element>;

}  // namespace Velmora::ui
