#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/link/LinkKeys.h"
#include "engine/link/Peer.h"
#include "game/records/ProtocolCodes.h"

namespace {

namespace fs = std::filesystem;

// How long a wait on the server may last before the test gives up: a safety net against a hang,
// not a timing check, with room for a loaded machine and the sanitizer builds.
constexpr std::chrono::seconds kPatience{120};

// A running `kestrom-server` whose standard output and error come through one pipe. It is
// signalled by its own PID only while it is unreaped, so a signal never reaches a process that
// took the PID over.
class ServerProcess {
 public:
  explicit ServerProcess(std::vector<std::string> arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    const pid_t test = getpid();
    pid_ = fork();
    if (pid_ == 0) {
      // A process group of its own. The test freezes the server, and when the test's group (the
      // job of the shell that started the suite) loses its last link to that shell while the
      // server is frozen, as when the suite was started in the background and the shell's command
      // then ended, the system hangs up the group's stopped processes (SIGHUP, then SIGCONT): the
      // server ended by SIGHUP without a word. Its own group keeps its link through the test, and
      // it is killed if the test dies first.
      setpgid(0, 0);
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != test) _exit(127);
      dup2(pipeEnds[1], STDOUT_FILENO);
      dup2(pipeEnds[1], STDERR_FILENO);
      close(pipeEnds[0]);
      close(pipeEnds[1]);
      std::vector<char*> argv;
      std::string binary = KESTROM_SERVER_BIN;
      argv.push_back(binary.data());
      for (std::string& a : arguments) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(binary.c_str(), argv.data());
      _exit(127);
    }
    close(pipeEnds[1]);
    out_ = pipeEnds[0];
    fcntl(out_, F_SETFL, O_NONBLOCK);
  }
  ~ServerProcess() {
    if (Signal(SIGKILL)) Reap(0);
    if (out_ >= 0) close(out_);
  }

  // Reads what it printed so far.
  const std::string& Output() {
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(out_, buffer, sizeof buffer)) > 0) text_.append(buffer, got);
    return text_;
  }

  // Waits (a safety limit, not a timing check) until the output holds `fragment`.
  bool WaitFor(const std::string& fragment) {
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    while (Output().find(fragment) == std::string::npos) {
      if (std::chrono::steady_clock::now() > giveUp || Exited()) {
        return Output().find(fragment) != std::string::npos;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  // False, and nothing is sent, once it has exited.
  bool Signal(int signal) { return pid_ > 0 && !Exited() && kill(pid_, signal) == 0; }

  // Stops it and returns once it is stopped: kill() only asks, and a server still running after
  // the call could print (or answer) after the caller has looked. False when it exited instead.
  bool Freeze() {
    if (!Signal(SIGSTOP)) return false;
    Reap(WUNTRACED);
    return !exited_;
  }

  bool Exited() {
    if (!exited_) Reap(WNOHANG);
    return exited_;
  }

  // How it ended, for a failure message.
  std::string Ended() { return Exited() ? ended_ : std::string("still running"); }

  // Its exit status; -1 when it died by a signal or still runs after the safety limit.
  int WaitExit() {
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    while (!Exited() && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Output();
    return status_;
  }

 private:
  // One waitpid; records the end when it has ended.
  void Reap(int options) {
    if (pid_ <= 0 || exited_) return;
    int raw = 0;
    if (waitpid(pid_, &raw, options) != pid_ || WIFSTOPPED(raw)) return;
    exited_ = true;
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    ended_ = WIFEXITED(raw)
                 ? fmt::format("exit status {}", WEXITSTATUS(raw))
                 : fmt::format("signal {} ({})", WTERMSIG(raw), strsignal(WTERMSIG(raw)));
  }

  pid_t pid_ = -1;
  int out_ = -1;
  bool exited_ = false;
  int status_ = -1;
  std::string ended_;
  std::string text_;
};

struct Responses : engine::link::PeerListener {
  std::vector<engine::link::OperationResponse> received;
  void OnOperationResponse(const engine::link::OperationResponse& r) override {
    received.push_back(r);
  }
  void OnStatusChanged(engine::link::PeerState) override {}
  void OnDiagnostic(const engine::link::Diagnostic&) override {}
};

class ServerCommandTest : public ::testing::Test {
 protected:
  ServerCommandTest()
      : folder(fs::temp_directory_path() / ("kestrom-server-" + std::to_string(getpid()))) {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~ServerCommandTest() override { fs::remove_all(folder); }

  std::vector<std::string> Arguments() const {
    return {"--port",          "0",
            "--database",      (folder / "db.sqlite").string(),
            "--key",           (folder / "server.key").string(),
            "--password-cost", "minimum"};
  }

  fs::path folder;
};

int PortOf(const std::string& output) {
  std::smatch match;
  const std::regex listening(R"(listening on 127\.0\.0\.1:(\d+))");
  return std::regex_search(output, match, listening) ? std::stoi(match[1]) : 0;
}

TEST_F(ServerCommandTest, AnswersOverTheSealedLinkLogsEachOperationAndStopsOnSigterm) {
  ServerProcess server(Arguments());
  ASSERT_TRUE(server.WaitFor("accounts in")) << server.Output();
  const int port = PortOf(server.Output());
  ASSERT_GT(port, 0);

  // The key pair file: owner-only, and its public half is the one printed; the secret is not.
  const fs::path keyFile = folder / "server.key";
  struct stat info {};
  ASSERT_EQ(stat(keyFile.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600);
  auto read = engine::link::ReadKeyPairFile(keyFile);
  ASSERT_TRUE(std::holds_alternative<engine::link::KeyPair>(read));
  const auto& keys = std::get<engine::link::KeyPair>(read);
  EXPECT_NE(server.Output().find(engine::link::ToHex(keys.publicKey)), std::string::npos);
  std::string secretHex;
  for (std::uint8_t b : keys.secretKey.bytes()) secretHex += fmt::format("{:02x}", b);
  EXPECT_EQ(server.Output().find(secretHex), std::string::npos);

  Responses listener;
  engine::link::Peer peer(listener);
  ASSERT_TRUE(peer.Connect({"127.0.0.1", static_cast<std::uint16_t>(port)},
                           {keys.publicKey, "LocalServerKey"}));
  engine::link::ParameterDictionary registration;
  registration.Add(0, std::string("pilot"));
  registration.Add(1, std::string("pw"));
  registration.Add(2, std::string("{}"));
  registration.Add(7, std::string("{}"));
  registration.Add(8, std::string("[]"));
  engine::link::ParameterDictionary login;
  login.Add(0, std::string("pilot"));
  login.Add(1, std::string("pw"));
  login.Add(26, 0.5f);
  bool sent = false;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (listener.received.size() < 2 && std::chrono::steady_clock::now() < giveUp) {
    peer.Service();
    if (!sent && peer.state() == engine::link::PeerState::Connected) {
      peer.Send(1, registration);
      peer.Send(0, login);
      sent = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(listener.received.size(), 2u);
  EXPECT_EQ(listener.received[0].returnCode, 0);
  EXPECT_EQ(listener.received[1].returnCode, 0);
  EXPECT_TRUE(server.WaitFor("operation 0 Login user 1 return 0")) << server.Output();
  EXPECT_NE(server.Output().find("operation 1 Register user 0 return 0"), std::string::npos);
  EXPECT_EQ(server.Output().find("pw"), std::string::npos) << "no password in the log";

  ASSERT_TRUE(server.Signal(SIGTERM));
  EXPECT_EQ(server.WaitExit(), 0) << server.Ended() << "\n" << server.Output();
  EXPECT_NE(server.Output().find("stopped"), std::string::npos);
}

TEST_F(ServerCommandTest, ADamagedOrOtherReadableKeyFileStopsTheServer) {
  const fs::path keyFile = folder / "server.key";
  {
    ServerProcess first(Arguments());
    ASSERT_TRUE(first.WaitFor("accounts in")) << first.Output();
    ASSERT_TRUE(first.Signal(SIGINT)) << first.Ended() << "\n" << first.Output();
    EXPECT_EQ(first.WaitExit(), 0) << first.Ended() << "\n" << first.Output();
  }
  fs::permissions(keyFile, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
  {
    ServerProcess readable(Arguments());
    EXPECT_EQ(readable.WaitExit(), 1) << readable.Ended() << "\n" << readable.Output();
    EXPECT_NE(readable.Output().find("server.key"), std::string::npos);
  }
  fs::permissions(keyFile, fs::perms::owner_read | fs::perms::owner_write,
                  fs::perm_options::replace);
  std::ofstream(keyFile, std::ios::trunc) << "kestrom-key-pair 1\npublic 00\n";
  fs::permissions(keyFile, fs::perms::owner_read | fs::perms::owner_write,
                  fs::perm_options::replace);
  {
    ServerProcess damaged(Arguments());
    EXPECT_EQ(damaged.WaitExit(), 1) << damaged.Ended() << "\n" << damaged.Output();
  }
}

// `kestrom play` with the password on standard input, in a home of its own (no keyring answers
// there, so the password is not remembered).
struct Played {
  int status = -1;
  std::string out;
};
Played Play(const fs::path& home, const std::string& arguments) {
  const std::string command = fmt::format(
      "printf 'pw\\n' | env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY -u WAYLAND_DISPLAY HOME={0} "
      "XDG_CONFIG_HOME={0}/config "
      "XDG_DATA_HOME={0}/data {1} play {2} 2>&1",
      home.string(), KESTROM_BIN, arguments);
  Played run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  std::size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    run.out.append(buffer.data(), got);
  }
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  if (!WIFEXITED(raw)) run.out += fmt::format("\n(the shell ended with wait status {:#x})", raw);
  return run;
}

TEST_F(ServerCommandTest, PlayRegistersLogsInFightsAndIsPaidAndWithoutAServerExitsFour) {
  int port = 0;
  {
    ServerProcess server(Arguments());
    ASSERT_TRUE(server.WaitFor("accounts in")) << server.Output();
    port = PortOf(server.Output());
    ASSERT_NE(port, 0);
    const std::string target = fmt::format("--name pilot --server 127.0.0.1:{} --server-key {}",
                                           port, (folder / "server.key").string());
    const Played first = Play(folder, target);
    EXPECT_EQ(first.status, 0) << first.out;
    EXPECT_NE(first.out.find("registered pilot"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("bag: "), std::string::npos) << first.out;
    // A new account is in the tutorial, whose first enemy the starter robot beats.
    EXPECT_NE(first.out.find("verdict: win against the enemy of stage 1"), std::string::npos)
        << first.out;
    EXPECT_EQ(first.out.find("reward: none"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("money: "), std::string::npos) << first.out;
    EXPECT_EQ(first.out.find("pw"), std::string::npos) << "the password is never printed";
    EXPECT_EQ(first.out.find("not dialled"), std::string::npos) << "the key was given";
    // The second time the account is there: a login, no registration.
    const Played second = Play(folder, target);
    EXPECT_EQ(second.status, 0) << second.out;
    EXPECT_EQ(second.out.find("registered"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("verdict: win against the enemy of stage 2"), std::string::npos)
        << second.out;
    ASSERT_TRUE(server.Signal(SIGINT)) << server.Ended() << "\n" << server.Output();
    EXPECT_EQ(server.WaitExit(), 0) << server.Ended() << "\n" << server.Output();
  }
  const Played none = Play(folder, fmt::format("--name pilot --server 127.0.0.1:{} --server-key {}",
                                               port, (folder / "server.key").string()));
  EXPECT_EQ(none.status, 4) << none.out;
  EXPECT_NE(none.out.find("no game server answers"), std::string::npos) << none.out;
}

TEST_F(ServerCommandTest, PlayRefusesATooLongNameBeforeDialling) {
  const Played played = Play(folder, "--name eightchr --server 127.0.0.1:9 --server-key none");
  EXPECT_EQ(played.status, 2) << played.out;
  EXPECT_NE(played.out.find("--name holds 1 to 7 characters; \"eightchr\" has 8"),
            std::string::npos)
      << played.out;
}

// What the play command refuses before it opens anything: the headless play needs a name, the
// window's state file needs the window, and the window game asks for the name in its own form.
// Without a display the window cannot open.
TEST_F(ServerCommandTest, PlayRefusesOptionsThatDoNotGoTogether) {
  const struct {
    const char* arguments;
    const char* says;
  } cases[] = {
      {"--server 127.0.0.1:9 --server-key none", "--name is required without --window"},
      {"--name pilot --ui-state x.json --server 127.0.0.1:9 --server-key none",
       "--ui-state needs --window"},
      {"--window --name pilot --server 127.0.0.1:9 --server-key none", "the login form asks"},
      {"--window --server 127.0.0.1:9 --server-key /nonexistent", "holds neither"},
  };
  for (const auto& c : cases) {
    const Played played = Play(folder, c.arguments);
    EXPECT_EQ(played.status, 2) << c.arguments << "\n" << played.out;
    EXPECT_NE(played.out.find(c.says), std::string::npos) << c.arguments << "\n" << played.out;
  }
  const fs::path key = folder / "server.pub";
  std::ofstream(key) << std::string(64, 'a') << "\n";
  const Played windowless =
      Play(folder, fmt::format("--window --server 127.0.0.1:9 --server-key {}", key.string()));
  EXPECT_EQ(windowless.status, 2) << windowless.out;
  EXPECT_NE(windowless.out.find("no display"), std::string::npos) << windowless.out;
}

// The server is stopped while it checks the login: the player is told the login went
// unanswered, and no registration follows on that link for the server to carry out later.
TEST_F(ServerCommandTest, PlaySendsNoRegistrationAfterAnUnansweredLogin) {
  // The server is frozen as soon as it reports the connection, before it can answer the login
  // that follows. On a busy machine it may answer first; that attempt shows nothing and is run
  // again on a fresh server.
  for (int attempt = 0; attempt < 5; ++attempt) {
    std::vector<std::string> arguments = Arguments();
    arguments.back() = "interactive";
    ServerProcess server(arguments);
    ASSERT_TRUE(server.WaitFor("accounts in")) << server.Output();
    const int port = PortOf(server.Output());
    // A lost attempt registers its name, so each attempt has a name of its own.
    const std::string name = fmt::format("pilot{}", attempt);
    Played played;
    std::thread player([&] {
      played = Play(folder, fmt::format("--name {} --server 127.0.0.1:{} --server-key {}", name,
                                        port, (folder / "server.key").string()));
    });
    const bool opened = server.WaitFor("connection 1 opened");
    const bool frozen = server.Freeze();
    // Stopped for sure now: what it printed is all it did.
    const bool answeredInTime = server.Output().find(" Login ") != std::string::npos;
    if (answeredInTime) server.Signal(SIGCONT);
    player.join();
    server.Signal(SIGCONT);
    ASSERT_TRUE(opened && frozen) << server.Ended() << "\n" << server.Output();
    if (answeredInTime) continue;
    EXPECT_EQ(played.status, 4) << played.out;
    EXPECT_NE(played.out.find("did not answer the login of " + name), std::string::npos)
        << played.out;
    EXPECT_EQ(played.out.find("refused"), std::string::npos) << played.out;
    // Once it runs again the server sees the login and the link's end, and nothing between.
    EXPECT_TRUE(server.WaitFor("connection 1 closed")) << server.Ended() << "\n" << server.Output();
    EXPECT_EQ(server.Output().find("Register"), std::string::npos) << server.Output();
    ASSERT_TRUE(server.Signal(SIGINT)) << server.Ended() << "\n" << server.Output();
    EXPECT_EQ(server.WaitExit(), 0) << server.Ended() << "\n" << server.Output();
    return;
  }
  FAIL() << "the server answered the login before it could be stopped in every attempt";
}

}  // namespace
