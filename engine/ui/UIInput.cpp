/*
 * Holds typed text and mirrors it to a label. Loaded, assigned and typed text passes through
 * AppendClean, which filters and limits it, and edits end in Changed, which refreshes the label
 * before telling listeners. The limit is applied while appending, so lowering it does not shorten
 * a value already held.
 */
#include "engine/ui/UIInput.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

void UIInput::Describe(ComponentDescriptor<UIInput>& d) {
  d.Field("value", &UIInput::value_)
      .Field("characterLimit", &UIInput::characterLimit_)
      .Field("kind", &UIInput::kind_)
      .Field("mask", &UIInput::mask_)
      .Field("label", &UIInput::label_);
  d.Operation("Submit", &UIInput::Submit);
}

void UIInput::OnCreate() {
  // The described field can carry a number outside the enum; such a kind falls back to Standard.
  if (kind_ != InputKind::Standard && kind_ != InputKind::Password) kind_ = InputKind::Standard;
  if (utf8::CodePointCount(mask_) != 1)
    mask_.assign(1, '*');  // assign(count, char) sidesteps a false -Wrestrict at -O3
  const std::string initial = std::move(value_);
  // A moved-from string has an unspecified value, so it is cleared before AppendClean counts and
  // appends to it.
  value_.clear();
  AppendClean(initial);
  Changed();
}

void UIInput::SetValue(std::string_view value) {
  const std::string before = std::move(value_);
  value_.clear();
  AppendClean(value);
  if (value_ != before) Changed();
}

void UIInput::Type(std::string_view text) {
  const std::size_t before = value_.size();
  AppendClean(text);
  // Typing can only append, so an unchanged byte size means nothing was accepted.
  if (value_.size() != before) Changed();
}

void UIInput::AppendClean(std::string_view text) {
  std::size_t count = length();
  for (std::size_t pos = 0; pos < text.size();) {
    // With a limit of 5 and 3 characters held, "abcd" adds just "ab". A limit of zero or below
    // never stops the loop.
    if (characterLimit_ > 0 && count >= static_cast<std::size_t>(characterLimit_)) break;
    // DecodeNext moves pos past the character it reads, which is what advances this loop.
    const char32_t cp = utf8::DecodeNext(text, pos);
    if (cp < 0x20 || cp == 0x7F) continue;
    utf8::Append(value_, cp);
    ++count;
  }
}

void UIInput::Backspace() {
  if (value_.empty()) return;
  // Cuts by code point, so a multi-byte character is removed whole.
  value_ = std::string(utf8::Prefix(value_, length() - 1));
  Changed();
}

std::size_t UIInput::length() const {
  return utf8::CodePointCount(value_);
}

void UIInput::SetKind(InputKind kind) {
  kind_ = kind;
  // The value is the same but its display may differ, so the label is refreshed; onChange fires
  // too.
  Changed();
}

std::string UIInput::displayText() const {
  if (kind_ != InputKind::Password) return value_;
  std::string masked;
  for (std::size_t i = length(); i > 0; --i) masked += mask_;
  return masked;
}

void UIInput::Changed() {
  if (Object* labelObject = label_.get()) {
    if (UILabel* label = labelObject->GetComponent<UILabel>()) {
      // Typed text is shown as typed, never as markup.
      label->SetMarkup(false);
      label->SetText(displayText());
    }
  }
  onChange_.Invoke();
}

KESTROM_REGISTER_COMPONENT(UIInput);

}  // namespace engine::ui
