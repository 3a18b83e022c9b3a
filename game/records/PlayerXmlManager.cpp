/*
 * Stores robots and the bag placement as XML files in one folder and reads them back. Elements are
 * written with names but read by position, so the order in AddPlayer and UpdateBag must match the
 * indexes in ReadRobotElement and ReadBagElement. Writers finish in Save, which swaps in a
 * complete file; readers start with Load and fall back to a fresh record, or stage 0, when the
 * file is missing or damaged. The last robot and bag read are also kept in members.
 */
#include "game/records/PlayerXmlManager.h"

#include <fmt/format.h>

#include <charconv>
#include <pugixml.hpp>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "game/records/ExclusiveFile.h"

namespace kestrom {

namespace {

constexpr int kFileRules = 4;  // the file keeps rules 1 to 4 only
// 1 stage number + 4 parts + 4 rules x 2 condition elements + 4 rules x 2 action lists = 21.
constexpr std::size_t kRobotChildren = 21;
// 4 parts + 4 condition cards + 4 action lists = 12.
constexpr std::size_t kBagChildren = 12;
// With ".xml" and the temporary suffix the longest file name is 64 + 4 + 21 = 89 bytes.
constexpr std::size_t kMaxNameLength = 64;
constexpr std::size_t kFileActions = kActionsPerRule;

// Leaves out comments and stray text, so the fixed indexes used by the readers count elements
// alone.
std::vector<pugi::xml_node> ChildElements(const pugi::xml_node& node) {
  std::vector<pugi::xml_node> children;
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) children.push_back(child);
  }
  return children;
}

std::optional<int> ParseInt(const pugi::xml_node& node) {
  const std::string_view text = node.text().get();
  int value = 0;
  // The whole text has to be a number that fits an int: "12" gives 12, while "12x", " 12", "+12"
  // and an out-of-range value give nothing.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

void AppendText(pugi::xml_node parent, const std::string& name, const std::string& text) {
  pugi::xml_node element = parent.append_child(name.c_str());
  // An empty text still leaves the element in place, which keeps the positions of those after it.
  if (!text.empty()) element.text().set(text.c_str());
}

std::string NameOf(const std::optional<TemplateRef>& ref) {
  return ref ? ref->name() : std::string();
}

// Reads integers from elements and remembers whether any did not parse.
struct IntReader {
  bool ok = true;
  int operator()(const pugi::xml_node& node) {
    const auto value = ParseInt(node);
    if (!value) ok = false;
    // A bad number reads as 0 so that the caller can go on and test `ok` once at the end.
    return value.value_or(0);
  }
  std::optional<std::vector<int>> List(const pugi::xml_node& container) {
    const auto children = ChildElements(container);
    if (children.empty()) return std::nullopt;  // no entries: the list stays as it was
    std::vector<int> values;
    for (const auto& child : children) values.push_back((*this)(child));
    return values;
  }
};

// A rule holds at most six actions: a file listing more is cut there, so a damaged file cannot
// attach thousands of cards. The parameters then reach every card read (padded with 0), since a
// card without its parameter makes the record one that cannot be sent.
void ShapeActions(DataPlayerRule& rule, int ruleNumber, const std::string& where) {
  // Example: 8 parameters and 2 cards leave 6 parameters; surplus parameters within the limit are
  // kept.
  if (rule.AI_then_slot_para && rule.AI_then_slot_para->size() > kFileActions) {
    engine::LogWarning("{}: rule {} lists {} action parameters; only the first {} are read", where,
                       ruleNumber, rule.AI_then_slot_para->size(), kActionsPerRule);
    rule.AI_then_slot_para->resize(kFileActions);
  }
  const std::size_t cards = rule.AI_then_slot_id ? rule.AI_then_slot_id->size() : 0;
  if (cards == 0) return;
  // Binds to the existing list or makes an empty one: 3 cards without a list end up with 0, 0, 0,
  // and 3 cards with the single parameter 5 get 5, 0, 0.
  auto& params =
      rule.AI_then_slot_para ? *rule.AI_then_slot_para : rule.AI_then_slot_para.emplace();
  if (params.size() < cards) {
    engine::LogWarning("{}: rule {} has {} action cards but {} parameters; the rest read as 0",
                       where, ruleNumber, cards, params.size());
    params.resize(cards, 0);
  }
}

// May return false after filling part of the record, so the caller passes a scratch record and
// discards it on failure.
bool ReadRobotElement(const pugi::xml_node& element, const TemplateLookup& templates,
                      DataPlayer& record, const std::string& where) {
  const auto children = ChildElements(element);
  // Further elements after the 21st are ignored.
  if (children.size() < kRobotChildren) return false;
  using Kind = InventoryTypeCode;
  const auto load = [&](const pugi::xml_node& node, Kind kind) {
    return templates.LoadAs(std::string_view(node.text().get()), kind,
                            fmt::format("{}: {}", where, node.name()));
  };
  IntReader readInt;
  // Child 0 is the stage number, which is not part of the record; GetStageNumFromXml reads it.
  record.body_slot_id = load(children[1], Kind::Body);
  record.left_slot_id = load(children[2], Kind::Arm);
  record.right_slot_id = load(children[3], Kind::Arm);
  record.leg_slot_id = load(children[4], Kind::Leg);
  for (int n = 0; n < kFileRules; ++n) {
    DataPlayerRule& rule = record.rules[n];
    // Conditions come in pairs from child 5, action lists in pairs from child 13. For the third
    // rule, n = 2: card at 9, its parameter at 10, action cards at 17, action parameters at 18.
    rule.AI_If_slot_id = load(children[5 + 2 * n], Kind::IfCard);
    rule.AI_If_slot_para = readInt(children[6 + 2 * n]);
    const auto cards = ChildElements(children[13 + 2 * n]);
    if (!cards.empty()) {
      if (cards.size() > kFileActions) {
        engine::LogWarning("{}: rule {} lists {} action cards; only the first {} are read", where,
                           n + 1, cards.size(), kActionsPerRule);
      }
      std::vector<std::optional<TemplateRef>> loaded;
      // Cards over the limit are not even looked up as templates.
      for (std::size_t k = 0; k < cards.size() && k < kFileActions; ++k)
        loaded.push_back(load(cards[k], Kind::ThenCard));
      rule.AI_then_slot_id = std::move(loaded);
    }
    if (auto paras = readInt.List(children[14 + 2 * n])) rule.AI_then_slot_para = std::move(paras);
    // Has to follow both lists, since it fits the parameters to the number of cards.
    ShapeActions(rule, n + 1, where);
  }
  return readInt.ok;
}

bool ReadBagElement(const pugi::xml_node& element, DataPlayerBag& placement) {
  const auto children = ChildElements(element);
  if (children.size() < kBagChildren) return false;
  IntReader readInt;
  placement.body_bag_id = readInt(children[0]);
  placement.left_bag_id = readInt(children[1]);
  placement.right_bag_id = readInt(children[2]);
  placement.leg_bag_id = readInt(children[3]);
  for (int n = 0; n < kFileRules; ++n) {
    // For the fourth rule, n = 3, the condition card is child 7 and the action list child 11.
    placement.AI_If_bag_id[n] = readInt(children[4 + n]);
    if (auto actions = readInt.List(children[8 + n]))
      placement.AI_then_bag_id[n] = std::move(actions);
  }
  return readInt.ok;
}

}  // namespace

PlayerXmlManager::PlayerXmlManager(const std::filesystem::path& baseFolder)
    : folder_(baseFolder / "XmlDir") {}

// Allows ASCII letters, digits and '_', with no digit first: "bot7" passes, "7bot" does not.
// Without dots or slashes a name cannot point outside the folder, and it is also a valid XML
// element name, which AddPlayer depends on.
bool PlayerXmlManager::IsPlainName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  const auto letter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  };
  if (!letter(name.front())) return false;
  for (char c : name) {
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

std::optional<std::filesystem::path> PlayerXmlManager::FileFor(std::string_view name) const {
  if (!IsPlainName(name)) {
    engine::LogError("robot file: \"{}\" is not a plain name (letters, digits, '_'); refused",
                     name);
    return std::nullopt;
  }
  return folder_ / fmt::format("{}.xml", name);
}

// On false the document may hold leftovers of a failed parse, so callers must not use it.
bool PlayerXmlManager::Load(const std::filesystem::path& file, pugi::xml_document& document) const {
  std::error_code error;
  // The overload taking an error code does not throw; a folder of that name also counts as
  // missing.
  if (!std::filesystem::is_regular_file(file, error)) {
    engine::LogWarning("local file {} does not exist; read as a new record", file.string());
    return false;
  }
  const pugi::xml_parse_result result = document.load_file(file.c_str());
  if (!result) {
    engine::LogError("local file {} is not readable XML ({} at byte {}); read as a new record",
                     file.string(), result.description(), result.offset);
    return false;
  }
  if (std::string_view(document.document_element().name()) != XmlPlayer_root) {
    engine::LogError("local file {} has no \"{}\" root; read as a new record", file.string(),
                     XmlPlayer_root);
    return false;
  }
  return true;
}

bool PlayerXmlManager::Save(const pugi::xml_document& document,
                            const std::filesystem::path& file) const {
  std::error_code error;
  // A folder that already exists is not an error here.
  std::filesystem::create_directories(folder_, error);
  if (error) {
    engine::LogError("local file folder {} cannot be made: {}", folder_.string(), error.message());
    return false;
  }
  // A half-written file must never replace a good one: write beside it, then rename. The
  // temporary file is new (a planted file or link of that name is never followed or reused).
  std::optional<ExclusiveFile> temporary = ExclusiveFile::CreateBeside(file);
  if (!temporary) {
    engine::LogError("local file {} cannot be written: no temporary file could be made beside it",
                     file.string());
    return false;
  }
  // Write has synced and closed the file before the rename, so the final name never refers to
  // partly written content.
  if (!temporary->Write(document)) {
    engine::LogError("local file {} cannot be written", temporary->path().string());
    // Destroying an ExclusiveFile closes it but does not delete it, so the leftover is removed
    // here. This overwrites `error`, which is why the message is logged first.
    std::filesystem::remove(temporary->path(), error);
    return false;
  }
  std::filesystem::rename(temporary->path(), file, error);
  if (error) {
    engine::LogError("local file {} cannot be replaced: {}", file.string(), error.message());
    std::filesystem::remove(temporary->path(), error);
    return false;
  }
  return true;
}

bool PlayerXmlManager::IsFileExist(std::string_view name) const {
  const auto file = FileFor(name);
  std::error_code error;
  return file && std::filesystem::is_regular_file(*file, error);
}

bool PlayerXmlManager::Init(std::string_view name) {
  return CheckAndCreateXml(name, XmlPlayer_root);
}

bool PlayerXmlManager::CheckAndCreateXml(std::string_view name, std::string_view rootName) {
  const auto file = FileFor(name);
  // The root name becomes an XML element name, so it is held to the same rule as file names.
  if (!file || !IsPlainName(rootName)) return false;
  std::error_code error;
  // An existing file is left as it is, whatever it contains.
  if (std::filesystem::exists(*file, error)) return true;
  pugi::xml_document document;
  // A file with a bare root passes Load and reads as a default record with no playerID.
  document.append_child(std::string(rootName).c_str());
  return Save(document, *file);
}

bool PlayerXmlManager::AddPlayer(const DataPlayer& record, std::string_view name, int stageNum) {
  if (name == XmlBag_root) {
    engine::LogError("robot file: a robot cannot be named \"{}\", the bag file's name", name);
    return false;
  }
  const auto file = FileFor(name);
  if (!file) return false;
  // These four parts are required; missing rule cards are allowed and written as empty elements.
  if (!record.body_slot_id || !record.left_slot_id || !record.right_slot_id ||
      !record.leg_slot_id) {
    engine::LogError("robot file {}: a robot without body, both arms and leg is not written",
                     file->string());
    return false;
  }
  // The file holds one robot: writing replaces whatever it held.
  pugi::xml_document document;
  pugi::xml_node robot =
      document.append_child(XmlPlayer_root.data()).append_child(std::string(name).c_str());
  AppendText(robot, "stageNum", std::to_string(stageNum));
  AppendText(robot, "body", NameOf(record.body_slot_id));
  AppendText(robot, "left", NameOf(record.left_slot_id));
  AppendText(robot, "right", NameOf(record.right_slot_id));
  AppendText(robot, "leg", NameOf(record.leg_slot_id));
  // All condition pairs are written before the first action list. Merging the two loops would
  // interleave them and shift the positions the reader expects.
  for (int n = 0; n < kFileRules; ++n) {
    const DataPlayerRule& rule = record.rules[n];
    AppendText(robot, fmt::format("If_slot{}_id", n + 1), NameOf(rule.AI_If_slot_id));
    AppendText(robot, fmt::format("AI_If_slot{}_para", n + 1),
               std::to_string(rule.AI_If_slot_para));
  }
  for (int n = 0; n < kFileRules; ++n) {
    const DataPlayerRule& rule = record.rules[n];
    const std::string entryName = fmt::format("AI_then_slot{}_id", n + 1);
    pugi::xml_node cards = robot.append_child(entryName.c_str());
    if (rule.AI_then_slot_id) {
      for (std::size_t k = 0; k < rule.AI_then_slot_id->size(); ++k) {
        AppendText(cards, fmt::format("{}{}", entryName, k), NameOf((*rule.AI_then_slot_id)[k]));
      }
    }
    // The parameter entries reuse the card entry names, such as AI_then_slot1_id0 for the first;
    // the reader goes by position and ignores them.
    pugi::xml_node paras = robot.append_child(fmt::format("AI_then_slot{}_para", n + 1).c_str());
    if (rule.AI_then_slot_para) {
      for (std::size_t k = 0; k < rule.AI_then_slot_para->size(); ++k) {
        AppendText(paras, fmt::format("{}{}", entryName, k),
                   std::to_string((*rule.AI_then_slot_para)[k]));
      }
    }
  }
  return Save(document, *file);
}

bool PlayerXmlManager::ClearXmlFile(std::string_view name) {
  const auto file = FileFor(name);
  if (!file) return false;
  pugi::xml_document document;
  if (!Load(*file, document)) return false;
  // Keeping the root lets the emptied file still pass Load.
  pugi::xml_node root = document.document_element();
  while (pugi::xml_node child = root.first_child()) root.remove_child(child);
  return Save(document, *file);
}

DataPlayerPtr PlayerXmlManager::GetDataFromXml(std::string_view name,
                                               const TemplateLookup& templates) {
  // A new object per call leaves records returned earlier untouched. The caller shares the
  // returned one with this manager.
  _dataplayer = std::make_shared<DataPlayer>();
  const auto file = FileFor(name);
  pugi::xml_document document;
  if (!file || !Load(*file, document)) return _dataplayer;
  // Filled separately, so a damaged file leaves the returned record at its defaults instead of
  // half read.
  DataPlayer record;
  for (const pugi::xml_node& element : ChildElements(document.document_element())) {
    record.playerID = std::string(name);
    if (!ReadRobotElement(element, templates, record, file->string())) {
      engine::LogError("robot file {} is damaged; read as a new record", file->string());
      return _dataplayer;
    }
  }
  *_dataplayer = std::move(record);
  return _dataplayer;
}

bool PlayerXmlManager::UpdateBag(const DataPlayerBag& placement) {
  pugi::xml_document document;
  pugi::xml_node bag =
      document.append_child(XmlPlayer_root.data()).append_child(XmlBag_root.data());
  AppendText(bag, "body", std::to_string(placement.body_bag_id));
  AppendText(bag, "left", std::to_string(placement.left_bag_id));
  AppendText(bag, "right", std::to_string(placement.right_bag_id));
  AppendText(bag, "leg", std::to_string(placement.leg_bag_id));
  for (int n = 0; n < kFileRules; ++n) {
    AppendText(bag, fmt::format("If_slot{}_id", n + 1), std::to_string(placement.AI_If_bag_id[n]));
  }
  for (int n = 0; n < kFileRules; ++n) {
    pugi::xml_node actions = bag.append_child(fmt::format("AI_then_slot{}", n + 1).c_str());
    // The container is added before this test, so a rule without actions still takes its place: an
    // absent second list stays as an empty child 9.
    if (!placement.AI_then_bag_id[n]) continue;
    const auto& list = *placement.AI_then_bag_id[n];
    for (std::size_t k = 0; k < list.size(); ++k) {
      AppendText(actions, fmt::format("AI_then_slot{}_id{}", n + 1, k), std::to_string(list[k]));
    }
  }
  return Save(document, XmlBagPath());
}

DataPlayerBag PlayerXmlManager::GetBagDataFromXml() {
  // Reset first, so that a failed read does not return the placement from an earlier call.
  _dataPlayerBag = DataPlayerBag{};
  pugi::xml_document document;
  if (!Load(XmlBagPath(), document)) return _dataPlayerBag;
  DataPlayerBag placement;
  for (const pugi::xml_node& element : ChildElements(document.document_element())) {
    if (!ReadBagElement(element, placement)) {
      engine::LogError("bag file {} is damaged; read as a new placement", XmlBagPath().string());
      return _dataPlayerBag;
    }
  }
  _dataPlayerBag = std::move(placement);
  return _dataPlayerBag;
}

// A result of 0 can mean a stored 0, a refused name or an unreadable file; the return value does
// not tell them apart.
int PlayerXmlManager::GetStageNumFromXml(std::string_view name) {
  const auto file = FileFor(name);
  pugi::xml_document document;
  if (!file || !Load(*file, document)) return 0;
  int stage = 0;
  for (const pugi::xml_node& element : ChildElements(document.document_element())) {
    const auto children = ChildElements(element);
    const auto value = children.empty() ? std::nullopt : ParseInt(children[0]);
    if (!value) {
      engine::LogError("robot file {} has no readable stage number; read as 0", file->string());
      return 0;
    }
    // With several robot elements the last one's stage number is returned.
    stage = *value;
  }
  return stage;
}

}  // namespace kestrom
