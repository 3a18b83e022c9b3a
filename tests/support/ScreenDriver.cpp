/*
 * Turns paths relative to the current screen into full paths and drives the UI through one
 * UIDriver. Row clicks find their target by object instead, because rows share names and a path
 * could not tell them apart.
 */
#include "support/ScreenDriver.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIScrollView.h"

namespace kestrom::testing {

// ADD_FAILURE marks the test failed but lets it run on, so callers still have to look at the
// returned bool.
ScreenDriver::ScreenDriver(engine::World& world)
    : ui_(world, [](const std::string& failure) { ADD_FAILURE() << failure; }) {}

std::string ScreenDriver::Full(std::string_view relative) const {
  // With "UI_shop" current, "Tabs/ButtonAI" gives "UI Root/UI_shop/Tabs/ButtonAI"; with both parts
  // empty the result is "UI Root", with no trailing slash.
  std::string path = "UI Root";
  if (!screen_.empty()) path += "/" + screen_;
  if (!relative.empty()) {
    path += '/';
    path += relative;
  }
  return path;
}

bool ScreenDriver::ClickRow(std::string_view list, std::size_t index, std::string_view button) {
  engine::Object* holder = Find(list);
  engine::Object* row = holder ? holder->child(index) : nullptr;
  // The button is looked up here as well as in ClickIn so that the failure can give the row's
  // index, which the row's own path would not show.
  if (!row || !row->FindChild(button)) {
    ADD_FAILURE() << "cannot click \"" << button << "\" of row " << index << " of \"" << Full(list)
                  << "\": no such row or button";
    return false;
  }
  return ClickIn(*row, button);
}

bool ScreenDriver::ClickIn(engine::Object& row, std::string_view button) {
  engine::Object* target = row.FindChild(button);
  if (!target) {
    ADD_FAILURE() << "cannot click \"" << button << "\" of \"" << row.Path()
                  << "\": no such button";
    return false;
  }
  // Scrolling comes before the click because the pointer goes to the button's centre; a row
  // outside any scroll view is clicked where it stands.
  if (auto* list = row.GetComponentInParent<engine::ui::UIScrollView>()) list->ScrollToShow(row);
  return ui_.Click(*target);
}

bool ScreenDriver::TypeOver(std::string_view path, std::string_view text) {
  if (engine::Object* field = Find(path)) {
    // Without an input component nothing is cleared, and Type below still decides the result.
    if (auto* input = field->GetComponent<engine::ui::UIInput>()) input->SetValue("");
  }
  return Type(path, text);
}

}  // namespace kestrom::testing
