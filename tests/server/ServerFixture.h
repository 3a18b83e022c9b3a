#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "server/GameData.h"
#include "server/ServerClock.h"
#include "server/ServerSettings.h"

namespace kestrom::server {

// The game's own data set, read once for every server test.
inline const GameData& TestGameData() {
  static const GameData data = [] {
    std::string why;
    auto loaded = GameData::Load(KESTROM_DATA_DIR, &why);
    if (!loaded) ADD_FAILURE() << why;
    return loaded.value_or(GameData{});
  }();
  return data;
}

// Cheap hashes: tests make many accounts.
inline ServerSettings TestSettings() {
  ServerSettings settings;
  settings.passwordCost = PasswordCost::Minimum();
  return settings;
}

// A clock the test sets.
struct ManualClock {
  double seconds = 1000.0;
  DateTime date{2026, 3, 14, 9, 30, 0, 0};

  ServerClock Clock() {
    return ServerClock{[this] { return seconds; }, [this] { return date; }};
  }
};

}  // namespace kestrom::server
