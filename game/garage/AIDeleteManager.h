#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// The card deletion screen, as far as its request and the shell use it: the marked cards' row
// ids, the confirmation panel and the list's reset. The two card grids are not drawn yet.
class AIDeleteManager : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<AIDeleteManager>& d);

  // Entering the screen; the list is kept (only leaving empties it).
  void InitData();
  // Marks or unmarks one card row.
  void AddDelete(int rowId);
  void RemoveDelete(int rowId);
  void OpenDeleteHint();
  void CloseDeleteHint();
  void ClearDelList();

  std::vector<int> deleteList;      // server row ids of the marked cards, in marking order
  engine::ObjectHandle deleteHint;  // the confirmation panel
  engine::ObjectHandle aiDeleteRequest;
};

}  // namespace kestrom
