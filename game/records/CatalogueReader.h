#pragma once

#include <nlohmann/json.hpp>

#include "game/records/DataBase.h"

namespace kestrom {

// Reads a catalogue document into a DataBase and checks it. Every fault is one log line naming
// the array and the row; a faulty row stays at its index as an inert row.
class CatalogueReader {
 public:
  CatalogueReader(DataBase& into, DataBase::TemplateCheck templateExists);

  // False when the document is not a JSON object; the catalogue is then left empty.
  bool Read(const nlohmann::json& document);

 private:
  template <typename Row>
  void ReadParts(const nlohmann::json& document, const char* key, CatalogueTable<Row>& table,
                 bool hasScore);
  template <typename Row>
  void ReadCards(const nlohmann::json& document, const char* key, CatalogueTable<Row>& table);
  void ReadPlans(const nlohmann::json& document);
  void ReadBuffs(const nlohmann::json& document);
  void ReadKeys(const nlohmann::json& document, const char* key, std::vector<std::string>& into);
  bool CheckTemplate(const std::string& where, const std::string& name);
  bool CheckPlanPart(const std::string& where, const char* field, DataItemPlan::ItemType type,
                     int id) const;
  const nlohmann::json* Array(const nlohmann::json& document, const char* key) const;

  DataBase& db_;
  DataBase::TemplateCheck templateExists_;
  std::vector<std::string> seenTemplates_;
};

}  // namespace kestrom
