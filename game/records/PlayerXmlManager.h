#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/records/DataPlayer.h"
#include "game/records/DataPlayerBag.h"
#include "game/records/TemplateRef.h"

namespace pugi {
class xml_document;
}

namespace kestrom {

// Keeps a robot record (rules 1 to 4, no head or back module) and the bag placement in local XML
// files under "<base>/XmlDir", one file per robot name and one bag file "Bag.xml". Names become
// file and element names, so only plain identifiers are accepted. Files are replaced whole
// (written beside, then renamed); readers never write. A missing or unreadable file reads as a
// default record, with a log line.
class PlayerXmlManager {
 public:
  static constexpr std::string_view XmlPlayer_root = "Player";
  static constexpr std::string_view XmlBag_root = "Bag";
  static constexpr std::string_view kBagName = XmlBag_root;

  explicit PlayerXmlManager(const std::filesystem::path& baseFolder);

  // Letters, digits and '_', not starting with a digit, at most 64 characters.
  static bool IsPlainName(std::string_view name);

  const std::filesystem::path& XmlDir_Path() const { return folder_; }
  std::filesystem::path XmlBagPath() const { return folder_ / "Bag.xml"; }

  bool IsFileExist(std::string_view name) const;
  // Creates the folder when missing, then the file for `name` holding only the root element.
  bool Init(std::string_view name);
  // Writes a file holding only an empty `rootName` element unless the file exists.
  bool CheckAndCreateXml(std::string_view name, std::string_view rootName);
  // Replaces the robot file of `name` (not "Bag": that is the bag file) with the record.
  bool AddPlayer(const DataPlayer& record, std::string_view name, int stageNum);
  // Empties the root element of the file for `name`.
  bool ClearXmlFile(std::string_view name);
  DataPlayerPtr GetDataFromXml(std::string_view name, const TemplateLookup& templates);
  bool UpdateBag(const DataPlayerBag& placement);
  DataPlayerBag GetBagDataFromXml();
  int GetStageNumFromXml(std::string_view name);

  // What the readers returned last.
  DataPlayerPtr _dataplayer = std::make_shared<DataPlayer>();
  DataPlayerBag _dataPlayerBag;

 private:
  std::optional<std::filesystem::path> FileFor(std::string_view name) const;
  bool Load(const std::filesystem::path& file, pugi::xml_document& document) const;
  bool Save(const pugi::xml_document& document, const std::filesystem::path& file) const;

  std::filesystem::path folder_;
};

}  // namespace kestrom
