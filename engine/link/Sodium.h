#pragma once

namespace engine::link {

// Initialises libsodium once per process; safe to call from any thread, any number of times.
void EnsureSodium();

}  // namespace engine::link
