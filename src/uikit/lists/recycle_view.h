#pragma once

#include <deque>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// The data of a RecycleView.
class Adapter : public Component {
 public:
  virtual int GetItemCount() const = 0;
  // A new row under `parent`; the index is only a hint.
  virtual Object& CreateView(int index, Object& parent) = 0;
  virtual void BindView(Object& view, int index) = 0;

  // To be raised after the data has been replaced.
  Event<> OnDataChange;
};

// A vertical list of equally high rows that keeps views only for the rows in sight. It sits on a scroll view.
class RecycleView : public Component {
 public:
  void Initialize();
  void NotifyDataSetChanged();

  // Set by the layout.
  Ref<Adapter> _adapter;
  float _spacing = 0;
  float itemHeight = 0;  // measured on the first view unless it is given

 private:
  void OnWake() override;
  void OnScroll();
  void ShowOnly(int first, int last);
  Object& CreateRow(int index);
  Object& NewView(int index);
  void ReturnToPool(Object& view);
  void ReturnAll();
  float Pitch() const { return itemHeight + _spacing; }
  int RowsInSight() const;

  Ref<ui::ScrollView> scrollRect;
  std::deque<Ref<Object>> activeViews;  // in row order, from currentStartIndex to currentEndIndex
  std::deque<Ref<Object>> viewPool;     // oldest first
  int totalItems = 0;
  int currentStartIndex = -1;
  int currentEndIndex = -1;
};

}  // namespace Velmora
