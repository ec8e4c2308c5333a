#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/api_replies.h"

namespace Velmora::JsonHelper {

std::string CreateRequestConnectionBody(int serverId, ServerPort port, ConnectionType connectionType);

// The API's replies are flat and small, so these build no document: each finds the first member of that name, at any
// depth, whose value is of the kind it reads.

// Of a number with a fraction, the digits before the point.
std::optional<int> TryReadInt(std::string_view json, std::string_view name);
// Null reads as an empty text.
std::optional<std::string> TryReadString(std::string_view json, std::string_view name);
// Null reads as an empty list; blank entries are dropped.
std::optional<std::vector<std::string>> TryReadStringArray(std::string_view json, std::string_view name);

std::string Unescape(std::string_view text);

}  // namespace Velmora::JsonHelper
