/*
 * Renders interface pieces offscreen and judges them by their pixels, their layout faults and the
 * number of draw calls. Two tests place simple red shapes and sample the captured picture at
 * chosen points. The last one builds a sheet of the kit's controls, lists and HUD pieces, once per
 * language, and saves pictures of it. Its texts are chosen while the sheet is built, so the
 * language has to be set first.
 */
#include "engine/render/camera.h"
#include "support/shots.h"
#include "support/ui_test.h"

namespace Velmora::ui {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000);

class Drawing : public UiTest {
 public:
  Drawing() : UiTest(Display::Offscreen) {}

  void Capture() { _frame = Render::Capture(); }
  // Counts y from the bottom as the interface does, while the picture is stored from the top row:
  // in 720 rows, y = 0 reads row 719. Capture has to come first; without a picture, at() throws.
  int RedAt(int x, int y) const { return _frame.pixels.at((_frame.height - 1 - y) * _frame.width + x).r; }

 private:
  ImageData _frame;
};

TEST_F(Drawing, MasksFillsAndOpacityReachThePixels) {
  // A black ground makes the red channel 0 wherever nothing red is drawn.
  Shape(screen, "Black", kBlack);
  // The red child reaches beyond the round mask on all sides, so the clip alone shapes it: (8, 8)
  // lies about 59 from the centre, outside the radius of 50, and (110, 50) is to the right of the
  // circle.
  Shape(Shape(screen, "Mask", kClear).At(Anchor::kBottomLeft).Size(100).Round().Clip(), "Red", kRed).Cover(-50);
  // Half opacity over black turns 255 into about 128. The opacity sits on the parent and must
  // reach the child.
  Shape(Stack(screen).At(Anchor::kBottomLeft, {200, 0}).Size(100).Opacity(0.5f), "Red", kRed);
  const auto dial = Shape(screen, "Dial", kRed).At(Anchor::kBottomLeft, {400, 0}).Size(100);
  dial->fill = Fill::Clockwise;
  // 0.625 of a turn is 225 degrees, clockwise from the top. Around the centre (450, 50), the point
  // (440, 10) lies at about 194 degrees and is filled, while (410, 40) at about 256 is not.
  dial->SetFillAmount(0.625f);
  // 0.3 of 100 pixels from x = 600 ends at 630, so 629 is red and 630 is black.
  Shape(screen, "Bar", kRed).At(Anchor::kBottomLeft, {600, 0}).Size(100)->SetFillAmount(0.3f);
  Capture();

  // Each entry is x, y and the expected red.
  const std::array<int, 3> expected[] = {{50, 50, 255}, {50, 97, 255},  {8, 8, 0},      {110, 50, 0},   {200, 50, 128},
                                         {199, 50, 0},  {475, 75, 255}, {475, 25, 255}, {440, 10, 255}, {410, 40, 0},
                                         {425, 75, 0},  {629, 50, 255}, {630, 50, 0}};
  for (const auto& [x, y, red] : expected) EXPECT_NEAR(RedAt(x, y), red, 2) << x << ", " << y;
}

TEST_F(Drawing, ACanvasInTheWorldIsSeenByCamerasOfItsLayer) {
  auto& camera = Object::Create("Camera").Add<Camera>();
  camera.background = Camera::Background::Color;
  Object& sign = Object::Create("Sign");
  sign.SetLayer(6);
  sign.SetPosition({0, 0, 5});
  // 100 units at a scale of 0.01 make a square one world unit wide. With its pivot at the bottom
  // left it spans (0, 0, 5) to (1, 1, 5), whose far corner is projected below.
  Shape(WorldCanvas(sign, "Canvas", 0.01f).Pivot(Anchor::kBottomLeft), "Red", kRed).Size(100);
  Capture();
  const Vec3 corner = camera.WorldToScreen({1, 1, 5});
  EXPECT_EQ(RedAt(static_cast<int>(corner.x) - 4, static_cast<int>(corner.y) - 4), 255);
  EXPECT_EQ(RedAt(static_cast<int>(corner.x) + 4, static_cast<int>(corner.y) - 4), 0);

  // Removes layer 6 from what the camera draws; the point sampled next lay on the sign before.
  camera.cullingMask = ~MaskOf(6);
  Capture();
  EXPECT_EQ(RedAt(650, 370), 0);
}

// The sheet's words, in the order of LanguageType.
Words Say(const char* ru, const char* en, const char* de, const char* es) {
  // The language is read at the time of the call, so these texts do not change later, unlike a
  // Term.
  return std::array{ru, en, de, es}[static_cast<size_t>(Terms::Language())];
}

// Puts the kit's buttons, switches and fields on one card, some in a special state: one button is
// disabled, several choices are on, and a text field holds the focus.
void BuildControls(Node card) {
  const Node buttons = Table(card, "Buttons", 2);
  PrimaryButton(buttons, "A", Term("Common/Confirm"));
  SecondaryButton(buttons, "B", Term("Common/Cancel"));
  DangerButton(buttons, "C", Term("Common/Sell"), "sell");
  PrimaryButton(buttons, "D", Term("Common/Change"))->SetInteractable(false);
  Price(PrimaryButton(buttons, "E", Term("Common/Buy")), "Price", Currency::Diamonds)->SetText("40");
  LinkButton(buttons, "F", Term("Common/Back"), "arrow_back");
  SwitchToggle(
      FormRow(card, "G",
              Say("Автоматическое качество", "Automatic quality", "Automatische Qualität", "Calidad automática"),
              "tune"),
      "Switch")
      ->SetOn(true);
  const Node choices = Row(card);
  Checkbox(choices, "H", Term("Common/OK")).Grow()->SetOn(true);
  Radio(choices, "I", Term("Common/Yes")).Grow()->SetOn(true);
  Radio(choices, "J", Term("Common/No")).Grow();
  RangeSlider(card, "K")->SetValue(0.6f);
  Select(card, "L", {Say("Высокое", "High", "Hoch", "Alta")});
  TextField(card, "M", Say("Новое имя", "New nickname", "Neuer Spitzname", "Nuevo apodo"));
  const auto typed = TextField(card, "N");
  // Text with tag characters and Cyrillic letters, as a player could type it.
  typed->SetText("<b>Ёжик</b>");
  typed->Focus();
  Bar(card, "O")->SetValue(0.35f);
}

// Adds rows with and without a selection, a card of figures and an empty state. The long German
// words are the hard case for the width.
void BuildLists(Node column) {
  const Node tabs = TabBar(column);
  Tab(tabs, "A", Say("Машины", "Cars", "Fahrzeuge", "Coches"), "directions_car")->SetSelected(true);
  Tab(tabs, "B", Say("Лодки", "Boats", "Boote", "Barcos"), "sailing");
  const Words detail = Say("Полный привод", "Four-wheel drive", "Allradantrieb", "Tracción total");
  Price(ListRow(column, "C", "Corsair GT", detail, "directions_car"), "Price", Currency::Money)->SetText("12,000");
  const ListRowParts chosen = ListRow(column, "D", "Marlin", detail, "sailing");
  Badge(chosen, "Badge", "VIP", Theme::kGold);
  chosen.root->SetSelected(true);
  const Node card = Card(column, Say("Характеристики", "Performance", "Fahrleistungen", "Prestaciones"));
  Stat(card, "E", Say("Скорость", "Top speed", "Höchstgeschwindigkeit", "Velocidad máxima"))->SetText("240");
  Divider(card);
  // One line with several tags, including a size above the normal one, which the layout has to
  // make room for.
  Text(card, "F", "<b>b</b> <i>italic</i> <s>1 500</s> <color=#34A354>900</color> <size=140%>size</size>");
  Note(card, "G",
       Say("Имя можно менять раз в день.", "A name can be changed once a day.",
           "Der Name lässt sich einmal am Tag ändern.", "El nombre se puede cambiar una vez al día."));
  EmptyState(column, "inbox", Say("Здесь пока пусто", "Nothing here yet", "Hier ist noch nichts", "Aún no hay nada"));
}

// These pieces lie over the scene and not on a card, so the caller gives them a dark-styled parent
// with a coloured ground.
void BuildHudPieces(Node scene) {
  Price(HudPill(scene, "A"), "Money", Currency::Money)->SetText("1,000,000");
  const Node buttons = Row(scene).Padding({.bottom = 16}).Gap(24);
  KeyHint(HudButton(buttons, "B", "smartphone"), "P");
  const auto lights = HudButton(buttons, "C", "light_mode");
  lights->SetSelected(true);
  HudCaption(lights, Say("Фары", "Lights", "Licht", "Luces"));
  KeyHint(HudAction(scene, "D", Say("Сесть", "Sit down", "Hinsetzen", "Sentarse"), "chair"), "E");
  const Node panel = HudPanel(scene, "E").Width(280);
  Heading(panel, "F", Say("Чат", "Chat", "Chat", "Chat"));
  MenuItem(panel, "G", Say("Рядом", "Nearby", "In der Nähe", "Cerca"), "near_me")->SetSelected(true);
  MenuItem(panel, "H", Say("Мир", "World", "Welt", "Mundo"), "public");
  TextField(panel, "I", Say("Сообщение", "Message", "Nachricht", "Mensaje"));
  const Node tiles = Table(panel, "J", 3);
  for (const char* icon : {"celebration", "music_note", "ac_unit"}) Icon(Tile(tiles, "Tile"), icon, 40);
}

TEST_F(Drawing, TheSheetOfEveryPieceFitsInEveryLanguageInAFewCalls) {
  for (const LanguageType language : kLanguages) {
    Terms::SetLanguage(language);
    // On a canvas 1280 wide, the padding, the two gaps and the fixed columns of 440 and 320 leave
    // 440 for the lists in the middle.
    const Node sheet = Shape(screen, "Sheet", Theme::kPage).AsRow().Across(Align::Stretch).Padding(20).Gap(20);
    BuildControls(Card(sheet).Width(440));
    BuildLists(Column(sheet).Grow());
    const auto scene =
        Shape(sheet, "Scene", Color::Hex(0x8FC1E8)).Radius(18).AsColumn().Center().Gap(20).Width(320).Dark();
    scene->bottomColor = Color::Hex(0x6FA254);
    BuildHudPieces(scene);
    // Gives timed changes a moment to play out before the sheet is measured and captured.
    RunFor(0.2);
    EXPECT_THAT(Inspect::LayoutFaults(), testing::IsEmpty());
    Capture();
    // The sheet has far more pieces than this, so the limit holds only while many of them share a
    // draw call.
    EXPECT_LT(Render::Stats().drawCalls, 40);
    SaveShot("kit_" + std::string(LanguageCode(language)));

    const auto question = Confirmation(
        sheet, "Question", Say("Продать машину?", "Sell the car?", "Auto verkaufen?", "¿Vender el coche?"),
        Say("Тюнинг будет потерян.", "Its tuning will be lost.", "Das Tuning geht verloren.", "Se perderá el tuneo."),
        Term("Common/Sell"), "sell");
    Price(question, "Price", Currency::Money, Theme::kTitleSize)->SetText("8,400");
    SaveShot("kit_confirmation_" + std::string(LanguageCode(language)));
    // Takes the confirmation along, as it was built under the sheet; otherwise the next language
    // would be drawn over this one.
    DestroyNow(sheet.GetObject());
  }
}

}  // namespace
}  // namespace Velmora::ui
