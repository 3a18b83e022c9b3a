#pragma once

#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"

namespace engine::ui {

class UILabel;

// Keeps the label on its object showing the localized text of `key`. While enabled, a new key
// or a language switch relocalizes at once; disabled, the label keeps whatever text code sets
// (a player-given name in place of a default one).
class UILocalize : public Component {
 public:
  static void Describe(ComponentDescriptor<UILocalize>& d);

  const std::string& key() const { return key_; }
  void SetKey(std::string_view key);
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Writes the key's text into the label now (also the answer to "OnLocalize").
  void OnLocalize();

  void OnCreate() override { OnLocalize(); }
  void Start() override { OnLocalize(); }

 private:
  std::string key_;
  bool enabled_ = true;
};

}  // namespace engine::ui
