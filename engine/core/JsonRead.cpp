/*
 * Turns JSON text or a file into a document or a reason for refusal. A file is checked by type,
 * read whole into memory and handed to the text reader. That one tries the fast parser first; when
 * it yields nothing, the nesting is measured and only then does the slower parser run, which
 * supplies the error position. Failures come back in the result's error string.
 */
#include "engine/core/JsonRead.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/core/JsonFastRead.h"

namespace engine {

std::optional<std::size_t> FindTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // The 64th open bracket still passes; the 65th returns its index.
      if (++depth > kMaxJsonDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::nullopt;
}

std::optional<int> JsonInt(const nlohmann::json& value) {
  // is_number_integer() also holds for unsigned values, so this branch must come first. 2147483647
  // passes, 2147483648 gives none.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(number);
  }
  if (!value.is_number_integer()) return std::nullopt;
  const auto number = value.get<std::int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(number);
}

JsonRead ReadJsonText(std::string_view text) {
  if (std::optional<nlohmann::json> plain = ReadPlainJson(text)) return {std::move(*plain), {}};
  // An empty fast result may mean too deep as well as malformed, so the depth is checked before
  // the recursive work below.
  if (const std::optional<std::size_t> at = FindTooDeep(text)) {
    // The + 1 makes the position one-based, as parse_error counts: 65 opening brackets alone are
    // refused at byte 65.
    return {{},
            fmt::format("JSON nested deeper than {} levels at byte {}", kMaxJsonDepth, *at + 1)};
  }
  try {
    return {nlohmann::json::parse(text), {}};
  } catch (const nlohmann::json::parse_error& error) {
    return {{}, fmt::format("malformed JSON at byte {}", error.byte)};
  } catch (const std::exception&) {
    return {{}, "JSON text could not be read"};
  }
}

namespace {

// The file's bytes, read straight into one buffer of its size: no stream buffers, no second
// copy. Null, with the reason, when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string* why) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *why = fmt::format("cannot be opened ({})", std::strerror(errno));
    return std::nullopt;
  }
  struct stat info {};
  std::string text;
  // One byte more than the size, so that the end shows without growing the buffer.
  text.resize(::fstat(fd, &info) == 0 && info.st_size > 0
                  ? static_cast<std::size_t>(info.st_size) + 1
                  : 4096);
  std::size_t filled = 0;
  bool failed = false;
  for (;;) {
    // A read with no room left returns 0, just like the end of the file, so the buffer must grow
    // first. A 100-byte file gets 101 bytes: one read fills 100, the next returns 0 and ends the
    // loop.
    if (filled == text.size()) text.resize(text.size() * 2);  // it grew while being read
    const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
    // A signal interrupted the read before it got data; that is no failure, so try again.
    if (got < 0 && errno == EINTR) continue;
    failed = got < 0;
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got);
  }
  ::close(fd);
  if (failed) {
    *why = "cannot be read";
    return std::nullopt;
  }
  // Drops the unused tail, whose zero bytes would otherwise reach the parser.
  text.resize(filled);
  return text;
}

}  // namespace

JsonRead ReadJsonFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  // status() may set the error for a missing path too, so this test precedes the general one.
  if (status.type() == std::filesystem::file_type::not_found ||
      error == std::errc::no_such_file_or_directory)
    return {{}, "does not exist", true};
  if (error) return {{}, fmt::format("cannot be read ({})", error.message())};
  // Tested before opening, since opening a named pipe would block until a writer came.
  if (!std::filesystem::is_regular_file(status)) return {{}, "is not a regular file"};
  std::string why;
  const std::optional<std::string> text = ReadWholeFile(file, &why);
  if (!text) return {{}, why};
  return ReadJsonText(*text);
}

}  // namespace engine
