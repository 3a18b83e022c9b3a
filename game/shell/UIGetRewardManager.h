#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/records/InventoryItemDB.h"

namespace kestrom {

// A reusable reward panel: shows the part, card, gems or gold the player has just received.
// Several panels carry their own copy (battle reward, made part, shop goods, arena reward).
class UIGetRewardManager : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIGetRewardManager>& d);

  // Shows an obtained part (name and icon) or card (name). A kind without a face, or an id the
  // catalogue has no row for, changes only the headings.
  void InitItem(const InventoryItemDB& item);
  // The gem or gold face with the number.
  void InitGem(int num);
  void InitGold(int num);
  // The reward effect follows one second after the popup opens.
  void FxPlay();
  void Effect();
  void InitPanel();
  void ArenaNeedUpdate();

  engine::ObjectHandle itemGetPart;
  engine::ObjectHandle itemGetAI;
  engine::ObjectHandle gem;
  engine::ObjectHandle gold;
  engine::ObjectHandle partName;  // UILabel
  engine::ObjectHandle partIcon;  // UISprite
  engine::ObjectHandle AIName;    // UILabel
  engine::ObjectHandle data;      // DataBase
  engine::ObjectHandle gemNum;    // UILabel
  engine::ObjectHandle goldNum;   // UILabel
  engine::ObjectHandle labelGet;
  engine::ObjectHandle labelNoGet;            // optional
  engine::ObjectHandle labelArenaNeedUpdate;  // optional

  int effectsPlayed = 0;  // how often the reward effect ran (it has no look yet)

 private:
  void ShowOnly(const engine::ObjectHandle& face);
  void ShowAmount(const engine::ObjectHandle& face, const engine::ObjectHandle& number, int num);
  void SetLocalizedText(const engine::ObjectHandle& label, const std::string& key);
};

}  // namespace kestrom
