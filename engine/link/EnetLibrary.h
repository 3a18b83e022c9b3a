#pragma once

#include <enet/enet.h>

#include <cstdint>
#include <span>
#include <vector>

namespace engine::link {

// Initialises ENet once per process (thread-safe) and tears it down at exit.
void EnsureEnet();

// Queues `bytes` as one reliable packet on channel 0 and sends it at once.
bool SendReliable(ENetHost* host, ENetPeer* peer, std::span<const std::uint8_t> bytes);

// The payload of a received packet, copied out so the packet can be freed before any callback.
std::vector<std::uint8_t> TakePacket(ENetPacket* packet);

}  // namespace engine::link
