#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "social/clans/clan_rules.h"
#include "social/clans/ui_clan.h"
#include "social/clans/ui_clan_views.h"
#include "uikit/lists/recycler_view.h"

namespace Velmora::Clans {

// The row template's widgets; a copy's refer to the copy.
class ClanTopLineView : public Component {
 public:
  Clan_Top_Panel_Line line;
};

class ClanTopHolder : public ViewHolder {
 public:
  explicit ClanTopHolder(Object& view) : ViewHolder(view), line(view.Require<ClanTopLineView>().line) {}

  Clan_Top_Panel_Line line;
};

// The clan top's searchable list, which keeps views only for the rows in sight, and its scroll bar, which follows the
// list and moves it. Sits on the list's scroll view.
class ClanListAdapter : public RecyclerView<ClanTopHolder> {
 public:
  // The whole top, in top order.
  void SetClanInfos(std::vector<ClanInfo> clanInfos);
  // Those whose name or tag begins with the trimmed text, then those that contain it elsewhere; all for an empty text.
  void ApplySearch(const std::string& searchText);
  const std::vector<ClanInfo>& Shown() const { return _shown; }
  int PlaceOf(int clanId) const;

  Ref<ClanTopLineView> rowTemplate;
  Ref<ui::Slider> scrollbar;  // 0 at the top of the list, as the scroll bar's value reads; drawn the other way up
  Ref<Object> empty;          // shown while no clan is listed
  // Fills a row: the clan, its place in the full top. The row's button has no listener when this is called.
  std::function<void(Clan_Top_Panel_Line&, const ClanInfo&, int place)> bindRow;

  int GetItemCount() const override { return static_cast<int>(_shown.size()); }
  // The scroll bar's value, 0 at the top.
  float ScrollbarValue() const;
  void OnScrollbarMoved(float value);

 private:
  void OnWake() override;
  void OnFrame() override;
  Object& OnCreateViewHolder() override;
  void OnBindViewHolder(ClanTopHolder& holder, int i) override;

  std::vector<ClanInfo> _clanInfos;
  std::vector<ClanInfo> _shown;
  std::map<int, int> _places;  // by clan id, from 1
  std::string _searchText;
  bool _barMovedList = false;  // during this frame
  bool _listMovedBar = false;
};

}  // namespace Velmora::Clans
