// The cost of the sealed link against its transport: 20,000 round trips of the same request bytes
// on loopback, each side blocking on its socket, the server on its own thread.
//   raw_udp_echo   a plain UDP socket echoing the encoded request
//   enet_echo      a bare ENet host echoing it reliably
//   sealed_link    our Peer sending the reconnection request (operation 40 with a UserID) to our
//                  Host, which answers it: key exchange done beforehand, every message sealed
// Each reports the median and 99th percentile of one round trip in microseconds and the datagrams
// both sides sent per round trip; the sealed link also its ratios to the raw and ENet medians
// (goals: at most 1.15 times bare ENet, at most 2 times raw UDP). Bare ENet flushes after each
// send as our link does, so the acknowledgement of a request leaves with the same handling.
// System calls per round trip: run one benchmark under `strace -f -c` and divide by 20,000.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/link/Host.h"
#include "engine/link/Peer.h"
#include "engine/link/WireCodec.h"

namespace {

using namespace engine::link;
using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

constexpr int kRoundTrips = 20000;
constexpr std::uint8_t kReconnectNew = 40;
constexpr std::uint8_t kUserId = 50;

ParameterDictionary ReconnectParameters() {
  ParameterDictionary parameters;
  parameters.Add(kUserId, std::int32_t{1042});
  return parameters;
}

Bytes RequestBytes() {
  return EncodeRequest({kReconnectNew, ReconnectParameters()});
}

struct Figures {
  double median = 0;
  double p99 = 0;
};
Figures rawFigures;
Figures enetFigures;

// Runs `trip` kRoundTrips times and reports its latencies.
template <typename Trip>
Figures Measure(benchmark::State& state, Trip&& trip) {
  std::vector<double> micros;
  micros.reserve(kRoundTrips);
  for (auto _ : state) {
    for (int i = 0; i < kRoundTrips; ++i) {
      const auto start = Clock::now();
      trip();
      micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
  }
  std::sort(micros.begin(), micros.end());
  Figures figures{micros[micros.size() / 2], micros[micros.size() * 99 / 100]};
  state.counters["median_us"] = figures.median;
  state.counters["p99_us"] = figures.p99;
  state.counters["round_trips"] = static_cast<double>(micros.size());
  return figures;
}

int LoopbackSocket() {
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  return fd;
}

void RawUdpEcho(benchmark::State& state) {
  const int server = LoopbackSocket();
  sockaddr_in serverAddress{};
  socklen_t length = sizeof serverAddress;
  ::getsockname(server, reinterpret_cast<sockaddr*>(&serverAddress), &length);
  std::thread echo([server] {
    std::uint8_t buffer[2048];
    for (;;) {
      sockaddr_in from{};
      socklen_t fromLength = sizeof from;
      const ssize_t n = ::recvfrom(server, buffer, sizeof buffer, 0,
                                   reinterpret_cast<sockaddr*>(&from), &fromLength);
      if (n <= 0 || (n == 1 && buffer[0] == 0xFF)) return;
      ::sendto(server, buffer, n, 0, reinterpret_cast<const sockaddr*>(&from), fromLength);
    }
  });
  const int client = LoopbackSocket();
  ::connect(client, reinterpret_cast<const sockaddr*>(&serverAddress), sizeof serverAddress);
  const Bytes request = RequestBytes();
  std::uint8_t buffer[2048];
  rawFigures = Measure(state, [&] {
    ::send(client, request.data(), request.size(), 0);
    ::recv(client, buffer, sizeof buffer, 0);
  });
  state.counters["datagrams_per_trip"] = 2;
  const std::uint8_t stop = 0xFF;
  ::send(client, &stop, 1, 0);
  echo.join();
  ::close(client);
  ::close(server);
}

void EnetEcho(benchmark::State& state) {
  enet_initialize();
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = 0;
  ENetHost* server = enet_host_create(&address, 4, 1, 0, 0);
  address.port = server->address.port;
  std::atomic<bool> stop = false;
  std::thread echo([&] {
    while (!stop) {
      ENetEvent event{};
      if (enet_host_service(server, &event, 10) <= 0) continue;
      if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        ENetPacket* back = enet_packet_create(event.packet->data, event.packet->dataLength,
                                              ENET_PACKET_FLAG_RELIABLE);
        enet_packet_destroy(event.packet);
        enet_peer_send(event.peer, 0, back);
        enet_host_flush(server);
      }
    }
  });
  ENetHost* client = enet_host_create(nullptr, 1, 1, 0, 0);
  ENetPeer* peer = enet_host_connect(client, &address, 1, 0);
  ENetEvent event{};
  while (enet_host_service(client, &event, 1000) > 0 && event.type != ENET_EVENT_TYPE_CONNECT) {
  }
  const Bytes request = RequestBytes();
  const auto sentBefore = client->totalSentPackets + server->totalSentPackets;
  enetFigures = Measure(state, [&] {
    enet_peer_send(peer, 0,
                   enet_packet_create(request.data(), request.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(client);
    for (;;) {
      ENetEvent got{};
      if (enet_host_service(client, &got, 1000) <= 0) continue;
      if (got.type == ENET_EVENT_TYPE_RECEIVE) {
        enet_packet_destroy(got.packet);
        return;
      }
    }
  });
  // The echo thread has sent its last reply before the last trip ended; its counter is read
  // after it stops.
  enet_peer_disconnect_now(peer, 0);
  stop = true;
  echo.join();
  state.counters["datagrams_per_trip"] =
      static_cast<double>(client->totalSentPackets + server->totalSentPackets - sentBefore) /
      kRoundTrips;
  enet_host_destroy(client);
  enet_host_destroy(server);
}

// Answers each reconnection as the local server does on success: return code 0, no parameters.
struct ReconnectAnswer : HostHandler {
  Host* host = nullptr;
  void OnRequest(ConnectionId connection, const OperationRequest& request) override {
    host->SendResponse(connection, {request.operationCode, 0, {}});
  }
};

struct CountingListener : PeerListener {
  int responses = 0;
  void OnOperationResponse(const OperationResponse&) override { ++responses; }
  void OnStatusChanged(PeerState) override {}
  void OnDiagnostic(const Diagnostic&) override {}
};

void SealedLink(benchmark::State& state) {
  Host host(GenerateKeyPair());
  host.Listen(0);
  ReconnectAnswer answer;
  answer.host = &host;
  std::atomic<bool> stop = false;
  std::thread server([&] {
    while (!stop) host.Service(answer, std::chrono::milliseconds(10));
  });
  CountingListener listener;
  Peer peer(listener);
  peer.Connect({"127.0.0.1", host.port()}, {host.publicKey(), "LocalServerKey"});
  while (peer.state() != PeerState::Connected) peer.Service(std::chrono::milliseconds(10));
  const ParameterDictionary parameters = ReconnectParameters();
  const auto sentBefore = peer.datagrams().sent + host.datagrams().sent;
  const Figures sealed = Measure(state, [&] {
    const int before = listener.responses;
    peer.Send(kReconnectNew, parameters);
    while (listener.responses == before) peer.Service(std::chrono::milliseconds(1000));
  });
  if (rawFigures.median > 0) state.counters["median_vs_raw"] = sealed.median / rawFigures.median;
  if (enetFigures.median > 0) state.counters["median_vs_enet"] = sealed.median / enetFigures.median;
  if (rawFigures.p99 > 0) state.counters["p99_vs_raw"] = sealed.p99 / rawFigures.p99;
  peer.Disconnect();
  stop = true;
  server.join();
  state.counters["datagrams_per_trip"] =
      static_cast<double>(peer.datagrams().sent + host.datagrams().sent - sentBefore) / kRoundTrips;
}

}  // namespace

BENCHMARK(RawUdpEcho)
    ->Name("raw_udp_echo")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(EnetEcho)->Name("enet_echo")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SealedLink)
    ->Name("sealed_link")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
