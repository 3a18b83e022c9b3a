#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/UIWidget.h"

namespace engine::ui {

// A text widget. With markup on (the default, for our own texts) the inline markup is
// interpreted when drawn; labels that show what other players wrote turn it off, so their text
// is shown exactly as typed.
class UILabel : public UIWidget {
 public:
  static void Describe(ComponentDescriptor<UILabel>& d);

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  bool markup() const { return markup_; }
  void SetMarkup(bool interpret) { markup_ = interpret; }
  // The characters a reader sees once the label is drawn.
  std::string shownText() const;
  // How many characters of the text a reader can count.
  std::size_t visibleLength() const;
  // Shows only the first `count` characters (a typewriter at work); none: the whole text.
  void SetVisibleLimit(std::optional<std::size_t> count) { visibleLimit_ = count; }
  std::optional<std::size_t> visibleLimit() const { return visibleLimit_; }
  // The text's height in UI units when drawn.
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }

  void OnCreate() override;

 private:
  std::string text_;
  bool markup_ = true;
  float fontSize_ = 24.0f;
  std::optional<std::size_t> visibleLimit_;
};

}  // namespace engine::ui
