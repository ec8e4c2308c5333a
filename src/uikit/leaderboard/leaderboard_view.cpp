/*
 * Builds a leaderboard card and fills it with rows copied from a hidden template. SetEntries
 * replaces the whole list, while AddEntry appends a single row without sorting. The empty-list
 * text is switched along with the rows, so it shows after Clear and goes away with the first
 * entry.
 */
#include "uikit/leaderboard/leaderboard_view.h"

#include "engine/ui/kit.h"

namespace Velmora {

void LeaderboardEntryView::SetPlace(int place) {
  if (_placeText) _placeText->SetText(std::to_string(place));
}

void LeaderboardEntryView::SetName(const std::string& name) {
  if (_nameText) _nameText->SetText(Literal(name));
}

void LeaderboardEntryView::SetExp(int exp) {
  if (_expText) _expText->SetText(std::to_string(exp));
}

LeaderboardView& LeaderboardView::Build(ui::Node parent, std::string name, ui::Words heading, ui::Sprite icon) {
  const auto card = ui::HudPanel(parent, std::move(name)).Padding(ui::Theme::kPadding, 16).Grow().MaxWidth(440);
  const auto top = ui::Row(card);
  ui::Icon(top, std::move(icon)).Tint(ui::Theme::kGold);
  ui::Heading(top, "Heading", std::move(heading)).OneLine().Grow();
  ui::Divider(card);
  const auto rows = ui::Scroll(card, "Rows").Gap(8);

  // The template lives in the list itself but stays hidden. It is not in _entryViews, so Clear
  // leaves it in place for the next copies.
  const auto row = ui::Row(rows, "Entry").Hidden();
  auto& entry = row.Add<LeaderboardEntryView>();
  entry._placeText = ui::Text(row, "Place").Bold().OneLine().MinWidth(26).Tint(ui::Theme::kGold);
  entry._nameText = ui::Text(row, "Name").Ellipsis().Grow();
  entry._expText = ui::Caption(row, "Exp").OneLine();

  auto& view = card.Add<LeaderboardView>();
  view._entryViewPrefab = entry;
  view._entryViewParent = rows.content;
  view._emptyState = ui::Text(rows, "Empty", Term("Game/Tops/Empty")).Muted().Center().Grow();
  return view;
}

void LeaderboardView::Clear() {
  for (const Ref<LeaderboardEntryView>& row : _entryViews) DestroyNow(row->GetObject());
  _entryViews.clear();
  _emptyState->SetActive(true);
}

void LeaderboardView::AddEntry(const LeaderboardEntry& entry) {
  LeaderboardEntryView& row = Instantiate(*_entryViewPrefab, {.parent = _entryViewParent.Get()});
  row.SetPlace(entry.Place);
  row.SetName(entry.Name);
  row.SetExp(entry.Exp);
  // The copy comes from a hidden row, so it has to be shown explicitly, here once its labels are
  // filled.
  row.GetObject().SetActive(true);
  _entryViews.push_back(row);
  _emptyState->SetActive(false);
}

void LeaderboardView::SetEntries(std::vector<LeaderboardEntry> entries) {
  Clear();
  // Rows appear in the order they are added, so the sort comes first: places 2, 1, 2 become 1, 2,
  // 2.
  std::ranges::stable_sort(entries, {}, &LeaderboardEntry::Place);
  for (const LeaderboardEntry& entry : entries) AddEntry(entry);
}

}  // namespace Velmora
