#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::store {

// Where the remembered password lives: never in the settings, never in a log, never in clear on
// disk. A store that cannot answer remembers nothing: Remember fails, Recall finds nothing.
class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  virtual bool Remember(std::string_view account, std::string_view password) = 0;
  virtual std::optional<std::string> Recall(std::string_view account) = 0;
  virtual bool Forget(std::string_view account) = 0;
};

// The desktop's protected store (the Secret Service, through libsecret), one item per account
// under the schema "org.kestrom.Password". Without a session bus or a keyring it answers
// nothing, as the base class says.
class SecretServiceStore final : public CredentialStore {
 public:
  static constexpr std::string_view kSchemaName = "org.kestrom.Password";

  bool Remember(std::string_view account, std::string_view password) override;
  std::optional<std::string> Recall(std::string_view account) override;
  bool Forget(std::string_view account) override;
};

// A store in memory only, for tests of the screens that use one; gone with the process.
class MemoryCredentialStore final : public CredentialStore {
 public:
  bool Remember(std::string_view account, std::string_view password) override;
  std::optional<std::string> Recall(std::string_view account) override;
  bool Forget(std::string_view account) override;

 private:
  std::map<std::string, std::string, std::less<>> passwords_;
};

}  // namespace engine::store
