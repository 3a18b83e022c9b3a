#pragma once

#include <filesystem>
#include <optional>

namespace pugi {
class xml_document;
}

namespace kestrom {

// A new file made only for this writer: created exclusively (never an existing file, never through
// a symbolic link) under a fresh name beside the file it will replace. Closed when destroyed.
class ExclusiveFile {
 public:
  // "<file>.<random>.tmp" in the file's own folder; none when no such file could be made.
  static std::optional<ExclusiveFile> CreateBeside(const std::filesystem::path& file);

  ExclusiveFile(ExclusiveFile&& other) noexcept;
  ExclusiveFile& operator=(ExclusiveFile&&) = delete;
  ~ExclusiveFile();

  const std::filesystem::path& path() const { return path_; }
  // Writes the document, flushes it to the disk and closes the file; false on any failure.
  bool Write(const pugi::xml_document& document);

 private:
  ExclusiveFile(std::filesystem::path path, int descriptor);
  void Close();

  std::filesystem::path path_;
  int descriptor_ = -1;
};

}  // namespace kestrom
