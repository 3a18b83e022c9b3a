/*
 * Remembers in a per-user cache file that a data folder passed its checks, so that a later battle
 * can skip them while nothing has changed. WriteCheckStamp records the file system's view of each
 * covered path as text, and CheckStampHolds reads that text back and compares it with the present
 * state, without opening the covered files. Both build the header and the paths through the same
 * helpers, because the comparison is textual: a change to the written form must be made on the
 * reading side too. HeadlessUnbuiltScreens stands apart and reads the list of screens a headless
 * battle may leave out.
 */
#include "app/CheckStamp.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>

#include "engine/assets/DataFile.h"
#include "game/GameVersion.h"

namespace kestrom {
namespace {

// Bumped whenever the checks a stamp stands for change what they refuse.
constexpr int kStampVersion = 2;
// A stamp lists a few hundred files at most; anything larger is not one of ours.
constexpr std::uintmax_t kMaxStampBytes = 1 << 20;

constexpr std::string_view kHeader = "kestrom check stamp";

std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    // The cast keeps a byte above 0x7f from sign-extending: 0xE9 must enter the hash as 233, not
    // as -23 with all its high bits set.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// What the file system says of a file: a rewrite, a replacement or a touch changes it.
struct Identity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t mode = 0;
  std::uint64_t size = 0;
  std::uint64_t modified = 0;  // ns
  std::uint64_t changed = 0;   // ns

  // Compares every field, so a field added here takes part at once; it must then also be written
  // by EntryLine and read by CheckStampHolds, at the same position.
  bool operator==(const Identity&) const = default;
};

std::uint64_t Nanoseconds(const timespec& t) {
  return static_cast<std::uint64_t>(t.tv_sec) * 1000000000ull +
         static_cast<std::uint64_t>(t.tv_nsec);
}

std::optional<Identity> IdentityOf(const std::filesystem::path& file) {
  struct stat info {};
  // stat follows symbolic links, so the identity is that of the target. Any failure, not only a
  // missing file, gives nullopt.
  if (::stat(file.c_str(), &info) != 0) return std::nullopt;
  return Identity{static_cast<std::uint64_t>(info.st_dev),
                  static_cast<std::uint64_t>(info.st_ino),
                  static_cast<std::uint64_t>(info.st_mode),
                  static_cast<std::uint64_t>(info.st_size),
                  Nanoseconds(info.st_mtim),
                  Nanoseconds(info.st_ctim)};
}

std::filesystem::path Absolute(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // Normalising is purely textual: "/a/b/../c" becomes "/a/c" and links are not resolved.
  return error ? path.lexically_normal() : absolute.lexically_normal();
}

// The executable that ran the checks: a rebuilt one may check differently.
std::string ProgramLine() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::optional<Identity> identity = error ? std::nullopt : IdentityOf(self);
  if (!identity) return "program unknown";
  // Mode and change time are left out, so a chmod of the executable leaves this line as it was,
  // while a rebuild alters its size or times.
  return fmt::format("program {} {} {} {}", identity->device, identity->inode, identity->size,
                     identity->modified);
}

std::string HeaderLines(const std::filesystem::path& dataDir) {
  // Four lines, matched as one exact prefix. The line break after the folder matters: without it a
  // stamp for "/a/data2" would also match "/a/data".
  return fmt::format("{} {}\ngame {}\n{}\ndata {}\n", kHeader, kStampVersion, kGameVersion,
                     ProgramLine(), Absolute(dataDir).native());
}

std::string EntryLine(const Identity& id, const std::string& path) {
  // The path comes last because it may hold spaces: the reader takes six numbers and then the
  // whole rest of the line.
  return fmt::format("entry {} {} {} {} {} {} {}\n", id.device, id.inode, id.mode, id.size,
                     id.modified, id.changed, path);
}

// Reads one decimal number and the space after it; false when there is none.
bool ReadNumber(std::string_view& line, std::uint64_t& out) {
  const char* end = line.data() + line.size();
  const auto [next, error] = std::from_chars(line.data(), end, out);
  // The end test must come before the dereference. "12 /a" gives 12 and leaves "/a"; "12" alone is
  // refused, as are a sign and a number too large for 64 bits.
  if (error != std::errc() || next == end || *next != ' ') return false;
  line.remove_prefix(static_cast<std::size_t>(next - line.data()) + 1);
  return true;
}

bool Fail(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return false;
}

// The folders whose listing decides which file a template name reads: the templates folder and
// each folder inside it. A file added, removed or renamed there changes the folder's times.
std::vector<std::filesystem::path> TemplateFolders(const std::filesystem::path& dataDir) {
  const std::filesystem::path top = Absolute(dataDir / "templates");
  std::vector<std::filesystem::path> folders{top};
  std::error_code error;
  for (std::filesystem::directory_iterator it(top, error), end; !error && it != end;
       it.increment(error)) {
    // A separate error code: a failed query about one entry skips that entry instead of ending the
    // loop through `error`.
    std::error_code kindError;
    if (it->is_directory(kindError)) folders.push_back(it->path());
  }
  // The top folder stays first and is always present, so begin() + 1 is valid even when nothing
  // was listed. Sorting makes the text independent of the directory's order.
  std::sort(folders.begin() + 1, folders.end());
  return folders;
}

}  // namespace

// Gives an empty path when neither variable holds an absolute folder; both callers take that as
// having no cache. With HOME=/home/u the stamp lies in /home/u/.cache/kestrom.
std::filesystem::path CheckStampFile(const std::filesystem::path& dataDir) {
  std::filesystem::path cache;
  // A relative $XDG_CACHE_HOME is to be ignored, as if unset.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/') {
    cache = xdg;
  } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    cache = std::filesystem::path(home) / ".cache";
  } else {
    return {};
  }
  // The hash only gives a file name of fixed length. Should two folders share one, the data line
  // in the header still tells them apart.
  return cache / "kestrom" / fmt::format("check-{:016x}.stamp", Fnv1a(Absolute(dataDir).native()));
}

bool CheckStampHolds(const std::filesystem::path& dataDir, std::string* why) {
  const std::filesystem::path file = CheckStampFile(dataDir);
  if (file.empty()) return Fail(why, "no cache folder");
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(file, error);
  if (error) return Fail(why, "no stamp");
  if (bytes > kMaxStampBytes) return Fail(why, "the stamp is too large to be one");
  std::string text(static_cast<std::size_t>(bytes), '\0');
  std::ifstream in(file, std::ios::binary);
  // The size was taken before the file was opened, so a shorter file fails the read and a longer
  // one fails the peek.
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size())) ||
      in.peek() != std::char_traits<char>::eof())
    return Fail(why, "the stamp could not be read whole");

  const std::string header = HeaderLines(dataDir);
  // A text shorter than the header compares unequal here, which keeps the substr below within
  // range.
  if (text.compare(0, header.size(), header) != 0)
    return Fail(why, "the stamp is of another version, build or data folder");
  std::string_view rest = std::string_view(text).substr(header.size());
  const std::string mainScene = Absolute(dataDir / "scenes/main.json").native();
  bool mainSceneSeen = false;
  std::uint64_t entries = 0;
  while (!rest.empty()) {
    const std::size_t newline = rest.find('\n');
    if (newline == std::string_view::npos) return Fail(why, "the stamp is cut short");
    std::string_view line = rest.substr(0, newline);
    rest.remove_prefix(newline + 1);
    if (line.substr(0, 4) == "end ") {
      std::uint64_t count = 0;
      const std::string_view number = line.substr(4);
      const auto [next, parsed] =
          std::from_chars(number.data(), number.data() + number.size(), count);
      // The end line must be the last and agree with the entries read: after three entries "end 3"
      // passes, while "end 2", "end 3x" or a further line is refused.
      if (parsed != std::errc() || next != number.data() + number.size() || count != entries ||
          !rest.empty())
        return Fail(why, "the stamp's end does not match its entries");
      if (!mainSceneSeen) return Fail(why, "the stamp does not cover the main scene");
      return true;
    }
    if (line.substr(0, 6) != "entry ") return Fail(why, "the stamp holds a line it cannot read");
    line.remove_prefix(6);
    Identity recorded;
    // Short-circuiting reads the numbers in the order EntryLine writes them, each call moving
    // `line` on, until only the path is left.
    if (!ReadNumber(line, recorded.device) || !ReadNumber(line, recorded.inode) ||
        !ReadNumber(line, recorded.mode) || !ReadNumber(line, recorded.size) ||
        !ReadNumber(line, recorded.modified) || !ReadNumber(line, recorded.changed) ||
        line.empty() || line.front() != '/')
      return Fail(why, "the stamp holds an entry it cannot read");
    const std::string path(line);
    const std::optional<Identity> now = IdentityOf(path);
    // A vanished file is reported as changed too, and the first difference settles the answer.
    if (!now || !(*now == recorded)) return Fail(why, fmt::format("{} changed", path));
    if (path == mainScene) mainSceneSeen = true;
    ++entries;
  }
  return Fail(why, "the stamp has no end");
}

bool WriteCheckStamp(const std::filesystem::path& dataDir,
                     const std::vector<std::filesystem::path>& files, std::string* why) {
  const std::filesystem::path file = CheckStampFile(dataDir);
  if (file.empty()) return Fail(why, "no cache folder");
  std::vector<std::filesystem::path> covered = TemplateFolders(dataDir);
  // A path listed twice does no harm: it gets two entries, and writer and reader both count two.
  for (const auto& f : files) covered.push_back(Absolute(f));
  std::string text = HeaderLines(dataDir);
  std::size_t entries = 0;
  for (const auto& path : covered) {
    // A line break in a path would split its entry in two, so no stamp is written at all.
    if (path.native().find('\n') != std::string::npos)
      return Fail(why, "a file name holds a line break");
    const std::optional<Identity> identity = IdentityOf(path);
    if (!identity) return Fail(why, fmt::format("{} is gone", path.native()));
    text += EntryLine(*identity, path.native());
    ++entries;
  }
  text += fmt::format("end {}\n", entries);

  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return Fail(why, fmt::format("{}: {}", file.parent_path().native(), error.message()));
  // One temporary file per process: battles stamping the same folder at once do not share one.
  const std::filesystem::path temporary = fmt::format("{}.{}.tmp", file.native(), ::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    // The flush brings out a write error, such as a full disk, before the rename can put an
    // incomplete file in place. The enclosing block closes the stream first.
    if (!out.write(text.data(), static_cast<std::streamsize>(text.size())) || !out.flush()) {
      std::filesystem::remove(temporary, error);
      return Fail(why, fmt::format("{} could not be written", temporary.native()));
    }
  }
  // Renaming within one folder replaces an older stamp in a single step, so a battle reading at
  // that moment finds the old text or the new, never a mixture.
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return Fail(why, fmt::format("{} could not be renamed", temporary.native()));
  }
  return true;
}

// An empty list is a valid answer, meaning that no screen is left out; nullopt means the list
// cannot be used, with the reason in `why` if given.
std::optional<std::vector<std::string>> HeadlessUnbuiltScreens(const std::filesystem::path& dataDir,
                                                               std::string* why) {
  const std::filesystem::path file = dataDir / "scenes/headless.json";
  engine::JsonRead read = engine::ReadDataFile(file);
  if (!read.ok()) {
    if (why) *why = fmt::format("{}: {}", file.native(), read.missing ? "missing" : read.error);
    return std::nullopt;
  }
  // For a value that is not an object the iterator is a mere filler: the test below returns before
  // it is dereferenced.
  const auto list = read.value.is_object() ? read.value.find("unbuilt") : read.value.end();
  if (!read.value.is_object() || list == read.value.end() || !list->is_array()) {
    if (why) *why = fmt::format("{}: \"unbuilt\" must be a list of template names", file.native());
    return std::nullopt;
  }
  std::vector<std::string> names;
  for (const auto& name : *list) {
    // One wrong value refuses the whole list, so a caller never acts on part of it.
    if (!name.is_string()) {
      if (why)
        *why = fmt::format("{}: \"unbuilt\" holds a value that is not a name", file.native());
      return std::nullopt;
    }
    names.push_back(name.get<std::string>());
  }
  return names;
}

}  // namespace kestrom
