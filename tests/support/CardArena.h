#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/AttachmentPointAI.h"
#include "game/battle/CoreIfGroup.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/IfSlotAI.h"
#include "game/battle/Main_AI.h"
#include "game/battle/PlayerManager.h"
#include "game/records/DataPlayer.h"
#include "game/shell/UICountDownTime.h"

namespace kestrom::testing {

// A card with its parameter, as a robot record holds it; an empty name is an empty place.
struct CardSpec {
  CardSpec() = default;
  CardSpec(std::string cardName, int parameter = 0) : name(std::move(cardName)), para(parameter) {}
  std::string name;
  int para = 0;
};

// One rule of a test program.
struct RuleSpec {
  CardSpec conditionA;
  CardSpec conditionB;
  bool orJoin = false;
  std::vector<CardSpec> actions;
};

// The two battle robots in a floored arena with the battle clock and the battle flow, built
// from the game's own templates and stepped headless at the fixed 0.02 s frame.
class CardArena {
 public:
  static constexpr glm::vec3 kPlayer1Start{0.0f, 1.0f, -5.0f};
  static constexpr glm::vec3 kPlayer2Start{0.0f, 1.0f, 5.0f};

  CardArena();

  engine::Object& Robot(int side) const { return side == 1 ? *player1 : *player2; }
  CoreSystem& Core(int side) const { return *Robot(side).GetComponent<CoreSystem>(); }
  Main_AI& Brain(int side) const;
  engine::Object& IfSlot(int side, int rule) const;
  engine::Object& ThenSlot(int side, int rule) const;
  IfSlotAI& Rule(int side, int rule) const { return *IfSlot(side, rule).GetComponent<IfSlotAI>(); }

  std::optional<TemplateRef> Template(std::string_view name) const;
  // A complete robot (planks on both arms, every head capability) with the given rules 1..n.
  DataPlayer Record(const std::vector<RuleSpec>& rules = {}) const;
  void SetRule(DataPlayer& record, int rule, const RuleSpec& spec) const;

  // Resets the core and assembles the record, as the battle flow does; fails the test on error.
  void Assemble(int side, const DataPlayer& record);
  // Assembles both robots, lets the parts start and the cores recompute, then begins the
  // battle: both cores Normal and the clock running.
  void Begin(const DataPlayer& player1Record, const DataPlayer& player2Record);
  // Steps until the robot's next think has happened (or fails the test).
  void RunToNextThink(int side);

  engine::World world;
  engine::HeadlessRunner runner{world};
  engine::Resources* resources = nullptr;
  engine::Object* player1 = nullptr;
  engine::Object* player2 = nullptr;
  PlayerManager* flow = nullptr;
  UICountDownTime* clock = nullptr;
  engine::Object* clockLabel = nullptr;
};

// The garage's editor items ("UIitemIfEqu", "UIitemThenEqu") hold a card while the player edits
// it; the checks below read them through the registry's field writers, as the card does.

// Sits beside the editor item under its own name and keeps every "SetPara" the card sends it.
class SetParaRecorder : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<SetParaRecorder>& d);
  void SetPara(int value) { received.push_back(value); }
  std::vector<int> received;
};

// The editor item's `hasPara`, read and written through its registered field.
bool EditorItemHasPara(const engine::Object& card);
void SetEditorItemHasPara(engine::Object& card, bool hasPara);
// What the card handed the editor item's object with "SetPara".
const std::vector<int>& SetParaReceived(const engine::Object& card);

// Creates a card from its template under an editor item, as the garage does.
engine::Object* CardInEditor(engine::World& world, std::string_view cardName, bool thenCard);

// The garage's editing, per card kind: whether it offers a parameter, and how a tap steps it
// (a plain step and the wrap at the top).
struct EditCase {
  const char* kind;
  bool hasPara;
  int stepFrom, stepTo;
  int wrapFrom, wrapTo;
};

// One tap on the card's parameter button in the editor, with the parameter at `from`.
void TapParameter(engine::World& world, engine::Object& card, int from);

}  // namespace kestrom::testing
