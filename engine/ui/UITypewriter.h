#pragma once

#include <cstddef>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"

namespace engine::ui {

class UILabel;

// Types the label on its object out letter by letter in game time. The label always holds the
// full text (set at once by whoever writes it); the typewriter only limits how much of it shows.
// A text changed while typing (a language switch) goes on from the same count.
class UITypewriter : public Component {
 public:
  static void Describe(ComponentDescriptor<UITypewriter>& d);

  // Starts over from no character shown.
  void ResetToBeginning();
  // Shows the whole text now.
  void Finish();
  bool isTyping() const { return typing_; }
  std::size_t revealed() const { return revealed_; }
  float charactersPerSecond() const { return charactersPerSecond_; }

  void Start() override;
  void Update() override;

 private:
  UILabel* Label();

  float charactersPerSecond_ = 20.0f;
  std::size_t revealed_ = 0;
  double progress_ = 0.0;
  bool typing_ = false;
};

}  // namespace engine::ui
