/*
 * Asks for the handbook's plan list with an empty request, stores it in the handbook screen and
 * then passes the return code to the shell. The code is not tested here, so a readable list is
 * stored even when the server reports something other than Success.
 */
#include "game/net/EnterHandbookRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "game/common/ComponentOn.h"
#include "game/records/ShopRecords.h"
#include "game/shell/UIHandbookManager.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void EnterHandbookRequest::Describe(engine::ComponentDescriptor<EnterHandbookRequest>& d) {
  DescribeShellRequest(d);
  d.Field("uiHandbookManager", &EnterHandbookRequest::uiHandbookManager);
}

KESTROM_REGISTER_COMPONENT(EnterHandbookRequest);

void EnterHandbookRequest::DefaultRequest() {
  if (!SignedIn()) return;
  StartLoading();
  Send(ParameterDictionary{});
}

void EnterHandbookRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  EndLoading();
  ReplyReader reader(response.parameters);
  auto plans = reader.Json<std::vector<ShopPlan>>(ParameterCode::Handbook);
  if (Unreadable(reader)) return;
  UIHandbookManager* handbook = ComponentOn<UIHandbookManager>(uiHandbookManager);
  // Used when the handle leads to no handbook; if the world has none either, the list is dropped
  // but the shell is still called.
  if (!handbook) handbook = world().FindComponent<UIHandbookManager>();
  if (handbook) handbook->list = std::move(*plans);
  if (UIManager* shell = Shell(uiManager)) shell->EnterUIHandbook(response.returnCode);
}

}  // namespace kestrom
