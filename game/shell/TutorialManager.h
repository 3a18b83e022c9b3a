#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventList.h"
#include "game/records/DataStep.h"

namespace kestrom {

// Runs the tutorial's step table: a comment typed out in its box, or an arrow on a button whose
// click ends the step (the button still does its own work). A step may chain to the next row.
class TutorialManager : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<TutorialManager>& d);

  void OnCreate() override;

  void StepBeginByID(int stepID);
  void StepBegin(int stepNum);
  void SkipStep();
  void ArrowFunction();
  void ButtonsFunction();
  void SubButtonsFunction();
  void OpenButtonComment();

  // Reads the table from "steps.json" in the named data folder: rows that do not read are logged
  // and kept as done rows, so the ids and order of the others stay as written.
  bool LoadSteps(const std::string& file);

  std::vector<DataStep> steps;
  std::string stepsFile;  // the data folder holding "steps.json"
  engine::ObjectHandle UI_comment;
  engine::ObjectHandle labelComment;
  engine::ObjectHandle typeWriter;
  engine::ObjectHandle buttonComment;
  std::string stepArrow;  // the arrow's template
  engine::ObjectHandle arrowCurrent;
  int stepCurrent = 0;
  engine::ObjectHandle buttonCurrent;

 private:
  const DataStep* Current() const;
  engine::Object* FindTarget(const DataStep& step) const;
  void PlaceArrow(engine::Object* pointed, engine::Object* under);
  // Takes the arrow down and the click hook off the pointed button.
  void RemoveArrow();

  engine::ui::EventList<>::Id hook_ = 0;
};

}  // namespace kestrom
