/*
 * Runs the client end of one link over ENet as a state machine driven by Service. Connect starts a
 * dial; the transport's connect event moves the link to Handshaking, where the first packet must
 * be the server's key and the next the sealed answer to our hello. Once Connected, each packet is
 * opened, decoded and handed to the listener as a response. CloseTransport is the common way down
 * from any state and raises `generation`, which stops Service from handling further events for a
 * link that a callback has replaced.
 */
#include "engine/link/Peer.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/Log.h"
#include "engine/link/EnetLibrary.h"
#include "engine/link/Handshake.h"
#include "engine/link/SealedChannel.h"

namespace engine::link {

using Clock = std::chrono::steady_clock;

std::string_view PeerStateName(PeerState state) {
  switch (state) {
    case PeerState::Disconnected:
      return "disconnected";
    case PeerState::Connecting:
      return "connecting";
    case PeerState::Handshaking:
      return "handshaking";
    case PeerState::Connected:
      return "connected";
  }
  // Reached only by a value outside the enumerators; with no default label, compilers can warn
  // when a new state lacks a name.
  return "unknown";
}

std::optional<Endpoint> Endpoint::Parse(std::string_view text) {
  // The last colon splits host from port, so "::1:5055" gives host "::1" and port 5055.
  const auto colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  const std::string_view portText = text.substr(colon + 1);
  unsigned port = 0;
  const auto [end, error] =
      std::from_chars(portText.data(), portText.data() + portText.size(), port);
  // The whole rest must be a number, so "5055x" fails. The range is tested before the cast to 16
  // bits, where 70000 would wrap to 4464.
  if (error != std::errc{} || end != portText.data() + portText.size() || portText.empty() ||
      port == 0 || port > 65535)
    return std::nullopt;
  return Endpoint{std::string(text.substr(0, colon)), static_cast<std::uint16_t>(port)};
}

std::string Endpoint::ToString() const {
  return fmt::format("{}:{}", host, port);
}

struct Peer::Impl {
  Impl(PeerListener& l, LinkSettings s) : listener(l), settings(std::move(s)) {}

  // Held by reference, so the listener must outlive the peer.
  PeerListener& listener;
  LinkSettings settings;
  // Set to false when the peer is destroyed, so a Service or Send whose callback destroyed the
  // peer returns without touching it again.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  // Counts links: a callback that dropped or redialled ends the batch of the old link.
  std::uint64_t generation = 0;

  // The local socket: made by the first Connect that gets that far, then kept across links until
  // the destructor.
  ENetHost* host = nullptr;
  // Null whenever no link is up or being dialled.
  ENetPeer* peer = nullptr;
  PeerState state = PeerState::Disconnected;
  Clock::time_point dialledAt{};

  // Stays set after the link closes, so it names the last endpoint dialled.
  std::optional<Endpoint> endpoint;
  ServerPin pin;
  Hello hello;
  // Empty until the server's key has passed the pin check. During Handshaking its presence tells
  // which packet is expected next.
  std::optional<SealedChannel> channel;

  // The pin a server at `refusedAt` did not match, and the key it offered instead.
  std::optional<PublicKey> refusedPin;
  std::optional<PublicKey> offeredKey;
  Endpoint refusedAt;

  // The last name that failed to resolve, and when; Connect uses them to space out lookups.
  std::string unresolvedHost;
  Clock::time_point unresolvedAt{};

  // Tells the listener nothing; callers that owe it a status send it afterwards. It may be called
  // when already down.
  void CloseTransport() {
    if (peer != nullptr) {
      // Resets the ENet peer at once, so no disconnect event follows for this link and the pointer
      // must not be used again.
      enet_peer_disconnect_now(peer, 0);
      peer = nullptr;
    }
    channel.reset();
    state = PeerState::Disconnected;
    ++generation;
  }

  // Each callback may destroy the peer: false means it is gone and nothing may be touched.
  bool Status(PeerState now) {
    // This copy keeps the flag itself alive, so it can still be read when the callback has
    // destroyed the Impl.
    auto token = alive;
    listener.OnStatusChanged(now);
    return *token;
  }
  bool Report(DiagnosticKind kind, std::string text) {
    auto token = alive;
    listener.OnDiagnostic(Diagnostic{kind, std::move(text)});
    return *token;
  }
  // A fault that ends the link: closed first, then told.
  bool Drop(DiagnosticKind kind, std::string text) {
    // With the state already Disconnected, the listener may dial again from within its status
    // callback. The report is skipped if that callback destroyed the peer.
    CloseTransport();
    return Status(PeerState::Disconnected) && Report(kind, std::move(text));
  }

  // Needs an open link and a channel, so it is called only after OnServerKey has set one.
  bool SendSealed(std::span<const std::uint8_t> plain) {
    return SendReliable(host, peer, channel->Seal(plain));
  }

  bool OnServerKey(std::span<const std::uint8_t> packet) {
    const auto offer = ReadServerKeyFrame(packet);
    if (!offer)
      return Drop(
          DiagnosticKind::ProtocolViolation,
          fmt::format("the server at {} did not start the key exchange", endpoint->ToString()));
    const PublicKey* offered = &offer->longTerm;
    // The pin is checked before anything is sent, so a server with the wrong key learns neither
    // our fresh key nor the hello.
    if (*offered != pin.key) {
      // Pin and address are remembered together: Connect refuses this pair until one of them
      // changes.
      refusedPin = pin.key;
      offeredKey = *offered;
      refusedAt = *endpoint;
      return Drop(DiagnosticKind::ServerKeyMismatch,
                  fmt::format("the server at {} offered the key {}, but the setting \"{}\" pins "
                              "{}; not connecting there until the setting changes",
                              endpoint->ToString(), Fingerprint(*offered), pin.settingName,
                              Fingerprint(pin.key)));
    }
    // Fresh keys on both sides for every connection: a recorded link opens on no later one.
    const KeyPair mine = GenerateKeyPair();
    channel = SealedChannel::ForClient(mine, *offer);
    if (!channel)
      return Drop(DiagnosticKind::SealBroken,
                  fmt::format("the key of the server at {} is unusable", endpoint->ToString()));
    // The client key goes out first and unsealed, as the server needs it to derive the keys that
    // open the hello. The state stays Handshaking until the answer arrives.
    SendReliable(host, peer, KeyFrame(FrameType::ClientKey, mine.publicKey));
    SendSealed(EncodeHello(hello));
    return true;
  }

  std::optional<std::vector<std::uint8_t>> OpenOrDrop(std::span<const std::uint8_t> packet) {
    auto opened = channel->Open(packet);
    // A packet that opens gives its plain bytes; one that does not ends the whole link instead of
    // being skipped.
    if (auto* plain = std::get_if<std::vector<std::uint8_t>>(&opened)) return std::move(*plain);
    const auto fault = std::get<SealedChannel::Fault>(opened);
    Drop(DiagnosticKind::SealBroken,
         fmt::format("the server at {} sent {}; the link is dropped", endpoint->ToString(),
                     SealedChannel::FaultText(fault)));
    return std::nullopt;
  }

  bool OnHelloAnswer(std::span<const std::uint8_t> packet) {
    const auto plain = OpenOrDrop(packet);
    if (!plain) return *alive;
    const auto answer = DecodeHelloAnswer(*plain);
    if (!answer)
      return Drop(DiagnosticKind::ProtocolViolation,
                  fmt::format("the server at {} answered the hello with something else",
                              endpoint->ToString()));
    if (!answer->accepted)
      return Drop(DiagnosticKind::HandshakeRefused,
                  fmt::format("the server at {} refused the connection: {}", endpoint->ToString(),
                              answer->reason));
    // Set before the callback below, so the listener can send its first request from inside it.
    state = PeerState::Connected;
    // From here on an idle link is noticed within the idle time-out.
    const auto idle = static_cast<enet_uint32>(settings.idleTimeout.count());
    // Zero keeps ENet's default retry limit. With the default of 10000 ms the bounds are 5000 and
    // 10000, replacing the dial time-out that Connect set.
    enet_peer_timeout(peer, 0, idle / 2, idle);
    return Status(PeerState::Connected);
  }

  bool OnMessage(std::span<const std::uint8_t> packet) {
    const auto plain = OpenOrDrop(packet);
    if (!plain) return *alive;
    auto decoded = DecodeMessage(*plain, settings.maxMessageBytes);
    // The seal was intact, so a bad body costs only this message and the link stays up, unlike a
    // packet that fails to open.
    if (auto* error = std::get_if<DecodeError>(&decoded))
      return Report(
          DiagnosticKind::MalformedMessage,
          fmt::format("a response from {} was dropped: {}", endpoint->ToString(), error->reason));
    auto* response = std::get_if<OperationResponse>(&std::get<Message>(decoded));
    if (response == nullptr)
      return Report(
          DiagnosticKind::MalformedMessage,
          fmt::format("the server at {} sent a request; it was dropped", endpoint->ToString()));
    auto token = alive;
    listener.OnOperationResponse(*response);
    return *token;
  }

  // Chooses the step by state and channel: no channel means the server key is due, a channel means
  // the hello answer. In other states the packet is ignored.
  bool OnPacket(std::span<const std::uint8_t> packet) {
    if (state == PeerState::Handshaking && !channel) return OnServerKey(packet);
    if (state == PeerState::Handshaking) return OnHelloAnswer(packet);
    if (state == PeerState::Connected) return OnMessage(packet);
    return true;
  }

  // Handles one transport event; false when the peer is gone.
  bool OnEvent(ENetEvent& event) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        state = PeerState::Handshaking;
        return Status(PeerState::Handshaking);
      case ENET_EVENT_TYPE_DISCONNECT:
        // ENet has already reset this peer, so the pointer is cleared first to keep CloseTransport
        // from disconnecting it again.
        peer = nullptr;
        CloseTransport();
        return Status(PeerState::Disconnected);
      case ENET_EVENT_TYPE_RECEIVE: {
        // The bytes now sit in a vector of our own, so they stay valid even if a callback closes
        // the link.
        const std::vector<std::uint8_t> packet = TakePacket(event.packet);
        return OnPacket(packet);
      }
      case ENET_EVENT_TYPE_NONE:
        break;
    }
    return true;
  }

  bool CheckDialTimeout() {
    // Handshaking counts as dialling too, so a server that accepts the transport but then stays
    // silent is also given up. With the default limit, 4999 ms still waits and 5000 ms closes.
    const bool dialling = state == PeerState::Connecting || state == PeerState::Handshaking;
    if (!dialling || Clock::now() - dialledAt < settings.connectTimeout) return true;
    LogInfo("link: no connection to {} within {} ms", endpoint->ToString(),
            settings.connectTimeout.count());
    CloseTransport();
    // The listener gets only the status change here, no diagnostic.
    return Status(PeerState::Disconnected);
  }
};

Peer::Peer(PeerListener& listener, LinkSettings settings)
    : impl_(std::make_unique<Impl>(listener, std::move(settings))) {
  EnsureEnet();
}

Peer::~Peer() {
  *impl_->alive = false;
  // The link closes while its ENet host still exists, since the goodbye goes out through that
  // host's socket. The listener is not called.
  impl_->CloseTransport();
  if (impl_->host != nullptr) enet_host_destroy(impl_->host);
}

bool Peer::Connect(const Endpoint& endpoint, const ServerPin& pin, std::string_view applicationName,
                   std::uint32_t protocolVersion) {
  Impl& m = *impl_;
  if (m.state != PeerState::Disconnected) return false;
  // The same pin at another address may still be tried.
  if (m.refusedPin && *m.refusedPin == pin.key && m.refusedAt == endpoint) return false;
  // A changed pin means the setting was edited, so the old refusal no longer counts.
  if (m.refusedPin && !(*m.refusedPin == pin.key)) m.refusedPin.reset(), m.offeredKey.reset();

  const auto now = Clock::now();
  // A lookup can block the caller, so a name that just failed is not asked for again yet: with the
  // default pause, a call 400 ms later returns false at once.
  if (m.unresolvedHost == endpoint.host && now - m.unresolvedAt < m.settings.resolveRetry)
    return false;
  ENetAddress address{};
  if (enet_address_set_host(&address, endpoint.host.c_str()) != 0) {
    m.unresolvedHost = endpoint.host;
    m.unresolvedAt = now;
    LogWarning("link: the host \"{}\" does not resolve", endpoint.host);
    return false;
  }
  m.unresolvedHost.clear();
  address.port = endpoint.port;

  if (m.host == nullptr) {
    // No address to bind, room for one peer, one channel and no bandwidth limits.
    m.host = enet_host_create(nullptr, 1, 1, 0, 0);
    if (m.host == nullptr) {
      LogError("link: no local socket for the client");
      return false;
    }
  }
  m.host->maximumPacketSize = TransportPacketCap(m.settings);
  m.peer = enet_host_connect(m.host, &address, 1, 0);
  if (m.peer == nullptr) return false;
  const auto dial = static_cast<enet_uint32>(m.settings.connectTimeout.count());
  // Both bounds equal the connect time-out, so ENet does not give up on the dial earlier by its
  // own rule.
  enet_peer_timeout(m.peer, 0, dial, dial);
  // Sends the connect request now instead of at the next Service.
  enet_host_flush(m.host);

  // Stored only once the dial has begun, so a failed Connect leaves the previous endpoint in
  // place.
  m.endpoint = endpoint;
  m.pin = pin;
  m.hello = Hello{std::string(applicationName), protocolVersion};
  m.state = PeerState::Connecting;
  // `now` was taken before the name lookup, so a slow lookup counts against the connect time-out.
  m.dialledAt = now;
  ++m.generation;
  return true;
}

void Peer::Service(std::chrono::milliseconds wait) {
  Impl& m = *impl_;
  if (m.host == nullptr) return;
  // A local copy, because `m` may be gone after any event.
  auto alive = m.alive;
  const std::uint64_t generation = m.generation;
  for (int i = 0; i < m.settings.serviceBatch; ++i) {
    ENetEvent event{};
    // Only the first call works the socket and may wait; the later ones just hand out events
    // already queued. What exceeds the batch stays for the next Service.
    const int got = i == 0
                        ? enet_host_service(m.host, &event, static_cast<enet_uint32>(wait.count()))
                        : enet_host_check_events(m.host, &event);
    if (got <= 0) break;
    if (!m.OnEvent(event) || !*alive) return;
    // A callback closed or redialled the link, so the batch counted for the old one ends here.
    if (m.generation != generation) break;
  }
  m.CheckDialTimeout();
}

bool Peer::Send(const OperationRequest& request) {
  Impl& m = *impl_;
  if (m.state != PeerState::Connected) {
    // The callback may destroy the peer, so nothing of it is touched after this call.
    m.Report(DiagnosticKind::SendWhileDown,
             fmt::format("operation {} was not sent: the link is {}", request.operationCode,
                         PeerStateName(m.state)));
    return false;
  }
  const std::vector<std::uint8_t> plain = EncodeRequest(request);
  // Measured before sealing; a message of exactly the limit still goes. One over it is only
  // logged, with no diagnostic to the listener.
  if (plain.size() > m.settings.maxMessageBytes) {
    LogError("link: operation {} was not sent: {} bytes are over the limit of {}",
             request.operationCode, plain.size(), m.settings.maxMessageBytes);
    return false;
  }
  return m.SendSealed(plain);
}

bool Peer::Send(std::uint8_t operationCode, const ParameterDictionary& parameters) {
  return Send(OperationRequest{operationCode, parameters});
}

void Peer::Disconnect() {
  // Makes no callback, as the caller already knows. The ENet host stays for the next Connect.
  impl_->CloseTransport();
}

DatagramCounts Peer::datagrams() const {
  // Before the first socket there is nothing to count. The totals run on across redials, since the
  // host is kept.
  if (impl_->host == nullptr) return {};
  return {impl_->host->totalSentPackets, impl_->host->totalReceivedPackets};
}

PeerState Peer::state() const {
  return impl_->state;
}

std::optional<Endpoint> Peer::endpoint() const {
  return impl_->endpoint;
}

std::optional<PublicKey> Peer::refusedServerKey() const {
  // Holds the last mismatched key until Connect is called with a different pin.
  return impl_->offeredKey;
}

}  // namespace engine::link
