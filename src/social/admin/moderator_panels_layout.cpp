// The server's figures, the moderators' card of the administrator's page, and the panels that it opens over the phone.

#include "engine/ui/kit.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "social/admin/moderator_panels.h"

namespace Velmora::UI::Admin {
namespace {

// Sizes shared by the panels below. A moderator's row takes 40 + 190 + 150 + 70 + 70 + 150 + 100 =
// 770 in columns and 60 in its six gaps, so 830 of the 1000 wide; widening a column uses up what
// is left.
constexpr float kPanelWidth = 1000;
constexpr float kPanelHeight = 600;
constexpr float kNameWidth = 190;
constexpr float kTimeWidth = 150;
// Ten characters are enough for the largest 32-bit number, 2147483647.
constexpr int kIdDigits = 10;
constexpr int kDescriptionLength = 200;

// Builds a hidden window and hands its Popup back through the last reference, which for the list
// panels is the panel of their ModeratorLines. The close listener holds the Popup component
// itself, not the caller's Ref, so a later change of that Ref does not alter what the button
// hides.
ui::WindowParts PanelWindow(ui::Node canvas, const std::string& name, const Term& title, Ref<Popup>& popup,
                            float width = kPanelWidth, float height = kPanelHeight) {
  const ui::WindowParts window = ui::Window(canvas, name, title, width, height);
  Popup& shown = window.root.Hidden().Add<Popup>();
  window.close->OnClick.Subscribe(&shown, [&shown] { shown.Hide(); });
  popup = shown;
  return window;
}

// The moderator's button and name, which every row begins with.
void ModeratorCell(ui::Node row, UI_Admin_Moderators_Line& line) {
  line.moderatorButton = ui::IconButton(row, "Moderator", "badge", 40);
  // A long name wraps, so that the id after it stays in sight.
  line.moderatorName = ui::Text(row, "Name").Bold().Width(kNameWidth);
}

// A scrolled list with its hidden row, and the words shown while it is empty.
ui::Node ListOf(ui::Node parent, ModeratorLines& lines) {
  // The empty words are put inside the scroll, where the rows go too, so whoever fills the list
  // has to show or hide them to match. The scroll is returned as the parent for the template row.
  const auto scroll = ui::Scroll(parent, "List").Gap(6);
  scroll.view.Grow();
  lines.empty = ui::Caption(scroll, "Empty", Term("Admin/Moderators/Empty")).Muted().Center().GetObject();
  return scroll;
}

// A row of a ban given by a moderator: who, why, when, what, and the unban and copy buttons.
void BanRows(ui::Node parent, ModeratorLines& lines) {
  // Runs once for the bans panel and once for the card, each with its own template, so rows of the
  // two lists never mix. The labels of the moderators' list stay unset here, and code that fills a
  // ban row must not touch them.
  const ui::Node list = ListOf(parent, lines);
  const auto row = ui::Row(list, "Line").Gap(10).Padding(6, 4).Hidden();
  UI_Admin_Moderators_Line& line = row.Add<UI_Admin_Moderators_Line>();
  ModeratorCell(row, line);
  // The middle column takes the width that the fixed cells leave, so long reasons and texts get
  // the most room.
  const auto what = ui::Column(row, "What").Gap(2).Grow();
  line.reason = ui::Caption(what, "Reason").Muted();
  line.text = ui::Text(what, "Text");
  line.time = ui::Caption(row, "Time").OneLine().Width(kTimeWidth);
  line.copyButton = ui::IconButton(row, "Copy", "content_copy", 40);
  line.unbanButton = ui::SecondaryButton(row, "Unban", Term("Admin/Bans/Unban"), "lock_open");
  // The row stays hidden as the pattern that Take copies. No listeners are attached here, since
  // Take hands out rows without any and whoever fills a row subscribes its buttons.
  lines.lineTemplate = line;
}

void ModeratorRows(ui::Node parent, ModeratorLines& lines) {
  // The heading stands outside the scroll, so it stays in place while the rows move. Its empty
  // first cell is as wide as the moderator's button, which keeps the words above their columns.
  const auto heading = ui::Row(parent, "Heading").Gap(10).Padding(6, 0);
  ui::Spacer(heading).Width(40);
  ui::Caption(heading, "Name", Term("Admin/Moderators/Name")).Muted().Width(kNameWidth);
  // Each name serves as the element's name and as the end of its term: "LastBan" gives
  // "Admin/Moderators/LastBan". The order and widths must match the cells of the row below, or the
  // headings drift from their columns.
  const std::pair<const char*, float> columns[] = {
      {"LastBan", kTimeWidth}, {"Bans", 70}, {"Fails", 70}, {"Added", kTimeWidth}, {"Status", 100}};
  for (const auto& [name, width] : columns) {
    ui::Caption(heading, name, Term(std::string("Admin/Moderators/") + name)).Muted().Width(width);
  }
  const ui::Node list = ListOf(parent, lines);
  const auto row = ui::Row(list, "Line").Gap(10).Padding(6, 4).Hidden();
  UI_Admin_Moderators_Line& line = row.Add<UI_Admin_Moderators_Line>();
  ModeratorCell(row, line);
  line.lastBan = ui::Caption(row, "LastBan").OneLine().Width(kTimeWidth);
  line.bans = ui::Text(row, "Bans").OneLine().Width(70);
  line.fails = ui::Text(row, "Fails").OneLine().Width(70);
  line.added = ui::Caption(row, "Added").OneLine().Width(kTimeWidth);
  line.status = ui::Text(row, "Status").Bold().OneLine().Width(100);
  lines.lineTemplate = line;
}

void BuildFigures(AdminModeratorsPanels& panels, ui::Node content) {
  const auto card = ui::Card(content, Term("Admin/Stats/Title")).Named("ServerFigures");
  const auto table = ui::Grid(card, "Figures", 300).Gap(6);
  // Pointers to the panels' own fields, so that the loop stores each new label in its member. Both
  // arrays pair up by index: entry 0 puts the "Online" text into admin_Online. A figure added to
  // one array must be added to the other at the same place.
  Ref<ui::Label>* const labels[] = {&panels.admin_Online,         &panels.admin_Players,
                                    &panels.admin_Payments,       &panels.admin_Boosters,
                                    &panels.admin_BoostersMoney,  &panels.admin_Ads_Work_Count,
                                    &panels.admin_Ads_Cars_Count, &panels.admin_Time_Server};
  const char* const names[] = {"Online",        "Players", "Payments", "Boosters",
                               "BoostersMoney", "AdsWork", "AdsCars",  "Uptime"};
  // The dots stand in the label until a first answer replaces them.
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = ui::Text(table, names[i], "…").OneLine();
}

// Only builds the controls and keeps them in the panels' fields; what the buttons do is not
// attached here.
void BuildModeratorsCard(AdminModeratorsPanels& panels, ui::Node content) {
  const auto card = ui::Card(content, Term("Admin/Moderators/Title")).Named("Moderators");
  const auto buttons = ui::Row(card, "Buttons").Gap(12);
  panels.bansButton = ui::SecondaryButton(buttons, "Bans", Term("Admin/Moderators/Bans/Title"), "gavel");
  panels.moderatorsButton =
      ui::SecondaryButton(buttons, "List", Term("Admin/Moderators/List/Title"), "supervisor_account");
  const auto form = ui::Row(card, "Add").Gap(12);
  panels.addModeratorIdField = ui::NumberField(form, "Id", Term("Admin/Field/PlayerId"), kIdDigits).Width(180);
  panels.addModeratorDescriptionField =
      ui::TextField(form, "Description", Term("Admin/Moderators/Description"), kDescriptionLength).Grow();
  panels.addModeratorButton = ui::PrimaryButton(form, "AddButton", Term("Admin/Moderators/Add"), "person_add");
}

// For each list, PanelWindow sets the panel, and the rows function then sets the empty words and
// the template, which completes its ModeratorLines. The card puts its heading and description row
// in before its list, so they stay above the scrolled rows.
void BuildPanels(AdminModeratorsPanels& panels, ui::Node canvas) {
  const ui::WindowParts bans =
      PanelWindow(canvas, "ModeratorBans", Term("Admin/Moderators/Bans/Title"), panels.bansLines.panel);
  BanRows(bans, panels.bansLines);

  const ui::WindowParts moderators =
      PanelWindow(canvas, "ModeratorList", Term("Admin/Moderators/List/Title"), panels.moderatorsLines.panel);
  ModeratorRows(moderators, panels.moderatorsLines);

  const ui::WindowParts card =
      PanelWindow(canvas, "ModeratorCard", Term("Admin/Moderators/Card/Title"), panels.cardLines.panel);
  panels.cardTitleText = ui::Heading(card, "Heading");
  const auto about = ui::Row(card, "About").Gap(12);
  panels.cardDescriptionText = ui::Text(about, "Description").Ellipsis().Grow();
  panels.cardDescriptionButton = ui::SecondaryButton(about, "Open", Term("Admin/Moderators/Card/Open"), "link");
  panels.cardOnOffButton = ui::PrimaryButton(about, "OnOff", Term("Admin/Moderators/Card/OnOff"), "toggle_on");
  BanRows(card, panels.cardLines);

  // This window has no list, so a local Ref receives its Popup and is copied to the panels at the
  // end. It also passes its own width and ui::kAuto in place of the fixed 600 height.
  Ref<Popup> done;
  const ui::WindowParts unbanned =
      PanelWindow(canvas, "ModeratorUnbanDone", Term("Admin/Moderators/Unbanned"), done, 640, ui::kAuto);
  panels.unbanDoneText = ui::Text(unbanned, "Text");
  ui::Spacer(unbanned.footer);
  const Ref<ui::Button> ok = ui::PrimaryButton(unbanned.footer, "Ok", Term("Common/OK"));
  // The Ref is captured by value because the local one is gone when this function returns, long
  // before a click.
  ok->OnClick.Subscribe(&*done, [done] { done->Hide(); });
  panels.unbanDonePanel = done;
}

}  // namespace

// The player's phone and its canvas must exist before this call, as the panels are built on that
// canvas while the figures and the card go into the page. The component belongs to the page's
// object, and the returned reference is valid as long as that object keeps it.
AdminModeratorsPanels& AdminModeratorsPanels::Build(Player& player, Object& adminPage, ui::Node pageContent) {
  AdminModeratorsPanels& panels = adminPage.Add<AdminModeratorsPanels>();
  panels.player = player;
  BuildFigures(panels, pageContent);
  BuildModeratorsCard(panels, pageContent);
  BuildPanels(panels, ui::Node(player.playerUI->phone->mobileCanvas));
  return panels;
}

}  // namespace Velmora::UI::Admin
