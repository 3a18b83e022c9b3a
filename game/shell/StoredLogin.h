#pragma once

#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace kestrom {

// The last login: the name from the settings ("Name"), the password from the protected
// credential store ("Password"). Either is empty when nothing is stored or no store answers.
struct StoredLogin {
  std::string name;
  std::string password;
};

StoredLogin ReadStoredLogin(engine::World& world);
// The password goes to the credential store only; where none answers it is not remembered.
void WriteStoredLogin(engine::World& world, std::string_view name, std::string_view password);
// The remembered password is forgotten (the name stays).
void ForgetStoredPassword(engine::World& world);

}  // namespace kestrom
