/*
 * Reads a car's tuning from packets and from text into one TuningData record. Packet entries are a
 * type followed by a string for colours or an int for the rest; in text, entries are joined by '+'
 * and each is a type and a value split by '?'. Both forms share ApplyColorEntry and the IntField
 * table, so a kind of tuning lands in the same field either way. Fields that the input does not
 * mention keep their defaults.
 */
#include "vehicles/catalogue/tuning_data.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "protocol/wire/packet_read_request.h"

namespace Velmora {
namespace {

// A type and an empty string; two ints and an empty string.
constexpr int kSmallestEntry = 6;
constexpr int kSmallestCollectible = 10;

using Fields = std::vector<std::string>;

std::optional<uint8_t> ParseChannel(std::string_view text) {
  const auto value = Text::ParseInt(text);
  // Out of range is refused, not wrapped: 256 would otherwise turn into 0.
  if (!value || *value < 0 || *value > UINT8_MAX) return std::nullopt;
  return *value;
}

// The opaque colour in the three fields that follow `leading` whole numbers.
std::optional<Color32> ParseRgb(const Fields& fields, size_t leading) {
  if (fields.size() < leading + 3) return std::nullopt;
  // The leading numbers are checked but not returned. ParseBodyColors relies on this check when it
  // dereferences them without a test of its own.
  for (size_t i = 0; i < leading; ++i) {
    if (!Text::ParseInt(fields[i])) return std::nullopt;
  }
  const auto r = ParseChannel(fields[leading]);
  const auto g = ParseChannel(fields[leading + 1]);
  const auto b = ParseChannel(fields[leading + 2]);
  if (!r || !g || !b) return std::nullopt;
  return Color32{*r, *g, *b};
}

// Points into the given record, so a caller can write the field in place. Types without a
// whole-number field, the colours among them, give null, and callers then leave the record alone.
int* IntField(TuningType type, TuningData& record) {
  switch (type) {
    case TuningType::Power: return &record.Power;
    case TuningType::Brakes: return &record.Brakes;
    case TuningType::Tires: return &record.Tires;
    case TuningType::Transmission: return &record.Transmission;
    case TuningType::Drive: return &record.DriveWheel;
    case TuningType::Weight: return &record.Weight;
    case TuningType::FuelConsumption: return &record.GasolineConsumption;
    case TuningType::TankCapacity: return &record.GasolineTank;
    case TuningType::ABS: return &record.Abs;
    case TuningType::ESP: return &record.Esp;
    case TuningType::TCS: return &record.Tcs;
    case TuningType::Music: return &record.Music;
    case TuningType::Wheels: return &record.Wheels;
    case TuningType::Body: return &record.Body;
    case TuningType::Spoiler: return &record.Spoiler;
    case TuningType::Suspension: return &record.Suspension;
    default: return nullptr;
  }
}

void ApplyTextEntry(std::string_view entry, TuningData& record) {
  const Fields parts = Text::Split(entry, '?');
  const auto number = Text::ParseInt(parts[0]);
  // Only this entry is dropped; the caller goes on with the next one.
  if (!number) return Log::Error("!int.TryParse strs2[0] = {}", parts[0]);
  if (parts.size() < 2) return;

  const auto type = static_cast<TuningType>(*number);
  // Both ways are tried without asking which kind it is: the colour types have no int field, and
  // ApplyColorEntry ignores the others.
  TuningData::ApplyColorEntry(type, parts[1], record);
  if (int* field = IntField(type, record)) {
    // A value that is no number sets the field to -1 instead of leaving what it held.
    const auto value = Text::ParseInt(parts[1]);
    if (!value) Log::Error("!int.TryParse = {}", parts[0]);
    *field = value.value_or(-1);
  }
}

}  // namespace

TuningData TuningData::Parse(PacketReadRequest& packet) {
  TuningData record;
  for (int left = packet.getCount(kSmallestEntry); left > 0; --left) {
    const auto type = static_cast<TuningType>(packet.getInt());
    // The type alone tells how the value is encoded. The value is read even when no field takes
    // it, because the next entry starts right behind it.
    if (TuningUtility::IsColor(type)) {
      ApplyColorEntry(type, packet.getString(), record);
    } else {
      ApplyIntEntry(type, packet.getInt(), record);
    }
  }
  return record;
}

TuningData TuningData::Parse(std::string_view text) {
  TuningData record;
  // Too short to hold a type and its '?', so it counts as no tuning and logs nothing.
  if (text.size() < 2) return record;
  for (const std::string& entry : Text::Split(text, '+')) ApplyTextEntry(entry, record);
  return record;
}

void TuningData::ParseCollectibles(PacketReadRequest& packet, TuningData& record) {
  for (int left = packet.getCount(kSmallestCollectible); left > 0; --left) {
    // The braces matter: they make the three reads run from left to right, in the order of the
    // packet. Arguments of an ordinary call could be read in any order.
    record.PurchasedCollectibles.push_back(
        {static_cast<TuningType>(packet.getInt()), packet.getInt(), packet.getString()});
  }
}

// Each entry is two whole numbers and a colour, as in "1:2:255:0:0", and entries are joined by
// '*'. A malformed one is skipped and the rest are still added.
void TuningData::ParseBodyColors(std::string_view text, TuningData& record) {
  for (const std::string& entry : Text::Split(text, '*')) {
    const Fields fields = Text::Split(entry, ':');
    if (const auto color = ParseRgb(fields, 2)) {
      record.Colors.push_back({*Text::ParseInt(fields[0]), *Text::ParseInt(fields[1]), *color});
    }
  }
}

void TuningData::ParseWindowsColor(std::string_view text, TuningData& record) {
  constexpr size_t kAlphaField = 4;
  const Fields fields = Text::Split(text, ':');
  auto color = ParseRgb(fields, 1);
  if (!color) return;
  // The alpha is optional: "0:10:20:30:128" gives 128, while a missing or unreadable fifth field
  // leaves the colour opaque.
  if (fields.size() > kAlphaField) color->a = ParseChannel(fields[kAlphaField]).value_or(color->a);
  // Reached only with a readable colour, so a malformed text keeps the record's earlier value.
  record.WindowsColor = color;
}

Color32 TuningData::ParseColor(std::string_view text) {
  // Text that cannot be read gives a fully transparent black, so unlike the windows' colour, the
  // rims' colour is overwritten even then.
  return ParseRgb(Text::Split(text, ':'), 1).value_or(Color32{0, 0, 0, 0});
}

void TuningData::ApplyColorEntry(TuningType type, std::string_view text, TuningData& record) {
  if (type == TuningType::CarPaint) ParseBodyColors(text, record);
  if (type == TuningType::WindowsColor) ParseWindowsColor(text, record);
  if (type == TuningType::RimsColor) record.RimsColor = ParseColor(text);
}

void TuningData::ApplyIntEntry(TuningType type, int value, TuningData& record) {
  // Types without an int field are ignored, so an unknown type in a packet does no harm to the
  // record.
  if (int* field = IntField(type, record)) *field = value;
}

}  // namespace Velmora
