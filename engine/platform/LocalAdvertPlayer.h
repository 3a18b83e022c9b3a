#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Service.h"
#include "engine/platform/LocalAdvert.h"

namespace engine {

class World;

// The placeholder advert that both local stand-ins play in place of a real advert network: the
// scene's advert screen (a `LocalAdvertView`) shown over the game for a few game seconds with a
// close button, after which the advert counts as watched. Closing it before then ends it
// unwatched; with "close-early" it closes itself so. Everything it reports, it reports from its
// frame hook.
class LocalAdvertPlayer : public Service {
 public:
  static constexpr double kSeconds = 5.0;
  static constexpr double kCloseEarlyAfter = 1.0;

  enum class Event { Watched, Closed };
  using Listener = std::function<void(Event)>;
  // Reads the "LocalAdvert" text setting; empty when it is not set.
  using SettingReader = std::function<std::optional<std::string>()>;

  explicit LocalAdvertPlayer(SettingReader readSetting);

  // The setting as it stands now; a text naming no outcome is logged once and plays as "ready".
  LocalAdvertOutcome outcome() const;
  bool playing() const { return playing_; }
  double remainingSeconds() const;

  // Shows the placeholder and starts counting; false (and nothing shown) while one plays.
  bool Play(World& world, Listener listener);
  // The placeholder's close button; the advert ends at the next frame.
  void Close();

  void Tick(World& world) override;

 private:
  void Finish();
  void Draw() const;

  SettingReader readSetting_;
  mutable std::optional<std::string> reportedSetting_;
  Listener listener_;
  ObjectHandle view_;
  bool closeEarly_ = false;
  bool playing_ = false;
  bool watched_ = false;
  bool closeRequested_ = false;
  double startedAt_ = 0.0;
  double elapsed_ = 0.0;
};

}  // namespace engine
