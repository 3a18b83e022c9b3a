/*
 * Stores, reads and deletes passwords through libsecret, or in a plain map for the memory store.
 * Each call of the libsecret store first asks `Secret()` for the function table and gives up when
 * there is none. Errors go through `Report`, which logs and frees them.
 */
#include "engine/store/CredentialStore.h"

#include <dlfcn.h>
#include <libsecret/secret.h>

#include "engine/core/Log.h"

namespace engine::store {
namespace {

// libsecret, and the GLib under it, is opened on the first use of the store: a program that
// never remembers a password (a headless battle, the server) never maps the desktop's libraries.
// It stays open for the life of the process, as GLib expects.
struct SecretLibrary {
  // `decltype` takes only the types from the headers, so the program does not link against the
  // library.
  decltype(&secret_password_store_sync) store = nullptr;
  decltype(&secret_password_lookup_sync) lookup = nullptr;
  decltype(&secret_password_clear_sync) clear = nullptr;
  decltype(&secret_password_free) free = nullptr;
  decltype(&g_error_free) freeError = nullptr;

  // One missing symbol makes the whole library count as absent, so callers need not test single
  // pointers.
  bool loaded() const { return store && lookup && clear && free && freeError; }
};

constexpr const char* kSecretLibraryFile = "libsecret-1.so.0";

template <typename Function>
void Resolve(void* library, const char* name, Function& function) {
  // `dlsym` gives null for an unknown name, which `loaded()` then catches.
  function = reinterpret_cast<Function>(dlsym(library, name));
}

const SecretLibrary* Secret() {
  // The initialiser runs once, even with several threads. A failed load is kept too: later calls
  // log again but do not retry.
  static const SecretLibrary library = [] {
    SecretLibrary found;
    void* handle = dlopen(kSecretLibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return found;
    Resolve(handle, "secret_password_store_sync", found.store);
    Resolve(handle, "secret_password_lookup_sync", found.lookup);
    Resolve(handle, "secret_password_clear_sync", found.clear);
    Resolve(handle, "secret_password_free", found.free);
    // This one lives in GLib; `dlsym` finds it because it also searches the libraries that the
    // handle depends on.
    Resolve(handle, "g_error_free", found.freeError);
    return found;
  }();
  if (!library.loaded()) {
    LogWarning("credentials: the desktop's credential library {} cannot be opened",
               kSecretLibraryFile);
    return nullptr;
  }
  return &library;
}

// Libsecret matches items by schema name and attributes, so changing either leaves passwords
// already stored out of reach. The entry with the null name ends the attribute list.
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
void Report(const SecretLibrary& secret, std::string_view what, GError* error) {
  // Finding no item is not an error in libsecret, so nothing is logged for it. Otherwise the error
  // is freed here and the caller must not use it afterwards.
  if (error == nullptr) return;
  LogWarning("credentials: cannot {}: {}", what, error->message);
  secret.freeError(error);
}

// A copy that is wiped when it goes, for the password handed to libsecret.
class WipedText {
 public:
  explicit WipedText(std::string_view text) : text_(text) {}
  ~WipedText() {
    // Writing through `volatile` keeps the compiler from dropping these stores as dead just before
    // the string is destroyed.
    volatile char* p = text_.data();
    for (std::size_t i = 0; i < text_.size(); ++i) p[i] = 0;
  }
  const char* c_str() const { return text_.c_str(); }

 private:
  std::string text_;
};

}  // namespace

bool SecretServiceStore::Remember(std::string_view account, std::string_view password) {
  const SecretLibrary* library = Secret();
  if (library == nullptr) return false;
  // A `string_view` need not end in a null character, which the C call needs, hence the copy.
  const std::string name(account);
  const WipedText secret(password);
  GError* error = nullptr;
  // The last null ends the variadic attribute list. An item with the same account is replaced.
  const gboolean stored =
      library->store(Schema(), SECRET_COLLECTION_DEFAULT, "Kestrom password", secret.c_str(),
                     nullptr, &error, "account", name.c_str(), nullptr);
  Report(*library, "remember the password", error);
  return stored == TRUE;
}

std::optional<std::string> SecretServiceStore::Recall(std::string_view account) {
  const SecretLibrary* library = Secret();
  if (library == nullptr) return std::nullopt;
  const std::string name(account);
  GError* error = nullptr;
  gchar* found = library->lookup(Schema(), nullptr, &error, "account", name.c_str(), nullptr);
  Report(*library, "read the password", error);
  // Null means either no item or a failed lookup; only the failure was logged above.
  if (found == nullptr) return std::nullopt;
  std::string password(found);
  library->free(found);  // wipes the copy of libsecret
  return password;
}

bool SecretServiceStore::Forget(std::string_view account) {
  const SecretLibrary* library = Secret();
  if (library == nullptr) return false;
  const std::string name(account);
  GError* error = nullptr;
  library->clear(Schema(), nullptr, &error, "account", name.c_str(), nullptr);
  // Success means the store answered, so forgetting an unknown account returns true. It is worked
  // out before `Report` frees the error.
  const bool answered = error == nullptr;
  Report(*library, "forget the password", error);
  return answered;
}

bool MemoryCredentialStore::Remember(std::string_view account, std::string_view password) {
  passwords_.insert_or_assign(std::string(account), std::string(password));
  return true;
}

std::optional<std::string> MemoryCredentialStore::Recall(std::string_view account) {
  // The map's transparent comparator lets `find` take the view without building a string.
  auto it = passwords_.find(account);
  if (it == passwords_.end()) return std::nullopt;
  return it->second;
}

bool MemoryCredentialStore::Forget(std::string_view account) {
  passwords_.erase(std::string(account));
  return true;
}

}  // namespace engine::store
