/*
 * Carries the login texts between the stored login, the two input fields and the LoginRequest.
 * Start fills the fields through GetNamePassword, OnLoginButton copies them into the request and
 * starts it, and OnLoginResponse acts on the return code: 0 hands over to UIManager, any other
 * shows the error object. Storing the login is a separate step, SetNamePassword.
 */
#include "game/shell/UILoginPanel.h"

#include <string>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "engine/ui/UIInput.h"
#include "game/common/ComponentOn.h"
#include "game/net/LoginRequest.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/StoredLogin.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void UILoginPanel::Describe(engine::ComponentDescriptor<UILoginPanel>& d) {
  d.Field("usernameIF", &UILoginPanel::usernameIF)
      .Field("passwordIF", &UILoginPanel::passwordIF)
      .Field("loginRequest", &UILoginPanel::loginRequest)
      .Field("uiManager", &UILoginPanel::uiManager)
      .Field("infoLabel", &UILoginPanel::infoLabel)
      .Operation("GetNamePassword", &UILoginPanel::GetNamePassword)
      .Operation("OnLoginButton", &UILoginPanel::OnLoginButton)
      .Operation("OnLoginResponse", &UILoginPanel::OnLoginResponse)
      .Operation("SetNamePassword", &UILoginPanel::SetNamePassword);
}

KESTROM_REGISTER_COMPONENT(UILoginPanel);

namespace {

engine::ui::UIInput* InputOf(const engine::ObjectHandle& input) {
  return ComponentOn<engine::ui::UIInput>(input);
}

// Gives empty text when the handle has no UIInput, so a missing field reads like one left blank.
std::string InputText(const engine::ObjectHandle& input) {
  const auto* field = InputOf(input);
  return field ? field->value() : std::string();
}

void SetInput(const engine::ObjectHandle& input, const std::string& text) {
  if (auto* field = InputOf(input)) field->SetValue(text);
}

}  // namespace

void UILoginPanel::Start() {
  GetNamePassword();
}

void UILoginPanel::GetNamePassword() {
  const StoredLogin stored = ReadStoredLogin(world());
  SetInput(usernameIF, stored.name);
  SetInput(passwordIF, stored.password);
}

void UILoginPanel::OnLoginButton() {
  // Takes down the error of an earlier refusal before the new attempt, even when no request
  // component is found.
  Show(infoLabel, false);
  auto* request = ComponentOn<LoginRequest>(loginRequest);
  if (!request) request = world().FindComponent<LoginRequest>();
  if (!request) return;
  // Both texts must be in the request before DefaultRequest, which takes no arguments.
  request->Username = InputText(usernameIF);
  request->Password = InputText(passwordIF);
  request->DefaultRequest();
}

void UILoginPanel::OnLoginResponse(int returnCode) {
  if (returnCode != 0) {
    Show(infoLabel, true);
    return;
  }
  UIManager* shell = ComponentOn<UIManager>(uiManager);
  if (!shell) shell = world().FindComponent<UIManager>();
  if (shell) shell->LoginDone();
}

void UILoginPanel::SetNamePassword() {
  WriteStoredLogin(world(), InputText(usernameIF), InputText(passwordIF));
}

// Only fills the form and hides an old error; this call neither sends the login nor stores it.
void UILoginPanel::RegisterDone(const std::string& name, const std::string& password) {
  Show(infoLabel, false);
  SetInput(usernameIF, name);
  SetInput(passwordIF, password);
}

}  // namespace kestrom
