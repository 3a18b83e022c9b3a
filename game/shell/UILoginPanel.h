#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// The login form: filled with the last login at start, sends the typed name and password,
// shows its error object on a refused login and hands over to the main menu on success.
class UILoginPanel : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UILoginPanel>& d);

  void Start() override;

  void GetNamePassword();
  void OnLoginButton();
  void OnLoginResponse(int returnCode);
  // Keeps the typed login for the next start: the name in the settings, the password only in
  // the protected credential store.
  void SetNamePassword();
  void RegisterDone(const std::string& name, const std::string& password);

  engine::ObjectHandle usernameIF;
  engine::ObjectHandle passwordIF;
  engine::ObjectHandle loginRequest;
  engine::ObjectHandle uiManager;
  engine::ObjectHandle infoLabel;
};

}  // namespace kestrom
