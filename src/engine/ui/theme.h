/*
 * Gathers the constants that give the interface its look, and the numbers that stack its canvases.
 * Colours come in two sets, dark ink on light surfaces and white ink on dark ones, and small
 * functions choose between them by a flag. Everything is constexpr, so the values can be used in
 * other constants and cost nothing to share between source files.
 */
#pragma once

#include "engine/core/color.h"

// Every colour and measure of the interface. Lengths are canvas units.
namespace Velmora::ui::Theme {

inline constexpr Color kAccent = Color::Hex(0x3B6CF6);
inline constexpr Color kAccentSoft = Color::Hex(0xE3EBFF);
inline constexpr Color kPositive = Color::Hex(0x23A05A);
inline constexpr Color kNegative = Color::Hex(0xE5484D);
inline constexpr Color kWarning = Color::Hex(0xF08A24);
inline constexpr Color kGold = Color::Hex(0xFFBE1A);

// The phone and windows: dark on light.
inline constexpr Color kPage = Color::Hex(0xF1F3F8);
inline constexpr Color kCard = kWhite;
inline constexpr Color kInset = Color::Hex(0x24365E, 0.07f);  ///< Translucent, so that it shows on a page and a card.
inline constexpr Color kLine = Color::Hex(0x24365E, 0.13f);
inline constexpr Color kTrack = Color::Hex(0xCDD3E0);
inline constexpr Color kDisabledFace = Color::Hex(0xA4ADC0);
inline constexpr Color kInk = Color::Hex(0x1A2133);
inline constexpr Color kMutedInk = Color::Hex(0x667089);
inline constexpr Color kScrim = Color::Hex(0x0A0F1E, 0.6f);

// The HUD: white on translucent dark.
inline constexpr Color kNight = Color::Hex(0x141A2B);
// Derived from kNight, so a change there carries over to the HUD's background.
inline constexpr Color kHud = kNight.WithAlpha(0.64f);
inline constexpr Color kHudInset = kWhite.WithAlpha(0.14f);
inline constexpr Color kHudInk = kWhite;
inline constexpr Color kHudMutedInk = kWhite.WithAlpha(0.72f);
inline constexpr Color kHudPositive = Color::Hex(0x6BE89A);
inline constexpr Color kHudNegative = Color::Hex(0xFF7A72);

// These four let one widget serve both surfaces: it passes whether it lies on dark and gets the
// matching colour.
constexpr Color Ink(bool onDark) { return onDark ? kHudInk : kInk; }
constexpr Color MutedInk(bool onDark) { return onDark ? kHudMutedInk : kMutedInk; }
constexpr Color Inset(bool onDark) { return onDark ? kHudInset : kInset; }
constexpr Color Track(bool onDark) { return onDark ? kWhite.WithAlpha(0.25f) : kTrack; }

inline constexpr float kTitleSize = 28;
inline constexpr float kHeadingSize = 22;
inline constexpr float kTextSize = 20;
inline constexpr float kCaptionSize = 16;
inline constexpr float kIconSize = 26;

inline constexpr float kGap = 12;
inline constexpr float kPadding = 20;
inline constexpr float kControlHeight = 52;
// Button also uses this as the least length from which it works out how far a press shrinks it.
inline constexpr float kLeastTouchSize = 44;
inline constexpr float kControlRadius = 14;
inline constexpr float kCardRadius = 18;
inline constexpr float kWindowRadius = 24;
inline constexpr float kDisabledOpacity = 0.42f;

}  // namespace Velmora::ui::Theme

// The orders of the canvases on the screen.
namespace Velmora::ui::Order {

// A higher order lies in front. Button::Click relies on this: a window at 200 over a HUD button at
// 0 keeps a key from clicking that button. The gaps leave space for orders in between.
inline constexpr int kWorldMarkers = -100;
inline constexpr int kControls = -10;
inline constexpr int kHud = 0;
inline constexpr int kPhone = 100;
inline constexpr int kWindows = 200;
inline constexpr int kNotices = 300;
inline constexpr int kLoading = 400;
inline constexpr int kAds = 500;
inline constexpr int kConsole = 600;
// Above all the others, so that a list opened from any of these canvases is not covered by them.
inline constexpr int kDropdownList = 1000;

}  // namespace Velmora::ui::Order
