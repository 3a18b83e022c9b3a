#include "engine/store/CredentialStore.h"

#include <libsecret/secret.h>

#include "engine/core/Log.h"

namespace engine::store {
namespace {

const SecretSchema* Schema() {
  static const SecretSchema schema = {
      "org.kestrom.Password",
      SECRET_SCHEMA_NONE,
      {{"account", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr};
  return &schema;
}

// Logs why the store did not answer; the error text of libsecret holds no secret.
void Report(std::string_view what, GError* error) {
  if (error == nullptr) return;
  LogWarning("credentials: cannot {}: {}", what, error->message);
  g_error_free(error);
}

// A copy that is wiped when it goes, for the password handed to libsecret.
class WipedText {
 public:
  explicit WipedText(std::string_view text) : text_(text) {}
  ~WipedText() {
    volatile char* p = text_.data();
    for (std::size_t i = 0; i < text_.size(); ++i) p[i] = 0;
  }
  const char* c_str() const { return text_.c_str(); }

 private:
  std::string text_;
};

}  // namespace

bool SecretServiceStore::Remember(std::string_view account, std::string_view password) {
  const std::string name(account);
  const WipedText secret(password);
  GError* error = nullptr;
  const gboolean stored =
      secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Kestrom password",
                                 secret.c_str(), nullptr, &error, "account", name.c_str(), nullptr);
  Report("remember the password", error);
  return stored == TRUE;
}

std::optional<std::string> SecretServiceStore::Recall(std::string_view account) {
  const std::string name(account);
  GError* error = nullptr;
  gchar* found =
      secret_password_lookup_sync(Schema(), nullptr, &error, "account", name.c_str(), nullptr);
  Report("read the password", error);
  if (found == nullptr) return std::nullopt;
  std::string password(found);
  secret_password_free(found);  // wipes the copy of libsecret
  return password;
}

bool SecretServiceStore::Forget(std::string_view account) {
  const std::string name(account);
  GError* error = nullptr;
  secret_password_clear_sync(Schema(), nullptr, &error, "account", name.c_str(), nullptr);
  const bool answered = error == nullptr;
  Report("forget the password", error);
  return answered;
}

bool MemoryCredentialStore::Remember(std::string_view account, std::string_view password) {
  passwords_.insert_or_assign(std::string(account), std::string(password));
  return true;
}

std::optional<std::string> MemoryCredentialStore::Recall(std::string_view account) {
  auto it = passwords_.find(account);
  if (it == passwords_.end()) return std::nullopt;
  return it->second;
}

bool MemoryCredentialStore::Forget(std::string_view account) {
  passwords_.erase(std::string(account));
  return true;
}

}  // namespace engine::store
