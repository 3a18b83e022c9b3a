#pragma once

#include <string>

namespace kestrom {

// One step of the tutorial. The tutorial component holds the steps; `done` changes at run time.
struct DataStep {
  enum class StepType : int { Comment = 0, Arrow = 1, Buttons = 2, SubButtons = 3 };

  int id = 0;
  StepType type = StepType::Comment;
  std::string info;  // Comment: localization key; otherwise the name or path of the UI object
  int num = 0;       // Buttons, SubButtons: child index of `info`
  int numSub = 0;    // SubButtons: child index of child `num`
  bool isContinue = false;
  bool done = false;

  friend bool operator==(const DataStep&, const DataStep&) = default;
};

}  // namespace kestrom
