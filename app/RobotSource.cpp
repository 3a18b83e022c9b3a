#include "app/RobotSource.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/battle/PlayerManager.h"
#include "game/records/RecordCodec.h"
#include "game/records/Robot.h"
#include "game/shell/BattleSession.h"

namespace kestrom {
namespace {

// A robot record is a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t kMaxRobotFileBytes = 1 << 20;

ReadError Problem(const std::string& source, std::string_view what) {
  return ReadError{fmt::format("{}: {}", source, what)};
}

std::optional<long long> ParseIndex(std::string_view digits) {
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  long long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

Result<DataPlayerPtr> ReadLevel(const std::string& source, std::string_view number,
                                BattleSession& session) {
  const auto index = ParseIndex(number);
  const DataPlayerPtr level = index ? session.LevelRobot(*index) : nullptr;
  if (!level) return Problem(source, "there is no such level design");
  return level;
}

std::optional<std::string> ReadSmallFile(const std::string& path, std::string& error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = "cannot read the file";
    return std::nullopt;
  }
  if (size > kMaxRobotFileBytes) {
    error = "the file is too large to be a robot record";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) {
    error = "cannot read the file";
    return std::nullopt;
  }
  return text.str();
}

// The names a robot carries, with where each sits, for the error line.
std::vector<std::pair<std::string, const std::optional<std::string>*>> NamedPlaces(const Robot& r) {
  std::vector<std::pair<std::string, const std::optional<std::string>*>> places = {
      {"Body", &r.Body}, {"LeftArm", &r.LeftArm}, {"RightArm", &r.RightArm},
      {"Leg", &r.Leg},   {"Head", &r.Head},       {"Back", &r.Back}};
  for (std::size_t n = 0; n < r.program.size(); ++n) {
    const RobotRule& rule = r.program[n];
    places.emplace_back(fmt::format("rule {} condition A", n + 1), &rule.If);
    places.emplace_back(fmt::format("rule {} condition B", n + 1), &rule.If1);
    for (std::size_t a = 0; a < rule.actions.size(); ++a) {
      places.emplace_back(fmt::format("rule {} action {}", n + 1, a + 1), &rule.actions[a].Then);
    }
  }
  return places;
}

}  // namespace

Result<DataPlayerPtr> ReadRobotSource(const std::string& source, BattleSession& session) {
  constexpr std::string_view kLevelPrefix = "level:";
  if (source.rfind(kLevelPrefix, 0) == 0) {
    return ReadLevel(source, std::string_view(source).substr(kLevelPrefix.size()), session);
  }
  std::string fileError;
  const auto text = ReadSmallFile(source, fileError);
  if (!text) return Problem(source, fileError);
  Result<Robot> robot = ReadRecord<Robot>(*text);
  if (!robot) return Problem(source, "not a Robot record: " + robot.error().message);

  const Robot& r = robot.value();
  for (const auto& [place, name] : {std::pair{"Body", &r.Body}, std::pair{"LeftArm", &r.LeftArm},
                                    std::pair{"RightArm", &r.RightArm}, std::pair{"Leg", &r.Leg}}) {
    if (!*name || (*name)->empty()) {
      return Problem(source, fmt::format("the required part {} is missing", place));
    }
  }
  auto* resources = session.world().GetService<engine::Resources>();
  for (const auto& [place, name] : NamedPlaces(r)) {
    if (!*name || (*name)->empty()) continue;
    if (!resources || !engine::Resources::IsValidName(**name) || !resources->IsTemplate(**name)) {
      // The name comes from outside: quoted as JSON so no control character reaches the terminal.
      const std::string quoted =
          nlohmann::json(**name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      return Problem(source, fmt::format("{} names {}, which no template has", place, quoted));
    }
  }
  return session.players().RobotToData(r);
}

}  // namespace kestrom
