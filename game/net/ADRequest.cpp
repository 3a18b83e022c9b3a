#include "game/net/ADRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/common/LocalText.h"
#include "game/records/User.h"
#include "game/shell/MM_manager.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void ADRequest::Describe(engine::ComponentDescriptor<ADRequest>& d) {
  DescribeShellRequest(d);
  d.Field("mmManager", &ADRequest::mmManager).Field("label", &ADRequest::label);
}

KESTROM_REGISTER_COMPONENT(ADRequest);

void ADRequest::DefaultRequest() {
  if (!SignedIn()) return;
  StartLoading();
  Send(ParameterDictionary{});
}

void ADRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  UIManager* shell = Shell(uiManager);
  if (CodeOf(response) == ReturnCode::Success) {
    ReplyReader reader(response.parameters);
    auto user = reader.Json<User>(ParameterCode::User);
    auto gems = reader.Amount(ParameterCode::GetGem);
    // A damaged reply stops here, the overlay still on: the watchdog takes over, and the reward
    // stays owed.
    if (Unreadable(reader)) return;
    if (shell) shell->lookAD = false;
    if (PlayerManager* players = Players()) {
      players->user = *user;
      players->SetGoldAndGem();
    }
    MM_manager* menu = ComponentOn<MM_manager>(mmManager);
    if (!menu) menu = world().FindComponent<MM_manager>();
    if (menu) menu->InitADButton();
    SetLabelText(label, LocalText(world(), "UI_AD_GetBonus", {*gems}));
    if (menu) menu->OpenADGemPanel();
  }
  // Every code ends the overlay, last; a refusal keeps the reward owed.
  if (shell) shell->LoadingEnd();
}

}  // namespace kestrom
