/*
 * Wraps the few ENet calls the links need: one-time start-up, the packet limit, reliable sending
 * and copying received packets out.
 */
#include "engine/link/EnetLibrary.h"

#include <cstdlib>
#include <mutex>

namespace engine::link {

void EnsureEnet() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (enet_initialize() != 0) std::abort();
    std::atexit(enet_deinitialize);
  });
}

std::size_t TransportPacketCap(const LinkSettings& settings) {
  return 2 * settings.maxMessageBytes + 1024;
}

bool SendReliable(ENetHost* host, ENetPeer* peer, std::span<const std::uint8_t> bytes) {
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  if (packet == nullptr) return false;
  if (enet_peer_send(peer, 0, packet) != 0) {
    // ENet takes over the packet only when the send succeeds, so a failed one must be freed here.
    enet_packet_destroy(packet);
    return false;
  }
  // Without this the packet would wait for the next service call.
  enet_host_flush(host);
  return true;
}

std::vector<std::uint8_t> TakePacket(ENetPacket* packet) {
  std::vector<std::uint8_t> bytes(packet->data, packet->data + packet->dataLength);
  enet_packet_destroy(packet);
  return bytes;
}

}  // namespace engine::link
