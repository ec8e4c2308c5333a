// The administrator's page, its tools' windows and the player card's shortcuts.

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "engine/ui/label.h"
#include "player/hud/hud.h"
#include "player/layers.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "settings/graphics/camera_settings.h"
#include "social/admin/admin_controllers.h"
#include "social/admin/admin_panel.h"
#include "social/card/player_card.h"
#include "uikit/tabs/mobile_tab_button.h"
#include "uikit/widgets/duration_picker.h"

namespace Velmora::UI::Admin {
namespace {

constexpr float kToolWidth = 620;
constexpr float kWideToolWidth = 820;
constexpr float kFieldWidth = 220;
constexpr float kAmountWidth = 140;  // two to a row
// Enough for the largest int32, 2147483647. Ten digits can also go past it, as 9999999999 does,
// and a tool's Read then gives no value.
constexpr int kIdDigits = 10;
constexpr float kWideFieldWidth = 320;
constexpr int kNicknameLength = 32;
constexpr float kCarIconWidth = 240;
constexpr float kCarIconHeight = 120;
constexpr float kSkinIconSize = 96;
constexpr float kFreeCameraFieldOfView = 64;  // degrees, as the on-foot camera's
constexpr int kFreeCameraOrder = 1;           // over the player's own cameras

// The name is used twice: for the row itself and as the end of its label's key, so "PlayerId" is
// labelled by Admin/Field/PlayerId. A field with a new name needs a term under that key.
ui::Widget<ui::InputField> Field(ui::Node parent, const std::string& name, float width = kFieldWidth) {
  const ui::Node row = ui::FormRow(parent, name, Term("Admin/Field/" + name)).Gap(12);
  return ui::NumberField(row, "Field", {}, kIdDigits).Width(width);
}

// A tool's window over the phone, with its accept and cancel buttons.
template <class Tool>
std::pair<ui::WindowParts, Tool&> ToolWindow(AdminPanel& panel, Player& player, const std::string& name,
                                             const Term& accept) {
  // The title's key is made from the name as well: "GiveVip" takes Admin/GiveVip/Title, and its
  // confirmation, named "GiveVipConfirm", takes Admin/GiveVipConfirm/Title. The window is put on
  // the phone's canvas, so the player's interface and phone must exist by now.
  const ui::WindowParts window =
      ui::Window(ui::Node(player.playerUI->phone->mobileCanvas), name, Term("Admin/" + name + "/Title"), kToolWidth);
  // The tool is added to the window's root, which starts hidden, so building the page opens
  // nothing.
  Tool& tool = window.root.Hidden().template Add<Tool>();
  tool.player = player;
  tool.closeButton = window.close;
  // Added ahead of the buttons, so that the free room in the footer falls before them.
  ui::Spacer(window.footer);
  tool.cancelButton = ui::SecondaryButton(window.footer, "Cancel", Term("Common/Cancel"));
  tool.acceptButton = ui::PrimaryButton(window.footer, "Accept", accept);
  // Tools and confirmations made here are listed for the panel at once, so their builders need not
  // do it. A builder that makes its window by hand, as BuildCinematic does, has to add it itself.
  panel._popups.emplace_back(tool);
  return {window, tool};
}

// A picture in the middle of its own row.
ui::Widget<ui::Image> CenteredPicture(ui::Node parent, float width, float height) {
  const auto row = ui::Row(parent, "Picture").Center();
  return ui::Picture(row, "Icon").Size(width, height);
}

// Each name is also the end of an Admin/Field key. Its position is its slot in both amountTexts
// and amountFields, so Stone is slot 2 in the tool and in the confirmation. The list must not
// outgrow those arrays, and reordering it moves the amounts to other slots.
const char* const kResourceNames[] = {"Gold", "Gem", "Stone", "Wood", "Block", "WoodBoard", "Metal", "Scrap"};

// The confirmation is built before the tool, because the tool is given a reference to it at the
// end. The later builders that pair the two through ToolWindow keep the same order.
void BuildAddResources(AdminPanel& panel, Player& player) {
  auto [confirmWindow, confirm] =
      ToolWindow<Confirmations::AddResourcesConfirm>(panel, player, "AddResourcesConfirm", Term("Admin/Give"));
  confirm.idText = ui::Heading(confirmWindow, "Id");
  // Two columns for a caption and its amount, which makes one line for each resource.
  const auto table = ui::Table(confirmWindow, "Amounts", 2).Gap(6);
  for (size_t i = 0; i < std::size(kResourceNames); ++i) {
    ui::Caption(table, kResourceNames[i], Term(std::string("Admin/Field/") + kResourceNames[i])).Muted();
    confirm.amountTexts[i] = ui::Text(table, std::string(kResourceNames[i]) + "Amount").Bold();
  }
  auto [window, tool] = ToolWindow<Functions::AddResourcesView>(panel, player, "AddResources", Term("Admin/Next"));
  // Two labelled fields stand side by side below, which needs more room than the usual tool width.
  window.frame.Width(kWideToolWidth);
  tool.playerIdField = Field(window, "PlayerId");
  // Here a cell holds a whole field with its label, so the eight resources fill four lines of two.
  const auto grid = ui::Table(window, "Resources", 2).Gap(8);
  for (size_t i = 0; i < std::size(kResourceNames); ++i) {
    tool.amountFields[i] = Field(grid, kResourceNames[i], kAmountWidth);
  }
  tool.confirm = confirm;
  panel._addResources = tool;
}

void BuildGiveVip(AdminPanel& panel, Player& player) {
  auto [confirmWindow, confirm] =
      ToolWindow<Confirmations::GiveVipConfirm>(panel, player, "GiveVipConfirm", Term("Admin/Give"));
  confirm.idText = ui::Heading(confirmWindow, "Id");
  confirm.levelText = ui::Text(confirmWindow, "Level");
  auto [window, tool] = ToolWindow<Functions::GiveVipView>(panel, player, "GiveVip", Term("Admin/Next"));
  tool.playerIdField = Field(window, "PlayerId");
  const auto levels = ui::Row(window, "Levels").Gap(8);
  // Levels count from 1 in the names and terms but from 0 in the array: level 3 is called Level3,
  // takes its label from Admin/Vip/Level3 and is stored in levelButtons[2].
  for (int level = 1; level <= 3; ++level) {
    auto button = ui::SecondaryButton(levels, fmt::format("Level{}", level),
                                      Term(fmt::format("Admin/Vip/Level{}", level)), "workspace_premium");
    button->outlinedWhenSelected = true;
    tool.levelButtons[static_cast<size_t>(level - 1)] = button;
  }
  tool.daysField = Field(window, "Days");
  tool.withoutAdsToggle = ui::SwitchToggle(window, "WithoutAds", Term("Admin/Field/WithoutAds"));
  tool.confirm = confirm;
  panel._giveVip = tool;
}

void BuildExclude(AdminPanel& panel, Player& player) {
  auto [confirmWindow, confirm] =
      ToolWindow<Confirmations::ExcludePlayerConfirm>(panel, player, "ExcludePlayerConfirm", Term("Admin/Kick"));
  // The question is a fixed text. The tool's id goes into the heading under it, which is why only
  // that label is kept in a reference.
  ui::Text(confirmWindow, "Question", Term("Admin/ExcludePlayerConfirm/Question"));
  confirm.idText = ui::Heading(confirmWindow, "Id");
  auto [window, tool] = ToolWindow<Functions::ExcludePlayerView>(panel, player, "ExcludePlayer", Term("Admin/Next"));
  tool.playerIdField = Field(window, "PlayerId");
  tool.confirm = confirm;
  panel._exclude = tool;
}

// There is no confirmation for this tool, so its accept button names the action itself where the
// paired tools say Next.
void BuildTeleport(AdminPanel& panel, Player& player) {
  auto [window, tool] =
      ToolWindow<Functions::TeleportToPlayerView>(panel, player, "TeleportToPlayer", Term("Admin/Teleport"));
  tool.playerIdField = Field(window, "PlayerId");
  panel._teleport = tool;
}

// Makes its windows by hand, since the ban window does not fit ToolWindow: it is larger, has no
// cancel button and keeps its accept button in the form row. The view is built first and then
// given its list, its two confirmations and the duration picker, so it is complete only at the
// end.
void BuildBans(AdminPanel& panel, Player& player) {
  using namespace Velmora::Admin;
  const ui::Node canvas(player.playerUI->phone->mobileCanvas);
  const ui::WindowParts window = ui::Window(canvas, "Bans", Term("Admin/Bans/Title"), 900, 600);
  BanView& view = window.root.Hidden().Add<BanView>();
  view.player = player;
  view.closeButton = window.close;
  const auto form = ui::Row(window, "Form").Gap(12);
  view.userIdField = ui::NumberField(form, "UserId", Term("Admin/Field/PlayerId"), kIdDigits).Width(kFieldWidth);
  view.permanentToggle = ui::SwitchToggle(form, "Permanent", Term("Admin/Bans/Permanent"));
  view.durationButton = ui::SecondaryButton(form, "Duration", Term("Admin/Bans/Duration"), "timer");
  view.durationText = ui::Text(ui::Around(view.durationButton), "DurationText").Bold().OneLine();
  // Takes up the room left in the row, so the ban button stands at the far end, apart from the
  // inputs.
  ui::Spacer(form);
  view.acceptButton = ui::DangerButton(form, "Ban", Term("Admin/Bans/Ban"), "block");

  ui::Caption(window, "Banned", Term("Admin/Bans/Banned")).Muted();
  const auto scroll = ui::Scroll(window, "List");
  scroll.view.Grow();
  // The list component sits on the scroll view's own object, while the rows it makes go under the
  // scrolled content.
  BanListView& list = scroll.view.GetObject().Add<BanListView>();
  list.rowsParent = scroll.content;
  list.emptyText = ui::Caption(scroll, "Empty", Term("Admin/Bans/Empty")).Center();
  // A hidden pattern for the list's rows, handed over as rowTemplate below. The texts and the
  // button that the entry refers to are all built under this row, so that they belong to it; a new
  // one should be too.
  const auto row = ui::Row(scroll, "RowTemplate").Gap(10).Hidden();
  BanListEntryView& entry = row.Add<BanListEntryView>();
  // The id has a fixed width, so the names start at the same place in each row. The name takes the
  // remaining room and is cut with an ellipsis when it is too long.
  entry.userIdText = ui::Text(row, "UserId").Bold().Width(90).OneLine();
  entry.nameText = ui::Text(row, "Name").Ellipsis().Grow();
  const auto times = ui::Column(row, "Times").Gap(2);
  entry.expiryText = ui::Caption(times, "Expires").OneLine();
  entry.banTimeText = ui::Caption(times, "Added").Muted().OneLine();
  entry.adminIdText = ui::Caption(row, "By").Muted().OneLine();
  entry.unbanButton = ui::SecondaryButton(row, "Unban", Term("Admin/Bans/Unban"), "lock_open");
  list.rowTemplate = entry;
  view.list = list;

  const ui::WindowParts banWindow = ui::Window(canvas, "BanConfirm", Term("Admin/BanConfirm/Title"), kToolWidth);
  BanPlayerConfirm& ban = banWindow.root.Hidden().Add<BanPlayerConfirm>();
  ban.player = player;
  ban.closeButton = banWindow.close;
  // The heading and the duration start without text; they are references for the confirmation to
  // fill in for the ban at hand.
  ban.playerIdText = ui::Heading(banWindow, "Id");
  ban.durationText = ui::Text(banWindow, "Duration");
  ui::Spacer(banWindow.footer);
  ban.cancelButton = ui::SecondaryButton(banWindow.footer, "Cancel", Term("Common/Cancel"));
  ban.acceptButton = ui::DangerButton(banWindow.footer, "Accept", Term("Admin/Bans/Ban"));
  view.banConfirm = ban;

  const ui::WindowParts unbanWindow = ui::Window(canvas, "UnbanConfirm", Term("Admin/UnbanConfirm/Title"), kToolWidth);
  UnbanPlayerConfirm& unban = unbanWindow.root.Hidden().Add<UnbanPlayerConfirm>();
  unban.player = player;
  unban.closeButton = unbanWindow.close;
  // Lifting a ban needs no duration, so the id is the only value this confirmation shows.
  unban.playerIdText = ui::Heading(unbanWindow, "Id");
  ui::Spacer(unbanWindow.footer);
  unban.cancelButton = ui::SecondaryButton(unbanWindow.footer, "Cancel", Term("Common/Cancel"));
  unban.acceptButton = ui::PrimaryButton(unbanWindow.footer, "Accept", Term("Admin/Bans/Unban"));
  view.unbanConfirm = unban;

  view.durationPicker = BuildDurationPicker(canvas, Term("Admin/Bans/Duration"));
  // Only the main view is listed with the panel. The two confirmations and the picker are reached
  // through the view's references to them.
  panel._popups.emplace_back(view);
  panel._bans = view;
}

// Unlike the other tools this one is a card on the page itself, not a window. It therefore takes
// the page to build into and needs no player, and its view is a plain component that does not go
// into _popups.
void BuildAddMoneys(AdminPanel& panel, ui::Node page) {
  const auto card = ui::Card(page, Term("Admin/Moneys/Title"));
  AddMoneysView& view = card.GetObject().Add<AddMoneysView>();
  const auto fields = ui::Row(card, "Fields").Gap(12);
  // The three fields all grow, so they share the width of the row.
  view.userIdField = ui::NumberField(fields, "UserId", Term("Admin/Field/PlayerId"), kIdDigits).Grow();
  view.moneyField = ui::NumberField(fields, "Money", Term("Admin/Field/Money"), kIdDigits).Grow();
  view.diamondsField = ui::NumberField(fields, "Diamonds", Term("Admin/Field/Diamonds"), kIdDigits).Grow();
  const auto summary = ui::Row(card, "Summary").Gap(16);
  // RequestInfo writes this summary, so it shows the numbers as they were read at the lookup: a
  // field holding "abc" comes out as 0. Later edits to the amounts do not change it until the next
  // lookup.
  view.userIdText = ui::Stat(summary, "UserIdText", Term("Admin/Field/PlayerId"));
  view.moneyText = ui::Price(summary, "MoneyText", Currency::Money);
  view.diamondsText = ui::Price(summary, "DiamondsText", Currency::Diamonds);
  // Besides the nickname found, this line carries the view's messages, such as loading, not found,
  // given and no answer. It is cut with an ellipsis, as a nickname may be long.
  view.nicknameText = ui::Text(card, "Nickname").Ellipsis();
  const auto buttons = ui::Row(card, "Buttons").Gap(12);
  view.requestInfoButton = ui::SecondaryButton(buttons, "LookUp", Term("Admin/Moneys/LookUp"), "person_search");
  view.confirmButton = ui::PrimaryButton(buttons, "Confirm", Term("Admin/Give"), "payments");
  panel._addMoneys = view;
}

// Both ids are shown again under From and To before anything is moved, in the same order as in the
// tool's fields, since swapping them would reverse the transfer.
void BuildAccountTransfer(AdminPanel& panel, Player& player) {
  auto [confirmWindow, confirm] = ToolWindow<Confirmations::AccountTransferConfirm>(
      panel, player, "AccountTransferConfirm", Term("Admin/AccountTransfer/Move"));
  ui::Text(confirmWindow, "Question", Term("Admin/AccountTransferConfirm/Question"));
  // Each line pairs a caption with an id, so the cells must be added in turn: caption, id,
  // caption, id.
  const auto ids = ui::Table(confirmWindow, "Ids", 2).Gap(6);
  ui::Caption(ids, "From", Term("Admin/Field/FromId")).Muted();
  confirm.fromText = ui::Text(ids, "FromId").Bold();
  ui::Caption(ids, "To", Term("Admin/Field/ToId")).Muted();
  confirm.toText = ui::Text(ids, "ToId").Bold();
  auto [window, tool] =
      ToolWindow<Functions::AccountTransferView>(panel, player, "AccountTransfer", Term("Admin/Next"));
  tool.fromIdField = Field(window, "FromId");
  tool.toIdField = Field(window, "ToId");
  tool.confirm = confirm;
  panel._accountTransfer = tool;
}

void BuildAddCandies(AdminPanel& panel, Player& player) {
  auto [confirmWindow, confirm] =
      ToolWindow<Confirmations::AddCandiesConfirm>(panel, player, "AddCandiesConfirm", Term("Admin/Give"));
  confirm.idText = ui::Heading(confirmWindow, "Id");
  const auto amount = ui::Row(confirmWindow, "Amount").Gap(8);
  // Uses the same term as the label of the tool's Candies field, so the amount has one name in
  // both windows.
  ui::Caption(amount, "Caption", Term("Admin/Field/Candies")).Muted();
  confirm.candiesText = ui::Text(amount, "Candies").Bold();
  auto [window, tool] = ToolWindow<Functions::AddCandiesView>(panel, player, "AddCandies", Term("Admin/Next"));
  tool.playerIdField = Field(window, "PlayerId");
  tool.candiesField = Field(window, "Candies");
  tool.confirm = confirm;
  panel._addCandies = tool;
}

// The new name is text, so this tool mixes one number field for the id with one text field, and
// its confirmation repeats both.
void BuildChangeNickname(AdminPanel& panel, Player& player) {
  auto [confirmWindow, confirm] = ToolWindow<Confirmations::ChangeNicknameConfirm>(
      panel, player, "ChangeNicknameConfirm", Term("Admin/ChangeNickname/Rename"));
  confirm.idText = ui::Heading(confirmWindow, "Id");
  const auto name = ui::Row(confirmWindow, "Name").Gap(8);
  ui::Caption(name, "Caption", Term("Admin/Field/Nickname")).Muted();
  // Grows into the rest of the row and is cut with an ellipsis, so a name of the full length
  // cannot widen the window.
  confirm.nicknameText = ui::Text(name, "Nickname").Bold().Ellipsis().Grow();
  auto [window, tool] = ToolWindow<Functions::ChangeNicknameView>(panel, player, "ChangeNickname", Term("Admin/Next"));
  tool.playerIdField = Field(window, "PlayerId");
  // Laid out by hand in the way Field does it, because Field can only make a number field. The
  // text field is wider and takes up to 32 characters.
  const ui::Node row = ui::FormRow(window, "Nickname", Term("Admin/Field/Nickname")).Gap(12);
  tool.nicknameField = ui::TextField(row, "Field", {}, kNicknameLength).Width(kWideFieldWidth);
  tool.confirm = confirm;
  panel._changeNickname = tool;
}

void BuildGiveCar(AdminPanel& panel, Player& player) {
  auto [confirmWindow, confirm] =
      ToolWindow<Confirmations::GiveCarConfirm>(panel, player, "GiveCarConfirm", Term("Admin/Give"));
  // The same size as in the tool's window, so the car looks alike when it is chosen and when it is
  // confirmed.
  confirm.carIcon = CenteredPicture(confirmWindow, kCarIconWidth, kCarIconHeight);
  confirm.carText = ui::Text(confirmWindow, "Car").Center();
  confirm.idText = ui::Heading(confirmWindow, "Id").Center();
  auto [window, tool] = ToolWindow<Functions::GiveCarView>(panel, player, "GiveCar", Term("Admin/Next"));
  tool.playerIdField = Field(window, "PlayerId");
  tool.carIcon = CenteredPicture(window, kCarIconWidth, kCarIconHeight);
  // The name grows and is cut if needed, while the id keeps to one line at the end of the row.
  const auto names = ui::Row(window, "Names").Gap(12);
  tool.carNameText = ui::Text(names, "Name").Bold().Ellipsis().Grow();
  tool.carIdText = ui::Caption(names, "CarId").Muted().OneLine();
  tool.carSlider = ui::RangeSlider(window, "Car", 0, 1, true).Grow();
  tool.confirm = confirm;
  panel._giveCar = tool;
}

void BuildGiveSkin(AdminPanel& panel, Player& player) {
  auto [confirmWindow, confirm] =
      ToolWindow<Confirmations::GiveSkinConfirm>(panel, player, "GiveSkinConfirm", Term("Admin/Give"));
  confirm.skinIcon = CenteredPicture(confirmWindow, kSkinIconSize, kSkinIconSize);
  confirm.skinText = ui::Text(confirmWindow, "Skin").Center();
  confirm.idText = ui::Heading(confirmWindow, "Id").Center();
  auto [window, tool] = ToolWindow<Functions::GiveSkinView>(panel, player, "GiveSkin", Term("Admin/Next"));
  tool.playerIdField = Field(window, "PlayerId");
  // Widgets stand in the order in which they are made: previous, picture, details, next. That is
  // why the next button is built last, after the whole details column.
  const auto picker = ui::Row(window, "Picker").Gap(12);
  tool.previousButton = ui::IconButton(picker, "Previous", "chevron_left", 48);
  tool.skinIcon = ui::Picture(picker, "Icon").Size(kSkinIconSize);
  // Growing, this column fills the space between the picture and the next button and keeps that
  // button at the row's end, however short the details are.
  const auto about = ui::Column(picker, "About").Gap(4).Grow();
  tool.skinIdText = ui::Heading(about, "SkinId").OneLine();
  const auto price = ui::Row(about, "Price").Gap(4);
  // Icons for both currencies are built, and the tool has a reference to each, while a single text
  // serves for a price in either.
  tool.moneyIcon = ui::Icon(price, ui::CurrencySprite(Currency::Money));
  tool.diamondIcon = ui::Icon(price, ui::CurrencySprite(Currency::Diamonds));
  tool.priceText = ui::Text(price, "Amount").Bold().OneLine();
  tool.nextButton = ui::IconButton(picker, "Next", "chevron_right", 48);
  tool.confirm = confirm;
  panel._giveSkin = tool;
}

// Made by hand, as ToolWindow would add accept and cancel buttons that this window does without:
// it has two switches and a close button.
void BuildCinematic(AdminPanel& panel, Player& player) {
  const ui::WindowParts window = ui::Window(ui::Node(player.playerUI->phone->mobileCanvas), "Cinematic",
                                            Term("Admin/Cinematic/Title"), kToolWidth);
  Functions::CinematicView& view = window.root.Hidden().Add<Functions::CinematicView>();
  view.player = player;
  view.closeButton = window.close;
  view.interfaceToggle = ui::SwitchToggle(window, "Interface", Term("Admin/Cinematic/Interface"));
  view.noclipToggle = ui::SwitchToggle(window, "Noclip", Term("Admin/Cinematic/Noclip"));
  const auto note =
      ui::Note(window, "Description", Term("Admin/Cinematic/Description"), ui::Theme::kAccent, "videocam");
  view.description = ui::Around(note).GetObject();
  ui::Caption(window, "Keys", Term("Admin/Cinematic/Keys")).Muted();
  panel._popups.emplace_back(view);
  // BuildFreeCamera passes this reference on to the hot keys, so this builder has to run before
  // it.
  panel._cinematic = view;
}

// Puts a command component on a new button and gives it the shared confirmation. That window must
// already be stored in the panel: a button added earlier would receive an empty reference and keep
// it.
template <class Command>
void AddCommand(AdminPanel& panel, ui::Node parent, const std::string& name, const Term& label, ui::Sprite icon) {
  const auto button = ui::SecondaryButton(parent, name, label, icon);
  Command& command = button.GetObject().template Add<Command>();
  command.button = button;
  command.labelText = button->label;
  command.confirm = panel._commandConfirm;
  command.panel = panel;
  panel._commandButtons.emplace_back(command);
}

// One confirmation window serves all the commands, which is why its heading starts empty and its
// title is general. The window is stored in the panel before the buttons are added, since
// AddCommand reads it from there.
void BuildCommands(AdminPanel& panel, Player& player, ui::Node tools) {
  const ui::WindowParts window = ui::Window(ui::Node(player.playerUI->phone->mobileCanvas), "CommandConfirm",
                                            Term("Admin/Command/Title"), kToolWidth);
  CommandConfirm& confirm = window.root.Hidden().Add<CommandConfirm>();
  confirm.player = player;
  confirm.closeButton = window.close;
  confirm.commandText = ui::Heading(window, "Command").Center();
  ui::Spacer(window.footer);
  confirm.cancelButton = ui::SecondaryButton(window.footer, "Cancel", Term("Common/Cancel"));
  confirm.acceptButton = ui::PrimaryButton(window.footer, "Accept", Term("Admin/Command/Run"));
  panel._popups.emplace_back(confirm);
  panel._commandConfirm = confirm;
  // The type chooses what the button does; the name, label and icon only present it. A new command
  // needs a component with the same four members that AddCommand fills in.
  AddCommand<EnableAndCloseCommandButton>(panel, tools, "Fireworks", Term("Admin/Command/Fireworks"), "celebration");
  AddCommand<RestartCommandButton>(panel, tools, "Restart", Term("Admin/Command/Restart"), "restart_alt");
}

void BuildFreeCamera(AdminPanel& panel, Player& player) {
  Object& object = Object::Create("NoclipCamera");
  // Switched off before any component is added. Otherwise NoclipCamera would be enabled while it
  // has no player yet, and its OnEnable would return without taking over from the character.
  // AdminControllers switches the object on later.
  object.SetActive(false);
  Camera& camera = object.Add<Camera>();
  camera.fieldOfView = kFreeCameraFieldOfView;
  camera.order = kFreeCameraOrder;
  // The mask is inverted, so this camera draws each layer except the preview one.
  camera.cullingMask = ~MaskOf(Layers::kPreview);
  object.Add<CameraSettings>(camera);
  Controllers::NoclipCamera& noclip = object.Add<Controllers::NoclipCamera>();
  noclip.player = player;
  noclip.camera = camera;
  // On an object of its own, which is always shown, so that the keys are heard with the phone closed.
  Controllers::AdminControllers& controllers = Object::Create("AdminControllers").Add<Controllers::AdminControllers>();
  player.Register(controllers);
  controllers.player = player;
  // The button is built for any player; AdminControllers::OnStart hides it and shows it again once
  // the login reports an administrator.
  controllers.adminButton =
      ui::HudButton(player.playerUI->hud.toolbar, "Admin", "admin_panel_settings", Hud::kSmallButton);
  // Subscribed in the panel's name, not the controllers', so it is the panel that has to be given
  // to take this subscription off again.
  controllers.adminButton->OnClick.Subscribe(&panel, &AdminPanel::Open);
  controllers.cinematic = panel._cinematic;
  controllers.NoclipCamera = noclip;
}

// Adds a row of small buttons to a player card that was built elsewhere. The buttons lead to the
// same tools as the page, through the reference to the panel, so no window is built twice.
void BuildCardShortcuts(AdminPanel& panel, Player& player) {
  const Ref<PlayerCard> card = player.Find<PlayerCard>();
  // Without a card the shortcuts are left out and the rest of the panel works as usual.
  if (!card) return;
  const auto row = ui::Row(ui::Node(card->content), "Admin").Gap(6);
  AdminCardPanel& shortcuts = row.Add<AdminCardPanel>();
  ui::Caption(row, "Caption", Term("Admin/Card/Tools")).Muted();
  shortcuts.card = card;
  shortcuts.panel = panel;
  shortcuts.banButton = ui::IconButton(row, "Ban", "block", 40);
  shortcuts.kickButton = ui::IconButton(row, "Kick", "logout", 40);
  shortcuts.addResourcesButton = ui::IconButton(row, "AddResources", "inventory_2", 40);
  shortcuts.teleportButton = ui::IconButton(row, "Teleport", "my_location", 40);
  shortcuts.giveCarButton = ui::IconButton(row, "GiveCar", "directions_car", 40);
  shortcuts.giveSkinButton = ui::IconButton(row, "GiveSkin", "checkroom", 40);
  shortcuts.renameButton = ui::IconButton(row, "Rename", "badge", 40);
}

}  // namespace

// Adds the phone tab, fills its page and then builds the windows that the page's buttons stand
// for, storing each tool in the panel. The phone, the HUD and the player card's lookup are used on
// the way, so the player's interface must be built before this is called. Showing the tab is left
// to the subscription at the end.
AdminPanel& AdminPanel::Build(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  const ui::PageParts page =
      playerUI.phone->AddTab(PhoneTab::Admin, "Admin", Term("Admin/Title"), "admin_panel_settings");
  AdminPanel& panel = page.root.Add<AdminPanel>();
  panel.player = player;
  const auto scroll = ui::Scroll(page, "Content").Gap(12);
  scroll.view.Grow();
  // The grid holds only the buttons that open something or run a command. The switch and the money
  // card are added to the scroll below it, in the order of the calls.
  const auto tools = ui::Grid(scroll, "Tools", 300).Gap(8);
  panel.addResourcesButton =
      ui::SecondaryButton(tools, "AddResources", Term("Admin/AddResources/Title"), "inventory_2");
  panel.giveVipButton = ui::SecondaryButton(tools, "GiveVip", Term("Admin/GiveVip/Title"), "workspace_premium");
  panel.excludeButton = ui::SecondaryButton(tools, "ExcludePlayer", Term("Admin/ExcludePlayer/Title"), "logout");
  panel.bansButton = ui::SecondaryButton(tools, "Bans", Term("Admin/Bans/Title"), "block");
  panel.teleportButton =
      ui::SecondaryButton(tools, "TeleportToPlayer", Term("Admin/TeleportToPlayer/Title"), "my_location");
  panel.giveCarButton = ui::SecondaryButton(tools, "GiveCar", Term("Admin/GiveCar/Title"), "directions_car");
  panel.giveSkinButton = ui::SecondaryButton(tools, "GiveSkin", Term("Admin/GiveSkin/Title"), "checkroom");
  panel.addCandiesButton = ui::SecondaryButton(tools, "AddCandies", Term("Admin/AddCandies/Title"), "cookie");
  panel.changeNicknameButton =
      ui::SecondaryButton(tools, "ChangeNickname", Term("Admin/ChangeNickname/Title"), "badge");
  panel.accountTransferButton =
      ui::SecondaryButton(tools, "AccountTransfer", Term("Admin/AccountTransfer/Title"), "swap_horiz");
  panel.cinematicButton = ui::SecondaryButton(tools, "Cinematic", Term("Admin/Cinematic/Title"), "videocam");
  // Adds its buttons to the same grid, so the place of this call puts the commands after the
  // tools.
  BuildCommands(panel, player, tools);
  panel.adminPanelToggle = ui::SwitchToggle(scroll, "LivePanels", Term("Admin/LivePanels"));
  BuildAddMoneys(panel, scroll);
  BuildAddResources(panel, player);
  BuildGiveVip(panel, player);
  BuildExclude(panel, player);
  BuildTeleport(panel, player);
  BuildBans(panel, player);
  BuildAccountTransfer(panel, player);
  BuildAddCandies(panel, player);
  BuildChangeNickname(panel, player);
  BuildGiveCar(panel, player);
  BuildGiveSkin(panel, player);
  // Has to stay ahead of BuildFreeCamera, which would otherwise hand an empty cinematic reference
  // to the hot keys, and those do nothing without it.
  BuildCinematic(panel, player);
  BuildFreeCamera(panel, player);
  BuildCardShortcuts(panel, player);

  // The tab is there for administrators alone, as the login says; the phone is opened only once logged in.
  const Ref<MobileTabButton> tab = playerUI.phone->TabButton(PhoneTab::Admin);
  // Hidden from the start, so the tab is not seen before the first opening of the phone decides
  // about it.
  tab->GetObject().SetActive(false);
  // The right is read at each opening, not once here, because the network and the login may come
  // after the build; a right that is lost hides the tab again. The tab is held by a reference that
  // is checked before use, whereas the player is captured directly and must outlive the
  // subscription.
  playerUI.OnMobileOpened.Subscribe(&panel, [tab, &player] {
    if (tab) tab->GetObject().SetActive(player.network && player.network->isAdmin);
  });
  return panel;
}

}  // namespace Velmora::UI::Admin
