#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "uikit/lists/layout_manager.h"
#include "uikit/lists/view_holder.h"

namespace Velmora {

// A long list of equally large rows, on a scroll view. So that scrolling creates and binds as little as it can, the
// rows' holders live in three tiers: attached to the window; cached, having just left it, and reused as they are when
// their row returns; and pooled, to be bound to any row. Lists derive from RecyclerView<T>, below.
class RecyclerViewBase : public Component {
 public:
  RecyclerViewBase() = default;
  RecyclerViewBase(const RecyclerViewBase&) = delete;

  // Makes every row anew: once for each set of data, not for each item.
  virtual void NotifyDatasetChanged() { OnDataChange(0); }
  void ScrollTo(int position);
  // Glides to a fraction of the range, or until a row is at the start. A press on the list stops it.
  void ScrollBy(Vec2 fraction);
  void SmothScrollTo(int position);

  // For a scroll bar; both only once the list has woken.
  float LimitBottom() const { return layoutManager.value().LimitBottom(); }
  ui::Element& Grid() const { return layoutManager.value().Grid(); }
  // "Attached: {4,5,6,} Cache: {2,3,} Pool: {0,}".
  std::string ToString() const;

  // Set by the layout.
  Orientation orientation = Orientation::VERTICAL;
  bool IsReverse = false;  // rows grow upwards or leftwards
  Vec2 Spacing;
  float decelerationRate = 0.5f;
  size_t PoolSize = 3;
  size_t CacheSize = 3;

 protected:
  virtual int GetItemCount() const = 0;
  void OnWake() override;

 private:
  using Holder = std::unique_ptr<ViewHolder>;

  virtual Holder CreateHolder() = 0;
  virtual void BindHolder(ViewHolder& holder, int row) = 0;

  void OnDataChange(int position);
  void OnScroll();
  void UpdateTiers();
  Holder TakeHolder(int row);
  Holder Bound(Holder holder, int row);
  void ToCache(Holder holder);
  Routine Jump(int position);
  Routine Glide(float target);
  void Start(Routine movement);

  std::optional<LayoutManager> layoutManager;
  std::deque<Holder> AttachedScrap;  // in row order
  std::deque<Holder> Cache;          // oldest first
  std::deque<Holder> pool;           // oldest first
  RoutineHandle _movement;
  bool isClickDown = false;
};

// T derives from ViewHolder and is made from a row's object.
template <std::derived_from<ViewHolder> T>
class RecyclerView : public RecyclerViewBase {
 protected:
  // A new row, anywhere: the list attaches it.
  virtual Object& OnCreateViewHolder() = 0;
  virtual void OnBindViewHolder(T& holder, int i) = 0;

 private:
  std::unique_ptr<ViewHolder> CreateHolder() final { return std::make_unique<T>(OnCreateViewHolder()); }
  void BindHolder(ViewHolder& holder, int row) final { OnBindViewHolder(static_cast<T&>(holder), row); }
};

}  // namespace Velmora
