#pragma once

#include <enet/enet.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/link/LinkSettings.h"

namespace engine::link {

// Initialises ENet once per process (thread-safe) and tears it down at exit.
void EnsureEnet();

// The largest packet ENet takes at all. Twice the message cap, so a message just over the cap
// still arrives and is rejected whole by the decoder with a diagnostic; a far larger one is cut
// off by the transport, which ends that link.
std::size_t TransportPacketCap(const LinkSettings& settings);

// Queues `bytes` as one reliable packet on channel 0 and sends it at once.
bool SendReliable(ENetHost* host, ENetPeer* peer, std::span<const std::uint8_t> bytes);

// The payload of a received packet, copied out so the packet can be freed before any callback.
std::vector<std::uint8_t> TakePacket(ENetPacket* packet);

}  // namespace engine::link
