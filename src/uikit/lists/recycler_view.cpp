/*
 * Keeps a window of row holders around the scroll offset and moves them between three tiers as the
 * list scrolls. OnDataChange destroys all holders and builds a new window from a given row;
 * UpdateTiers shifts the existing window and reuses what it can. Scrolling by hand and gliding
 * both end in UpdateTiers, while a jump rebuilds first. Each holder is owned by exactly one tier
 * at a time, or is in transit between two.
 */
#include "uikit/lists/recycler_view.h"

#include "engine/ui/widgets/scroll_view.h"

namespace Velmora {
namespace {

constexpr float kGlideStep = 500;  // canvas units a frame

using Tier = std::deque<std::unique_ptr<ViewHolder>>;

std::unique_ptr<ViewHolder> TakeOldest(Tier& tier) {
  std::unique_ptr<ViewHolder> holder = std::move(tier.front());
  tier.pop_front();
  return holder;
}

std::unique_ptr<ViewHolder> TakeRow(Tier& tier, int row) {
  const auto found = std::ranges::find(tier, row, &ViewHolder::current_index);
  if (found == tier.end()) return nullptr;
  std::unique_ptr<ViewHolder> holder = std::move(*found);
  tier.erase(found);
  return holder;
}

std::string RowsOf(const Tier& tier) {
  std::string rows;
  for (const auto& holder : tier) rows += std::to_string(holder->current_index) + ",";
  return "{" + rows + "}";
}

}  // namespace

void RecyclerViewBase::OnWake() {
  // The layout manager has to exist before the handlers and OnDataChange below can use it.
  ui::ScrollView& scroll = layoutManager.emplace(GetObject(), orientation, IsReverse, Spacing).ScrollRect();
  scroll.decelerationRate = decelerationRate;
  scroll.OnScrolled.Subscribe(this, &RecyclerViewBase::OnScroll);
  scroll.Pointer().OnDown.Subscribe(this, [this] { isClickDown = true; });
  scroll.Pointer().OnUp.Subscribe(this, [this] { isClickDown = false; });
  OnDataChange(0);
}

void RecyclerViewBase::OnDataChange(int position) {
  const int count = GetItemCount();
  // Does nothing before the list has woken or for a row out of range. Position 0 passes even when
  // the list is empty, so that the old rows are still cleared.
  if (!layoutManager || position < 0 || position >= std::max(count, 1)) return;

  for (Tier* tier : {&AttachedScrap, &Cache, &pool}) {
    while (!tier->empty()) DestroyNow(*TakeOldest(*tier)->itemView);
  }
  if (count == 0) return layoutManager->Reset();

  // The first row is attached before its size is known, because Measure needs it in the grid. It
  // is then attached again, since its position depends on the measured size.
  ui::Element& first = *AttachedScrap.emplace_back(Bound(CreateHolder(), position))->rectTransform;
  layoutManager->Measure(first, count);
  layoutManager->Attach(first, position);
  layoutManager->SetOffset(layoutManager->GetRowSize() * position);

  // Stops at the last row: from position 10 with a screen size of 5 and 12 rows, it fills up to
  // row 11.
  const int last = std::min(position + layoutManager->ScreenListSize(), count - 1);
  for (int row = position + 1; row <= last; ++row) AttachedScrap.push_back(Bound(CreateHolder(), row));
  layoutManager->Clamp();
}

void RecyclerViewBase::OnScroll() {
  const int count = GetItemCount();
  layoutManager->Grid().LayOutNow();
  if (count > 0 && std::ranges::all_of(AttachedScrap, &ViewHolder::IsHidden)) {
    // A fling has outrun every row.
    return OnDataChange(layoutManager->Offset() > LimitBottom() ? count - 1 : 0);
  }
  UpdateTiers();
}

void RecyclerViewBase::UpdateTiers() {
  const int first = layoutManager->FirstVisibleRow();
  const int last = std::min(first + layoutManager->ScreenListSize(), GetItemCount() - 1);
  Tier window;
  // Starts one row early because the first visible row is rounded: with rows at 60 and offset 100
  // that is row 2, yet row 1 still shows its last 20 units.
  for (int row = std::max(first - 1, 0); row <= last; ++row) window.push_back(TakeHolder(row));
  while (!AttachedScrap.empty()) ToCache(TakeOldest(AttachedScrap));
  // TakeHolder has moved the rows that stay into the window, so what was left in AttachedScrap is
  // out of it and has gone to the cache.
  AttachedScrap.swap(window);
  layoutManager->Clamp();
}

RecyclerViewBase::Holder RecyclerViewBase::TakeHolder(int row) {
  for (Tier* tier : {&AttachedScrap, &Cache}) {
    // A holder found here still shows this row and is returned without binding; one from the pool
    // has to be bound anew.
    if (Holder holder = TakeRow(*tier, row)) return holder;
  }
  return Bound(pool.empty() ? CreateHolder() : TakeOldest(pool), row);
}

RecyclerViewBase::Holder RecyclerViewBase::Bound(Holder holder, int row) {
  holder->current_index = row;
  layoutManager->Attach(*holder->rectTransform, row);
  BindHolder(*holder, row);
  return holder;
}

void RecyclerViewBase::ToCache(Holder holder) {
  Cache.push_back(std::move(holder));
  if (Cache.size() <= CacheSize) return;
  // Cached rows stay active and bound; they are hidden only on entering the pool. With both sizes
  // at 3, a fourth cached row pushes the oldest into the pool, and a fourth pooled one destroys
  // the oldest there.
  pool.emplace_back(TakeOldest(Cache))->itemView->SetActive(false);
  if (pool.size() > PoolSize) DestroyNow(*TakeOldest(pool)->itemView);
}

void RecyclerViewBase::ScrollTo(int position) { Start(Jump(position)); }

void RecyclerViewBase::ScrollBy(Vec2 fraction) {
  if (layoutManager) Start(Glide((orientation == Orientation::VERTICAL ? fraction.y : fraction.x) * LimitBottom()));
}

void RecyclerViewBase::SmothScrollTo(int position) {
  if (layoutManager) Start(Glide(layoutManager->GetRowSize() * position));
}

void RecyclerViewBase::Start(Routine movement) {
  // Ends the movement before, so that two routines never set the offset in turn.
  _movement.Stop();
  _movement = StartRoutine(std::move(movement));
}

Routine RecyclerViewBase::Jump(int position) {
  OnDataChange(position);
  co_await EndOfFrame();
  // OnDataChange builds rows only from the position onwards; this pass also adds the one before
  // it.
  OnScroll();
}

Routine RecyclerViewBase::Glide(float target) {
  // Without this limit the list would be held at its end while the loop went on towards a target
  // out of reach.
  target = Clamp(target, 0, LimitBottom());
  layoutManager->ScrollRect().StopMovement();
  for (float offset = layoutManager->Offset(); offset != target;) {
    // A glide from 0 to 1200 passes 500 and 1000, and its last step is only 200.
    offset = MoveTowards(offset, target, kGlideStep);
    layoutManager->SetOffset(offset);
    UpdateTiers();
    co_await EndOfFrame();
    // Checked after the frame, so a press ends the glide where it stands, with its rows already
    // updated.
    if (isClickDown) break;
  }
}

std::string RecyclerViewBase::ToString() const {
  return "Attached: " + RowsOf(AttachedScrap) + " Cache: " + RowsOf(Cache) + " Pool: " + RowsOf(pool);
}

}  // namespace Velmora
