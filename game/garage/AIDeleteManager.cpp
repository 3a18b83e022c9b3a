#include "game/garage/AIDeleteManager.h"

#include <algorithm>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void AIDeleteManager::Describe(engine::ComponentDescriptor<AIDeleteManager>& d) {
  d.Field("deleteHint", &AIDeleteManager::deleteHint)
      .Field("aiDeleteRequest", &AIDeleteManager::aiDeleteRequest)
      .Operation("InitData", &AIDeleteManager::InitData)
      .Operation("AddDelete", &AIDeleteManager::AddDelete)
      .Operation("RemoveDelete", &AIDeleteManager::RemoveDelete)
      .Operation("OpenDeleteHint", &AIDeleteManager::OpenDeleteHint)
      .Operation("CloseDeleteHint", &AIDeleteManager::CloseDeleteHint)
      .Operation("ClearDelList", &AIDeleteManager::ClearDelList);
}

KESTROM_REGISTER_COMPONENT(AIDeleteManager);

void AIDeleteManager::InitData() {
  CloseDeleteHint();
}

void AIDeleteManager::AddDelete(int rowId) {
  if (std::find(deleteList.begin(), deleteList.end(), rowId) == deleteList.end()) {
    deleteList.push_back(rowId);
  }
}

void AIDeleteManager::RemoveDelete(int rowId) {
  std::erase(deleteList, rowId);
}

void AIDeleteManager::OpenDeleteHint() {
  Show(deleteHint, true);
}

void AIDeleteManager::CloseDeleteHint() {
  Show(deleteHint, false);
}

void AIDeleteManager::ClearDelList() {
  deleteList.clear();
}

}  // namespace kestrom
