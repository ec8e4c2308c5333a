#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "uikit/popup.h"
#include "vehicles/display/display_car.h"

namespace Velmora {

class AudioSource;
class CarController;
class Material;
class PacketReadRequest;
class Player;
class CarouselWindow;

// The car carousel: six slots of prize cars on a turning platform, a board with the highest bid, the bettor, the
// countdown and the number of plays, and the winner's stand. It polls the server twice a second while the player is
// near, rebuilds the slots from each answer, and spins to the winning sector when the server says so.
class Carusel : public Component {
 public:
  static constexpr int kSlots = 6;
  static constexpr std::array<int, kSlots> kCapacities{1, 3, 5, 2, 3, 5};

  Carusel();
  static constexpr float dist_all = 300, dist_cars = 200, dist_info = 50;  // metres
  // Scales the cars' and the board's reach.
  static inline float distance_factor = 1;
  // The cars' own share of it: at 1 they stood within 200 m and took a street view past its budget of triangles, so
  // they stand within 50 m. The board costs a few quads and is read within 50 m.
  static constexpr float cars_reach = 0.25f;
  static constexpr float rotate_speed_mnozh = 5;   // the spin's time stretch
  static constexpr float rotate_line_speed = 1;    // s
  static constexpr float green_line_speed = 0.5f;  // s
  static constexpr int green_line_count = 10;
  static constexpr float kPollSeconds = 0.5f;
  static constexpr Color light_lines_color_0{1, 1, 1, 1};
  static constexpr Color light_lines_color_1{253 / 255.0f, 1, 158 / 255.0f, 1};
  static constexpr Color light_lines_color_2{114 / 255.0f, 1, 105 / 255.0f, 1};
  static constexpr const char* ColorId = "_Color";  // the strips' shader colour

  // The two strips that glow after a spin that stops at that angle, in degrees.
  static std::array<int, 2> WinningStrips(float angle);
  // The bid step from a sum, in the bets' currency.
  static int Step(bool diamonds, int sum);
  // The step that the minus button takes off a bid: that of the band below at a band's lower bound.
  static int MinusStep(bool diamonds, int bid);
  // Whole seconds as hours, minutes and seconds of two digits each.
  static std::array<std::string, 3> Clock(int64_t seconds);
  // The spin's yaw at t (seconds since its start ÷ the stretch), from the start yaw to two turns past the target.
  float SpinYaw(float t) const;
  float SpinSeconds() const;

  void GetCaruselInfo(PacketReadRequest& packet);

  // Scene parts.
  Ref<Object> go_all, go_cars, go_info, go_ROTATE, dist_cars_tansform, dist_info_tansform, car_parent_win;
  std::array<std::vector<Ref<Object>>, kSlots> cars_parent;  // the places of each slot
  std::vector<std::shared_ptr<Material>> light_lines;        // one copy per strip
  std::vector<Ref<Object>> images_diamonds, images_moneys;
  Ref<Object> board_nick_row;  // hidden while nobody has bid
  Ref<ui::Label> board_count_play, board_timer, board_nick, board_bet_moneys, board_bet_diamonds, win_nick_text;
  std::shared_ptr<CarController> cars_catalogue;
  Ref<Player> player;
  Ref<CarouselWindow> window;
  Ref<AudioSource> soundCarusel;   // the turn, a loop whose volume follows `sound_volume_curve`
  Ref<AudioSource> soundCarusel2;  // the fanfare when a spin starts
  Ref<AudioSource> soundCarusel3;  // the tune around the platform, lowered during a spin
  // Keys of (the spin's time ÷ the stretch, a value). The spin curve's values run 0 to 1 and its last key sets the
  // spin's length; the spin sound's volume swells at the start and dies as the platform slows.
  using Curve = std::vector<std::pair<float, float>>;
  Curve rotate_time_curve{{0, 0}, {0.4f, 0.12f}, {1.6f, 0.85f}, {2.4f, 1}};
  Curve sound_volume_curve{{0, 0}, {0.1f, 1}, {1.6f, 0.8f}, {2.4f, 0}};
  // A curve between its keys, eased so that it starts and stops softly; the end keys hold beyond them.
  static float Evaluate(const Curve& curve, float t);

  // State from the server.
  bool isEnabledCarusel = true;
  bool isDiamonds = true;
  int carusel_id = 0;
  int64_t time_changed = 0;
  std::array<int, kSlots> cars{-1, -1, -1, -1, -1, -1};
  std::array<int, kSlots> cars_count{};
  int bet_summ = 0;
  int bet_user_id = -1;
  std::string bet_user_name;
  int64_t time_start = -1;
  int count_play = -1, count_play_max = -1;
  int win_car = -2;
  std::string win_nick;

  // Spin.
  bool isPlay = false;
  double isPlay_start_time = 0;
  float rotate_y_star = 0, rotate_y = 0, rotate_angle = 45;
  int rotate_line_current = 1, rotate_line_star = 0;
  double rotate_line_time = 0;
  bool isPlayGreenLines = false;
  int green_line_1 = 0, green_line_2 = 1, green_line_cur_count = 0;
  double green_line_time = 0;
  std::vector<Color> strip_colors;  // as last set, by strip
  float backgroundVolume = 1;       // the tune's, while a spin lowers it

  double lastTimeCheck = 0;
  bool isEnabled = false, isEnabledCars = false, isEnabledInfo = false;

  int ShownCount(int slot) const;
  int ShownWinnerCar() const { return _winShown; }

 private:
  void OnFrame() override;
  void OnDestroy() override;
  void Visibility();
  void SetCount(int slot, int count);
  void SpawnInto(DisplayCar& car, int carId, Object& place);
  void ShowWinner(int carId, const std::string& nick);
  void ShowWinNick(const std::string& nick);
  void SetStrip(int strip, Color color);
  void Spin();
  void GreenLines();

  std::array<std::vector<std::unique_ptr<DisplayCar>>, kSlots> _cars;
  std::array<int, kSlots> _shownCounts{};
  DisplayCar _winCar;
  int _winShown = -1;
  int _pendingWinCar = -1;
  std::string _pendingWinNick;
};

// The arrow over the winning place: its stripes run along it, the texture's offset growing with the frame time.
class CaruselPrizeArrowUV : public Component {
 public:
  explicit CaruselPrizeArrowUV(std::shared_ptr<Material> mat) : mat(std::move(mat)) {}

  std::shared_ptr<Material> mat;
  std::array<float, 2> offset{};
  float offsetMnozh = 1;

 private:
  void OnFrame() override;
};

// The carousel's window: the highest bid with the countdown, the bid panel with its steps, the question, and the
// notices that the carousel is closed or that the garage has no free slot.
class CarouselWindow : public Popup {
 public:
  static constexpr Color colorAuctionOk{0.16f, 0.55f, 0.25f, 1};

  void OpenCarousel();
  void CloseCarousel();
  void Carousel_OpenBuy();
  void Carousel_Buy_Minus_Plus(int plusMinus);
  void Carousel_Buy();
  void Carousel_Buy_OK();
  void getCarouselUpdate();
  void ShowUnavailable();

  Ref<Carusel> carusel;
  Ref<Player> player;
  Ref<Object> carouselAllPanel, carouselPanelBuy, carouselPanelBuyQuestion, carouselPanelError,
      carouselPanelErrorNoSpaceCar;
  Ref<ui::Label> carouselAllPanel_timer, carouselAllPanel_current_bet, carouselAllPanel_current_bet_moneys,
      carouselPanelBuy_input, carouselPanelBuy_minus_text, carouselPanelBuy_plus_text, carouselPanelBuyQuestion_text;
  Ref<Object> carouselAllPanel_like, carouselAllPanel_current_bet_row, carouselAllPanel_current_bet_moneys_row;
  Ref<ui::Button> carouselAllPanel_button_bet, carouselPanelBuy_minus, carouselPanelBuy_plus,
      carouselPanelBuy_button_bet, closeButton;
  bool isCarousel = false;
  int carouselPanelBuy_bet = 0;
  int carusel_id_open = 0;

  void Initialize() override;

 private:
  void HidePanels();
  void UpdateBuy();
};

// The platform, its board, the winner's stand, the window and the work site's opener.
Carusel& BuildCarousel(Player& player);

}  // namespace Velmora
