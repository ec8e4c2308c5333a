#pragma once

#include "engine/scene/object.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// One row of a RecyclerView. A list's own holder class derives from it and keeps the row's widgets.
class ViewHolder {
 public:
  explicit ViewHolder(Object& view);
  ViewHolder(const ViewHolder&) = delete;
  virtual ~ViewHolder() = default;

  int GetAdapterPosition() const { return current_index; }
  // No part of the row is on the screen.
  bool IsHidden() const;

  Ref<Object> itemView;
  Ref<ui::Element> rectTransform;
  int current_index = 0;  // the row that it shows
};

}  // namespace Velmora
