#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/records/BagItem.h"
#include "game/records/DataItemCard.h"
#include "game/records/DataPlayer.h"

namespace kestrom {

class BagManager;
class DataBase;
class PlayerManager;
struct User;
struct DataPlayerBag;
struct DataAIBuild;

// The AI program editor on the screen root "UI_AI": the rule board (AIBagManager.cpp), the card
// popup and parameter picker (AIBagManagerPickers.cpp) and the five saved programs
// (AIBagManagerPrograms.cpp). It edits robot slot 0, the placement and the owned cards' marks in
// place and sends nothing until the player leaves.
class AIBagManager : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<AIBagManager>& d);
  void Start() override;
  // The board is wider than its view: buttons outside it are greyed out until dragged in.
  void Update() override;

  // The board.
  void InitData();
  void SetButtonDelete();
  void InitSlot();
  void SelectIfSlot(int slotID, int id);
  void SelectThenSlot(int slotID, int value);
  void ChangeIf(int bagID);
  void ChangeThen(int bagID);
  void UnequipIfSLot(int slotID, int id);
  void UnequipThenSlot(int slotID, int id);
  void ChangeIfAndOr(int slotID);
  void AddThenSlot(int slotID);
  void Exit();
  void ExitToAIDelete();
  void InitPanel();

  // The card popup, the card hint and the parameter picker.
  void InitBagIf();
  void InitBagThen();
  static std::vector<BagItem> SortListByID(const std::vector<BagItem>& list);
  void ViewAIBag(engine::Object& button);
  void CloseAIBag();
  void HintThen(int bagID);
  void InitBagParaIf(int min, int max, int var);
  void InitBagParaThen(int min, int max, int var);
  void ViewAIParaBag(engine::Object& widget);
  void ChangePara(int para);
  void CloseAIParaBag();

  // The saved programs.
  void AIBuild1Select() { SelectAIBuild(1); }
  void AIBuild2Select() { SelectAIBuild(2); }
  void AIBuild3Select() { SelectAIBuild(3); }
  void AIBuild4Select() { SelectAIBuild(4); }
  void AIBuild5Select() { SelectAIBuild(5); }
  void SaveAIBuild();
  void LoadAIBuild();
  void RenameAIBuild();
  void ChangeAIBuildName();
  void OpenRenamePanel();
  void CloseRenamePanel();
  void UpdateAIbuildName();
  void CloseBuildButton();
  void AISave();
  void AINoSelect();
  void AILoadNoData();
  void OpenAIBuildHintPanel();
  void CloseAIBuildHintPanel();
  void UpdateDataPlayerByAIbuid();

  // The records being edited (empty until InitData).
  DataPlayer* EditedRobot() const { return dataPlayer.get(); }
  const DataBase* Catalogue() const;

  // Scene references.
  engine::ObjectHandle UIRoot;
  engine::ObjectHandle bagData;
  engine::ObjectHandle itemDatabase;
  engine::ObjectHandle playManager;
  std::string IfItemTemplate;
  std::string ThenItemTemplate;
  std::string IfSlotTemplate;
  std::string ThenSlotTemplate;
  std::string IfItemEquippedTem;
  std::string ThenItemEquippedTem;
  std::string IfAndOrTemplate;
  std::string frameAI;
  engine::ObjectHandle AISlot;
  engine::ObjectHandle frameAIBag, scrollbarAIbagBack, scrollbarAIbagThumb, panelAIBag, AIBag,
      AIBagView;
  engine::ObjectHandle scrollView;
  engine::ObjectHandle AIHintPanel;
  engine::ObjectHandle buttonAI1, buttonAI2, buttonAI3, buttonAI4, buttonAI5;
  engine::ObjectHandle aiBuildHintPanel, aiBuildHintLabel, aiHint, PanelChangeName, renameIF,
      renameErrorInfo;
  std::vector<engine::ObjectHandle> AibuildNames;
  std::vector<engine::ObjectHandle> buildButtons;
  engine::ObjectHandle buttonDelete;
  engine::ObjectHandle AIParaBag, panelAIParaBag, frameAIParaBag, scrollbarAIParabagBack,
      scrollbarAIParabagThumb, AIParaBagView;
  std::string IfParaTemplate;
  std::string ThenParaTemplate;

  // Layout.
  int maxColumns = 2;
  int padding = 10;
  int width = 216;
  int frameWidth = 550;
  int height = 120;
  int maxRows = 4;

  // Working state.
  std::vector<BagItem>* bagIf = nullptr;
  std::vector<BagItem>* bagThen = nullptr;
  DataPlayerPtr dataPlayer;
  DataPlayerBag* playerbag = nullptr;
  std::optional<DataItemAIIf> tempDataIf;
  std::optional<DataItemAIThen> tempDataThen;
  int IfSlotSelected = 0;
  int IfSlotIDSelected = 0;
  int ThenSlotSelected = 0;
  int ThenSlotIDSelected = 0;
  engine::ObjectHandle buttonCopy;
  engine::ObjectHandle AIitemSelected;
  int aiBuildCurrent = 0;

 private:
  void GreyOutOfView();
  std::vector<engine::ObjectHandle> outOfView_;
  BagManager* Bag() const;
  PlayerManager* Players() const;
  const User* SignedInUser() const;
  bool InTutorial() const;
  void DrawRule(int rule, bool reduced);
  void PlaceIfWidget(int rule, int place, float x, float y);
  void PlaceThenWidget(int rule, int slot, float x, float y);
  engine::Object* CopyBeside(engine::Object& button);
  void FillPicker(int min, int max, int var, bool thenCards);
  void FillCardPopup(bool thenCards);
  void WriteBack();
  void SelectAIBuild(int slot);
  void ShowBuildMessage(std::string_view key);
  DataAIBuild* CurrentBuild();
};

}  // namespace kestrom
