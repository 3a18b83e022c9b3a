// `kestrom battle --screenshot` as the built executable: the PNG appears, and what the command
// prints and returns is the headless command's, byte for byte.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Finished {
  int status = -1;
  std::string out;
};

// A headless battle keeps a check stamp in the cache folder: this one is the test's own, empty,
// so the headless run is built whole as the drawn one is.
Finished Kestrom(const std::string& arguments) {
  const std::filesystem::path cache =
      std::filesystem::temp_directory_path() / ("kestrom-shot-cache-" + std::to_string(::getpid()));
  const std::string command = "XDG_CACHE_HOME=" + cache.string() + " " + std::string(KESTROM_BIN) +
                              " " + arguments + " 2>/dev/null";
  Finished run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  std::size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    run.out.append(buffer.data(), got);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::filesystem::remove_all(cache);
  return run;
}

TEST(ScreenshotCommand, WritesAPngAndPrintsWhatTheHeadlessBattlePrints) {
  const std::filesystem::path png = std::filesystem::temp_directory_path() /
                                    ("kestrom-shot-" + std::to_string(::getpid()) + ".png");
  const std::string battle = "battle --seed 3 --player level:0 --enemy level:1";
  const Finished headless = Kestrom(battle);
  const Finished drawn = Kestrom(battle + " --screenshot " + png.string() + " --screenshot-at 5");
  ASSERT_EQ(drawn.status, headless.status) << drawn.out;
  EXPECT_EQ(drawn.out, headless.out);

  std::ifstream in(png, std::ios::binary);
  ASSERT_TRUE(in) << png;
  std::array<char, 8> magic{};
  in.read(magic.data(), magic.size());
  EXPECT_EQ(std::string(magic.data(), 4), "\x89PNG");
  EXPECT_GT(std::filesystem::file_size(png), 10'000u);  // a drawn frame, not an empty image
  std::filesystem::remove(png);
}

}  // namespace
