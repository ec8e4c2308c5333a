// The carousel's platform, built from its data: a disc that turns with six slots of car places, a light strip at
// each sector bound, the board over it, the winner's stand beside it, the window, and the work site's opener.

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/services/built_in.h"
#include "engine/ui/kit.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "jobs/player_works.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "rewards/carousel/carusel.h"
#include "settings/graphics/billboard_fx.h"
#include "world/zone_marker.h"

namespace Velmora {
namespace {

constexpr int kCarouselProfession = 15;
constexpr Color kPlatformColor = Color::Hex(0x3b3f4a);
constexpr Color kStandColor = Color::Hex(0xad1457);
constexpr Color kMastColor = Color::Hex(0x8a8f99);
constexpr float kSignHeight = 8;              // metres over the platform, clear of the cars' roofs
constexpr float kSignMetresPerUnit = 0.024f;  // the sign is about 9 m wide, read from 50 m
constexpr float kSignWidth = 380;             // canvas units

Vec3 ReadVec3(const nlohmann::json& value) {
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

// A flat disc, a hand's breadth high, of that radius in metres.
std::shared_ptr<Mesh> Disc(float radius) {
  constexpr uint32_t kSides = 48;
  MeshData disc;
  disc.positions.push_back({0, 0.25f, 0});
  disc.normals.push_back(kUp);
  disc.colors.push_back(Color32::From(kWhite));
  for (uint32_t side = 0; side < kSides; ++side) {
    disc.positions.push_back(AngleAxis(360.0f * side / kSides, kUp) * Vec3(radius, 0.25f, 0));
    disc.normals.push_back(kUp);
    disc.colors.push_back(Color32::From(kWhite));
    disc.indices.insert(disc.indices.end(), {0, side + 1, (side + 1) % kSides + 1});
  }
  return Mesh::Create(std::move(disc));
}

// A strip of light from the middle to the rim along the platform's +x, lying on it.
std::shared_ptr<Mesh> Strip(float radius) {
  MeshData strip;
  for (const Vec3& corner :
       {Vec3(1, 0.3f, -0.15f), Vec3(radius, 0.3f, -0.15f), Vec3(radius, 0.3f, 0.15f), Vec3(1, 0.3f, 0.15f)}) {
    strip.positions.push_back(corner);
    strip.normals.push_back(kUp);
    strip.colors.push_back(Color32::From(kWhite));
  }
  strip.indices = {0, 1, 2, 0, 2, 3};
  return Mesh::Create(std::move(strip));
}

// An arrow of light, pointing down the platform's +x at the rim where the winning sector stops, striped along its
// length by a texture that runs.
std::shared_ptr<Mesh> Arrow() {
  MeshData arrow;
  const Vec3 corners[] = {{-1.6f, 0, -0.6f}, {0.4f, 0, -0.6f}, {0.4f, 0, 0.6f}, {-1.6f, 0, 0.6f},
                          {0.4f, 0, -1.2f},  {1.6f, 0, 0},     {0.4f, 0, 1.2f}};
  for (const Vec3& corner : corners) {
    arrow.positions.push_back(corner);
    arrow.normals.push_back(kUp);
    arrow.uvs.push_back({(corner.x + 1.6f) / 3.2f * 3, (corner.z + 1.2f) / 2.4f});
    arrow.colors.push_back(Color32::From(kWhite));
  }
  arrow.indices = {0, 1, 2, 0, 2, 3, 4, 5, 6};
  return Mesh::Create(std::move(arrow));
}

// Stripes across the arrow, opaque and clear by turns.
std::shared_ptr<Texture> Stripes() {
  constexpr int kSize = 16;
  ImageData stripes{kSize, kSize};
  for (int i = 0; i < kSize * kSize; ++i)
    stripes.pixels.push_back(Color32::From(kWhite.WithAlpha(i % kSize < kSize / 2 ? 1 : 0.35f)));
  return Texture::Create(stripes);
}

CarouselWindow& BuildWindow(Player& player, Carusel& carusel) {
  PlayerUI& playerUI = *player.playerUI;
  const ui::WindowParts window = ui::Window(playerUI.hud.windows, "Carousel", Term("Carousel/Title"), 620);
  auto& view = window.root.Hidden().Add<CarouselWindow>();
  view.carusel = carusel;
  view.player = player;
  view.closeButton = window.close;
  const auto body = ui::Stack(window, "Panels");
  {
    const auto main = ui::Column(body, "Main").Gap(ui::Theme::kGap).Hidden();
    view.carouselAllPanel = main.GetObject();
    ui::Text(main, "Hint", Term("Carousel/Hint"));
    const auto bet = ui::Row(main, "Highest").Gap(8);
    ui::Text(bet, "Caption", Term("Carousel/Highest bid")).OneLine();
    view.carouselAllPanel_current_bet = ui::Price(bet, "Diamonds", ui::Currency::Diamonds);
    view.carouselAllPanel_current_bet_row = ui::Around(view.carouselAllPanel_current_bet).GetObject();
    view.carouselAllPanel_current_bet_moneys = ui::Price(bet, "Moneys", ui::Currency::Money);
    view.carouselAllPanel_current_bet_moneys_row = ui::Around(view.carouselAllPanel_current_bet_moneys).GetObject();
    view.carouselAllPanel_like =
        ui::Around(ui::Note(main, "Leading", Term("Carousel/You lead"), ui::Theme::kPositive, "thumb_up")).GetObject();
    const auto time = ui::Row(main, "Time").Gap(8);
    ui::Icon(time, "timer");
    ui::Text(time, "Caption", Term("Carousel/Ends in")).OneLine();
    view.carouselAllPanel_timer = ui::Text(time, "Timer").FontSize(34).OneLine();
    view.carouselAllPanel_button_bet = ui::PrimaryButton(main, "Bet", Term("Carousel/Place a bid"), "gavel");
  }
  {
    const auto buy = ui::Column(body, "Buy").Gap(ui::Theme::kGap).Hidden();
    view.carouselPanelBuy = buy.GetObject();
    ui::Text(buy, "Caption", Term("Carousel/Your bid"));
    const auto row = ui::Row(buy, "Steps").Gap(8).Center();
    view.carouselPanelBuy_minus = ui::SecondaryButton(row, "Minus", "-");
    view.carouselPanelBuy_minus_text = view.carouselPanelBuy_minus->label;
    view.carouselPanelBuy_input = ui::Heading(row, "Input").OneLine().Center().MinWidth(140);
    view.carouselPanelBuy_plus = ui::SecondaryButton(row, "Plus", "+");
    view.carouselPanelBuy_plus_text = view.carouselPanelBuy_plus->label;
    const auto buttons = ui::Row(buy, "Buttons");
    ui::SecondaryButton(buttons, "Back", Term("Common/Back"))->OnClick.Subscribe(&view, [&view] {
      view.carouselPanelBuy->SetActive(false);
      view.carouselAllPanel->SetActive(true);
    });
    ui::Spacer(buttons);
    view.carouselPanelBuy_button_bet = ui::PrimaryButton(buttons, "Bet", Term("Carousel/Bid"), "gavel");
  }
  {
    const auto question = ui::Column(body, "Question").Gap(ui::Theme::kGap).Center().Hidden();
    view.carouselPanelBuyQuestion = question.GetObject();
    ui::Text(question, "Text", Term("Carousel/Bid question")).Center();
    view.carouselPanelBuyQuestion_text = ui::Heading(question, "Bid").OneLine();
    const auto buttons = ui::Row(question, "Buttons");
    ui::SecondaryButton(buttons, "Cancel", Term("Common/Cancel"))->OnClick.Subscribe(&view, [&view] {
      view.carouselPanelBuyQuestion->SetActive(false);
      view.carouselPanelBuy->SetActive(true);
    });
    ui::Spacer(buttons);
    ui::PrimaryButton(buttons, "Confirm", Term("Common/Confirm"))->OnClick.Subscribe(&view, [&view] {
      view.Carousel_Buy_OK();
    });
  }
  {
    const auto error = ui::Column(body, "Unavailable").Gap(ui::Theme::kGap).Center().Hidden();
    view.carouselPanelError = error.GetObject();
    ui::EmptyState(error, "block", Term("Carousel/Unavailable"));
  }
  {
    const auto full = ui::Column(body, "NoSpace").Gap(ui::Theme::kGap).Center().Hidden();
    view.carouselPanelErrorNoSpaceCar = full.GetObject();
    ui::EmptyState(full, "garage", Term("Carousel/No free slot"));
  }
  playerUI.AddScreen(view);
  return view;
}

// A mast of eight sides, of that height and radius, standing on its foot.
std::shared_ptr<Mesh> Mast(float height, float radius) {
  constexpr uint32_t kSides = 8;
  MeshData mast;
  for (uint32_t side = 0; side < kSides; ++side) {
    const Vec3 out = AngleAxis(360.0f * side / kSides, kUp) * Vec3(1, 0, 0);
    mast.positions.push_back(out * radius);
    mast.positions.push_back(out * radius + Vec3(0, height, 0));
    mast.normals.insert(mast.normals.end(), {out, out});
    mast.colors.insert(mast.colors.end(), {Color32::From(kWhite), Color32::From(kWhite)});
    const uint32_t a = side * 2, b = (side + 1) % kSides * 2;
    mast.indices.insert(mast.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
  }
  return Mesh::Create(std::move(mast));
}

// The board: the plays, the bettor, the bid, the countdown and the last winner, on a sign high over the platform's
// middle that turns to face whoever reads it. Its mast stands with the platform; the sign is shown near it.
void BuildBoard(Player& player, Carusel& carusel, Object& platform, Object& rotate) {
  auto mastMaterial = Material::Create(Shader::Lit, kMastColor);
  rotate.CreateChild("Mast").Add<MeshRenderer>(Mast(kSignHeight - 0.6f, 0.18f), mastMaterial);
  Object& sign = platform.CreateChild("Sign", Vec3(0, kSignHeight, 0));
  auto& facing = sign.Add<BillboardFX>();
  facing.Init(player);
  facing.isStrelka = true;
  // The facing turns the canvas's front, which it shows along -z, to the camera.
  const auto canvas = ui::WorldCanvas(sign, "Canvas", kSignMetresPerUnit).Pivot({0.5f, 0});
  const auto panel = ui::HudPanel(canvas, "CarouselBoard").Padding(18, 12).Gap(6).Width(kSignWidth);
  const auto top = ui::Row(panel, "Top").Gap(8);
  ui::Icon(top, "attractions");
  ui::Heading(top, "Title", Term("Work/CarCarousel")).OneLine().Ellipsis().Grow();
  carusel.board_count_play = ui::Text(top, "Plays").Bold().OneLine();
  const auto bettor = ui::Row(panel, "Bettor").Gap(6);
  ui::Icon(bettor, "person", 22);
  carusel.board_nick = ui::Text(bettor, "Nick").Ellipsis().Grow();
  carusel.board_nick_row = bettor.GetObject();
  const auto bid = ui::Row(panel, "Bid").Gap(6);
  carusel.board_bet_diamonds = ui::Price(bid, "Diamonds", ui::Currency::Diamonds);
  carusel.board_bet_moneys = ui::Price(bid, "Moneys", ui::Currency::Money);
  carusel.images_diamonds.push_back(ui::Around(carusel.board_bet_diamonds).GetObject());
  carusel.images_moneys.push_back(ui::Around(carusel.board_bet_moneys).GetObject());
  ui::Spacer(bid);
  ui::Icon(bid, "timer", 22);
  carusel.board_timer = ui::Text(bid, "Timer").Bold().OneLine();
  const auto winner = ui::Row(panel, "Winner").Gap(6);
  ui::Icon(winner, ui::Sprite::Icon("emoji_events", ui::Theme::kGold), 22);
  carusel.win_nick_text = ui::Text(winner, "Nick").Muted().Ellipsis().Grow();
  carusel.go_info = sign;
}

}  // namespace

Carusel& BuildCarousel(Player& player) {
  const nlohmann::json data = nlohmann::json::parse(BuiltIn::Read("data/carousel.json"));
  Object& root = Object::Create("Carousel");
  player._updateWorldPositionDifferenceTargets.emplace_back(root);
  Object& all = root.CreateChild("Platform", ReadVec3(data.at("platform")));
  auto& carusel = all.Add<Carusel>();
  carusel.player = player;
  carusel.cars_catalogue = player.carController;
  carusel.go_all = all;
  const float radius = data.at("radius");
  Object& rotate = all.CreateChild("Rotate");
  auto platform = Material::Create(Shader::Lit, kPlatformColor);
  platform->doubleSided = true;
  rotate.Add<MeshRenderer>(Disc(radius), platform);
  carusel.go_ROTATE = rotate;
  // The sounds stand at the platform's middle and fall silent with it when the player is far.
  Object& sounds = rotate.CreateChild("Sounds", Vec3(0, 2, 0));
  auto sound = [&sounds](const char* clip, float volume, float reach, bool loop) -> AudioSource& {
    auto& source = sounds.Add<AudioSource>();
    source.SetClip(AudioClip::Load(clip));
    source.volume = volume;
    source.loop = loop;
    source.minDistance = 10;
    source.maxDistance = reach;
    return source;
  };
  carusel.soundCarusel = sound("carousel/spin", 0, 90, true);
  carusel.soundCarusel2 = sound("carousel/start", 1, 150, false);
  carusel.soundCarusel3 = sound("carousel/background", 0.8f, 70, true);
  carusel.soundCarusel3->playOnEnable = true;
  Object& carsRoot = rotate.CreateChild("Cars");
  carusel.go_cars = carsRoot;
  carusel.dist_cars_tansform = all;
  // The board is read from the platform, under its sign.
  carusel.dist_info_tansform = all;
  const auto strip = Strip(radius);
  const auto& sectors = data.at("sectors");
  for (int slot = 0; slot < Carusel::kSlots; ++slot) {
    const float from = sectors.at(slot)[0], to = sectors.at(slot)[1];
    Object& line = rotate.CreateChild("Light" + std::to_string(slot));
    line.SetLocalEuler({0, -from, 0});
    auto material = Material::CreateDecal(Carusel::light_lines_color_0);
    line.Add<MeshRenderer>(strip, material).castsShadow = false;
    carusel.light_lines.push_back(material);
    // The slot's places spread over its sector, nearer the rim where it is wide.
    const int capacity = Carusel::kCapacities[slot];
    for (int place = 0; place < capacity; ++place) {
      const float angle = from + (to - from) * (place + 0.5f) / capacity;
      const float r = radius * (capacity == 1 ? 0.45f : 0.7f);
      Object& point = carsRoot.CreateChild("Slot" + std::to_string(slot) + "_" + std::to_string(place),
                                           AngleAxis(-angle, kUp) * Vec3(r, 0.3f, 0));
      point.SetLocalEuler({0, -angle + 90, 0});
      carusel.cars_parent[slot].push_back(point);
    }
  }
  // The fixed arrow at the rim, where the target yaw brings the winning sector.
  Object& arrow = all.CreateChild("PrizeArrow", AngleAxis(-3.6f, kUp) * Vec3(radius + 1.5f, 0.35f, 0));
  arrow.SetLocalEuler({0, 180 - 3.6f, 0});
  auto arrowMaterial = Material::CreateDecal(Carusel::light_lines_color_1);
  arrowMaterial->SetTexture("_MainTex", Stripes());
  arrow.Add<MeshRenderer>(Arrow(), arrowMaterial).castsShadow = false;
  arrow.Add<CaruselPrizeArrowUV>(arrowMaterial);

  Object& stand = root.CreateChild("WinnerStand", ReadVec3(data.at("winnerStand")));
  stand.SetEuler({0, data.at("winnerStandHeading").get<float>(), 0});
  AddZoneMarker(stand, 3.2f, kStandColor, 0.25f);
  carusel.car_parent_win = stand;

  BuildBoard(player, carusel, all, rotate);
  CarouselWindow& window = BuildWindow(player, carusel);
  carusel.window = window;
  carusel.go_info->SetActive(false);
  carusel.go_ROTATE->SetActive(false);
  carusel.go_cars->SetActive(false);
  player.Register(carusel);
  if (const Ref<PlayerWorks> works = player.Find<PlayerWorks>()) {
    works->SetOpener(kCarouselProfession, [&window](Work&) { window.OpenCarousel(); });
  }
  return carusel;
}

}  // namespace Velmora
