/*
 * Turns a robot option's text into battle data in one of two ways. A level number is looked up in
 * the session; a file is read whole, parsed as a Robot and checked place by place against the
 * session's templates, and only then converted. The checks stop at the first problem, and the
 * source's text goes in front of it, so a caller can print the error as it stands. A separate
 * check finds gaps in data that is already converted.
 */
#include "app/RobotSource.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/LogText.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/records/DataBase.h"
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

// Nine characters at most keep the value far inside a long long. The whole text must be used up:
// "12" gives 12, while "12x" stops at the x and gives none, as do an empty text and "+3", since
// from_chars takes no plus sign.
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
  if (!index) return Problem(source, "no such level (N is a level number from 0)");
  std::string why;
  const DataPlayerPtr level = session.LevelRobot(*index, &why);
  if (!level) return Problem(source, why);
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
  // A file can have a size and still not open for reading; the stream is then failed without being
  // at its end.
  if (!in && !in.eof()) {
    error = "cannot read the file";
    return std::nullopt;
  }
  return text.str();
}

// A place of a robot record: where it sits (for the error line), what it may hold and its name.
struct NamedPlace {
  std::string place;
  InventoryTypeCode kind;
  const std::optional<std::string>* name;
};

// Lists the six body places, then the cards of each rule, numbered from 1 for the reader. Two
// rules of three actions each give 6 + 2 * (2 + 3) = 16 places. The entries point into the robot,
// so it must outlive the list.
std::vector<NamedPlace> NamedPlaces(const Robot& r) {
  using Kind = InventoryTypeCode;
  std::vector<NamedPlace> places = {
      {"Body", Kind::Body, &r.Body},        {"LeftArm", Kind::Arm, &r.LeftArm},
      {"RightArm", Kind::Arm, &r.RightArm}, {"Leg", Kind::Leg, &r.Leg},
      {"Head", Kind::Head, &r.Head},        {"Back", Kind::Back, &r.Back}};
  for (std::size_t n = 0; n < r.program.size(); ++n) {
    const RobotRule& rule = r.program[n];
    places.push_back({fmt::format("rule {} condition A", n + 1), Kind::IfCard, &rule.If});
    places.push_back({fmt::format("rule {} condition B", n + 1), Kind::IfCard, &rule.If1});
    for (std::size_t a = 0; a < rule.actions.size(); ++a) {
      places.push_back(
          {fmt::format("rule {} action {}", n + 1, a + 1), Kind::ThenCard, &rule.actions[a].Then});
    }
  }
  return places;
}

}  // namespace

Result<DataPlayerPtr> ReadRobotSource(const std::string& source, BattleSession& session) {
  constexpr std::string_view kLevelPrefix = "level:";
  // With position 0, rfind only tests the start of the text. "level:12" passes on "12"; a file
  // whose own name starts that way can still be given as "./level:12".
  if (source.rfind(kLevelPrefix, 0) == 0) {
    return ReadLevel(source, std::string_view(source).substr(kLevelPrefix.size()), session);
  }
  std::string fileError;
  const auto text = ReadSmallFile(source, fileError);
  if (!text) return Problem(source, fileError);
  Result<Robot> robot = ReadRecord<Robot>(*text);
  if (!robot) return Problem(source, "not a Robot record: " + robot.error().message);

  const Robot& r = robot.value();
  // Head and Back are not in this list, so a robot may go without them; when they are named, the
  // loop over all places still checks them.
  for (const auto& [place, name] : {std::pair{"Body", &r.Body}, std::pair{"LeftArm", &r.LeftArm},
                                    std::pair{"RightArm", &r.RightArm}, std::pair{"Leg", &r.Leg}}) {
    if (!*name || (*name)->empty()) {
      return Problem(source, fmt::format("the required part {} is missing", place));
    }
  }
  auto* resources = session.world().GetService<engine::Resources>();
  const TemplateLookup kinds(nullptr, session.world().FindComponent<DataBase>());
  for (const auto& [place, kind, name] : NamedPlaces(r)) {
    // An unset or empty place is allowed here, such as a rule with one condition, because the
    // required parts were settled above.
    if (!*name || (*name)->empty()) continue;
    // The name comes from outside: quoted (escaped and cut short) in the error line.
    if (!resources || !engine::Resources::IsValidName(**name) || !resources->IsTemplate(**name)) {
      return Problem(
          source, fmt::format("{} names {}, which no template has", place, engine::Quoted(**name)));
    }
    // The template exists, but it must also suit its place: a leg named as LeftArm gets past the
    // test above and is refused here.
    if (!kinds.IsOfKind(**name, kind)) {
      return Problem(source, fmt::format("{} names {}, which is no {}", place,
                                         engine::Quoted(**name), KindName(kind)));
    }
  }
  return session.players().RobotToData(r);
}

// Looks at the slot ids in a fixed order and stops at the first gap, so a record without left arm
// and leg gives "LeftArm".
std::string MissingRequiredPart(const DataPlayer& robot) {
  if (!robot.body_slot_id) return "Body";
  if (!robot.left_slot_id) return "LeftArm";
  if (!robot.right_slot_id) return "RightArm";
  if (!robot.leg_slot_id) return "Leg";
  return {};
}

}  // namespace kestrom
