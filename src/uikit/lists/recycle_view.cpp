/*
 * Recycles row views in a vertical list while it scrolls. Active views cover a continuous range of
 * rows, and OnScroll moves both ends of that range to follow the offset. Views that fall out are
 * hidden and pooled, then bound again to whichever row needs one next. New data sends every view
 * back to the pool and starts again from Initialize.
 */
#include "uikit/lists/recycle_view.h"

#include "engine/ui/kit/widget.h"
#include "engine/ui/widgets/scroll_view.h"

namespace Velmora {

void RecycleView::OnWake() {
  scrollRect = GetObject().Require<ui::ScrollView>();
  scrollRect->OnScrolled.Subscribe(this, &RecycleView::OnScroll);
  if (_adapter) _adapter->OnDataChange.Subscribe(this, &RecycleView::NotifyDataSetChanged);
}

void RecycleView::NotifyDataSetChanged() {
  ReturnAll();
  Initialize();
}

void RecycleView::Initialize() {
  if (!_adapter || _adapter->GetItemCount() == 0) return;
  // The owner may call this before the list has first been shown.
  scrollRect = GetObject().Require<ui::ScrollView>();

  if (itemHeight <= 0) {
    // Only a laid-out view has a height to measure, so a sample is made, laid out and then pooled
    // for use as a real row.
    Object& sample = NewView(0);
    scrollRect->LayOutNow();
    itemHeight = sample.Require<ui::Element>().Size().y;
    ReturnToPool(sample);
  }
  totalItems = _adapter->GetItemCount();
  // The last row has no spacing after it: 5 rows of 40 with spacing 10 need 250 - 10 = 240.
  scrollRect->content->SetHeight(Pitch() * totalItems - _spacing);
  scrollRect->LayOutNow();

  // OnScroll does nothing without active views, so a first range is filled here and OnScroll then
  // fits it to the actual offset.
  ShowOnly(0, std::min(RowsInSight() + 1, totalItems - 1));
  OnScroll();
}

int RecycleView::RowsInSight() const { return CeilToInt(scrollRect->Size().y / std::max(Pitch(), 1.0f)); }

void RecycleView::OnScroll() {
  if (activeViews.empty()) return;
  const int top = FloorToInt(scrollRect->Offset().y / std::max(Pitch(), 1.0f));
  const int first = std::clamp(top, 0, totalItems - 1);
  // One row more than RowsInSight covers a row cut off at the top: at pitch 50 and height 210,
  // offset 70 gives rows 1 to 6.
  const int last = std::clamp(top + RowsInSight(), 0, totalItems - 1);
  // No overlap with the current range, so it is rebuilt instead of walking through every row
  // between.
  if (first > currentEndIndex || last < currentStartIndex) return ShowOnly(first, last);

  while (currentStartIndex > first) activeViews.emplace_front(CreateRow(--currentStartIndex));
  while (currentEndIndex < last) activeViews.emplace_back(CreateRow(++currentEndIndex));
  for (; currentStartIndex < first; ++currentStartIndex) {
    ReturnToPool(*activeViews.front());
    activeViews.pop_front();
  }
  for (; currentEndIndex > last; --currentEndIndex) {
    ReturnToPool(*activeViews.back());
    activeViews.pop_back();
  }
}

void RecycleView::ShowOnly(int first, int last) {
  ReturnAll();
  currentStartIndex = first;
  currentEndIndex = last;
  for (int row = first; row <= last; ++row) activeViews.emplace_back(CreateRow(row));
}

Object& RecycleView::CreateRow(int index) {
  if (viewPool.empty()) viewPool.emplace_back(NewView(index));
  Object& view = *viewPool.front();
  viewPool.pop_front();
  view.SetActive(true);
  view.Require<ui::Element>().SetPosition({0, -Pitch() * index});
  // A pooled view still carries the content of its former row, so BindView must set everything
  // that differs between rows.
  _adapter->BindView(view, index);
  return view;
}

Object& RecycleView::NewView(int index) {
  Object& view = _adapter->CreateView(index, scrollRect->content->GetObject());
  ui::Node(view).Anchors(ui::Anchor::kTopLeft, ui::Anchor::kTopRight).Pivot(ui::Anchor::kTop);
  return view;
}

void RecycleView::ReturnToPool(Object& view) {
  view.SetActive(false);
  viewPool.emplace_back(view);
}

void RecycleView::ReturnAll() {
  for (const Ref<Object>& view : activeViews) ReturnToPool(*view);
  activeViews.clear();
}

}  // namespace Velmora
