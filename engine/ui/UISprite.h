#pragma once

#include <string>
#include <string_view>

#include "engine/ui/UIWidget.h"

namespace engine::ui {

// A picture from an atlas, optionally filled (a spinner, a cool-down) by `fillAmount`.
class UISprite : public UIWidget {
 public:
  static void Describe(ComponentDescriptor<UISprite>& d);

  const std::string& atlas() const { return atlas_; }
  const std::string& spriteName() const { return spriteName_; }
  void SetAtlas(std::string_view atlas) { atlas_ = std::string(atlas); }
  void SetSpriteName(std::string_view name) { spriteName_ = std::string(name); }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = ClampUnit(amount); }

  void OnCreate() override;

 private:
  std::string atlas_;
  std::string spriteName_;
  float fillAmount_ = 1.0f;
};

}  // namespace engine::ui
