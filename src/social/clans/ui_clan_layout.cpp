// The clan window's layout: the top, the forms, the card and its dialogs, built with the kit.

#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "social/clans/clan_boosters.h"
#include "social/clans/clan_list_adapter.h"
#include "social/clans/ui_clan.h"
#include "social/clans/ui_clan_views.h"

namespace Velmora::Clans {
namespace {

// Builds the clan tab once and leaves it hidden and ready for UI_Clan to drive. Build lays out the
// page, stores handles to the changing parts in the shared Views object and subscribes the buttons
// to UI_Clan methods. The row and icon templates are built hidden, and the Views methods later add
// and clear member rows, history lines and icon choices, keeping a list of records beside the
// elements on screen. Dialogs hang from the phone's canvas and open through OpenDialog, which
// closes the others first. The handlers refer to the window and its Views directly, so both must
// stay in place while the buttons can be clicked.
constexpr float kFormWidth = 560;
constexpr float kInfoWidth = 330;
constexpr float kTopRowHeight = 64;

// Empties a container but keeps the container itself. A null parent is accepted and does nothing.
void Clear(const Ref<ui::Element>& parent) {
  if (!parent) return;
  // The child list is copied first, so the loop does not walk a list that deactivating or
  // destroying a child could change.
  const std::vector<Object*> children(parent->GetObject().Children().begin(), parent->GetObject().Children().end());
  for (Object* child : children) {
    child->SetActive(false);  // gone from layout and tests at once; destroyed at the end of the frame
    Destroy(*child);
  }
}

// Returns the same object, so a part can be hidden and stored in one expression. The object must
// not be null, as there is no check.
Ref<Object> Hide(Ref<Object> object) {
  object->SetActive(false);
  return object;
}

// A dialog over the phone: a question with Cancel and Confirm, hidden.
ui::ConfirmationParts Dialog(PlayerUI& playerUI, const std::string& name, ui::Words title, ui::Words message,
                             ui::Words confirm) {
  // The parent is the phone's canvas and not the clan page, so hiding a view of the page does not
  // close an open dialog; that takes HideDialogs or the dialog's own buttons.
  const ui::ConfirmationParts parts = ui::Confirmation(ui::Node(playerUI.phone->mobileCanvas), name, std::move(title),
                                                       std::move(message), std::move(confirm));
  parts.root.GetObject().SetActive(false);
  return parts;
}

}  // namespace

// Closes each dialog and window that Build hangs on the phone's canvas. Null entries are skipped,
// so the call also works before Build has filled them. A new dialog has to join this list, or it
// stays open when OpenDialog shows another one.
void UI_Clan::Views::HideDialogs() const {
  for (const Ref<Object>& dialog : {kickDialog, acceptDialog, deleteDialog, exitDialog, enterDialog, editor,
                                    depositDialog, depositQuestion, formConfirm, transferDialog})
    if (dialog) dialog->SetActive(false);
}

// Hiding comes first because the dialog to open is normally in the hidden list itself; the other
// order would close it again. Unlike HideDialogs, this needs a dialog that is not null.
void UI_Clan::Views::OpenDialog(const Ref<Object>& dialog) const {
  HideDialogs();
  dialog->SetActive(true);
}

// Builds a member row from scratch, without a template, and records its parts. The caller gets a
// reference into CardClan_players_lines_list and should fill the line before adding or clearing
// rows. The element's name uses the list size before the push, so the first row is Member0 and the
// third is Member2.
Clan_Players_Panel_Line& UI_Clan::Views::AddMember(const std::string& nickname) {
  const ui::ListRowParts row =
      ui::ListRow(ui::Node(*memberList), "Member" + std::to_string(CardClan_players_lines_list.size()),
                  Literal(nickname), {}, "person");
  row.title.Ellipsis();
  Clan_Players_Panel_Line line;
  line.name_player = row.title;
  line.CardClan_players_Scroll_trigger = row.root;
  line.level = ui::Badge(row.root, "Level", " ");
  line.role = ui::Caption(row.root, "Role").Width(150);
  line.exp = ui::Caption(row.root, "Exp").Width(90).Right();
  // Both marks are created and neither is hidden here, so whoever fills the line has to choose
  // which one shows.
  line.online = ui::Icon(row.root, ui::Sprite::Icon("circle", ui::Theme::kPositive), 16).Named("Online").GetObject();
  line.offline = ui::Icon(row.root, ui::Sprite::Icon("circle", ui::Theme::kMutedInk), 16).Named("Offline").GetObject();
  // Wraps a button in a row of its own and writes that row to go. Switching the cell off therefore
  // removes the button together with its place in the line.
  const auto cell = [&row](const char* name, const char* button, const char* icon, Ref<Object>& go) {
    const auto box = ui::Row(row.root, name);
    go = box.GetObject();
    return ui::IconButton(box, button, icon, 40);
  };
  line.accept_button = cell("AcceptCell", "Accept", "check", line.accept_go);
  line.edit_button = cell("EditCell", "Edit", "edit", line.edit_go);
  line.delete_button = cell("KickCell", "Kick", "close", line.delete_go);
  // The list stores a copy, so the handles must be complete by now; later changes to the record go
  // through the returned reference.
  CardClan_players_lines_list.push_back(line);
  return CardClan_players_lines_list.back();
}

// Rows and records go together, since a record left behind would hold handles to destroyed
// elements. Emptying the list also restarts the Member numbering at 0.
void UI_Clan::Views::ClearMembers() {
  Clear(memberList);
  CardClan_players_lines_list.clear();
}

// Copies the hidden history template straight into the list as an active line and records the
// handles of the copy, not those of the template. The name takes its number from lineCount, which
// ClearHistory leaves alone: if the last line was Entry2, the next is Entry3 even after a clear.
Clan_History_Panel_Line& UI_Clan::Views::AddHistory() {
  auto& copy = Instantiate(*historyTemplate, {.parent = &historyList->GetObject(), .active = true});
  copy.GetObject().SetName("Entry" + std::to_string(lineCount++));
  CardClan_history_lines_list.push_back(copy.line);
  return CardClan_history_lines_list.back();
}

// The template survives this because Build places it in the history panel, outside historyList.
void UI_Clan::Views::ClearHistory() {
  Clear(historyList);
  CardClan_history_lines_list.clear();
}

// Picks the template by using the kind as an index, the same cast with which Build fills
// iconTemplates. The copy comes from a hidden tile, so it has to be activated. No click handler is
// attached here; the caller does that through the returned choice.
Clan_Icon_UI_Go& UI_Clan::Views::AddIcon(ClanIconKind kind) {
  auto& copy = Instantiate(*iconTemplates.at(static_cast<size_t>(kind)), {.parent = &iconList->GetObject()});
  copy.GetObject().SetActive(true);
  icons_go_list.push_back(copy.choice);
  return icons_go_list.back();
}

// Removes the choices but not their templates, which stand in the icon panel beside the grid.
// AddIcon can be used again right after.
void UI_Clan::Views::ClearIcons() {
  Clear(iconList);
  icons_go_list.clear();
}

// Clear accepts an unset topList, so the records are emptied in that case too.
void UI_Clan::Views::ClearTop() {
  Clear(topList);
  CardClan_top_lines_list.clear();
}

namespace {

// The clan top's row, which the list copies for the rows in sight.
ClanTopLineView& TopLineTemplate(ui::Node parent) {
  // The row is hidden because it serves only as a pattern, and its fixed height gives the copies
  // one size. The names column takes the spare width, and a long clan name is cut with an ellipsis
  // so that it does not push the figures aside.
  const auto row = ui::Row(parent, "TopLine").Gap(ui::Theme::kGap).Padding(8, 4).Height(kTopRowHeight).Hidden();
  Clan_Top_Panel_Line& line = row.Add<ClanTopLineView>().line;
  line.top = ui::Heading(row, "Place").Width(44);
  const auto names = ui::Column(row, "Names").Grow();
  line.clan_name = ui::Text(names, "Name").Bold().Ellipsis();
  line.type = ui::Caption(names, "Type").Muted();
  line.level = ui::Badge(row, "Level", " ");
  // Marks say what the bare figures are: members, and the experience that ranks the top.
  ui::Icon(row, "group", 20);
  line.count = ui::Caption(row, "Count").Width(70);
  ui::Icon(row, "star", 20);
  line.exp_top = ui::Caption(row, "Exp").Width(90);
  line.button = ui::SecondaryButton(row, "Open", " ").Width(150);
  // The button's caption is kept as a handle of its own so that binding can change the text. The
  // row is already hidden at this point, hence the lookup with Search::All.
  line.button_type = Ref<ui::Label>(line.button->GetObject().GetInChildren<ui::Label>(Search::All));
  return row.GetObject().Require<ClanTopLineView>();
}

// A history line: the date, who acted, what was done, and one of the two parameter cells.
ClanHistoryLineView& HistoryLineTemplate(ui::Node parent) {
  const auto row = ui::Row(parent, "HistoryLine").Gap(ui::Theme::kGap).Padding(8, 4).Hidden();
  Clan_History_Panel_Line& line = row.Add<ClanHistoryLineView>().line;
  line.date = ui::Caption(row, "Date").Muted().OneLine().Width(150);
  // Who acted above what was done, so that a long action keeps the width of the line.
  const auto what = ui::Column(row, "What").Grow();
  line.player = ui::Text(what, "Player").Bold().Ellipsis();
  line.action = ui::Text(what, "Action");
  line.param_1 = ui::Text(row, "Param").Bold();
  line.param_1_go = line.param_1->GetObject();
  // param_2 is the figure alone, while param_2_go is the box around it, so switching the box takes
  // the currency mark along. For the plain text in param_1 the label's own object is enough.
  line.param_2 = ui::Price(row, "Amount", Currency::Money, ui::Theme::kTextSize);
  line.param_2_go = ui::Around(line.param_2).GetObject();
  return row.GetObject().Require<ClanHistoryLineView>();
}

// An icon choice of each kind: a free one says so, the others show their price in money or diamonds.
ClanIconChoiceView& IconTemplate(ui::Node parent, ClanIconKind kind) {
  // The whole tile is the button, so a click on the picture or the price counts as well. Whatever
  // the kind, price ends up as one label, a word for a free icon or a figure for a paid one, and
  // code that fills a choice can treat them alike. A new kind needs its own branch here, or price
  // stays unset.
  const auto tile = ui::Tile(parent, "IconTemplate").Width(96).Hidden();
  Clan_Icon_UI_Go& choice = tile.Add<ClanIconChoiceView>().choice;
  choice.button = tile;
  choice.image = ui::Picture(tile, "Image").Size(56);
  if (kind == ClanIconKind::Free) choice.price = ui::Caption(tile, "Price", Term("Clan/Free"));
  if (kind == ClanIconKind::Money) choice.price = ui::Price(tile, "Price", Currency::Money, ui::Theme::kCaptionSize);
  if (kind == ClanIconKind::Diamonds)
    choice.price = ui::Price(tile, "Price", Currency::Diamonds, ui::Theme::kCaptionSize);
  return tile.GetObject().Require<ClanIconChoiceView>();
}

}  // namespace

// Needs a playerUI whose phone already exists, as the tab and the dialogs are attached to it. The
// handlers below capture window and v by reference, and v is the object behind window.views;
// giving views a new object later would leave those handlers with the old one.
UI_Clan& UI_Clan::Build(PlayerUI& playerUI) {
  const ui::PageParts page = playerUI.phone->AddTab(PhoneTab::Clan, "Clans", Term("Clan/Title"), "groups");
  auto& window = page.root.Add<UI_Clan>();
  window._playerUI = playerUI;
  // An icon's id is its position in kClanIcons and also the number in its file name: id 3 takes
  // the prices of entry 3 and the picture icon_3.svg. Reordering the table would pair prices with
  // other pictures.
  for (size_t id = 0; id < kClanIcons.size(); ++id)
    window.clan_Icons.push_back({.sprite = ui::Sprite::Load("pictures/clans/icon_" + std::to_string(id) + ".svg"),
                                 .moneys = kClanIcons[id].moneys,
                                 .diamonds = kClanIcons[id].diamonds});
  window.views = std::make_shared<Views>();
  Views& v = *window.views;
  v.root = page.body.GetObject();

  // The two top menus.
  const auto menu1 = ui::Row(page.header, "Menu1").Gap(ui::Theme::kGap);
  v.menu1 = menu1.GetObject();
  v.menu1Top = ui::SecondaryButton(menu1, "Top", Term("Clan/Top"), "leaderboard");
  v.menu1Create = ui::PrimaryButton(menu1, "Create", Term("Clan/Create"), "add");
  const auto menu2 = ui::Row(page.header, "Menu2").Gap(ui::Theme::kGap);
  v.menu2 = menu2.GetObject();
  v.menu2MyClan = ui::SecondaryButton(menu2, "MyClan", Term("Clan/MyClan"), "shield");
  v.menu2Top = ui::SecondaryButton(menu2, "Top", Term("Clan/Top"), "leaderboard");
  // Both menus share the page header and start off, so one of them has to be switched on when a
  // view opens.
  menu1.GetObject().SetActive(false);
  menu2.GetObject().SetActive(false);

  // Six views share this space: loading, clans off, the top, the type choice, the form and the
  // card. Each starts hidden, so the page body stays blank until one is switched on, and the
  // previous one must be hidden when another is shown.
  const auto stack = ui::Stack(page, "Views").Grow();
  v.loading = Hide(ui::EmptyState(stack, "hourglass_empty", Term("Common/Loading")).Named("Loading").GetObject());
  v.clansOff = Hide(ui::EmptyState(stack, "block", Term("Clan/Disabled")).Named("ClansOff").GetObject());

  // The top.
  const auto topPanel = ui::Column(stack, "TopPanel").Gap(ui::Theme::kGap);
  v.topPanel = Hide(topPanel.GetObject());
  topPanel.Add<Clan_Top_Event_Script>().ui_Clan = window;
  v.search = ui::TextField(topPanel, "Search", Term("Clan/Search"), 24);
  // The list keeps rows only for the clans in sight; its scroll bar stands beside it.
  const auto listRow = ui::Row(topPanel, "ListRow").Across(ui::Align::Stretch).Gap(8).Grow();
  const ui::Scrolled topScroll = ui::Scroll(listRow, "List");
  topScroll.view.Grow();
  // The view's own bar is turned off because the slider built next to it takes over that job.
  topScroll.view->showsBar = false;
  ClanListAdapter& clanList = topScroll.view.Add<ClanListAdapter>();
  // MinWidth(0) lifts any wider minimum of the slider so that the narrow width can hold, and the
  // automatic height lets it stretch with the list row.
  clanList.scrollbar = ui::RangeSlider(listRow, "Scrollbar").Height(ui::kAuto).MinWidth(0).Width(28);
  clanList.scrollbar->vertical = true;
  v.topEmpty = Hide(ui::EmptyState(topPanel, "groups", Term("Clan/NoClans")).Named("Empty").GetObject());
  // The adapter and the views hold the same element, so a change made through either handle shows
  // in both.
  clanList.empty = v.topEmpty;
  // The template is a child of the panel and not of the scrolled content, so it never counts as a
  // row of the list.
  clanList.rowTemplate = TopLineTemplate(topPanel);
  v._clanListAdapter = clanList;
  v.requirement = ui::Note(topPanel, "Requirement", {}, ui::Theme::kAccent, "info");

  // The type choice.
  const auto typeChoice = ui::Column(stack, "TypeChoice").Gap(ui::Theme::kGap).Center();
  v.typeChoice = Hide(typeChoice.GetObject());
  ui::Heading(typeChoice, "Title", Term("Clan/ChooseType")).Center();
  const auto types = ui::Grid(typeChoice, "Types", 220);
  // The type number builds the term keys: type 2 shows Clan/Type_2 and, as a sample rank,
  // Clan/Clan_type_2_role_0. Raising kClanTypeCount therefore calls for both terms of the new
  // type.
  for (int type = 0; type < kClanTypeCount; ++type) {
    const auto tile = ui::Tile(types, "Type" + std::to_string(type));
    ui::Icon(tile, "shield", 48);
    ui::Heading(tile, "Name", Term("Clan/Type_" + std::to_string(type))).Center();
    ui::Caption(tile, "Ranks", Term("Clan/Clan_type_" + std::to_string(type) + "_role_0")).Center().Muted();
    // The type is captured by value, so each tile keeps its own number after the loop variable is
    // gone.
    tile->OnClick.Subscribe(&window, [&window, type] { window.CreateClan_SetType(type); });
  }

  // The create and edit form.
  const auto formScroll = ui::Scroll(stack, "Form");
  // One form serves both creating and editing. It holds the create and the save button side by
  // side, both active after Build, so opening the form has to settle which one shows.
  v.form = Hide(formScroll.view.GetObject());
  const auto form = ui::Row(formScroll, "Columns").Gap(ui::Theme::kGap).Across(ui::Align::Start);
  const auto fields = ui::Card(form, Term("Clan/ClanData")).Width(kFormWidth);
  const auto nameRow = ui::FormRow(fields, "NameRow", Term("Clan/Name"));
  v.nameField = ui::TextField(nameRow, "Name", Term("Clan/NameHint"), kClanLongestName).Grow();
  // The handle is the box around the note, so that hiding it removes the icon with the text. The
  // tag's mark below works the same way.
  v.nameTakenMark = Hide(
      ui::Around(ui::Note(fields, "NameTaken", Term("Clan/NameTaken"), ui::Theme::kNegative, "error")).GetObject());
  const auto tagRow = ui::FormRow(fields, "TagRow", Term("Clan/Tag"));
  v.tagField = ui::TextField(tagRow, "Tag", Term("Clan/TagHint"), kClanLongestTag).Grow();
  v.tagTakenMark =
      Hide(ui::Around(ui::Note(fields, "TagTaken", Term("Clan/TagTaken"), ui::Theme::kNegative, "error")).GetObject());
  const auto iconRow = ui::FormRow(fields, "IconRow", Term("Clan/Icon"));
  v.logoButton = ui::IconButton(iconRow, "Logo", "shield", 64);
  const auto openRow = ui::FormRow(fields, "OpenRow", Term("Clan/Access"));
  // Option 0 means open and option 1 closed, so swapping the two words would reverse what a stored
  // index means.
  v.openSelect = ui::Select(openRow, "Open", {Term("Clan/Opened"), Term("Clan/Closed")}).Width(220);
  const auto iconPanel = ui::Inset(fields, "IconPanel");
  v.iconPanel = Hide(iconPanel.GetObject());
  v.iconList = ui::Grid(iconPanel, "Icons", 100);
  // The templates stand in the icon panel but outside iconList, which lets ClearIcons empty the
  // grid without destroying them.
  for (const ClanIconKind kind : {ClanIconKind::Free, ClanIconKind::Money, ClanIconKind::Diamonds})
    v.iconTemplates[static_cast<size_t>(kind)] = IconTemplate(iconPanel, kind);

  const auto side = ui::Column(form, "Side").Gap(ui::Theme::kGap).Grow();
  const auto examples = ui::Card(side, Term("Clan/Example"));
  v.clanExample = ui::Heading(examples, "ClanExample").Ellipsis();
  v.chatExample = ui::Text(examples, "ChatExample").Ellipsis();
  const auto cost = ui::Card(side, Term("Clan/Cost"));
  // Only the level warning sits in this column. The fee and the money warning are its neighbours,
  // so hiding createOnly leaves them visible.
  v.createOnly = ui::Column(cost, "CreateOnly").GetObject();
  v.levelWarning = ui::Note(ui::Node(*v.createOnly), "LevelWarning", " ", ui::Theme::kNegative, "warning");
  // A warning is kept as two handles: the label, to change its words, and the box around it, to
  // show or hide the whole note. The money and diamond warnings follow the same pattern.
  v.levelWarningBox = ui::Around(v.levelWarning).GetObject();
  v.feeText = ui::Price(cost, "Fee", Currency::Money);
  v.moneyWarning = ui::Note(cost, "MoneyWarning", " ", ui::Theme::kNegative, "warning");
  v.moneyWarningBox = ui::Around(v.moneyWarning).GetObject();
  const auto diamondCell = ui::Column(cost, "Diamonds");
  // The diamond price and its warning share this cell, so both stay out of sight while it is
  // hidden, whatever state the warning box has.
  v.diamondCell = Hide(diamondCell.GetObject());
  v.diamondPrice = ui::Price(diamondCell, "Price", Currency::Diamonds);
  v.diamondWarning = ui::Note(diamondCell, "Warning", " ", ui::Theme::kNegative, "warning");
  v.diamondWarningBox = ui::Around(v.diamondWarning).GetObject();
  const auto formButtons = ui::Row(side, "Buttons").Gap(ui::Theme::kGap);
  v.cancelForm = ui::SecondaryButton(formButtons, "Cancel", Term("Common/Cancel")).Grow();
  v.createButton = ui::PrimaryButton(formButtons, "CreateClan", Term("Clan/Create")).Grow();
  v.saveButton = ui::PrimaryButton(formButtons, "Save", Term("Common/Save")).Grow();

  // The card.
  const auto card = ui::Row(stack, "Card").Gap(ui::Theme::kGap).Across(ui::Align::Start);
  v.card = Hide(card.GetObject());
  const auto info = ui::Card(card).Width(kInfoWidth);
  const auto head = ui::Row(info, "Head").Gap(ui::Theme::kGap);
  v.icon = ui::Picture(head, "Icon", "shield").Size(64);
  const auto titles = ui::Column(head, "Titles").Grow();
  v.nameText = ui::Heading(titles, "Name");  // a long name with its tag takes two lines
  v.typeText = ui::Caption(titles, "Type").Muted();
  // expBar is the whole block of level, bar and figures, and expBarSlider is the bar itself.
  // Hiding expBar removes all three.
  v.expBar = ui::Column(info, "Experience").GetObject();
  v.levelText = ui::Text(ui::Node(*v.expBar), "Level").Bold();
  v.expBarSlider = ui::Bar(ui::Node(*v.expBar), "Bar");
  v.expText = ui::Caption(ui::Node(*v.expBar), "Exp").Muted();
  v.countText = ui::Stat(info, "Members", Term("Clan/Members"));
  v.topText = ui::Stat(info, "Place", Term("Clan/Place"));
  v.topExpText = ui::Stat(info, "TopExp", Term("Clan/TopExp"));
  v.openText = ui::Stat(info, "Access", Term("Clan/Access"));
  const auto money = ui::Row(info, "Money").Gap(ui::Theme::kGap);
  // The deposit button is inside this row, so hiding moneyPanel also takes away the way to pay in.
  v.moneyPanel = money.GetObject();
  v.moneyText = ui::Price(money, "Amount", Currency::Money);
  ui::Spacer(money);
  const auto deposit = ui::SecondaryButton(money, "Deposit", Term("Clan/Deposit"), "add");
  v.currentBoosters = BuildCurrentBoosters(info, playerUI);
  const auto joins = ui::Column(info, "Buttons").Gap(ui::Theme::kGap);
  const auto join = ui::PrimaryButton(joins, "Join", Term("Clan/Join"));
  const auto request = ui::PrimaryButton(joins, "Request", Term("Clan/SendRequest"));
  const auto requestSent = ui::SecondaryButton(joins, "RequestSent", Term("Clan/RequestSent"));
  const auto exit = ui::DangerButton(joins, "Exit", Term("Clan/Exit"), "logout");
  const auto remove = ui::DangerButton(joins, "Delete", Term("Clan/Delete"), "delete");
  // The five buttons are all active after Build. Their objects are stored so that the card can
  // show just those that suit the player's relation to the clan.
  v.joinButton = join.GetObject();
  v.requestButton = request.GetObject();
  v.requestSentButton = requestSent.GetObject();
  v.requestSentButtonControl = requestSent;
  v.exitButton = exit.GetObject();
  v.deleteButton = remove.GetObject();

  const auto right = ui::Column(card, "Right").Gap(ui::Theme::kGap).Grow();
  const auto menu = ui::TabBar(right, "Menu");
  // These two arrays and cardMenu run in parallel, and the index goes to ShowCardPanel: 0 is info,
  // 1 members, 2 history and 3 upgrades. A change of order has to be made there too.
  const char* entries[] = {"Clan/Info", "Clan/Members", "Clan/History", "Clan/Upgrades"};
  const char* entryNames[] = {"Info", "Members", "History", "Upgrades"};
  for (int i = 0; i < 4; ++i) {
    v.cardMenu[i] = ui::Tab(menu, entryNames[i], Term(entries[i]));
    v.cardMenu[i]->OnClick.Subscribe(&window, [&window, i] { window.ShowCardPanel(i); });
  }
  const auto extra = ui::Row(right, "Extra").Gap(ui::Theme::kGap);
  const auto settings = ui::SecondaryButton(extra, "Settings", Term("Clan/Settings"), "settings");
  const auto adminEdit = ui::SecondaryButton(extra, "AdminEdit", Term("Clan/AdminEdit"), "edit");
  const auto adminDelete = ui::DangerButton(extra, "AdminDelete", Term("Clan/AdminDelete"), "delete");
  v.settingsEntry = settings.GetObject();
  v.adminEdit = adminEdit.GetObject();
  v.adminDelete = adminDelete.GetObject();

  const auto panels = ui::Stack(right, "Panels").Grow();
  const auto infoPanel = ui::Card(panels, Term("Clan/About"));
  // The info panel is the one left active, matching tab 0; the other three panels start hidden in
  // the same stack.
  v.infoPanel = infoPanel.GetObject();
  ui::Text(infoPanel, "Text", Term("Clan/AboutText")).Muted();
  const auto membersPanel = ui::Column(panels, "MembersPanel");
  v.membersPanel = Hide(membersPanel.GetObject());
  const auto columns = ui::Row(membersPanel, "Titles").Padding(8, 0);
  // The titles stand outside the scrolled list, so they stay in place while it moves and
  // ClearMembers does not remove them.
  v.columnTitles = columns.GetObject();
  ui::Caption(columns, "Name", Term("Clan/Player")).Grow();
  ui::Caption(columns, "Exp", Term("Clan/ClanExp")).Right();
  v.memberList = ui::Scroll(membersPanel, "List").content;
  const auto historyPanel = ui::Column(panels, "HistoryPanel");
  v.historyPanel = Hide(historyPanel.GetObject());
  v.historyList = ui::Scroll(historyPanel, "List").content;
  v.historyTemplate = HistoryLineTemplate(historyPanel);
  const auto upgradesPanel = ui::Column(panels, "UpgradesPanel").Gap(ui::Theme::kGap);
  v.upgradesPanel = Hide(upgradesPanel.GetObject());
  v.missingRight = Hide(
      ui::Around(ui::Note(upgradesPanel, "MissingRight", Term("Clan/NoRightBoosters"), ui::Theme::kNegative, "lock"))
          .GetObject());
  v.boosters = BuildBoosterShop(upgradesPanel, playerUI, window);

  // The dialogs.
  const ui::ConfirmationParts kick =
      Dialog(playerUI, "KickDialog", Term("Clan/KickTitle"), Term("Clan/KickText"), Term("Clan/Kick"));
  v.kickDialog = kick.root.GetObject();
  v.kickName = ui::Heading(kick.body, "Name").Ellipsis();
  // The click carries no player id. The target has to be stored in the window before the dialog
  // opens, as the header's pending targets show; the accept and enter dialogs also confirm without
  // arguments.
  kick.confirm->OnClick.Subscribe(&window, [&window] { window.ClickDeletePlayerFromClanAccept(); });
  const ui::ConfirmationParts accept =
      Dialog(playerUI, "AcceptDialog", Term("Clan/AcceptTitle"), Term("Clan/AcceptText"), Term("Clan/Accept"));
  v.acceptDialog = accept.root.GetObject();
  v.acceptName = ui::Heading(accept.body, "Name").Ellipsis();
  accept.confirm->OnClick.Subscribe(&window, [&window] { window.ClickAcceptPlayerAccept(); });
  const ui::ConfirmationParts del =
      Dialog(playerUI, "DeleteDialog", Term("Clan/DeleteTitle"), Term("Clan/DeleteText"), Term("Clan/Delete"));
  v.deleteDialog = del.root.GetObject();
  del.confirm->OnClick.Subscribe(&window, [&window] { window.ClickDeleteClanAccept(); });
  const ui::ConfirmationParts ex =
      Dialog(playerUI, "ExitDialog", Term("Clan/ExitTitle"), Term("Clan/ExitText"), Term("Clan/Exit"));
  v.exitDialog = ex.root.GetObject();
  ex.confirm->OnClick.Subscribe(&window, [&window] { window.ClickExitClanAccept(); });
  const ui::ConfirmationParts enter =
      Dialog(playerUI, "EnterDialog", Term("Clan/EnterTitle"), Term("Clan/EnterText"), Term("Clan/Join"));
  v.enterDialog = enter.root.GetObject();
  v.enterName = ui::Heading(enter.body, "Name").Ellipsis();
  // The note has a handle of its own so that it can be switched without touching the rest of the
  // dialog.
  v.enterClosedNote = ui::Around(ui::Note(enter.body, "ClosedNote", Term("Clan/ClosedNote"))).GetObject();
  enter.confirm->OnClick.Subscribe(&window, [&window] { window.ClickEnterClanAccept(); });

  const ui::ConfirmationParts formConfirm =
      Dialog(playerUI, "FormConfirm", Term("Clan/ConfirmTitle"), {}, Term("Clan/Create"));
  v.formConfirm = formConfirm.root.GetObject();
  v.formConfirmType = ui::Caption(formConfirm.body, "Type").Muted();
  v.formConfirmName = ui::Heading(formConfirm.body, "Name").Ellipsis();
  const auto confirmPrices = ui::Row(formConfirm.body, "Prices").Gap(ui::Theme::kGap);
  v.formConfirmMoney = ui::Price(confirmPrices, "Money", Currency::Money);
  const auto confirmDiamonds = ui::Row(confirmPrices, "DiamondCell");
  v.formConfirmDiamondCell = confirmDiamonds.GetObject();
  v.formConfirmDiamonds = ui::Price(confirmDiamonds, "Diamonds", Currency::Diamonds);
  v.formConfirmCreate = formConfirm.confirm;
  // The save button is placed beside the dialog's own confirm button by using that button's
  // parent. Each leads to a different request and both are active after Build, so opening the
  // dialog must leave only the fitting one visible.
  v.formConfirmEdit =
      ui::PrimaryButton(ui::Node(*formConfirm.confirm->GetObject().Parent()), "Save", Term("Common/Save")).Grow();
  v.formConfirmCancel = formConfirm.cancel;
  v.formConfirmCreate->OnClick.Subscribe(&window, [&window] { window.ClickCreateClanAccept(); });
  v.formConfirmEdit->OnClick.Subscribe(&window, [&window] { window.ClickChangeClanAccept(); });

  // The member editor.
  const ui::WindowParts editor =
      ui::Window(ui::Node(playerUI.phone->mobileCanvas), "MemberEditor", Term("Clan/EditMember"), 640);
  v.editor = Hide(editor.root.GetObject());
  v.editorName = ui::Heading(editor, "Name").Ellipsis();
  const auto editColumns = ui::Row(editor, "Columns").Gap(ui::Theme::kGap).Across(ui::Align::Start);
  const auto roles = ui::Column(editColumns, "Roles").Grow();
  ui::Caption(roles, "Title", Term("Clan/Role")).Muted();
  const auto rights = ui::Column(editColumns, "Rights").Grow();
  ui::Caption(rights, "Title", Term("Clan/Rights")).Muted();
  // Index i goes with number i + 1: rightToggles[0] shows Clan/Right_1 and rightToggles[3] shows
  // Clan/Right_4. The role captions start blank because a rank's name depends on the clan's type
  // as well as on the role.
  for (int i = 0; i < 4; ++i) {
    v.roleToggles[i] = ui::Radio(roles, "Role" + std::to_string(i + 1), " ");
    v.roleLabels[i] = Ref<ui::Label>(v.roleToggles[i]->GetObject().GetInChildren<ui::Label>(Search::All));
    v.rightToggles[i] =
        ui::Checkbox(rights, "Right" + std::to_string(i + 1), Term("Clan/Right_" + std::to_string(i + 1)));
  }
  const auto transfer = ui::Row(editor, "Transfer").Gap(ui::Theme::kGap);
  // This handle is the whole row with its text, name and button; the clickable button is the local
  // variable of the same name. Hiding the row withdraws the offer entirely.
  v.transferButton = transfer.GetObject();
  ui::Caption(transfer, "Text", Term("Clan/TransferText")).Grow();
  v.transferName = ui::Text(transfer, "Name").Bold().Ellipsis();
  const auto transferButton = ui::DangerButton(transfer, "TransferButton", Term("Clan/Transfer"));
  const auto editorSave = ui::PrimaryButton(editor.footer, "Save", Term("Common/Save"));
  // Capturing v by reference outlasts Build, because v is itself a reference to the shared Views
  // object and not a local copy.
  editor.close->OnClick.Subscribe(&window, [&v] { v.editor->SetActive(false); });
  editorSave->OnClick.Subscribe(&window, [&window] { window.ClickEditPlayer_Save(); });
  // Handing the clan over asks first, as leaving and deleting do.
  const ui::ConfirmationParts handOver = Dialog(playerUI, "TransferDialog", Term("Clan/TransferTitle"),
                                                Term("Clan/TransferWarning"), Term("Clan/Transfer"));
  v.transferDialog = handOver.root.GetObject();
  v.transferDialogName = ui::Heading(handOver.body, "Name").Ellipsis();
  // The name is copied from the editor row, so that row must be filled before the click.
  // OpenDialog then closes the editor, since it is one of the dialogs it hides.
  transferButton->OnClick.Subscribe(&window, [&v] {
    v.transferDialogName->SetText(v.transferName->GetText());
    v.OpenDialog(v.transferDialog);
  });
  handOver.confirm->OnClick.Subscribe(&window, [&window] { window.ClickEditPlayer_TransferClan(); });
  // Cancelling closes only this question; the editor, closed when the question opened, does not
  // come back. This dialog has its own handler here and so is absent from the cancel loop below.
  handOver.cancel->OnClick.Subscribe(&window, [&v] { v.transferDialog->SetActive(false); });

  // The deposit.
  const ui::WindowParts depositWindow =
      ui::Window(ui::Node(playerUI.phone->mobileCanvas), "DepositDialog", Term("Clan/Deposit"), 520);
  v.depositDialog = Hide(depositWindow.root.GetObject());
  const auto balanceRow = ui::FormRow(depositWindow, "Balance", Term("Clan/YourMoney"));
  v.depositBalance = ui::Price(balanceRow, "Amount", Currency::Money);
  const auto amountRow = ui::FormRow(depositWindow, "AmountRow", Term("Clan/Amount"));
  v.depositField = ui::NumberField(amountRow, "Amount", {}, 10).Grow();
  v.depositPreview = ui::Text(depositWindow, "Preview").Muted();
  // The amount in the note is formatted from kClanSmallestDeposit, so the text follows the
  // constant when it changes.
  ui::Note(depositWindow, "Minimum", Term("Clan/DepositMinimum", FormatNumber(kClanSmallestDeposit, "n0")));
  v.depositSend = ui::PrimaryButton(depositWindow.footer, "Send", Term("Clan/Deposit"));
  depositWindow.close->OnClick.Subscribe(&window, [&v] { v.depositDialog->SetActive(false); });
  const ui::ConfirmationParts question =
      Dialog(playerUI, "DepositQuestion", Term("Clan/DepositTitle"), Term("Clan/DepositText"), Term("Clan/Deposit"));
  v.depositQuestion = question.root.GetObject();
  v.depositQuestionAmount = ui::Price(question.body, "Amount", Currency::Money);
  v.depositQuestionOk = question.confirm;

  // Cancel closes each question.
  for (const ui::ConfirmationParts* parts : {&kick, &accept, &del, &ex, &enter, &formConfirm, &question}) {
    // The root is copied into the handler because parts points to a local of Build that no longer
    // exists when the button is clicked.
    const Ref<Object> root = parts->root.GetObject();
    parts->cancel->OnClick.Subscribe(&window, [root] { root->SetActive(false); });
  }

  // The buttons of the window.
  v.menu1Top->OnClick.Subscribe(&window, [&window] {
    // Hiding first matters because the views lie in one stack; without it the top could appear
    // together with the view that was open.
    window.HideAll();
    window.OpenClan_OK_Top();
  });
  v.menu2Top->OnClick.Subscribe(&window, [&window] {
    window.HideAll();
    window.OpenClan_OK_Top();
  });
  v.menu1Create->OnClick.Subscribe(&window, [&window] {
    window.HideAll();
    window.ShowTypeChoice();
  });
  v.menu2MyClan->OnClick.Subscribe(&window, [&window] { window.OpenClan(); });
  v.search->OnChanged.Subscribe(&window, [&window](const std::string& text) { window.ApplySearch(text); });
  // TopLineTemplate puts no click handler on its button, so the row's texts and its action are
  // left to this binding.
  v._clanListAdapter->bindRow = [&window](Clan_Top_Panel_Line& line, const ClanInfo& clan, int place) {
    window.BindTopRow(line, clan, place);
  };
  v.logoButton->OnClick.Subscribe(&window, [&window] { window.SelectIconPanel(); });
  v.createButton->OnClick.Subscribe(&window, [&window] { window.ClickCreateClan(); });
  v.saveButton->OnClick.Subscribe(&window, [&window] { window.ClickChangeClan(); });
  v.cancelForm->OnClick.Subscribe(&window, [&window] {
    // The same button leaves both modes of the form: an edit goes back through CloseChangeClan,
    // while leaving the create form opens the clan tab afresh.
    if (window.isEditClan) return window.CloseChangeClan();
    window.OpenClan();
  });
  deposit->OnClick.Subscribe(&window, [&window] { window.AddMoneys_Open(); });
  // A deposit passes through three steps: typing refreshes the input, Send asks the question, and
  // only the question's confirm button calls AddMoneys_Accept.
  v.depositField->OnChanged.Subscribe(&window, [&window](const std::string&) { window.AddMoneys_RefreshInput(); });
  v.depositSend->OnClick.Subscribe(&window, [&window] { window.AddMoneys_Question(); });
  v.depositQuestionOk->OnClick.Subscribe(&window, [&window] { window.AddMoneys_Accept(); });
  join->OnClick.Subscribe(&window, [&window] {
    // The id, name and type are read at the moment of the click, so they belong to the card shown
    // last. At build time they still hold their defaults, such as -1 for the id.
    window.ClickEnterClan(window.OpenClan_ID_OK_id_clan, window.clan_name, TypeLabel(window.type_clan_create));
  });
  request->OnClick.Subscribe(&window, [&window] {
    window.ClickEnterClanClosed(window.OpenClan_ID_OK_id_clan, window.clan_name, TypeLabel(window.type_clan_create));
  });
  exit->OnClick.Subscribe(&window, [&v] { v.OpenDialog(v.exitDialog); });
  remove->OnClick.Subscribe(&window, [&v] { v.OpenDialog(v.deleteDialog); });
  // Shares the dialog of the ordinary delete button, so both end in ClickDeleteClanAccept.
  adminDelete->OnClick.Subscribe(&window, [&v] { v.OpenDialog(v.deleteDialog); });
  settings->OnClick.Subscribe(&window, [&window] { window.OpenChangeClan(); });
  adminEdit->OnClick.Subscribe(&window, [&window] { window.OpenChangeClan_Editor(); });
  return window;
}

}  // namespace Velmora::Clans
