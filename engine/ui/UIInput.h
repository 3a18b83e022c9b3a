#pragma once

#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/EventList.h"

namespace engine::ui {

enum class InputKind { Standard = 0, Password = 1 };

// A single-line text input. Its value is what was typed; lengths and the character limit
// count Unicode code points, so a Chinese name counts as many characters as it has. A password
// input keeps its value and masks it only where it is drawn (its label).
class UIInput : public Component {
 public:
  static void Describe(ComponentDescriptor<UIInput>& d);

  const std::string& value() const { return value_; }
  // Replaces the value (code filling in a stored name); still cleaned and limited.
  void SetValue(std::string_view value);
  // Appends typed text: invalid bytes become U+FFFD, control characters are dropped and the
  // text stops at the character limit.
  void Type(std::string_view text);
  void Backspace();
  void Submit() { onSubmit_.Invoke(); }

  std::size_t length() const;
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit) { characterLimit_ = limit; }
  InputKind kind() const { return kind_; }
  void SetKind(InputKind kind);
  // What the input's label shows: the value, or one mask character per code point.
  std::string displayText() const;

  EventList<>& onChange() { return onChange_; }
  EventList<>& onSubmit() { return onSubmit_; }

  void OnCreate() override;

 private:
  void AppendClean(std::string_view text);
  void Changed();

  std::string value_;
  int characterLimit_ = 0;  // 0: no limit
  InputKind kind_ = InputKind::Standard;
  std::string mask_ = "*";
  ObjectHandle label_;  // the object whose label draws the text
  EventList<> onChange_;
  EventList<> onSubmit_;
};

}  // namespace engine::ui
