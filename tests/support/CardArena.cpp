/*
 * Builds a small battle by hand, with ground, flow, clock and two robots, and fights it with rules
 * that a test writes as card names and parameters. Record turns these into the data a robot is
 * assembled from, Begin assembles both sides and starts the fight, and RunToNextThink moves on to
 * a robot's next decision. The free functions test single cards without robots: CardInEditor puts
 * a card under an editor item with a recorder, TapParameter sends it a tap, and the rest read or
 * set what the item holds.
 */
#include "support/CardArena.h"

#include <gtest/gtest.h>

#include "engine/core/ComponentDescriptor.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "game/battle/CardEditing.h"
#include "game/battle/InitializePlayer.h"
#include "game/common/MessageNames.h"
#include "game/records/TemplateRef.h"

namespace kestrom::testing {

namespace {

KESTROM_REGISTER_COMPONENT(SetParaRecorder);

// Looks only at the card's direct parent, first for the item of a condition card and then for that
// of an action card. A card without a parent ends in the same test failure as a parent without an
// item.
engine::Component& EditorItemOf(const engine::Object& card) {
  engine::Object* item = card.parent();
  engine::Component* found = nullptr;
  if (item) found = item->GetComponentByName(kIfEditorItem);
  if (item && !found) found = item->GetComponentByName(kThenEditorItem);
  EXPECT_NE(found, nullptr) << "the card has no editor item above it";
  return *found;
}

// The field is found by name in the component's description, so one path serves both kinds of
// item.
const engine::FieldInfo& HasParaField(const engine::Component& item) {
  const engine::FieldInfo* field = item.info().Field("hasPara");
  EXPECT_NE(field, nullptr) << item.typeName() << " has no field hasPara";
  return *field;
}

}  // namespace

void SetParaRecorder::Describe(engine::ComponentDescriptor<SetParaRecorder>& d) {
  d.Operation(msg::SetPara, &SetParaRecorder::SetPara);
}

bool EditorItemHasPara(const engine::Object& card) {
  const engine::Component& item = EditorItemOf(card);
  // The names are seen from the JSON side: write gives the component's value out as JSON, and
  // read, used below, takes JSON into the component.
  return HasParaField(item).write(item).get<bool>();
}

void SetEditorItemHasPara(engine::Object& card, bool hasPara) {
  engine::Component& item = EditorItemOf(card);
  // read answers with an error text, so an empty string means the value was accepted.
  EXPECT_EQ(HasParaField(item).read(item, nlohmann::json(hasPara), {}), "");
}

// Works only for a card placed by CardInEditor, which adds the recorder to the card's parent.
const std::vector<int>& SetParaReceived(const engine::Object& card) {
  return card.parent()->GetComponent<SetParaRecorder>()->received;
}

CardArena::CardArena() {
  resources = &world.AddService<engine::Resources>(world, KESTROM_DATA_DIR "/templates");

  engine::Object& ground = world.CreateObject("Ground");
  ground.SetTag("Ground");
  ground.SetPosition({0.0f, -0.5f, 0.0f});
  // The box is 1 high and its object sits at y = -0.5, which puts the walking surface at y = 0.
  ground.AddComponent<engine::BoxCollider>()->size = {80.0f, 1.0f, 80.0f};

  engine::Object& managerObject = world.CreateObject("PlayerManager");
  flow = managerObject.AddComponent<PlayerManager>();

  engine::Object& uiRoot = world.CreateObject("UI Root");
  engine::Object& battleScreen = world.CreateObject("UI_Battle", &uiRoot);
  engine::Object& timer = world.CreateObject("timer", &battleScreen);
  engine::Object& clockObject = world.CreateObject("CountDownTime", &timer);
  clockLabel = &world.CreateObject("Label", &clockObject);
  clockLabel->AddComponent<engine::ui::UILabel>();
  // No scene file connects these objects, so the clock's label and its battle flow are wired by
  // hand; both have to exist by now to give a handle.
  clock = clockObject.AddComponent<UICountDownTime>();
  clock->label_time = clockLabel->handle();
  clock->playerManager = managerObject.handle();

  player1 = resources->Instantiate("Robot_Player1", kPlayer1Start);
  player2 = resources->Instantiate("Robot_Player2", kPlayer2Start);
  EXPECT_TRUE(player1 && player2) << "the robot templates must load";
}

Main_AI& CardArena::Brain(int side) const {
  return *Robot(side).FindChild("AI")->GetComponent<Main_AI>();
}

engine::Object& CardArena::IfSlot(int side, int rule) const {
  return *Robot(side).FindChild("AI/ifSlot/if_slot_" + std::to_string(rule));
}

engine::Object& CardArena::ThenSlot(int side, int rule) const {
  return *Robot(side).FindChild("AI/thenSlot/then_slot_" + std::to_string(rule));
}

// An empty name means an empty slot and gives nothing without complaint; a name that does not load
// gives nothing too, but fails the test.
std::optional<TemplateRef> CardArena::Template(std::string_view name) const {
  if (name.empty()) return std::nullopt;
  std::optional<TemplateRef> found = TemplateLookup(resources).Load(name);
  EXPECT_TRUE(found.has_value()) << "no template " << name;
  return found;
}

DataPlayer CardArena::Record(const std::vector<RuleSpec>& rules) const {
  DataPlayer record;
  record.body_slot_id = Template("Body_1");
  record.leg_slot_id = Template("Leg_1");
  record.head_slot_id = Template("Head_6");
  record.left_slot_id = Template("Weapon_Plank");
  record.right_slot_id = Template("Weapon_Plank");
  // Rules are numbered from 1, so rules[0] is written as rule 1. Rows beyond the given rules keep
  // the record's defaults.
  for (std::size_t i = 0; i < rules.size(); ++i) SetRule(record, static_cast<int>(i) + 1, rules[i]);
  return record;
}

void CardArena::SetRule(DataPlayer& record, int rule, const RuleSpec& spec) const {
  // Rule 1 is row 0. A number without a row, such as 0, which wraps to a huge index, makes at()
  // throw instead of writing elsewhere.
  DataPlayerRule& row = record.rules.at(static_cast<std::size_t>(rule - 1));
  row.AI_If_slot_id = Template(spec.conditionA.name);
  row.AI_If_slot_para = spec.conditionA.para;
  row.AI_If_slot1_id = Template(spec.conditionB.name);
  row.AI_If_slot1_para = spec.conditionB.para;
  row.AI_If_slot_type = spec.orJoin;
  std::vector<std::optional<TemplateRef>> cards;
  std::vector<int> paras;
  // Both lists grow together, so card and parameter share an index; an action without a name still
  // takes its place, as an empty entry. The lists then replace the row's earlier ones as a whole.
  for (const CardSpec& action : spec.actions) {
    cards.push_back(Template(action.name));
    paras.push_back(action.para);
  }
  row.AI_then_slot_id = std::move(cards);
  row.AI_then_slot_para = std::move(paras);
}

void CardArena::Assemble(int side, const DataPlayer& record) {
  // The reset comes before the parts, and the wait in Begin counts from it.
  Core(side).Reset();
  auto* assembly = Robot(side).GetComponent<InitializePlayer>();
  ASSERT_NE(assembly, nullptr);
  const std::optional<AssemblyError> error = assembly->Initialize(record);
  EXPECT_FALSE(error.has_value()) << (error ? error->message : "");
}

void CardArena::Begin(const DataPlayer& player1Record, const DataPlayer& player2Record) {
  runner.RunFrames(1);  // the cores start and open their rules
  Assemble(1, player1Record);
  Assemble(2, player2Record);
  // 1.1 s leaves a tenth of a second beyond the recomputation, so the fight starts with the values
  // of the mounted parts. Setting the status earlier would let the robots act before that.
  runner.RunSeconds(1.1);  // parts start; the cores recompute one second after the reset
  Core(1).coreStatus = CoreSystem::CoreStatus::Normal;
  Core(2).coreStatus = CoreSystem::CoreStatus::Normal;
  clock->ResetTime();
  clock->StartTime();
}

// Any change of the stored time counts as a new decision, so the old value is taken before the
// first frame. The limit of 400 turns a robot that never decides into a test failure instead of an
// endless run.
void CardArena::RunToNextThink(int side) {
  const float last = Brain(side).aiThinkLastTime;
  const bool thought = runner.RunUntil([&] { return Brain(side).aiThinkLastTime != last; }, 400);
  ASSERT_TRUE(thought) << "robot " << side << " did not think";
}

engine::Object* CardInEditor(engine::World& world, std::string_view cardName, bool thenCard) {
  engine::Object& item = world.CreateObject("EditorItem");
  EXPECT_NE(item.AddComponent(thenCard ? kThenEditorItem : kIfEditorItem), nullptr);
  // The recorder sits on the same object as the editor item, and both are there before the card is
  // created below them.
  item.AddComponent<SetParaRecorder>();
  auto* resources = world.GetService<engine::Resources>();
  return resources ? resources->Instantiate(cardName, {}, {1, 0, 0, 0}, &item) : nullptr;
}

// The first message hands the card its current value, the second asks it to move on from there, so
// their order matters. Both demand a receiver.
void TapParameter(engine::World& world, engine::Object& card, int from) {
  world.Send(card, msg::Para, from, engine::Required::Yes);
  world.Send(card, msg::ChangePara, {}, engine::Required::Yes);
}

}  // namespace kestrom::testing
