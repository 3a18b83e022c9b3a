/*
 * Checks the registration form, hands the accepted name and password to a RegisterRequest, and
 * reacts to the answer. OnRegisterButton runs the checks and starts the shell's loading state once
 * a request is marked as sent; OnRegisterResponse ends that state and, on success, passes the
 * form's contents to the login panel. The shell and the request are taken from their handles
 * first, and looked up in the world if the handle gives none.
 */
#include "game/shell/UIRegisterPanel.h"

#include <string>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/Utf8.h"
#include "game/common/ComponentOn.h"
#include "game/net/RegisterRequest.h"
#include "game/shell/UILoginPanel.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void UIRegisterPanel::Describe(engine::ComponentDescriptor<UIRegisterPanel>& d) {
  d.Field("usernameIF", &UIRegisterPanel::usernameIF)
      .Field("passwordIF", &UIRegisterPanel::passwordIF)
      .Field("passwordCheck", &UIRegisterPanel::passwordCheck)
      .Field("registerRequest", &UIRegisterPanel::registerRequest)
      .Field("uiManager", &UIRegisterPanel::uiManager)
      .Field("infoLabel", &UIRegisterPanel::infoLabel)
      .Field("loginPanel", &UIRegisterPanel::loginPanel)
      .Operation("OnRegisterButton", &UIRegisterPanel::OnRegisterButton)
      .Operation("OnRegisterResponse", &UIRegisterPanel::OnRegisterResponse);
}

KESTROM_REGISTER_COMPONENT(UIRegisterPanel);

namespace {

// A missing input object or component reads as empty text, so the checks in OnRegisterButton need
// no null handling of their own.
std::string InputText(const engine::ObjectHandle& input) {
  const auto* field = ComponentOn<engine::ui::UIInput>(input);
  return field ? field->value() : std::string();
}

UIManager* ShellOf(const engine::World& world, const engine::ObjectHandle& reference) {
  if (auto* found = ComponentOn<UIManager>(reference)) return found;
  return world.FindComponent<UIManager>();
}

}  // namespace

// Takes a localization key, not finished text; OnLocalize follows SetKey so that the label is
// refreshed from the new key.
void UIRegisterPanel::ShowMessage(const char* key) {
  if (auto* label = ComponentOn<engine::ui::UILocalize>(infoLabel)) {
    label->SetKey(key);
    label->OnLocalize();
  }
}

void UIRegisterPanel::OnRegisterButton() {
  ShowMessage("");
  const std::string name = InputText(usernameIF);
  const std::string password = InputText(passwordIF);
  // Equality is tested before emptiness: "abc" against an empty repeat reports a mismatch, while
  // two empty fields match and fall through to the next check.
  if (password != InputText(passwordCheck)) return ShowMessage("UI_DoublePasswordError");
  if (name.empty() || password.empty()) return ShowMessage("UI_EmptyNamePassword");
  // Characters, not bytes: a Chinese name of 7 characters passes.
  if (engine::ui::utf8::CodePointCount(name) > kMaxNameLength) {
    return ShowMessage("UI_TooLongName");
  }
  auto* request = ComponentOn<RegisterRequest>(registerRequest);
  if (!request) request = world().FindComponent<RegisterRequest>();
  if (!request) return;
  request->Username = name;
  request->Password = password;
  request->DefaultRequest();
  // Loading starts only for a request marked as sent, because in this class it is
  // OnRegisterResponse that ends it.
  if (!request->lastSent) return;
  if (UIManager* shell = ShellOf(world(), uiManager)) shell->LoadingStart();
}

// Zero means success; every other code gives the same message and keeps the form open. Both paths
// end the loading state.
void UIRegisterPanel::OnRegisterResponse(int returnCode) {
  UIManager* shell = ShellOf(world(), uiManager);
  if (returnCode != 0) {
    ShowMessage("UI_UsernameExist");
    if (shell) shell->LoadingEnd();
    return;
  }
  if (shell) {
    shell->ExitRegister();
    shell->LoadingEnd();
  }
  if (auto* login = ComponentOn<UILoginPanel>(loginPanel)) {
    login->RegisterDone(InputText(usernameIF), InputText(passwordIF));
  }
}

}  // namespace kestrom
