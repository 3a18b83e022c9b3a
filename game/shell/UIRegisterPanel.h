#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// The registration form: checks both password fields, the name and its length (in code
// points), sends the registration, and on success returns to the login form filled in.
class UIRegisterPanel : public engine::Component {
 public:
  static constexpr std::size_t kMaxNameLength = 7;

  static void Describe(engine::ComponentDescriptor<UIRegisterPanel>& d);

  void OnRegisterButton();
  void OnRegisterResponse(int returnCode);

  engine::ObjectHandle usernameIF;
  engine::ObjectHandle passwordIF;
  engine::ObjectHandle passwordCheck;
  engine::ObjectHandle registerRequest;
  engine::ObjectHandle uiManager;
  engine::ObjectHandle infoLabel;
  engine::ObjectHandle loginPanel;

 private:
  void ShowMessage(const char* key);
};

}  // namespace kestrom
