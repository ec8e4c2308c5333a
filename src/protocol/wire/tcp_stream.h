#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "protocol/wire/byte_stream.h"

namespace Velmora {

// Opens a TCP connection with keep-alive and without send coalescing. Blocks until it is open, or gives nothing soon
// after `cancelled` is set. Throws std::invalid_argument for an impossible address and std::system_error for a failed
// look-up or connect.
std::unique_ptr<ByteStream> ConnectTcp(const std::string& host, int port, const std::atomic<bool>& cancelled);

}  // namespace Velmora
