// The chat's pieces in the HUD: the panel with its channels, lines and input, the line menu and the ignore list.

#include <nlohmann/json.hpp>

#include "engine/services/built_in.h"
#include "engine/ui/kit.h"
#include "engine/ui/literal.h"
#include "player/check_input_type_is_keyboard.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "social/chat/chat.h"
#include "social/chat/chat_input.h"
#include "social/chat/chat_line.h"

namespace Velmora {

// Builds the chat's pieces, one method for each, and stores their handles in Chat's private
// fields, which it may reach as a friend. What Chat shows only in some states starts hidden here,
// and Chat's own methods bring it up later.
struct ChatLayout {
  static constexpr float kLinesHeight = 150;
  static constexpr float kLineText = 16;
  static constexpr float kFieldHeight = 44;
  static constexpr int kCharacterLimit = 120;

  static void Channels(Chat& chat, ui::Node header) {
    const auto bar = ui::TabBar(header, "Channels").Grow();
    // Info has no button: it is a message type that AddChatMessage spreads over the lists, not a
    // channel to select.
    const std::pair<ChatType, const char*> channels[] = {
        {ChatType::Near, "Near"}, {ChatType::World, "World"}, {ChatType::Clan, "Clan"}, {ChatType::Vip, "Vip"}};
    for (const auto& [type, name] : channels) {
      // The name serves as the tab's own name and as the end of its term, so Near gives Chat/Near.
      const auto tab = ui::Tab(bar, name, Term(std::string("Chat/") + name)).MinHeight(36);
      auto& button = tab.Add<ChatTypeButton>();
      button.ChatType = type;
      // ChatTypeButton::OnWake subscribes to this button's click, so it has to be set by then. The
      // owner follows in Chat::OnWake.
      button.button = tab;
      // Stays out of sight until SetVipChatActive(true).
      if (type == ChatType::Vip) tab.Hidden();
      chat._channelButtons.emplace_back(button);
    }
  }

  static void Lines(Chat& chat, ui::Node panel) {
    const ui::Scrolled lines = ui::Scroll(panel, "Lines").Gap(2);
    lines.view.Height(kLinesHeight);
    chat._linesView = lines.view;
    // A press on the lines' view restarts the quiet spell and brings faded lines back.
    lines.view->Pointer().OnDown.Subscribe(&chat, [&chat](const ui::PointerEvent&) { chat.ShowChat(); });
    // The widgets are made once and reused. The pool's size also caps how many messages RedrawNow
    // picks, and with kListLimit it covers a full list.
    for (int i = 0; i < Chat::kListLimit; ++i) {
      // Named by place from the top, as the lines are handed out.
      const auto row = ui::Make<ui::Button>(lines, "Line" + std::to_string(i)).AsRow().Gap(4).Hidden();
      row->SetColors({kClear, ui::Theme::kHudInk}, {ui::Theme::kHudInset, ui::Theme::kHudInk});
      auto& line = row.Add<ChatLine>();
      line.text = ui::Text(row, "Text").FontSize(kLineText).Shadowed().Grow();
      // A row has two click targets, the row itself and the small icon; isBanInfo tells the second
      // from the first.
      line.messageTarget = row.Add<ChatCheckClickMessage>();
      const auto details = ui::IconButton(row, "BanInfo", "info", 32).Hidden();
      line.banInfoTarget = details.Add<ChatCheckClickMessage>();
      line.banInfoTarget->isBanInfo = true;
      chat._lines.emplace_back(line);
    }
  }

  // Used for both fields, so each gets a ChatInputEvent of its own with the same character limit.
  // Its field and chat must be set before its OnWake, which subscribes through them.
  static ui::Widget<ui::InputField> Field(Chat& chat, ui::Node parent, std::string name) {
    const auto field =
        ui::TextField(parent, std::move(name), Term("Chat/Placeholder"), kCharacterLimit).MinHeight(kFieldHeight);
    auto& input = field.Add<ChatInputEvent>();
    input.field = field;
    input.chat = chat;
    return field;
  }

  // Stacks the alternative rows of the input in one column: the shared field, the World panel, the
  // ban notice and the write-off notice. Only the shared field starts visible, which fits the Near
  // channel that OnStart selects. ShowInput, GetChatBanInfo and DisableInputFields switch the rows
  // from then on.
  static void Input(Chat& chat, ui::Node panel, Player& player) {
    const auto input = ui::Column(panel, "Input").Gap(0);
    chat._field = Field(chat, input, "Field");
    const auto world = ui::Row(input, "WorldPanel").Hidden();
    chat._worldPanel = world;
    chat._worldField = Field(chat, world, "WorldField").Grow();
    // While World waits a minute between two lines.
    const auto pause = ui::Row(world, "PauseRow").MinHeight(kFieldHeight).Hidden();
    chat._worldPauseRow = pause;
    ui::Icon(pause, "hourglass_top");
    chat._worldPause = ui::Text(pause, "Pause").Bold();
    const auto ban = ui::Row(input, "BanField").MinHeight(kFieldHeight).Hidden();
    ui::Icon(ban, "block");
    chat._banField = ban;
    chat._banText = ui::Caption(ban, "Text").Grow();
    const auto off = ui::Row(input, "ChatOff").MinHeight(kFieldHeight).Hidden();
    ui::Icon(off, "speaker_notes_off");
    ui::Caption(off, Term("Chat/WritingOff")).Grow();
    chat._chatOffField = off;
    // The player is given the same two fields that Chat::Field() chooses between.
    player.inputFieldChat_near_Clan = chat._field;
    player.inputFieldChat_World = chat._worldField;
  }

  static void Menus(Chat& chat, const Hud& hud) {
    // The line menu and the ban details share this place, so ClickChat and ClickChatBanInfo each
    // hide the other panel before showing their own.
    constexpr Vec2 kBesideChat(Hud::kMargin + 380 + 8, -Hud::kMargin);
    const auto menu = ui::HudPanel(hud.root, "ChatMenu").At(ui::Anchor::kTopLeft, kBesideChat).Width(260).Hidden();
    chat._menu = menu;
    const auto head = ui::Row(menu);
    chat._menuTitle = ui::Heading(head, "Title").Ellipsis().Grow();
    ui::IconButton(head, "Close", "close", 36)->OnClick.Subscribe(&chat, &Chat::CloseMenus);
    ui::SecondaryButton(menu, "Card", Term("Chat/Card"), "badge")->OnClick.Subscribe(&chat, &Chat::CardChat);
    ui::SecondaryButton(menu, "Reply", Term("Chat/Reply"), "reply")->OnClick.Subscribe(&chat, &Chat::ReplyChat);
    ui::DangerButton(menu, "Ignore", Term("Chat/Ignore"), "person_off")->OnClick.Subscribe(&chat, &Chat::IgnoreChat);
    const auto report = ui::DangerButton(menu, "Report", Term("Chat/Report"), "flag");
    report->OnClick.Subscribe(&chat, &Chat::ReportChat);
    chat._menuReport = report;
    // The starting state matters little, since ClickChat sets this entry and the report entry on
    // each opening: ban for moderators, report for others who are not banned themselves.
    const auto ban = ui::DangerButton(menu, "Ban", Term("Chat/Ban"), "gavel").Hidden();
    ban->OnClick.Subscribe(&chat, &Chat::BanChat);
    chat._menuBan = ban;

    const auto details = ui::HudPanel(hud.root, "BanDetails").At(ui::Anchor::kTopLeft, kBesideChat).Width(300).Hidden();
    chat._banDetails = details;
    const auto detailsHead = ui::Row(details);
    ui::Heading(detailsHead, Term("Chat/BanDetails")).Grow();
    ui::IconButton(detailsHead, "Close", "close", 36)->OnClick.Subscribe(&chat, &Chat::CloseMenus);
    chat._banDetailsText = ui::Text(details, "Text");

    const ui::WindowParts window = ui::Window(hud.windows, "IgnoreList", Term("Chat/IgnoreList"), 560, 480);
    window.root.Hidden();
    chat._ignoreWindow = window.root;
    window.close->OnClick.Subscribe(&chat, &Chat::IgnoreListChat_Close);
    // Left empty here: FillIgnoreWindow adds the rows on each opening and shows the empty state
    // when there are none.
    const ui::Scrolled rows = ui::Scroll(window, "Entries").Gap(6);
    chat._ignoreRows = rows.content;
    chat._ignoreEmpty = ui::EmptyState(window, "sentiment_satisfied", Term("Chat/IgnoreListEmpty"));
  }

  static void Report(Chat& chat, const Hud& hud) {
    const ui::ConfirmationParts report = ui::Confirmation(hud.windows, "Report", Term("Chat/ReportTitle"),
                                                          Term("Chat/ReportQuestion"), Term("Chat/Report"), "flag");
    report.root.Hidden();
    chat._reportPanel = report.root;
    chat._reportText = ui::Text(report, "Reported").Center();
    // Cancelling only hides the panel. While it is open, OnFrame counts the player as busy and
    // holds back the fade.
    report.cancel->OnClick.Subscribe(&chat, [&chat] { chat._reportPanel->SetActive(false); });
    report.confirm->OnClick.Subscribe(&chat, &Chat::ReportChatBig_OK);
  }

  static void BanTool(Chat& chat, const Hud& hud) {
    const ui::WindowParts window = ui::Window(hud.windows, "BanTool", Term("Chat/BanTool"), 640);
    window.root.Hidden();
    chat._banTool = window.root;
    window.close->OnClick.Subscribe(&chat, [&chat] { chat._banTool->SetActive(false); });
    chat._banToolMessage = ui::Text(window, "Message");
    chat._banToolHistory = ui::Caption(window, "History").Muted();
    // Parsing throws on malformed text, and the lookups below throw on a missing key or a value
    // that is not a string, so an error in this data stops the building of the chat.
    const auto data = nlohmann::json::parse(BuiltIn::Read("data/chat_ban_reasons.json"));
    std::vector<ui::Words> options;
    for (const auto& reason : data.at("reasons")) {
      // An option and its guidance are added in the same step, so one position finds both: the
      // third reason is option 2 and _banGuidance[2]. Adding only one of the two would shift the
      // guidance of the reasons after it.
      options.emplace_back(Term(reason.at("term").get<std::string>()));
      chat._banGuidance.push_back(reason.at("guidance").get<std::string>());
    }
    const auto row = ui::FormRow(window, "Reason", Term("Chat/BanReason"));
    chat._banReasons = ui::Select(row, "Reasons", std::move(options)).Grow();
    chat._banReasons->OnChanged.Subscribe(&chat, &Chat::BanChat_Dropdown_Changed);
    chat._banToolGuidance = ui::Note(window, "Guidance", {}, ui::Theme::kWarning, "gavel");
    ui::Spacer(window.footer);
    chat._banButton = ui::DangerButton(window.footer, "BanButton", Term("Chat/Ban"), "gavel");
    chat._banButton->OnClick.Subscribe(&chat, &Chat::BanChatBig_OK);
  }

  static void Inbox(Chat& chat, const Hud& hud, ui::Node header) {
    // Hidden until OnStart, which shows it to moderators only.
    const auto button = ui::IconButton(header, "ReportsButton", "flag", 36).Hidden();
    chat._inboxButton = button;
    button->OnClick.Subscribe(&chat, &Chat::OpenWindowReportsModerator);
    chat._inboxBadge = ui::Badge(button, "Badge", {}, ui::Theme::kNegative);
    ui::Around(ui::Node(*chat._inboxBadge)).At(ui::Anchor::kTopRight, {6, 6});

    const ui::WindowParts window = ui::Window(hud.windows, "ReportsInbox", Term("Chat/Reports"), 680, 440);
    window.root.Hidden();
    chat._inboxWindow = window.root;
    window.close->OnClick.Subscribe(&chat, &Chat::CloseWindowReportsModerator);
    const ui::Scrolled rows = ui::Scroll(window, "Rows").Gap(6);
    chat._inboxRows = rows.content;
    chat._inboxEmpty = ui::EmptyState(window, "inbox", Term("Chat/ReportsEmpty"));

    // Not a report but a hidden pattern row: its parts are gathered in UI_ReportModerators_Line,
    // and the line is kept as _inboxTemplate.
    const auto card = ui::Card(rows.content).Named("Report").Hidden();
    auto& line = card.Add<UI_ReportModerators_Line>();
    const auto row = ui::Row(card, "Line").Gap(12);
    const auto texts = ui::Column(row, "Texts").Gap(2).Grow();
    line.text = ui::Text(texts, "Text");
    line.timeText = ui::Caption(texts, "Age").Muted();
    line.button = ui::DangerButton(row, "BanButton", Term("Chat/Ban"), "gavel");
    chat._inboxTemplate = line;
  }
};

Chat& Chat::Build(Player& player) {
  const Hud& hud = player.playerUI->hud;
  // The chat lives on while its panel is switched off.
  const auto root = ui::Column(hud.chat, "Chat").Across(ui::Align::Start);
  auto& chat = root.Add<Chat>();
  const auto panel = ui::HudPanel(root, "ChatPanel").Padding(10, 8).Gap(6);
  chat._player = player;
  chat._onPanel = panel;

  const auto header = ui::Row(panel, "Header").Gap(6);
  ChatLayout::Channels(chat, header);
  ChatLayout::Inbox(chat, hud, header);
  ui::IconButton(header, "IgnoreListButton", "person_off", 36)->OnClick.Subscribe(&chat, &Chat::IgnoreListChat);
  ui::IconButton(header, "HideChat", "expand_less", 36)->OnClick.Subscribe(&chat, [&chat] {
    chat.EnadleDisableChat(false);
  });
  ChatLayout::Lines(chat, panel);
  ChatLayout::Input(chat, panel, player);

  // The counterpart of the panel: EnadleDisableChat shows one and hides the other, and OnStart
  // settles which by the stored setting.
  const auto show = ui::HudButton(root, "ShowChat", "chat", Hud::kSmallButton).Hidden();
  chat._offPanel = show;
  show->OnClick.Subscribe(&chat, [&chat] { chat.EnadleDisableChat(true); });
  AddShortcut(*show, Key::Enter);
  ChatLayout::Menus(chat, hud);
  ChatLayout::Report(chat, hud);
  ChatLayout::BanTool(chat, hud);
  // For administrators, a line at every shift of the floating origin.
  player.OnDifferencePosition.Subscribe(&chat, [&chat, &player](Vec3) {
    // The network may be absent when the event comes, and isAdmin is read at each event, not once
    // while building.
    if (!player.network || !player.network->isAdmin) return;
    // As a World message the line is filed under Near and World but not under Clan or Vip. With
    // kEditor as its sender, ClickChat opens no menu on it.
    chat.AddChatMessage(-1, "EDITOR", "Update World Position Difference", ChatSenders::kEditor, ChatSenders::kEditor,
                        {}, static_cast<int>(ChatType::World));
  });
  return chat;
}

// Rebuilds the rows from the stored text, because IgnoreList has the ids without the nicks. The
// old rows go first, or each opening and each deletion would add a second set below them.
void Chat::FillIgnoreWindow() {
  for (const Ref<Object>& line : _ignoreLines) {
    if (line) DestroyNow(*line);
  }
  _ignoreLines.clear();
  const std::vector<IgnoreEntry> entries = StoredIgnoreList();
  for (const IgnoreEntry& entry : entries) {
    // Account 12 with the nick Ann reads Ann (12 ).
    const ui::ListRowParts row =
        ui::ListRow(_ignoreRows, "Entry", Literal(entry.nick + " (" + std::to_string(entry.id) + " )"));
    row.title->EditTextStyle().mayBeCut = true;
    const auto remove = ui::IconButton(row, "Delete", "delete");
    // The id is captured by value because entry refers into a local vector that is gone by the
    // time of the click.
    remove->OnClick.Subscribe(this, [this, id = entry.id] { IgnoreListChat_Delete(id); });
    _ignoreLines.emplace_back(row.root.GetObject());
  }
  _ignoreEmpty->SetActive(entries.empty());
}

}  // namespace Velmora
