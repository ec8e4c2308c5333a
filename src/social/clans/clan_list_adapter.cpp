/*
 * Filters the clan top, fills the visible rows and ties the list to its scroll bar in both
 * directions. Two flags keep these from chasing each other: _barMovedList stops OnFrame from
 * writing the bar back, and _listMovedBar makes OnScrollbarMoved ignore what OnFrame wrote.
 * OnFrame clears both at its end.
 */
#include "social/clans/clan_list_adapter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/element.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"

namespace Velmora::Clans {

void ClanListAdapter::SetClanInfos(std::vector<ClanInfo> clanInfos) {
  _clanInfos = std::move(clanInfos);
  _places.clear();
  // Places come from the full top, so a search does not renumber the clans it finds.
  for (size_t i = 0; i < _clanInfos.size(); ++i) _places[_clanInfos[i].id_clan] = static_cast<int>(i) + 1;
  ApplySearch(_searchText);
}

void ClanListAdapter::ApplySearch(const std::string& searchText) {
  _searchText = searchText;
  _shown = SearchClans(_clanInfos, searchText);
  if (empty) empty->SetActive(_shown.empty());
  NotifyDatasetChanged();
}

int ClanListAdapter::PlaceOf(int clanId) const {
  const auto found = _places.find(clanId);
  return found == _places.end() ? 0 : found->second;
}

void ClanListAdapter::OnWake() {
  RecyclerView::OnWake();
  if (scrollbar) {
    scrollbar->SetRange(0, 1);
    scrollbar->OnChanged.Subscribe(this, [this](float shown) { OnScrollbarMoved(1 - shown); });
  }
}

Object& ClanListAdapter::OnCreateViewHolder() {
  return Instantiate(*rowTemplate, {.parent = &GetObject(), .active = false}).GetObject();
}

void ClanListAdapter::OnBindViewHolder(ClanTopHolder& holder, int i) {
  const ClanInfo& clan = _shown.at(static_cast<size_t>(i));
  // Holders are reused, so a listener left here would still act for the row's former clan.
  holder.line.button->OnClick.Clear();
  if (bindRow) bindRow(holder.line, clan, PlaceOf(clan.id_clan));
}

float ClanListAdapter::ScrollbarValue() const { return scrollbar ? 1 - scrollbar->Value() : 0; }

void ClanListAdapter::OnScrollbarMoved(float value) {
  if (_listMovedBar) return;
  _barMovedList = true;
  const int count = GetItemCount();
  if (count == 0) return;
  // With 11 rows, 0.57 gives 5.7 and so index 5; only 1 reaches the last row.
  ScrollTo(static_cast<int>(std::trunc(std::clamp(value, 0.0f, 1.0f) * static_cast<float>(count - 1))));
}

void ClanListAdapter::OnFrame() {
  // There is a bar only while there is something to scroll.
  if (scrollbar) scrollbar->GetObject().SetActive(LimitBottom() > 0);
  if (!_barMovedList && scrollbar) {
    const float limit = LimitBottom();
    // The grid rises as the list scrolls down (falls, for a list that grows upwards).
    const float position = IsReverse ? -Grid().Position().y : Grid().Position().y;
    // A list that fits has limit 0, which must not become a divisor.
    const float value = limit > 0 ? std::clamp(position / limit, 0.0f, 1.0f) : 0.0f;
    _listMovedBar = true;
    scrollbar->SetValue(1 - value);
  }
  _barMovedList = false;
  _listMovedBar = false;
}

}  // namespace Velmora::Clans
