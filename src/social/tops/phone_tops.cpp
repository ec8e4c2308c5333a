/*
 * Lays out three lists side by side and refills them from the server's entries. Each list keeps a
 * hidden template row and a note for when it is empty. Fill destroys the old copies, makes one
 * copy of the matching template per entry, and then shows or hides the notes. The copies are
 * tracked in _lines and the templates are not, so clearing leaves the templates in place for the
 * next answer.
 */
#include "social/tops/phone_tops.h"

#include <algorithm>

#include "engine/ui/kit.h"
#include "player/phone/phone.h"
#include "player/player_ui.h"

namespace Velmora {
namespace {

constexpr float kListMinWidth = 260;

// A titled list with a hidden row that copies are made of.
Top_Line& BuildList(ui::Node parent, const std::string& name, const Term& heading, Ref<Object>& empty) {
  const auto card = ui::Card(parent, heading).Named(name).Grow().MinWidth(kListMinWidth);
  const auto rows = ui::Scroll(card, "Rows").Gap(6);
  rows.view.Grow();
  const auto row = ui::Row(rows, "Line").Gap(10).Hidden();
  Top_Line& line = row.Add<Top_Line>();
  line.place = ui::Text(row, "Place").Bold().OneLine().MinWidth(30).Tint(ui::Theme::kGold);
  line.name = ui::Text(row, "Name").Ellipsis().Grow();
  line.exp = ui::Caption(row, "Exp").OneLine();
  empty = ui::Caption(rows, "Empty", Term("Game/Tops/Empty")).Muted().Center().GetObject();
  return line;
}

}  // namespace

void Top_Line::Set(const LeaderboardEntry& entry) {
  place->SetText(std::to_string(entry.Place));
  name->SetText(Literal(entry.Name));
  exp->SetText(std::to_string(entry.Exp));
}

PhoneTops& PhoneTops::Build(PlayerUI& playerUI) {
  const ui::PageParts page = playerUI.phone->AddTab(PhoneTab::Tops, "Tops", Term("Tops/Title"), "leaderboard");
  PhoneTops& tops = page.root.Add<PhoneTops>();
  const auto lists = ui::Row(page, "Lists").Across(ui::Align::Stretch).Gap(ui::Theme::kGap).Grow();
  tops.playersLine = BuildList(lists, "Players", Term("Game/Tops/Players"), tops.playersEmpty);
  tops.clanMembersLine = BuildList(lists, "ClanMembers", Term("Game/Tops/ClanMembers"), tops.clanMembersEmpty);
  tops.clansLine = BuildList(lists, "Clans", Term("Game/Tops/Clans"), tops.clansEmpty);
  return tops;
}

// Rows that no longer exist are skipped, and the references are dropped in either case.
void PhoneTops::Clear() {
  for (const Ref<Top_Line>& line : _lines) {
    if (line) DestroyNow(line->GetObject());
  }
  _lines.clear();
}

void PhoneTops::Fill(const std::vector<std::pair<TopKind, LeaderboardEntry>>& entries) {
  Clear();
  for (const auto& [kind, entry] : entries) {
    const Ref<Top_Line> line = kind == TopKind::Players       ? playersLine
                               : kind == TopKind::ClanMembers ? clanMembersLine
                               : kind == TopKind::Clans       ? clansLine
                                                              : Ref<Top_Line>();
    if (!line) continue;
    // The copy goes beside its template, which puts it in the right list and lets the check below
    // recognise its list by the parent.
    Object& parent = *line->GetObject().Parent();
    // Created inactive and shown only after Set, so the template's own content is not seen.
    Top_Line& copy = Instantiate(*line, {.parent = &parent, .active = false});
    copy.Set(entry);
    copy.GetObject().SetActive(true);
    _lines.emplace_back(copy);
  }
  // Only the copies in _lines are searched, so a template does not count as a row. With two
  // players and one clan among the entries, only the clan members' note is shown.
  const auto has = [&](const Ref<Top_Line>& line) {
    return std::ranges::any_of(_lines, [&](const Ref<Top_Line>& shown) {
      return shown && shown->GetObject().Parent() == line->GetObject().Parent();
    });
  };
  playersEmpty->SetActive(!has(playersLine));
  clanMembersEmpty->SetActive(!has(clanMembersLine));
  clansEmpty->SetActive(!has(clansLine));
}

}  // namespace Velmora
