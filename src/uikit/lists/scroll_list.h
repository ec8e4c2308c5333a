#pragma once

#include <memory>
#include <vector>

#include "uikit/object_pool.h"

namespace Velmora {

class ScrollElementView;

// Shows every record that it is given through a pooled view, in the order they were added. For lists of modest length:
// RecycleView and RecyclerView keep views only for the rows in sight.
class ScrollList : public Component {
 public:
  // Base of the records. A view is found again by the identity of its record, not by its content.
  struct Model {
    virtual ~Model() = default;
  };

  // Once, from the owning screen's own Initialize.
  void Initialize();

  ScrollElementView& AddElement(std::shared_ptr<Model> model);
  // Null when no view shows the record.
  ScrollElementView* GetElement(const Model& model) const;
  // These two are null as well when the view is not a T.
  template <class T>
  T* AddElement(std::shared_ptr<Model> model) {
    return dynamic_cast<T*>(&AddElement(std::move(model)));
  }
  template <class T>
  T* GetElement(const Model& model) const {
    return dynamic_cast<T*>(GetElement(model));
  }
  void RemoveElement(const Model& model);
  void RemoveElement(ScrollElementView& elementView);
  void ClearAll();

  int CountElements() const { return static_cast<int>(_elements.size()); }
  const std::vector<Ref<ScrollElementView>>& Elements() const { return _elements; }

  // Set by the layout.
  Ref<Object> _parent;
  Ref<ScrollElementView> _elementPrefab;

 private:
  std::vector<Ref<ScrollElementView>> _elements;
  Fresh<std::unique_ptr<ObjectPool>> _elementsPool;
};

// Base of a ScrollList's rows.
class ScrollElementView : public PooledObject {
 public:
  // An override fills its widgets, and calls this too.
  virtual void SetInfo(std::shared_ptr<ScrollList::Model> model) { CurrentModel = std::move(model); }
  // Null without a record; throws for a record of another type.
  template <class T>
  T* GetModel() const {
    return CurrentModel ? &dynamic_cast<T&>(*CurrentModel) : nullptr;
  }

  std::shared_ptr<ScrollList::Model> CurrentModel;
};

}  // namespace Velmora
