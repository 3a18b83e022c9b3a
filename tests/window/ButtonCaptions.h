#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UISprite.h"

namespace kestrom::testing {

// Every shown, clickable button under `root` says what it does: a caption in its subtree (not a
// locale key shown for want of a text), or a picture.
inline void ExpectCaptioned(const engine::Object& root) {
  std::vector<engine::ui::UIButton*> buttons;
  root.GetComponentsInChildren(buttons);
  for (const engine::ui::UIButton* button : buttons) {
    const engine::Object& object = button->object();
    if (!object.activeInHierarchy() || !object.GetComponent<engine::ui::UICollider>()) continue;
    const auto* sprite = object.GetComponent<engine::ui::UISprite>();
    if (sprite && !sprite->spriteName().empty()) continue;
    std::vector<engine::ui::UILabel*> labels;
    object.GetComponentsInChildren(labels);
    bool captioned = false;
    for (const engine::ui::UILabel* label : labels) {
      if (!label->object().activeInHierarchy() || label->shownText().empty()) continue;
      const auto* key = label->object().GetComponent<engine::ui::UILocalize>();
      captioned = captioned || !key || label->shownText() != key->key();
    }
    EXPECT_TRUE(captioned) << object.Path() << " is a blank box";
  }
}

}  // namespace kestrom::testing
