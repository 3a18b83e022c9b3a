#include "game/shell/StoredLogin.h"

namespace kestrom {

StoredLogin ReadStoredLogin(engine::World&) {
  return {};
}
void WriteStoredLogin(engine::World&, std::string_view, std::string_view) {}

}  // namespace kestrom
