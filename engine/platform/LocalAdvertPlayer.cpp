/*
 * Runs one placeholder advert at a time as a small state machine driven by the frame hook. Play
 * resets the state and shows the view, Tick measures game time from that start, and Close merely
 * leaves a request for the next Tick. Finish then hides the view and reports the end to the
 * listener.
 */
#include "engine/platform/LocalAdvertPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/LocalAdvertView.h"

namespace engine {

LocalAdvertPlayer::LocalAdvertPlayer(SettingReader readSetting)
    : readSetting_(std::move(readSetting)) {}

LocalAdvertOutcome LocalAdvertPlayer::outcome() const {
  const std::optional<std::string> text = readSetting_ ? readSetting_() : std::nullopt;
  if (!text) return LocalAdvertOutcome::Ready;
  if (const auto outcome = ParseLocalAdvertOutcome(*text)) return *outcome;
  // Remembering the last bad text keeps repeated calls quiet, while a different bad text is logged
  // again.
  if (reportedSetting_ != text) {
    LogWarning(
        "the \"{}\" setting names no advert outcome (ready, not-ready, load-fail, close-early); "
        "adverts play as ready",
        kLocalAdvertSetting);
    reportedSetting_ = text;
  }
  return LocalAdvertOutcome::Ready;
}

double LocalAdvertPlayer::remainingSeconds() const {
  // A watched advert stays open until closed, so at 7 seconds this gives 0, not -2.
  return playing_ ? std::max(0.0, kSeconds - elapsed_) : 0.0;
}

bool LocalAdvertPlayer::Play(World& world, Listener listener) {
  if (playing_) {
    LogWarning("an advert is already playing; the second one is not shown");
    return false;
  }
  listener_ = std::move(listener);
  closeEarly_ = outcome() == LocalAdvertOutcome::CloseEarly;
  playing_ = true;
  watched_ = false;
  closeRequested_ = false;
  startedAt_ = world.time().now();
  elapsed_ = 0.0;
  view_ = {};
  if (auto* view = world.FindComponent<LocalAdvertView>()) {
    view_ = view->object().handle();
    view->object().SetActive(true);
  } else {
    LogWarning("the scene has no advert screen; the advert plays unseen and closes once watched");
  }
  Draw();
  return true;
}

void LocalAdvertPlayer::Close() {
  if (playing_) closeRequested_ = true;
}

void LocalAdvertPlayer::Tick(World& world) {
  if (!playing_) return;
  elapsed_ = world.time().now() - startedAt_;
  // Closing is tested first: a request pending when the fifth second is reached ends the advert
  // without a Watched event.
  if (closeRequested_ || (closeEarly_ && !watched_ && elapsed_ >= kCloseEarlyAfter)) {
    Finish();
    return;
  }
  if (!watched_ && elapsed_ >= kSeconds) {
    // Set before the listener runs, so Watched is reported once per advert.
    watched_ = true;
    // Nobody can press a close button that is not drawn.
    if (!view_.get()) closeRequested_ = true;
    if (listener_) listener_(Event::Watched);
  }
  Draw();
}

void LocalAdvertPlayer::Finish() {
  // Cleared before the listener is called, or a Play made from inside it would be refused.
  playing_ = false;
  if (Object* view = view_.get()) view->SetActive(false);
  view_ = {};
  // The listener may start the next advert: it gets its own state, not this one's leftovers.
  Listener listener = std::move(listener_);
  listener_ = {};
  if (listener) listener(Event::Closed);
}

void LocalAdvertPlayer::Draw() const {
  Object* view = view_.get();
  auto* screen = view ? view->GetComponent<LocalAdvertView>() : nullptr;
  // Rounding up shows 5 for 4.2 seconds left, and 0 only when the time has run out.
  if (screen) screen->ShowRemaining(static_cast<int>(std::ceil(remainingSeconds())));
}

}  // namespace engine
