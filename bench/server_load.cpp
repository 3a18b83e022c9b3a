// A real `kestrom-server` on loopback under many players at once, each on its own link and
// thread, as separate game clients would be:
//   load/N            N clients (1, 10, 50, 200) register, sign in, then send the light
//                     reconnection check back to back for two seconds: requests per second,
//                     p50 and p99 latency, failures (unanswered, refused or never signed in)
//   wrong_passwords   one signed-in client alone, then beside four clients sending wrong
//                     passwords at full rate, at the interactive password cost: its two rates
//   register_burst    fifty clients registering at once at the interactive cost: how many
//                     connected and how many were registered
// The server's per-address cap is raised, since every client comes from 127.0.0.1.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/link/LinkKeys.h"
#include "engine/link/Peer.h"

namespace {

namespace fs = std::filesystem;
using namespace engine::link;
using Clock = std::chrono::steady_clock;

// The first three are operation codes handed to Call; kUserId is the key of a parameter inside a
// request.
constexpr std::uint8_t kLogin = 0;
constexpr std::uint8_t kRegister = 1;
constexpr std::uint8_t kReconnectNew = 40;
constexpr std::uint8_t kUserId = 50;
// kRun is the length of one measuring window and also the divisor of every rate. kReplyWait bounds
// each connection attempt and each single call.
constexpr auto kRun = std::chrono::seconds(2);
constexpr auto kReplyWait = std::chrono::seconds(10);

// `kestrom-server` in a folder of its own, its output in a file (it logs every operation).
class Server {
 public:
  // Starts the server process and blocks until its log shows that it listens, for at most 20
  // seconds. The constructor reports no failure itself: callers have to ask ok() afterwards. The
  // folder name carries the process id and the tag, so the servers of one run don't share files.
  Server(const std::string& cost, const std::string& tag)
      : folder_(fs::temp_directory_path() / fmt::format("kestrom-load-{}-{}", getpid(), tag)) {
    // Each server begins with an empty folder, so names such as "u0" or "ann" are not yet
    // registered and no old log or key can be read by mistake.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    const std::string log = (folder_ / "out.txt").string();
    pid_ = fork();
    if (pid_ == 0) {
      const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(fd, STDOUT_FILENO);
      dup2(fd, STDERR_FILENO);
      const std::string db = (folder_ / "db.sqlite").string();
      const std::string key = (folder_ / "server.key").string();
      // Port 0 lets the system pick a free port, which is why the real one has to be read from the
      // log. The 256 links leave room for the largest load of 200 clients.
      execl(KESTROM_SERVER_BIN, KESTROM_SERVER_BIN, "--port", "0", "--database", db.c_str(),
            "--key", key.c_str(), "--password-cost", cost.c_str(), "--links-per-address", "256",
            static_cast<char*>(nullptr));
      // Reached only when execl fails. _exit ends the child without running the exit handlers or
      // flushing the stream buffers it copied from the benchmark process.
      _exit(127);
    }
    const auto giveUp = Clock::now() + std::chrono::seconds(20);
    const std::regex listening(R"(listening on 127\.0\.0\.1:(\d+))");
    while (Clock::now() < giveUp) {
      std::ifstream in(log);
      std::stringstream text;
      text << in.rdbuf();
      const std::string out = text.str();
      std::smatch match;
      if (out.find("accounts in") != std::string::npos &&
          std::regex_search(out, match, listening)) {
        port_ = static_cast<std::uint16_t>(std::stoi(match[1]));
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The folder was emptied before the start, so this file exists only once the server has
    // written it. On any other result than a key pair key_ stays empty and ok() is false.
    auto keys = ReadKeyPairFile(folder_ / "server.key");
    if (auto* pair = std::get_if<KeyPair>(&keys)) key_ = pair->publicKey;
  }
  ~Server() {
    // The guard matters when fork failed: kill with -1 would signal every process this user may
    // signal. waitpid then holds the folder's removal back until the server has ended.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    fs::remove_all(folder_);
  }

  // Must be true before pin() is called, because pin() dereferences key_ without a test.
  bool ok() const { return port_ != 0 && key_.has_value(); }
  Endpoint endpoint() const { return {"127.0.0.1", port_}; }
  ServerPin pin() const { return {*key_, "LocalServerKey"}; }

 private:
  fs::path folder_;
  pid_t pid_ = -1;
  std::uint16_t port_ = 0;
  std::optional<PublicKey> key_;
};

// One player's link, driven from its own thread.
class Client : public PeerListener {
 public:
  Client() : peer_(*this) {}

  // Keeps the latest response only. Call empties the slot before it sends and then polls it, so a
  // client has one request under way at a time.
  void OnOperationResponse(const OperationResponse& response) override { reply_ = response; }
  void OnStatusChanged(PeerState) override {}
  void OnDiagnostic(const Diagnostic&) override {}

  // False when the peer refuses the attempt, falls back to Disconnected, or is not connected
  // within kReplyWait.
  bool Connect(const Server& server) {
    if (!peer_.Connect(server.endpoint(), server.pin())) return false;
    const auto giveUp = Clock::now() + kReplyWait;
    while (peer_.state() != PeerState::Connected) {
      if (Clock::now() > giveUp || peer_.state() == PeerState::Disconnected) return false;
      peer_.Service(std::chrono::milliseconds(50));
    }
    return true;
  }

  std::optional<OperationResponse> Call(std::uint8_t code, const ParameterDictionary& p) {
    // Has to come before Send: a response left from the previous call would end the wait below at
    // once.
    reply_.reset();
    if (!peer_.Send(code, p)) return std::nullopt;
    const auto giveUp = Clock::now() + kReplyWait;
    while (!reply_) {
      // A lost link ends the wait early, so the full ten seconds pass only while the link is up
      // but silent.
      if (Clock::now() > giveUp || peer_.state() != PeerState::Connected) return std::nullopt;
      peer_.Service(std::chrono::milliseconds(50));
    }
    return reply_;
  }

  bool Register(const std::string& name) {
    ParameterDictionary p;
    p.Add(0, name);
    // Load and WrongPasswords sign in with this same "pw", so a change here has to be made there
    // too.
    p.Add(1, std::string("pw"));
    p.Add(2, std::string("{}"));
    p.Add(7, std::string("{}"));
    p.Add(8, std::string("[]"));
    const auto reply = Call(kRegister, p);
    return reply && reply->returnCode == 0;
  }

  // The account's id on success.
  std::optional<std::int32_t> Login(const std::string& name, const std::string& password) {
    ParameterDictionary p;
    p.Add(0, name);
    p.Add(1, password);
    p.Add(26, 0.5f);
    const auto reply = Call(kLogin, p);
    if (!reply || reply->returnCode != 0) return std::nullopt;
    for (const auto& [key, value] : reply->parameters) {
      const auto* text = std::get_if<std::string>(&value);
      std::smatch match;
      // Static, so the pattern is compiled once and shared by all client threads, which only read
      // it. The opening quote is part of the match: "ID": 17 gives 17, while "UserID": 17 is
      // passed over.
      static const std::regex id(R"re("ID"\s*:\s*(\d+))re");
      if (text && std::regex_search(*text, match, id)) return std::stoi(match[1]);
    }
    return std::nullopt;
  }

  bool Check(std::int32_t userId) {
    ParameterDictionary p;
    p.Add(kUserId, userId);
    const auto reply = Call(kReconnectNew, p);
    return reply && reply->returnCode == 0;
  }

 private:
  Peer peer_;
  std::optional<OperationResponse> reply_;
};

// Sorts the caller's samples in place and takes the one at size times at, rounded down. With 250
// samples, 0.5 picks index 125 and 0.99 picks 247 (from 247.5). The cap keeps at = 1 inside the
// vector, and no samples give 0.
double Percentile(std::vector<double>& micros, double at) {
  if (micros.empty()) return 0;
  std::sort(micros.begin(), micros.end());
  return micros[std::min(micros.size() - 1, static_cast<std::size_t>(micros.size() * at))];
}

void Load(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  Server server("minimum", fmt::format("load{}", clients));
  if (!server.ok()) return state.SkipWithError("kestrom-server did not start");
  std::atomic<int> ready = 0;
  std::atomic<bool> go = false;
  std::atomic<int> failures = 0;
  // One vector per client, sized before any thread starts. Each thread appends to its own, and
  // they are merged only after the joins, so no lock is needed.
  std::vector<std::vector<double>> latencies(clients);
  std::vector<std::thread> threads;
  for (auto _ : state) {
    for (int i = 0; i < clients; ++i) {
      threads.emplace_back([&, i] {
        Client client;
        const std::string name = fmt::format("u{}", i);
        std::optional<std::int32_t> id;
        if (client.Connect(server) && client.Register(name)) id = client.Login(name, "pw");
        // A client that never signed in counts as one failure but still raises ready. Without
        // that, the main thread would wait forever for the full number and never set go.
        if (!id) ++failures;
        ++ready;
        while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!id) return;
        const auto until = Clock::now() + kRun;
        while (Clock::now() < until) {
          const auto start = Clock::now();
          // A failed check adds no latency sample, so the percentiles describe successful requests
          // only, though its time is still spent from the window.
          if (!client.Check(*id)) {
            ++failures;
            continue;
          }
          latencies[i].push_back(
              std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
      });
    }
    while (ready < clients) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Releases all clients together once each has finished signing in or given up, so no
    // registration or password work overlaps the measured window.
    go = true;
    for (std::thread& t : threads) t.join();
  }
  std::vector<double> all;
  for (const auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
  // Divides by the nominal window, not by the time measured: 30000 samples give 15000 per second.
  // A request begun just before the end still counts.
  state.counters["requests_per_s"] =
      static_cast<double>(all.size()) / std::chrono::duration<double>(kRun).count();
  state.counters["failures"] = static_cast<double>(failures.load());
  state.counters["p50_us"] = Percentile(all, 0.5);
  state.counters["p99_us"] = Percentile(all, 0.99);
}

void WrongPasswords(benchmark::State& state) {
  Server server("interactive", "flood");
  if (!server.ok()) return state.SkipWithError("kestrom-server did not start");
  Client player;
  std::optional<std::int32_t> id;
  if (player.Connect(server) && player.Register("ann")) id = player.Login("ann", "pw");
  if (!id) return state.SkipWithError("the player did not sign in");
  // Checks back to back on the player's one link for kRun and counts the successful ones. Using
  // the same function for both measurements keeps them comparable.
  const auto rate = [&] {
    int served = 0;
    const auto until = Clock::now() + kRun;
    while (Clock::now() < until) served += player.Check(*id) ? 1 : 0;
    return served / std::chrono::duration<double>(kRun).count();
  };
  for (auto _ : state) {
    const double alone = rate();
    std::atomic<bool> stop = false;
    std::atomic<int> guesses = 0;
    std::vector<std::thread> flood;
    for (int i = 0; i < 4; ++i) {
      flood.emplace_back([&] {
        Client guesser;
        if (!guesser.Connect(server)) return;
        while (!stop) {
          guesser.Login("ann", "guess");
          ++guesses;
        }
      });
    }
    // Gives the guessers time to connect and begin before the second rate is taken.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const double flooded = rate();
    stop = true;
    // The threads hold references to stop and guesses, so they must end before these leave scope.
    // A guess under way is finished first, which can take up to kReplyWait.
    for (std::thread& t : flood) t.join();
    state.counters["alone_per_s"] = alone;
    state.counters["flooded_per_s"] = flooded;
    // The share of the rate that survives the flood: 800 against 1000 alone gives 0.8. The test
    // avoids dividing by zero.
    state.counters["kept"] = alone > 0 ? flooded / alone : 0;
    state.counters["guesses_answered"] = static_cast<double>(guesses.load());
  }
}

void RegisterBurst(benchmark::State& state) {
  constexpr int kClients = 50;
  Server server("interactive", "burst");
  if (!server.ok()) return state.SkipWithError("kestrom-server did not start");
  std::atomic<int> connected = 0;
  std::atomic<int> registered = 0;
  for (auto _ : state) {
    std::vector<std::thread> threads;
    for (int i = 0; i < kClients; ++i) {
      threads.emplace_back([&, i] {
        Client client;
        if (!client.Connect(server)) return;
        // Counted before registering, so connected minus registered is the number of clients whose
        // registration was refused or went unanswered.
        ++connected;
        if (client.Register(fmt::format("r{}", i))) ++registered;
      });
    }
    for (std::thread& t : threads) t.join();
  }
  state.counters["connected"] = static_cast<double>(connected.load());
  state.counters["registered"] = static_cast<double>(registered.load());
}

}  // namespace

// Each Arg arrives as state.range(0), the client count. Load relies on the single iteration, as it
// never resets ready, go or its thread list. Real time is used because the work happens in other
// threads and in the server, which the main thread's CPU time would not show.
BENCHMARK(Load)
    ->Name("load")
    ->Arg(1)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WrongPasswords)
    ->Name("wrong_passwords")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RegisterBurst)
    ->Name("register_burst")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Set before any client exists, to keep lesser log lines out of the results; the server's own
  // output goes to its file.
  engine::SetConsoleLogLevel(engine::LogLevel::Error);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
