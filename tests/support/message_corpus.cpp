/*
 * Collects a few message bodies per id and moves them to and from a text file. Add and Refuse
 * decide what is kept; Write puts out one line per body, and Read takes the same form back without
 * applying Add's limits again.
 */
#include "support/message_corpus.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "protocol/wire/packet_read_request.h"
#include "support/hex.h"

namespace Velmora {

void MessageCorpus::Add(const Bytes& packet) {
  PacketReadRequest read(packet);
  if (read.IsPingAnswer()) return;
  Bytes body;
  while (!read.isEnd()) body.push_back(read.getByte());
  const auto id = static_cast<ServerEvent>(read.getActionID());
  if (body.size() > kLongestBody || _refused.contains(id)) return;
  std::vector<Bytes>& kept = _bodies[id];
  // The first body of each length wins: lengths 5, 5 and 9 leave two bodies.
  const bool isNewLength = std::ranges::none_of(kept, [&](const Bytes& other) { return other.size() == body.size(); });
  if (isNewLength && kept.size() < kKeptPerId) kept.push_back(std::move(body));
}

void MessageCorpus::Refuse(ServerEvent id) {
  // Remembered, so that Add ignores the id from here on.
  _refused.insert(id);
  _bodies.erase(id);
}

bool MessageCorpus::Write(const std::filesystem::path& file) const {
  std::ofstream out(file);
  for (const auto& [id, bodies] : _bodies) {
    for (const Bytes& body : bodies) {
      out << static_cast<int>(id);
      for (uint8_t byte : body) out << fmt::format(" {:02x}", byte);
      out << '\n';
    }
  }
  return static_cast<bool>(out);
}

MessageCorpus::Bodies MessageCorpus::Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("No message corpus at " + file.string());
  Bodies bodies;
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (line.empty() || line.starts_with('#')) continue;
    std::istringstream fields(line);
    int id = -1;
    fields >> id;
    // Ids 0 to 255 pass; "300 00" and "x 00" both throw.
    if (!fields || id < 0 || id > 255) {
      throw std::runtime_error(fmt::format("{}:{} does not begin with a message id", file.string(), lineNumber));
    }
    // Stays empty for a line with an id alone, which is how Write puts a body of no bytes.
    std::string rest;
    std::getline(fields, rest);
    bodies[static_cast<ServerEvent>(id)].push_back(Hex(rest));
  }
  return bodies;
}

}  // namespace Velmora
