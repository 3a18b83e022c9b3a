/*
 * Runs a tutorial from a list of steps read from JSON, with at most one step current. StepBegin
 * either shows a comment or schedules the placement of an arrow; SkipStep, called directly or by a
 * click on the pointed button, marks the step done and may chain to the next. The arrow, the
 * button and its click hook are shared state: PlaceArrow records them, and RemoveArrow takes them
 * down before another step begins.
 */
#include "game/shell/TutorialManager.h"

#include <fmt/format.h>

#include "engine/assets/DataFile.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UITypewriter.h"
#include "game/common/ComponentOn.h"
#include "game/common/LocalText.h"
#include "game/records/DataFolder.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

namespace {

constexpr double kArrowDelay = 0.5;
constexpr double kContinueDelay = 2.0;

// The match is exact: "arrow" gives nullopt, and ReadStep then rejects the row.
std::optional<DataStep::StepType> TypeNamed(const std::string& name) {
  if (name == "Comment") return DataStep::StepType::Comment;
  if (name == "Arrow") return DataStep::StepType::Arrow;
  if (name == "Buttons") return DataStep::StepType::Buttons;
  if (name == "SubButtons") return DataStep::StepType::SubButtons;
  return std::nullopt;
}

// Stops at the first fault, with its reason in error. The fields id, type and info are required;
// num, numSub and isContinue keep the defaults of DataStep when absent.
std::optional<DataStep> ReadStep(const nlohmann::json& row, std::string& error) {
  if (!row.is_object()) {
    error = "not an object";
    return std::nullopt;
  }
  DataStep step;
  const auto id = row.find("id");
  const auto type = row.find("type");
  const auto info = row.find("info");
  // An id of 3 passes, while 3.0 is rejected because the JSON library holds it as a floating-point
  // number.
  if (id == row.end() || !id->is_number_integer()) {
    error = "no whole \"id\"";
    return std::nullopt;
  }
  if (type == row.end() || !type->is_string() || !TypeNamed(type->get<std::string>())) {
    error = "\"type\" is none of Comment, Arrow, Buttons, SubButtons";
    return std::nullopt;
  }
  if (info == row.end() || !info->is_string()) {
    error = "no text \"info\"";
    return std::nullopt;
  }
  step.id = id->get<int>();
  step.type = *TypeNamed(type->get<std::string>());
  step.info = info->get<std::string>();
  for (auto [key, field] : {std::pair{"num", &step.num}, std::pair{"numSub", &step.numSub}}) {
    const auto value = row.find(key);
    if (value == row.end()) continue;
    // The value is compared as long long before it is narrowed to int, so a huge number cannot
    // wrap into the range. 0 and 1000 pass; -1 and 1001 reject the whole row.
    if (!value->is_number_integer() || value->get<long long>() < 0 ||
        value->get<long long>() > 1000) {
      error = fmt::format("\"{}\" is not a child index", key);
      return std::nullopt;
    }
    *field = value->get<int>();
  }
  if (const auto chained = row.find("isContinue"); chained != row.end()) {
    if (!chained->is_boolean()) {
      error = "\"isContinue\" is not true or false";
      return std::nullopt;
    }
    step.isContinue = chained->get<bool>();
  }
  return step;
}

// A null parent, a negative index and an index past the end all give null, so lookups can be
// chained without checks between them. With three children, index 2 is the last that finds one.
engine::Object* ChildAt(engine::Object* parent, int index) {
  if (!parent || index < 0) return nullptr;
  const auto children = parent->children();
  if (static_cast<std::size_t>(index) >= children.size()) return nullptr;
  return children[static_cast<std::size_t>(index)];
}

}  // namespace

void TutorialManager::Describe(engine::ComponentDescriptor<TutorialManager>& d) {
  d.Field("stepsFile", &TutorialManager::stepsFile)
      .Field("UI_comment", &TutorialManager::UI_comment)
      .Field("labelComment", &TutorialManager::labelComment)
      .Field("typeWriter", &TutorialManager::typeWriter)
      .Field("buttonComment", &TutorialManager::buttonComment)
      .Field("stepArrow", &TutorialManager::stepArrow)
      .Field("stepCurrent", &TutorialManager::stepCurrent)
      .Operation("StepBeginByID", &TutorialManager::StepBeginByID)
      .Operation("StepBegin", &TutorialManager::StepBegin)
      .Operation("SkipStep", &TutorialManager::SkipStep)
      .Operation("ArrowFunction", &TutorialManager::ArrowFunction)
      .Operation("ButtonsFunction", &TutorialManager::ButtonsFunction)
      .Operation("SubButtonsFunction", &TutorialManager::SubButtonsFunction)
      .Operation("OpenButtonComment", &TutorialManager::OpenButtonComment);
}

KESTROM_REGISTER_COMPONENT(TutorialManager);

void TutorialManager::OnCreate() {
  if (!stepsFile.empty()) LoadSteps(stepsFile);
}

bool TutorialManager::LoadSteps(const std::string& file) {
  // Cleared before anything can fail, so a failed load leaves no steps of an earlier file behind.
  steps.clear();
  const auto folder = DataFile(world(), file);
  if (!folder) {
    engine::LogError("TutorialManager: no data folder \"{}\"; the tutorial has no steps", file);
    return false;
  }
  const std::filesystem::path path_ = *folder / "steps.json";
  const auto path = &path_;
  const engine::JsonRead read = engine::ReadDataFile(path_);
  // Points into read.value, so read has to outlive the loop below. It stays null both for a failed
  // read and for a file without a "steps" list; the error line tells the two apart.
  const nlohmann::json* rows = nullptr;
  if (read.ok() && read.value.is_object()) {
    if (auto found = read.value.find("steps"); found != read.value.end() && found->is_array()) {
      rows = &*found;
    }
  }
  if (!rows) {
    engine::LogError("tutorial file {}: {}", path->string(),
                     read.ok() ? "no list \"steps\"" : read.error);
    return false;
  }
  for (std::size_t i = 0; i < rows->size(); ++i) {
    std::string error;
    if (auto step = ReadStep((*rows)[i], error)) {
      steps.push_back(std::move(*step));
    } else {
      engine::LogError("tutorial file {}: step {}: {}; the row never starts", path->string(), i,
                       error);
      // A bad row keeps its place so that list positions still match the file: if row 1 is
      // unreadable, row 2 is still steps[2]. Being done already, the placeholder is turned away by
      // StepBegin.
      DataStep inert;
      inert.done = true;
      steps.push_back(inert);
    }
  }
  return true;
}

// StepBegin stores its argument unchecked, so the index may lie outside the list; that counts as
// no current step. The pointer refers into steps and does not survive a LoadSteps.
const DataStep* TutorialManager::Current() const {
  if (stepCurrent < 0 || static_cast<std::size_t>(stepCurrent) >= steps.size()) return nullptr;
  return &steps[static_cast<std::size_t>(stepCurrent)];
}

// Translates an id into a list position: with ids 10, 20 and 30, id 20 begins step 1. The first
// match wins among equal ids, and an unknown id leaves the current step and its arrow alone.
void TutorialManager::StepBeginByID(int stepID) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].id == stepID) {
      StepBegin(static_cast<int>(i));
      return;
    }
  }
}

void TutorialManager::StepBegin(int stepNum) {
  // Comes before the checks, so the old arrow and hook go away even when the new index is out of
  // range or its step is done.
  RemoveArrow();
  stepCurrent = stepNum;
  const DataStep* step = Current();
  if (!step || step->done) return;
  switch (step->type) {
    case DataStep::StepType::Comment:
      Show(UI_comment, true);
      SetLabelText(labelComment, LocalText(world(), step->info, {}));
      // The typewriter is reset after the label has its text, so that it starts over on the new
      // comment and not on the previous one.
      if (auto* writer = ComponentOn<engine::ui::UITypewriter>(typeWriter)) {
        writer->ResetToBeginning();
      }
      // Hidden again at each comment, because SkipStep closes the comment without hiding this
      // button; OpenButtonComment shows it after the delay.
      Show(buttonComment, false);
      CallLater("OpenButtonComment", kContinueDelay);
      break;
    case DataStep::StepType::Arrow:
      // The delayed call carries no step. ArrowFunction, like the two functions below, asks
      // Current() when it runs and so serves whichever step is current by then. The names must
      // match the operations in Describe.
      CallLater("ArrowFunction", kArrowDelay);
      break;
    case DataStep::StepType::Buttons:
      CallLater("ButtonsFunction", kArrowDelay);
      break;
    case DataStep::StepType::SubButtons:
      CallLater("SubButtonsFunction", kArrowDelay);
      break;
  }
}

engine::Object* TutorialManager::FindTarget(const DataStep& step) const {
  // A placement still due from an earlier start must not point for a step already done.
  if (step.done) return nullptr;
  // A slash makes the text a path: "Menu/Play" goes to FindPath, plain "Play" to Find.
  if (step.info.find('/') != std::string::npos) return world().FindPath(step.info);
  return world().Find(step.info);
}

void TutorialManager::ArrowFunction() {
  const DataStep* step = Current();
  engine::Object* target = step ? FindTarget(*step) : nullptr;
  if (!target) return;  // the step waits
  PlaceArrow(target, target);
}

void TutorialManager::ButtonsFunction() {
  const DataStep* step = Current();
  engine::Object* target = step ? FindTarget(*step) : nullptr;
  // The child at num is pointed at and hooked, while the named object becomes the arrow's parent.
  // With num 2 that is the third child; if there is none, no arrow appears and the step stays
  // current.
  if (engine::Object* pointed = ChildAt(target, step ? step->num : -1)) PlaceArrow(pointed, target);
}

void TutorialManager::SubButtonsFunction() {
  const DataStep* step = Current();
  engine::Object* target = step ? FindTarget(*step) : nullptr;
  engine::Object* child = ChildAt(target, step ? step->num : -1);
  // One level deeper: num 1 and numSub 0 point at the first child of the second child. The arrow
  // still ends up under the named object, not under the child between.
  if (engine::Object* pointed = ChildAt(child, step ? step->numSub : -1)) {
    PlaceArrow(pointed, target);
  }
}

void TutorialManager::PlaceArrow(engine::Object* pointed, engine::Object* under) {
  auto* resources = world().GetService<engine::Resources>();
  engine::Object* arrow = resources ? resources->Instantiate(stepArrow, glm::vec3(0.0f),
                                                             glm::quat(1, 0, 0, 0), &object())
                                    : nullptr;
  if (!arrow) {
    engine::LogError("TutorialManager: no arrow template \"{}\"", stepArrow);
    return;
  }
  arrow->SetParent(pointed, false);
  // Zeroed while the arrow hangs on the pointed object, so the position is taken from that object;
  // only then does the arrow move under its final parent.
  arrow->SetLocalPosition(glm::vec3(0.0f));
  if (under != pointed) arrow->SetParent(under, true);
  arrowCurrent = arrow->handle();
  buttonCurrent = pointed->handle();
  if (auto* button = pointed->GetComponent<engine::ui::UIButton>()) {
    // The callback holds a handle and not this, so a click after the tutorial component is gone
    // finds nothing to call. A pointed object without a UIButton gets the arrow but no hook, and
    // its step ends only through another call of SkipStep.
    const engine::ObjectHandle self = handle();
    hook_ = button->onClick().Add([self] {
      if (auto* tutorial = ComponentOn<TutorialManager>(self)) tutorial->SkipStep();
    });
  }
}

// May be called with nothing placed: unset handles resolve to null, and a hook_ of 0 means none
// was added. The fields are reset even if the arrow or button has already gone.
void TutorialManager::RemoveArrow() {
  if (engine::Object* arrow = arrowCurrent.get()) world().Destroy(*arrow);
  arrowCurrent = {};
  if (auto* button = ComponentOn<engine::ui::UIButton>(buttonCurrent)) {
    if (hook_ != 0) button->onClick().Remove(hook_);
  }
  hook_ = 0;
  buttonCurrent = {};
}

void TutorialManager::SkipStep() {
  const DataStep* step = Current();
  if (!step) return;
  if (step->type == DataStep::StepType::Comment) Show(UI_comment, false);
  // Every kind takes its arrow and hook down, so a later click of that button ends nothing.
  RemoveArrow();
  // Set before the next step begins, since StepBegin moves stepCurrent. It also makes FindTarget
  // refuse a placement of this step that is still due.
  steps[static_cast<std::size_t>(stepCurrent)].done = true;
  // The finished step's own flag decides: ending step 4 with it set begins step 5, and after the
  // last step nothing follows. If the next step is already done it becomes current without
  // starting, and the chain stops there.
  if (steps[static_cast<std::size_t>(stepCurrent)].isContinue) {
    const int next = stepCurrent + 1;
    if (static_cast<std::size_t>(next) < steps.size()) StepBegin(next);
  }
}

void TutorialManager::OpenButtonComment() {
  Show(buttonComment, true);
}

}  // namespace kestrom
