/*
 * Reads files whole and replaces them through a draft. ReplaceFile writes the draft beside the
 * target, under a name that carries the process id, and renames it into place; RemoveStaleDrafts
 * reads the id back out of such names and deletes the drafts whose process is gone. Descriptor
 * turns failed system calls into exceptions, on which ReplaceFile drops its draft and passes the
 * error on. StaysInside judges the text alone and does not look at the disk.
 */
#include "engine/services/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"

namespace Velmora {
namespace {

constexpr std::string_view kDraftEnd = ".tmp";

std::filesystem::path DraftOf(const std::filesystem::path& path, pid_t owner) {
  return path.string() + "." + std::to_string(owner) + std::string(kDraftEnd);
}

// The process that owns a draft of the file by that name, when the name is one.
std::optional<pid_t> DraftOwner(std::string_view draftName, std::string_view fileName) {
  // For the file "device-id", the name "device-id.421.tmp" is cut down to ".421" and gives 421. A
  // remainder that is not wholly a positive number, such as "42x", marks some other file.
  if (!draftName.starts_with(fileName) || !draftName.ends_with(kDraftEnd)) return std::nullopt;
  draftName.remove_prefix(fileName.size());
  draftName.remove_suffix(kDraftEnd.size());
  if (!draftName.starts_with('.') || draftName.size() < 2) return std::nullopt;
  draftName.remove_prefix(1);
  pid_t owner = 0;
  const auto [end, error] = std::from_chars(draftName.data(), draftName.data() + draftName.size(), owner);
  if (error != std::errc() || end != draftName.data() + draftName.size() || owner <= 0) return std::nullopt;
  return owner;
}

// Signal 0 is not delivered and only tests whether the process exists. EPERM means that it does,
// under another user.
bool IsRunning(pid_t process) { return kill(process, 0) == 0 || errno == EPERM; }

[[noreturn]] void ThrowLastError(const std::filesystem::path& path) {
  throw std::system_error(errno, std::generic_category(), path.string());
}

// An open file or folder whose failures throw.
class Descriptor {
 public:
  Descriptor(std::filesystem::path path, int flags)
      : _path(std::move(path)), _number(open(_path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (_number < 0) ThrowLastError(_path);
  }
  ~Descriptor() { close(_number); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  void Write(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = write(_number, bytes.data(), bytes.size());
      // A write may take only part of the bytes or be interrupted by a signal; the loop then goes
      // on with what is left.
      if (written < 0 && errno != EINTR) ThrowLastError(_path);
      if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
  }

  void Sync() const {
    if (fsync(_number) != 0) ThrowLastError(_path);
  }

 private:
  // Declared before _number, because members are initialised in this order and open uses the path.
  std::filesystem::path _path;
  int _number;
};

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // An empty file succeeds with empty bytes; one that shrank after its size was taken gives
  // nullopt.
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  // The process id keeps two programs that share a folder out of each other's draft.
  const std::filesystem::path draft = DraftOf(path, getpid());
  try {
    // O_NOFOLLOW makes a symbolic link at the draft's name an error instead of writing through it.
    // O_TRUNC clears an earlier draft of the same process id.
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    file.Write(bytes);
    // The bytes must be on disk before the rename, or a power loss could leave the final name on
    // an incomplete file.
    file.Sync();
    std::filesystem::rename(draft, path);
  } catch (const std::system_error&) {
    unlink(draft.c_str());
    throw;
  }
  // The rename itself is sure to last only once the folder is synced. A bare file name has no
  // parent path, hence absolute. If this throws, the new file is already in place.
  Descriptor(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void RemoveStaleDrafts(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  const std::string fileName = path.filename().string();
  std::error_code error;
  for (auto entry = fs::directory_iterator(fs::absolute(path).parent_path(), error);
       !error && entry != fs::directory_iterator(); entry.increment(error)) {
    const std::optional<pid_t> owner = DraftOwner(entry->path().filename().string(), fileName);
    if (!owner || IsRunning(*owner)) continue;
    std::error_code ignored;
    if (fs::remove(entry->path(), ignored))
      Log::Info("Removed {}, which an interrupted save left", entry->path().string());
  }
}

std::filesystem::path ExecutableFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

bool StaysInside(std::string_view relativePath) {
  const auto forbidden = [](unsigned char c) { return c < ' ' || c == '\\'; };
  if (std::ranges::any_of(relativePath, forbidden)) return false;
  while (true) {
    const size_t slash = relativePath.find('/');
    const std::string_view segment = relativePath.substr(0, slash);
    // An empty segment means empty text, a leading or trailing slash, or a double one. "/a" fails
    // at once, and "a/../b" on the second turn.
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (slash == std::string_view::npos) return true;
    relativePath.remove_prefix(slash + 1);
  }
}

}  // namespace Velmora
