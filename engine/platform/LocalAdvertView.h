#pragma once

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace engine {

// The advert screen's root: what the placeholder advert draws through, and the close button's
// receiver. Its screen template lays it out; `timeLabel` shows the seconds left with the text of
// `remainingKey`.
class LocalAdvertView : public Component {
 public:
  static void Describe(ComponentDescriptor<LocalAdvertView>& d);

  void ShowRemaining(int seconds);
  // The close button: ends the advert that plays, if any.
  void Close();

  ObjectHandle timeLabel;
  std::string remainingKey;
};

}  // namespace engine
