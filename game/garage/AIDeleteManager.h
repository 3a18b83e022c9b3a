#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/records/BagItem.h"

namespace kestrom {

class DataBase;

// The card deletion screen on "UI_AIDelete": every owned card in two sorted grids, marked and
// unmarked by its tile, and the marked row ids that the deletion request sends.
class AIDeleteManager : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<AIDeleteManager>& d);

  void InitData();
  void InitAIBag();
  static std::vector<BagItem> SortListByID(const std::vector<BagItem>& list);
  void AddItemInList(int rowId);
  void RemoveItemInList(int rowId);
  void OpenDeleteHint();
  void CloseDeleteHint();
  void ClearDelList();

  std::vector<int> deleteList;  // server row ids of the marked cards, in marking order
  engine::ObjectHandle bagData;
  engine::ObjectHandle itemDatabase;
  std::string IfItemTemplate;
  std::string ThenItemTemplate;
  engine::ObjectHandle AIIfBag;
  engine::ObjectHandle AIThenBag;
  engine::ObjectHandle scrollViewIf;
  engine::ObjectHandle scrollViewThen;
  engine::ObjectHandle deleteHint;  // the confirmation panel
  engine::ObjectHandle aiDeleteRequest;
  std::vector<BagItem>* bagIf = nullptr;
  std::vector<BagItem>* bagThen = nullptr;

  int maxColumns = 2;
  int padding = 10;
  int width = 216;
  int height = 120;

 private:
  const DataBase* Catalogue() const;
  bool Listed(int rowId) const;
  void DropUnowned();
};

}  // namespace kestrom
