/*
 * Keeps the visible rows and their pool in step. Adding takes a view from the pool, moves it
 * behind its siblings and hands it the record; removing drops it from the list and then releases
 * it. Initialize has to run before the first AddElement, which throws otherwise.
 */
#include "uikit/lists/scroll_list.h"

#include <limits>

namespace Velmora {

// The pool starts with no copies, so AddElement makes them as they are needed.
void ScrollList::Initialize() { *_elementsPool = std::make_unique<ObjectPool>(*_elementPrefab, 0, &*_parent); }

ScrollElementView& ScrollList::AddElement(std::shared_ptr<Model> model) {
  if (!*_elementsPool) throw std::logic_error("The list has not been initialised");
  auto& view = (*_elementsPool)->GetObject<ScrollElementView>();
  // A reused view still lies where its last record did.
  view.GetObject().SetSiblingIndex(std::numeric_limits<int>::max());
  view.SetInfo(std::move(model));
  _elements.emplace_back(view);
  return view;
}

ScrollElementView* ScrollList::GetElement(const Model& model) const {
  const auto found = std::ranges::find(_elements, &model, [](const auto& view) { return view->CurrentModel.get(); });
  return found != _elements.end() ? found->Get() : nullptr;
}

void ScrollList::RemoveElement(const Model& model) {
  if (ScrollElementView* view = GetElement(model)) RemoveElement(*view);
}

void ScrollList::RemoveElement(ScrollElementView& elementView) {
  std::erase(_elements, Ref(&elementView));
  elementView.Release();
}

void ScrollList::ClearAll() {
  // The list is already empty when the first view is released, so an override of Release never
  // sees it half cleared.
  for (const Ref<ScrollElementView>& view : std::exchange(_elements, {})) {
    if (view) view->Release();
  }
}

}  // namespace Velmora
