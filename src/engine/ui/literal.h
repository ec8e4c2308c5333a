#pragma once

#include <string>
#include <string_view>

namespace Velmora {

/// Makes a text safe to put into a label, alone or between tags: it is drawn as typed. Everything that another
/// player, the server or the log supplied goes through here. The result is for labels only.
std::string Literal(std::string_view text);

}  // namespace Velmora
