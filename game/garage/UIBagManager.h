#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/records/BagItem.h"
#include "game/records/DataItemPart.h"
#include "game/records/DataPlayer.h"
#include "game/records/InventoryItemDB.h"

namespace kestrom {

class BagManager;
class CoreSystem;
class DataBase;
class PlayerManager;
struct DataGearBuild;
struct DataPlayerBag;

// The robot build screen: the owned parts of one slot as a grid of tiles, the preview robot
// assembled from the robot being edited and turned to show the slot, the slot's description,
// the statistics with the overload warning, and five named gear builds. It edits robot slot 0
// and the inventory store's placement in place; leaving sends them through the shell.
// The component sits on the scrolling list object, whose children are the tiles.
class UIBagManager : public engine::Component {
 public:
  enum class BagType : int { Head = 0, Body = 1, Left = 2, Right = 3, Leg = 4, Back = 5 };

  static constexpr double kStatisticsDelay = 0.5;
  static constexpr float kDescriptionDelay = 0.1f;
  static constexpr int kGearBuildSlots = 5;
  static constexpr int kNameMaxCodePoints = 5;

  static void Describe(engine::ComponentDescriptor<UIBagManager>& d);

  void Start() override;

  void InitData();
  void InitScore();
  void InitBagBody();
  void InitBagArmLeft();
  void InitBagArmRight();
  void InitBagLeg();
  void InitBagHead();
  void InitBagBack();
  void ResetButton();

  // Equips the owned part at a bag position in one slot.
  void ChangeBody(int bagPosition);
  void ChangeLeft(int bagPosition);
  void ChangeRight(int bagPosition);
  void ChangeLeg(int bagPosition);
  void ChangeHead(int bagPosition);
  void ChangeBack(int bagPosition);
  void UnequipBack(int bagPosition);

  void CheckIfOverLoad();

  void UpdateGearbuildName();
  void CloseBuildButton();
  void GearBuildSelect1() { SelectGearBuild(1); }
  void GearBuildSelect2() { SelectGearBuild(2); }
  void GearBuildSelect3() { SelectGearBuild(3); }
  void GearBuildSelect4() { SelectGearBuild(4); }
  void GearBuildSelect5() { SelectGearBuild(5); }
  void SaveGearBuild();
  void LoadGearBuild();
  void RenameGearBuild();
  void ChangeGearByBuild();
  void OpenGearBuildPanel();
  void CloseGearBuildPanel();
  void OpenBuildRenamePanel();
  void CLoseBuildRenamePanel();
  void ChangeGearBuildName();

  void Exit();

  // Scene references.
  engine::ObjectHandle UIRoot;
  engine::ObjectHandle bagData;
  engine::ObjectHandle itemDatabase;
  std::string itemTemplate = "UIItemWeapon";
  std::string itemTemplateCanUnequip = "UIItemWeaponCanUnequip";
  engine::ObjectHandle playManager;
  engine::ObjectHandle playerPreview;
  engine::ObjectHandle buttonBody, buttonArmLeft, buttonArmRight, buttonLeg, buttonHead, buttonBack;
  engine::ObjectHandle introBody, introLeg, introLeft, introRight, introHead, introBack;
  engine::ObjectHandle LabelOverload;
  engine::ObjectHandle gearBuildHintPanel;
  engine::ObjectHandle gearBuildHintLabel;
  std::vector<engine::ObjectHandle> gearButton;
  engine::ObjectHandle PanelGearBuildRename;
  engine::ObjectHandle renameIF;
  engine::ObjectHandle renameErrorInfo;
  std::vector<engine::ObjectHandle> gearBuildNames;
  engine::ObjectHandle robotInfo;
  std::vector<engine::ObjectHandle> buildButtons;

  // Layout of the grid.
  int maxColumns = 3;
  int padding = 15;
  int width = 138;
  int height = 164;

  // Working state.
  DataPlayerPtr dataPlayer;  // the very record of robot slot 0
  int ScoreArmLeft = 0;
  int ScoreArmRight = 0;
  int ScoreBody = 0;
  int ScoreLeg = 0;
  int ScoreBack = 0;
  BagType currentBagType = BagType::Head;
  int gearBuildCurrent = 0;  // 1 to 5, 0 = none selected

  // The rows of the screen's tab and slot tables.
  struct Tab;
  struct Slot;

 private:
  BagManager* Bag() const;
  DataBase* Catalogue() const;
  PlayerManager* Players() const;
  CoreSystem* PreviewCore() const;
  std::vector<BagItem>* ListOf(BagType type) const;
  // The placement being edited (the inventory store's own); null without a store.
  DataPlayerBag* playerbag() const;
  bool Ready() const;

  void DrawTab(const Tab& tab);
  void Change(const Slot& slot, int bagPosition);
  void AssemblePreview();
  void SelectGearBuild(int slot);
  void ShowGearMessage(std::string_view key);
  // The selected slot's build when it can be loaded or renamed; otherwise the message panel
  // says why and none is given.
  DataGearBuild* SelectedSavedBuild();
  // The row at a position of a kind, checked; the score is 0 where there is none.
  const DataItemPartRow* RowAt(InventoryTypeCode kind, int position, std::string_view place) const;
  int ScoreAt(InventoryTypeCode kind, int position, std::string_view place) const;
  std::optional<TemplateRef> TemplateOf(const DataItemPartRow& row) const;

  bool noRecordLogged_ = false;
};

}  // namespace kestrom
