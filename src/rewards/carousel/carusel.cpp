/*
 * Runs the car carousel on the client, both the platform in the world and the window for bidding.
 * On a timer, OnFrame calls Visibility, which shows or hides the parts by distance and asks the
 * server for the state; GetCaruselInfo stores the answer, updates the board and cars, and has the
 * window redraw itself. A state that carries a result starts a spin, during which further states
 * are ignored; when Spin ends it reveals the winner and hands over to GreenLines. The window keeps
 * only the bid being made and reads the rest from the carousel.
 */
#include "rewards/carousel/carusel.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/ui/element.h"
#include "engine/ui/label.h"
#include "engine/ui/literal.h"
#include "engine/ui/widgets/button.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/packet_write_request.h"
#include "rewards/ads/ads.h"
#include "vehicles/car_controller.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/my_cars.h"
#include "vehicles/catalogue/tuning_data.h"
#include "world/world.h"

namespace Velmora {

// Picks the two light strips on either side of the winning angle. An angle of 100 lies between
// 57.6 and 165.6 and gives strips 2 and 3; a bound itself belongs to the span above it. From 252
// on the circle closes, so strip 5 is paired with strip 0.
std::array<int, 2> Carusel::WinningStrips(float angle) {
  if (angle < 7.2f) return {0, 1};
  if (angle < 57.6f) return {1, 2};
  if (angle < 165.6f) return {2, 3};
  if (angle < 201.6f) return {3, 4};
  if (angle < 252) return {4, 5};
  return {5, 0};
}

// The step grows with the sum, and a bound already takes the larger one: 299 diamonds step by 10,
// 300 by 50.
int Carusel::Step(bool diamonds, int sum) {
  if (diamonds) return sum < 300 ? 10 : sum < 800 ? 50 : sum < 2000 ? 100 : 500;
  return sum < 30000 ? 1000 : sum < 80000 ? 5000 : sum < 200000 ? 10000 : 50000;
}

// Exactly on a bound the step down is that of the band below, so that minus undoes plus: 290 goes
// up by 10 to 300, and 300 goes back by 10, not by 50.
int Carusel::MinusStep(bool diamonds, int bid) {
  for (const int bound : diamonds ? std::array{300, 800, 2000} : std::array{30000, 80000, 200000}) {
    if (bid == bound) return Step(diamonds, bid - 1);
  }
  return Step(diamonds, bid);
}

// Hours are not wrapped into days: 90061 seconds give 25, 01 and 01. A negative time counts as
// zero.
std::array<std::string, 3> Carusel::Clock(int64_t seconds) {
  seconds = std::max<int64_t>(0, seconds);
  return {FormatNumber(static_cast<double>(seconds / 3600), "D2"),
          FormatNumber(static_cast<double>(seconds / 60 % 60), "D2"),
          FormatNumber(static_cast<double>(seconds % 60), "D2")};
}

// The curve's last key marks the end of the spin, stretched by the speed factor. The curve must
// have at least one key.
float Carusel::SpinSeconds() const { return rotate_time_curve.back().first * rotate_speed_mnozh; }

// Eases between neighbouring keys and holds the end values outside them; keys must be in order of
// time. Between (0, 0) and (1, 1), t = 0.25 gives 0.0625 * 2.5 = 0.156.
float Carusel::Evaluate(const Curve& curve, float t) {
  if (curve.empty()) return 0;
  if (t <= curve.front().first) return curve.front().second;
  for (size_t i = 1; i < curve.size(); ++i) {
    const auto [t0, v0] = curve[i - 1];
    const auto [t1, v1] = curve[i];
    if (t > t1) continue;
    const float k = t1 > t0 ? std::clamp((t - t0) / (t1 - t0), 0.0f, 1.0f) : 1;
    return v0 + (v1 - v0) * k * k * (3 - 2 * k);
  }
  return curve.back().second;
}

// Goes from the yaw of the last rest to the target plus two full turns. With a target of -96.4 the
// spin ends at 623.6, which is the same heading.
float Carusel::SpinYaw(float t) const {
  return rotate_y_star + (rotate_angle + 720 - rotate_y_star) * std::clamp(Evaluate(rotate_time_curve, t), 0.0f, 1.0f);
}

// Every place gets its holder up front, so SetCount can index up to the slot's capacity; a holder
// without a car is an empty place.
Carusel::Carusel() {
  for (int slot = 0; slot < kSlots; ++slot) {
    for (int i = 0; i < kCapacities[slot]; ++i) _cars[slot].push_back(std::make_unique<DisplayCar>());
  }
}

int Carusel::ShownCount(int slot) const { return _shownCounts.at(slot); }

void Carusel::SetStrip(int strip, Color color) {
  // The colour list is empty until the first OnFrame, so a call before that does nothing.
  if (strip < 0 || strip >= std::ssize(strip_colors)) return;
  strip_colors[strip] = color;
  if (strip < std::ssize(light_lines) && light_lines[strip]) light_lines[strip]->SetColor(ColorId, color);
}

// The place is emptied first, so an id the catalogue does not know leaves it empty instead of
// keeping the former car.
void Carusel::SpawnInto(DisplayCar& car, int carId, Object& place) {
  car.Release();
  if (!cars_catalogue || !cars_catalogue->HasCar(carId)) return;
  CarPlayer& spawned = car.Spawn(*cars_catalogue, carId, TuningData(), place);
  spawned.type_car = cars_catalogue->GetTypeCar(carId);
}

// The first (capacity − count) places stand empty; the rest hold a car of the slot's id. Cars in place stay.
void Carusel::SetCount(int slot, int count) {
  const int capacity = kCapacities[slot];
  count = std::clamp(count, 0, capacity);
  // An unchanged count returns at once. Code that releases a slot's cars itself must therefore
  // also set its shown count to 0, or the slot would not be filled again.
  if (count == _shownCounts[slot]) return;
  _shownCounts[slot] = count;
  auto& places = _cars[slot];
  for (int i = 0; i < capacity; ++i) {
    // With a capacity of 5 and a count of 2, places 0 to 2 are emptied and 3 and 4 are filled.
    if (i < capacity - count) {
      places[i]->Release();
    } else if (!*places[i] && i < std::ssize(cars_parent[slot]) && cars_parent[slot][i]) {
      SpawnInto(*places[i], cars[slot], *cars_parent[slot][i]);
    }
  }
}

// An id of -1 clears the stand. The name is shown even when the cars are out of sight; Visibility
// puts the winner's car up once they are seen again.
void Carusel::ShowWinner(int carId, const std::string& nick) {
  _winCar.Release();
  _winShown = -1;
  if (carId >= 0 && car_parent_win && isEnabledCars) {
    SpawnInto(_winCar, carId, *car_parent_win);
    _winShown = carId;
  }
  ShowWinNick(nick);
}

// The board's winner line stands only while there is a winner to name.
void Carusel::ShowWinNick(const std::string& nick) {
  if (!win_nick_text) return;
  win_nick_text->SetText(Literal(nick));
  if (ui::Element* row = win_nick_text->ParentElement()) row->SetActive(!nick.empty());
}

void Carusel::GetCaruselInfo(PacketReadRequest& packet) {
  // A spin plays to its end undisturbed; a message that arrives meanwhile is dropped unread.
  if (isPlay) return;
  if (!packet.getBool()) {
    // This also stops the polling in Visibility and the window's updates.
    isEnabledCarusel = false;
    if (window) window->ShowUnavailable();
    return;
  }
  const int state = packet.getInt();
  // States 1 and 3 carry the full body, and 3 also starts a spin. State 2 brings only the time
  // left; other values bring nothing more to read.
  if (state == 1 || state == 3) {
    isDiamonds = packet.getBool();
    const int gameId = packet.getInt();
    const int plays = packet.getInt();
    const int playsMax = packet.getInt();
    // Sent back with the next request for the state.
    time_changed = packet.getLong();
    std::array<int, kSlots> ids{}, counts{};
    for (int& id : ids) id = packet.getInt();
    for (int& count : counts) count = packet.getInt();
    const int sum = packet.getInt();
    const int bettor = packet.getInt();
    std::string bettorName = packet.getString();
    const int seconds = packet.getInt();
    // Only state 3 has the angle in its body. Reading it for state 1 would shift the winner's
    // fields that follow.
    const float angle = state == 3 ? packet.getFloat() : 0;
    const int winnerCar = packet.getInt();
    std::string winnerNick = packet.getString();

    for (const auto& image : images_diamonds) image->SetActive(isDiamonds);
    for (const auto& image : images_moneys) image->SetActive(!isDiamonds);
    if (state == 3) {
      isPlay = true;
      isPlay_start_time = Time::Now();
      if (soundCarusel3) {
        // The volume is kept before it is lowered, for Spin to put back at the end.
        backgroundVolume = soundCarusel3->volume;
        soundCarusel3->volume = 0.1f;
      }
      if (soundCarusel2) soundCarusel2->Play();
      if (soundCarusel) {
        // Starts silent, as Spin sets the volume from its curve on each frame.
        soundCarusel->volume = 0;
        soundCarusel->Play();
      }
    }
    // SetCount leaves cars in place alone, so new ids need all places emptied and the shown counts
    // zeroed; the new ids must be stored before the counts are applied below.
    if (ids != cars) {
      Log::Info("ReInst Cars Carusel");
      for (int slot = 0; slot < kSlots; ++slot) {
        for (auto& car : _cars[slot]) car->Release();
        _shownCounts[slot] = 0;
      }
      cars = ids;
    }
    for (int slot = 0; slot < kSlots; ++slot) {
      // The count is kept even while the cars are hidden, and Visibility fills the places from it
      // later.
      cars_count[slot] = std::clamp(counts[slot], 0, kCapacities[slot]);
      if (isEnabledCars) SetCount(slot, cars_count[slot]);
    }
    if (state == 3) {
      const auto strips = WinningStrips(angle);
      green_line_1 = strips[0];
      green_line_2 = strips[1];
      // An angle of 100 gives a target yaw of -96.4.
      rotate_angle = 3.6f - angle;
    }
    if (isPlay) {
      // The result comes with the start of the spin, so it is held back and the stand cleared;
      // Spin reveals it at the end.
      _pendingWinCar = winnerCar;
      _pendingWinNick = winnerCar == -1 ? std::string() : winnerNick;
      ShowWinner(-1, "");
    } else if (winnerCar != -1) {
      // The state is polled again and again, so the car is spawned only when the winner's car has
      // changed.
      if (winnerCar != win_car) {
        win_car = winnerCar;
        ShowWinner(winnerCar, winnerNick);
      }
      // ShowWinner draws the name but does not store it, so it is stored here; this also covers a
      // new name with the same car.
      if (winnerNick != win_nick) {
        win_nick = winnerNick;
        ShowWinNick(win_nick);
      }
    } else {
      win_car = -1;
      win_nick.clear();
      ShowWinner(-1, "");
    }
    if (board_nick) board_nick->SetText(Literal(bettorName));
    if (board_nick_row) board_nick_row->SetActive(!bettorName.empty());
    const std::string sumText = FormatNumber(sum, "N0");
    if (board_bet_diamonds) board_bet_diamonds->SetText(isDiamonds ? sumText : std::string());
    if (board_bet_moneys) board_bet_moneys->SetText(isDiamonds ? std::string() : sumText);
    bet_summ = sum;
    bet_user_id = bettor;
    bet_user_name = std::move(bettorName);
    // Another game has begun, and a window left open would still hold a bid meant for the former
    // one.
    if (gameId != carusel_id) {
      carusel_id = gameId;
      if (window && window->isCarousel) window->CloseCarousel();
    }
    if (plays != count_play || playsMax != count_play_max) {
      count_play = plays;
      count_play_max = playsMax;
      if (board_count_play) board_count_play->SetText(std::to_string(plays) + " / " + std::to_string(playsMax));
    }
    if (seconds != time_start) {
      time_start = seconds;
      const auto clock = Clock(seconds);
      if (board_timer) board_timer->SetText(clock[0] + ":" + clock[1] + ":" + clock[2]);
    }
  } else {
    const int64_t seconds = state == 2 ? packet.getInt() : time_start;
    if (seconds != time_start) {
      time_start = seconds;
      const auto clock = Clock(seconds);
      if (board_timer) board_timer->SetText(clock[0] + ":" + clock[1] + ":" + clock[2]);
    }
  }
  // With no time left there is nothing to bid on.
  if (time_start == 0 && window && window->isCarousel) window->CloseCarousel();
  // Comes last, because the window reads the fields set above.
  if (window) window->getCarouselUpdate();
}

void Carusel::Visibility() {
  // Until the player is loaded there is no body to measure from, and everything stays as it is.
  const Ref<Object> body = player && player->isLoadPlayerProcess ? player->GetTransformPlayer() : nullptr;
  if (!body || !go_all) return;
  const float factor = player->world ? player->world->DrawDistanceFactor() : 1;
  const float distance = Length(body->Position() - go_all->Position());
  const bool near = distance < dist_all * factor;
  // The state is asked for only by a player in range, and not during a spin, when the answer would
  // be dropped.
  if (near && isEnabledCarusel && !isPlay && player->network) {
    player->network->Send(ServerAction::RequestCarouselInfo, PacketWriteRequest().addLong(time_changed));
  }
  const bool showCars =
      near && Length(body->Position() - dist_cars_tansform->Position()) < dist_cars * cars_reach * distance_factor;
  const bool showInfo = near && Length(body->Position() - dist_info_tansform->Position()) < dist_info * distance_factor;
  if (near != isEnabled) go_ROTATE->SetActive(isEnabled = near);
  // Only a change of visibility does any work, so cars are not respawned at every check.
  if (showCars != isEnabledCars) {
    // The flag has to be set before ShowWinner below, which spawns no car while it is false.
    go_cars->SetActive(isEnabledCars = showCars);
    // The cars come from the pool only while they are seen, so that they take none of it for anyone elsewhere.
    for (int slot = 0; slot < kSlots; ++slot) {
      if (showCars) {
        SetCount(slot, cars_count[slot]);
      } else {
        for (auto& car : _cars[slot]) car->Release();
        _shownCounts[slot] = 0;
      }
    }
    // During a spin the winner is left for Spin to show.
    if (showCars && !isPlay && win_car >= 0) ShowWinner(win_car, win_nick);
    if (!showCars) {
      _winCar.Release();
      _winShown = -1;
    }
  }
  if (showInfo != isEnabledInfo) go_info->SetActive(isEnabledInfo = showInfo);
}

void Carusel::OnFrame() {
  const double now = Time::Now();
  if (now - lastTimeCheck >= kPollSeconds) {
    lastTimeCheck = now;
    Visibility();
  }
  // Done on the first frame because the builder adds the strips' materials after construction.
  // With at least six entries, Spin's remainder by the number of strips cannot divide by zero.
  if (strip_colors.empty()) strip_colors.assign(std::max<size_t>(light_lines.size(), 6), light_lines_color_0);
  if (isPlay) {
    Spin();
  } else {
    isPlay_start_time = now;
    SetStrip(rotate_line_star, light_lines_color_0);
  }
  if (isPlayGreenLines) GreenLines();
}

void Carusel::Spin() {
  const double now = Time::Now();
  const float elapsed = static_cast<float>(now - isPlay_start_time);
  // Dividing by the factor turns real seconds into curve time: at a factor of 2, second 10 reads
  // the curve at 5.
  rotate_y = SpinYaw(elapsed / rotate_speed_mnozh);
  if (soundCarusel)
    soundCarusel->volume = std::clamp(Evaluate(sound_volume_curve, elapsed / rotate_speed_mnozh), 0.0f, 1.0f);
  if (go_ROTATE) go_ROTATE->SetLocalEuler({0, rotate_y, 0});
  const int strips = static_cast<int>(strip_colors.size());
  // A running light: the next strip is lit, the one before it goes dark, and after the last strip
  // it starts over at 0.
  if (now - rotate_line_time >= rotate_line_speed) {
    rotate_line_time = now;
    SetStrip(rotate_line_current, light_lines_color_1);
    SetStrip(rotate_line_star, light_lines_color_0);
    rotate_line_star = rotate_line_current;
    rotate_line_current = (rotate_line_current + 1) % strips;
  }
  if (elapsed < SpinSeconds()) return;
  isPlay = false;
  isPlayGreenLines = true;
  green_line_cur_count = 0;
  green_line_time = now;
  // The two extra turns are left out of the resting yaw. The heading is the same, so the next spin
  // starts without a jump.
  rotate_y_star = rotate_angle;
  if (soundCarusel) soundCarusel->Stop();
  if (soundCarusel3) soundCarusel3->volume = backgroundVolume;
  // Storing the winner now means that the next state with the same car and name does not spawn it
  // again.
  win_car = _pendingWinCar;
  win_nick = _pendingWinNick;
  ShowWinner(win_car, win_nick);
}

void Carusel::GreenLines() {
  const double now = Time::Now();
  if (now - green_line_time < green_line_speed) return;
  green_line_time = now;
  // Counts ticks, the first coming one interval after the spin. With a count of 3 the strips are
  // lit at ticks 1 to 3 and go dark at the fourth, which ends the effect.
  if (++green_line_cur_count > green_line_count) {
    SetStrip(green_line_1, light_lines_color_0);
    SetStrip(green_line_2, light_lines_color_0);
    isPlayGreenLines = false;
    return;
  }
  SetStrip(green_line_1, light_lines_color_2);
  SetStrip(green_line_2, light_lines_color_2);
}

// Gives back the cars of all places and of the winner's stand.
void Carusel::OnDestroy() {
  for (auto& slot : _cars) {
    for (auto& car : slot) car->Release();
  }
  _winCar.Release();
}

void CaruselPrizeArrowUV::OnFrame() {
  offset[0] += Time::Delta() * offsetMnozh;
  // Taking off the whole part keeps the offset from 0 up to 1 in either direction: 1.03 becomes
  // 0.03 and -0.1 becomes 0.9.
  offset[0] -= std::floor(offset[0]);  // the stripes repeat; keep the figure small
  if (mat) mat->textureOffset = {offset[0], offset[1]};
}

// The window.

void CarouselWindow::Initialize() {
  closeButton->OnClick.Subscribe(this, [this] { CloseCarousel(); });
  carouselAllPanel_button_bet->OnClick.Subscribe(this, [this] { Carousel_OpenBuy(); });
  carouselPanelBuy_minus->OnClick.Subscribe(this, [this] { Carousel_Buy_Minus_Plus(0); });
  carouselPanelBuy_plus->OnClick.Subscribe(this, [this] { Carousel_Buy_Minus_Plus(1); });
  carouselPanelBuy_button_bet->OnClick.Subscribe(this, [this] { Carousel_Buy(); });
}

// Callers hide all panels first and then show one, so that two do not stand together.
void CarouselWindow::HidePanels() {
  for (const auto& panel : {carouselAllPanel, carouselPanelBuy, carouselPanelBuyQuestion, carouselPanelError,
                            carouselPanelErrorNoSpaceCar}) {
    panel->SetActive(false);
  }
}

void CarouselWindow::OpenCarousel() {
  if (carusel->isPlay) return;
  // Clears what the last visit left open. The window stays without a panel until a state arrives
  // and getCarouselUpdate shows the main one.
  HidePanels();
  Show();
  isCarousel = true;
  // Makes the next frame check at once, so the state is asked for without waiting out the
  // interval.
  carusel->lastTimeCheck = 0;
}

// Also called by the carousel when the game changes or the time runs out. It tests isCarousel
// first, as each call here asks for an advertisement.
void CarouselWindow::CloseCarousel() {
  if (player && player->network && player->network->ads)
    player->network->ads->ShowInterstitialAd(InterstitialType::CloseCarousel);
  Hide();
  isCarousel = false;
}

void CarouselWindow::ShowUnavailable() {
  if (!isCarousel) return;
  HidePanels();
  carouselPanelError->SetActive(true);
}

void CarouselWindow::getCarouselUpdate() {
  if (!isCarousel || !carusel->isEnabledCarusel) return;
  const Carusel& c = *carusel;
  // The main panel comes up by itself only if the player is not choosing or confirming a bid or
  // reading that the garage is full.
  if (!carouselPanelBuy->IsActive() && !carouselPanelBuyQuestion->IsActive() &&
      !carouselPanelErrorNoSpaceCar->IsActive()) {
    carouselAllPanel->SetActive(true);
  }
  // Both labels get the sum; the rows below decide which currency is seen.
  carouselAllPanel_current_bet->SetText(FormatNumber(c.bet_summ, "n0"));
  carouselAllPanel_current_bet_moneys->SetText(FormatNumber(c.bet_summ, "n0"));
  carouselAllPanel_current_bet_row->SetActive(c.isDiamonds);
  carouselAllPanel_current_bet_moneys_row->SetActive(!c.isDiamonds);
  const auto clock = Carusel::Clock(c.time_start);
  // The figures at the label's own size, the units at 25 units (the label is set larger).
  carouselAllPanel_timer->SetText("<b>" + clock[0] + "</b> <size=25>" + Translate("Auction/h") + "</size> <b>" +
                                  clock[1] + "</b> <size=25>" + Translate("Auction/m") + "</size> <b>" + clock[2] +
                                  "</b> <size=25>" + Translate("Auction/s") + "</size>");
  const bool leading = c.bet_user_id == player->network->userId;
  carouselAllPanel_like->SetActive(leading);
  carouselAllPanel_button_bet->SetInteractable(!leading);
  // The player has come to lead while choosing a bid, so there is nothing to outbid.
  if (leading && carouselPanelBuy->IsActive()) {
    carouselPanelBuy->SetActive(false);
    carouselAllPanel->SetActive(true);
  }
}

void CarouselWindow::Carousel_OpenBuy() {
  const auto& garage = player->playerUI->myCars;
  const bool freeSlot =
      std::any_of(garage.begin(), garage.end(), [](const MyCars& car) { return car.id == MyCars::kNoCar; });
  HidePanels();
  if (!freeSlot) {
    carouselPanelErrorNoSpaceCar->SetActive(true);
    return;
  }
  // The bid is sent for the game that was running when the panel opened.
  carusel_id_open = carusel->carusel_id;
  carouselPanelBuy->SetActive(true);
  // Opens at one step over the standing bid: 290 diamonds offer 300, and 300 offer 350.
  carouselPanelBuy_bet = carusel->bet_summ + Carusel::Step(carusel->isDiamonds, carusel->bet_summ);
  UpdateBuy();
}

// 1 raises the bid and other values lower it. The limits are not checked here; UpdateBuy disables
// the buttons that would cross them.
void CarouselWindow::Carousel_Buy_Minus_Plus(int plusMinus) {
  const bool diamonds = carusel->isDiamonds;
  carouselPanelBuy_bet += plusMinus == 1 ? Carusel::Step(diamonds, carouselPanelBuy_bet)
                                         : -Carusel::MinusStep(diamonds, carouselPanelBuy_bet);
  UpdateBuy();
}

void CarouselWindow::UpdateBuy() {
  const bool diamonds = carusel->isDiamonds;
  const int bid = carouselPanelBuy_bet;
  const int plus = Carusel::Step(diamonds, bid), minus = Carusel::MinusStep(diamonds, bid);
  const int balance = diamonds ? player->diamonds : player->money;
  carouselPanelBuy_input->SetText(FormatNumber(bid, "n0"));
  carouselPanelBuy_plus_text->SetText("+" + FormatNumber(plus, "n0"));
  carouselPanelBuy_minus_text->SetText("-" + FormatNumber(minus, "n0"));
  // Minus must stay above the standing bid. Against 300 diamonds, a bid of 350 would fall to 300,
  // so the button is off; 400 would fall to 350, so it is on.
  carouselPanelBuy_minus->SetInteractable(carusel->bet_summ < bid - minus);
  carouselPanelBuy_plus->SetInteractable(balance >= bid + plus);
  const bool affordable = balance >= bid;
  carouselPanelBuy_button_bet->SetInteractable(affordable);
  // Red tells the player that the balance does not cover the bid.
  carouselPanelBuy_input->SetColor(affordable ? colorAuctionOk : Color{1, 0, 0, 1});
}

void CarouselWindow::Carousel_Buy() {
  HidePanels();
  carouselPanelBuyQuestion->SetActive(true);
  carouselPanelBuyQuestion_text->SetText(FormatNumber(carouselPanelBuy_bet, "n0"));
}

// Called by the Confirm button. The bid shown does not change here; it follows with a later state
// from the server.
void CarouselWindow::Carousel_Buy_OK() {
  player->network->Send(ServerAction::MakeCarouselBet,
                        PacketWriteRequest().addInt(carusel_id_open).addInt(carouselPanelBuy_bet));
  HidePanels();
  carouselAllPanel->SetActive(true);
}

}  // namespace Velmora
