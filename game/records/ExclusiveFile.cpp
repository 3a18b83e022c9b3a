/*
 * Creates a temporary file beside a target and writes one XML document into it. CreateBeside opens
 * the file under a random name, Write saves, syncs and closes it through DescriptorWriter, and the
 * owner can then rename it. The descriptor is -1 once closed or moved from, so Write works once
 * per file.
 */
#include "game/records/ExclusiveFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <pugixml.hpp>
#include <random>

namespace kestrom {
namespace {

// Collects pugixml's output and writes it to a descriptor, remembering any failure.
class DescriptorWriter : public pugi::xml_writer {
 public:
  explicit DescriptorWriter(int descriptor) : descriptor_(descriptor) {}
  void write(const void* data, size_t size) override {
    const char* bytes = static_cast<const char*>(data);
    while (ok && size > 0) {
      const ssize_t written = ::write(descriptor_, bytes, size);
      if (written < 0 && errno == EINTR) continue;
      // A zero return counts as failure, as retrying it could loop forever.
      if (written <= 0) {
        ok = false;
        return;
      }
      bytes += written;
      size -= static_cast<size_t>(written);
    }
  }
  bool ok = true;

 private:
  int descriptor_;
};

}  // namespace

std::optional<ExclusiveFile> ExclusiveFile::CreateBeside(const std::filesystem::path& file) {
  std::random_device entropy;
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::filesystem::path candidate = file;
    // Two 32-bit draws give 16 hex digits.
    candidate += fmt::format(".{:08x}{:08x}.tmp", entropy(), entropy());
    const int descriptor =
        ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor >= 0) return ExclusiveFile(std::move(candidate), descriptor);
    // A taken name is worth another draw; other errors would just repeat.
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

ExclusiveFile::ExclusiveFile(std::filesystem::path path, int descriptor)
    : path_(std::move(path)), descriptor_(descriptor) {}

ExclusiveFile::ExclusiveFile(ExclusiveFile&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(other.descriptor_) {
  other.descriptor_ = -1;
}

ExclusiveFile::~ExclusiveFile() {
  Close();
}

void ExclusiveFile::Close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
}

bool ExclusiveFile::Write(const pugi::xml_document& document) {
  if (descriptor_ < 0) return false;
  DescriptorWriter writer(descriptor_);
  document.save(writer, "  ");
  const bool synced = writer.ok && ::fsync(descriptor_) == 0;
  // Close runs even when the sync failed, so the descriptor is released either way.
  const bool closed = ::close(descriptor_) == 0;
  descriptor_ = -1;
  return synced && closed;
}

}  // namespace kestrom
