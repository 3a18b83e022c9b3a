/*
 * Connects the advert screen to the player in both directions: the player pushes the seconds left
 * into the label, and the close button is passed back to the player.
 */
#include "engine/platform/LocalAdvertView.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "engine/platform/LocalAdvertPlayer.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UILabel.h"

namespace engine {

void LocalAdvertView::Describe(ComponentDescriptor<LocalAdvertView>& d) {
  d.Field("timeLabel", &LocalAdvertView::timeLabel)
      .Field("remainingKey", &LocalAdvertView::remainingKey)
      .Operation("Close", &LocalAdvertView::Close);
}

KESTROM_REGISTER_COMPONENT(LocalAdvertView);

void LocalAdvertView::ShowRemaining(int seconds) {
  Object* holder = timeLabel.get();
  auto* label = holder ? holder->GetComponent<ui::UILabel>() : nullptr;
  // A missing label only loses the countdown; the advert's timing does not depend on it.
  if (!label) return;
  const auto* localization = world().GetService<ui::Localization>();
  // Without a localization service the bare number is shown.
  label->SetText(localization ? localization->Format(remainingKey, {seconds})
                              : std::to_string(seconds));
}

void LocalAdvertView::Close() {
  if (auto* player = world().GetService<LocalAdvertPlayer>()) player->Close();
}

}  // namespace engine
