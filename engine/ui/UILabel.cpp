/*
 * Stores sanitized text and works out what a reader sees of it, with or without markup.
 */
#include "engine/ui/UILabel.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

void UILabel::Describe(ComponentDescriptor<UILabel>& d) {
  DescribeWidget(d);
  d.Field("text", &UILabel::text_)
      .Field("markup", &UILabel::markup_)
      .Field("fontSize", &UILabel::fontSize_);
}

void UILabel::SetText(std::string_view text) {
  text_ = utf8::Sanitize(text);
}

std::string UILabel::shownText() const {
  if (!markup_) return std::string(visibleLimit_ ? utf8::Prefix(text_, *visibleLimit_) : text_);
  // The limit counts visible characters, so the prefix is cut while the markup is still present;
  // the markup is removed afterwards.
  return markup::VisibleText(visibleLimit_ ? markup::VisiblePrefix(text_, *visibleLimit_) : text_);
}

std::size_t UILabel::visibleLength() const {
  return markup_ ? markup::VisibleCount(text_) : utf8::CodePointCount(text_);
}

void UILabel::OnCreate() {
  UIWidget::OnCreate();
  // The described field binds text_ directly, without passing through SetText, so it is sanitized
  // here.
  text_ = utf8::Sanitize(text_);
}

KESTROM_REGISTER_COMPONENT(UILabel);

}  // namespace engine::ui
