#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "protocol/wire/server_event.h"
#include "protocol/wire/wire_format.h"

namespace Velmora {

// Sound bodies of the messages that the client handles, a few of each id, for the hostile-input tests to spoil. A
// journey records what the server sent it when VELMORA_CORPUS names a folder; tests/hostile/record_corpus gathers the
// journeys' files into one.
//
// The file is a line per body: the id in decimal, then the body's bytes in hex ("24 00 00 00 07 ..."). Lines that
// begin with # are comments.
class MessageCorpus {
 public:
  using Bodies = std::map<ServerEvent, std::vector<Bytes>>;

  // Bodies longer than this say nothing that a shorter one of the same id does not, and slow every mutation.
  static constexpr size_t kLongestBody = 2048;
  // Of each id, bodies of this many different lengths are kept.
  static constexpr size_t kKeptPerId = 4;

  // A whole packet, header included, as the server sent it.
  void Add(const Bytes& packet);
  // Drops the bodies of that id and takes no more of them: the client found one cut short, which a test sent on
  // purpose.
  void Refuse(ServerEvent id);
  const Bodies& All() const { return _bodies; }

  // False when the file could not be written.
  bool Write(const std::filesystem::path& file) const;
  // Throws when the file is missing or a line is not of the form above.
  static Bodies Read(const std::filesystem::path& file);

 private:
  Bodies _bodies;
  std::set<ServerEvent> _refused;
};

}  // namespace Velmora
