/*
 * Checks the account database as a file on disk: who may read it, how a damaged page is met at
 * start, and what a registration does when the file can't grow. Each file test works in a
 * temporary folder of its own. Inner scopes close a store wherever the file must be at rest before
 * it is changed or opened again. The decoy hash test needs no file and runs on an in-memory store.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ServerFixture.h"
#include "engine/core/Log.h"
#include "server/AccountStore.h"
#include "server/Accounts.h"

namespace kestrom::server {
namespace {

namespace fs = std::filesystem;

class DatabaseFileTest : public ::testing::Test {
 protected:
  DatabaseFileTest()
      : folder(fs::temp_directory_path() /
               fmt::format("kestrom-db-{}-{}", ::getpid(),
                           ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~DatabaseFileTest() override { fs::remove_all(folder); }

  // A failed stat gives 01000, which no mode masked with 0777 can equal, so a missing file fails
  // the comparison with 0600.
  static unsigned Mode(const fs::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? (status.st_mode & 0777u) : 01000u;
  }

  int CountUsers(AccountStore& store) {
    Statement count(store.database(), "SELECT COUNT(*) FROM users");
    return count.Step() ? static_cast<int>(count.Int(0)) : -1;
  }

  // Initialisers run in declaration order: folder has to stand before file, and manual before
  // clock.
  fs::path folder;
  fs::path file = folder / "server.sqlite";
  ServerSettings settings = TestSettings();
  ManualClock manual;
  ServerClock clock = manual.Clock();
};

TEST_F(DatabaseFileTest, TheFileAndItsJournalAreTheOwnersAlone) {
  // Under 022 a file created with 0666 comes out as 0644, so the 0600 expected below can't be the
  // umask's doing.
  const mode_t before = ::umask(022);
  {
    AccountStore store(file.string());
    ASSERT_TRUE(store.ok());
    EXPECT_EQ(Mode(file), 0600u);
    // A journal exists while a write is open.
    Transaction open(store.database());
    ASSERT_TRUE(store.database().Execute("CREATE TABLE probe (x)"));
    const fs::path journal = file.string() + "-journal";
    ASSERT_TRUE(fs::exists(journal));
    EXPECT_EQ(Mode(journal), 0600u);
  }
  // A file left readable by an older server is narrowed at the next start.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
  {
    AccountStore store(file.string());
    EXPECT_TRUE(store.ok());
  }
  EXPECT_EQ(Mode(file), 0600u);
  ::umask(before);
}

TEST_F(DatabaseFileTest, ADamagedFileIsRefusedAtStartWithTheReason) {
  {
    AccountStore store(file.string());
    Accounts accounts(store, TestGameData(), settings, clock);
    for (const char* name : {"ann", "bob", "cy", "dee"}) {
      ASSERT_EQ(accounts.Register(name, "pw"), ReturnCode::Success);
    }
  }
  {
    // The header page stays whole, so only a check of the tables' pages finds the damage.
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    // With 4096-byte pages, byte 4104 lies in the second page and the 2000 bytes end at 6103,
    // short of the third page at 8192.
    bytes.seekp(4096 + 8);
    const std::string junk(2000, '\xA5');
    bytes.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  // Capturing starts before the store is built, because the damage is logged during construction.
  engine::LogCapture log;
  AccountStore store(file.string());
  EXPECT_FALSE(store.ok());
  EXPECT_EQ(log.Count("is damaged", engine::LogLevel::Error), 1);
}

TEST_F(DatabaseFileTest, AFullDiskLogsItsCauseOnceAndTheAccountStaysAsItWas) {
  AccountStore store(file.string());
  Accounts accounts(store, TestGameData(), settings, clock);
  ASSERT_EQ(accounts.Register("ann", "pw"), ReturnCode::Success);
  // The file may not grow by a page: every write that needs one fails as a full disk would.
  Statement pages(store.database(), "PRAGMA page_count");
  ASSERT_TRUE(pages.Step());
  // SQLite keeps this cap per connection, so it is set through the store's own database, which the
  // registrations use too.
  const std::string cap = fmt::format("PRAGMA max_page_count = {}", pages.Int(0));
  ASSERT_TRUE(store.database().Execute(cap.c_str()));

  // Accounts fit into the pages' free room until one needs a new page.
  engine::LogCapture log;
  // Ann is counted already. If p0 to p4 fit and p5 fails, kept is 6 and six rows must remain.
  int kept = 1;
  std::string refused;
  for (int i = 0; i < 200 && refused.empty(); ++i) {
    const std::string name = fmt::format("p{}", i);
    if (accounts.Register(name, "pw") == ReturnCode::Success) {
      ++kept;
    } else {
      refused = name;
    }
  }
  ASSERT_FALSE(refused.empty());
  EXPECT_EQ(log.Count("full", engine::LogLevel::Error), 1);
  // SQLite may roll back by itself when the disk is full, and an explicit ROLLBACK after that
  // fails with an error of its own.
  EXPECT_EQ(log.Count("ROLLBACK", engine::LogLevel::Error), 0);
  EXPECT_EQ(CountUsers(store), kept);
  EXPECT_FALSE(store.FindByName(refused));
}

TEST(DecoyHashTest, AnUnknownNameIsCheckedAtTheConfiguredCost) {
  AccountStore store(":memory:");
  ServerSettings settings;
  settings.passwordCost = PasswordCost::Interactive();
  ManualClock manual;
  const ServerClock clock = manual.Clock();
  Accounts accounts(store, TestGameData(), settings, clock);
  const std::string& decoy = accounts.decoyHash();
  ASSERT_FALSE(decoy.empty());
  // Zero means the hash carries exactly these operation and memory limits; differing limits give 1
  // and an unreadable hash gives -1.
  EXPECT_EQ(crypto_pwhash_str_needs_rehash(decoy.c_str(), settings.passwordCost.operations,
                                           settings.passwordCost.memoryBytes),
            0);
}

}  // namespace
}  // namespace kestrom::server
