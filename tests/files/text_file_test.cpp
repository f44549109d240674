// Files as the system hands them over: links, left-over temporary files, missing
// directories, FIFOs, devices and directories where a file was expected.
#include "files/text_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "files_test_support.h"
#include "tests/run_program.h"

namespace {

namespace fs = std::filesystem;

using TextFileTest = ScratchDirTest;

std::vector<unsigned char> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

void SetAge(const fs::path& path, std::chrono::seconds age) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

std::size_t EntryCount(const fs::path& dir) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST_F(TextFileTest, ReplaceThroughALinkKeepsTheLinkAndWritesItsTarget) {
  fs::create_directory(m_dir / "real");
  WriteBytes(m_dir / "real" / "data.txt", "old");
  // A chain: file.txt -> relative link -> the real file in another directory.
  fs::create_symlink("real/link.txt", m_dir / "file.txt");
  fs::create_symlink("data.txt", m_dir / "real" / "link.txt");
  ASSERT_TRUE(Succeeds(ReplaceFile(m_dir / "file.txt", Bytes("new"))));
  EXPECT_TRUE(fs::is_symlink(m_dir / "file.txt"));
  EXPECT_TRUE(fs::is_symlink(m_dir / "real" / "link.txt"));
  EXPECT_EQ(ReadBytes(m_dir / "real" / "data.txt"), "new");
  // The temporary file went to the target's directory, and is gone.
  EXPECT_EQ(EntryCount(m_dir), 2u);
  EXPECT_EQ(EntryCount(m_dir / "real"), 2u);

  // A dangling link gets its target created; a loop of links is refused.
  fs::create_symlink("new.txt", m_dir / "dangling.txt");
  ASSERT_TRUE(Succeeds(ReplaceFile(m_dir / "dangling.txt", Bytes("x"))));
  EXPECT_TRUE(fs::is_symlink(m_dir / "dangling.txt"));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(m_dir / "new.txt")));
  fs::create_symlink("loop.txt", m_dir / "loop.txt");
  EXPECT_EQ(ReplaceFile(m_dir / "loop.txt", Bytes("x")), std::errc::too_many_symbolic_link_levels);
  EXPECT_TRUE(fs::is_symlink(m_dir / "loop.txt"));
}

// A file that only Tallo writes is never written through a link, to a file or to none.
TEST_F(TextFileTest, ReplaceOwnFileRefusesALinkInItsPlace) {
  WriteBytes(m_dir / "victim", "kept");
  for (const char* pszTarget : {"victim", "created"}) {
    SCOPED_TRACE(pszTarget);
    fs::create_symlink(m_dir / pszTarget, m_dir / "own");
    EXPECT_EQ(ReplaceOwnFile(m_dir / "own", Bytes("x")), std::errc::too_many_symbolic_link_levels);
    EXPECT_TRUE(fs::is_symlink(m_dir / "own"));
    EXPECT_EQ(ReadBytes(m_dir / "victim"), "kept");
    EXPECT_FALSE(fs::exists(fs::symlink_status(m_dir / "created")));
    EXPECT_EQ(EntryCount(m_dir), 2u) << "a temporary file was left";
    fs::remove(m_dir / "own");
  }
  ASSERT_TRUE(Succeeds(ReplaceOwnFile(m_dir / "own", Bytes("x"))));
  EXPECT_EQ(ReadBytes(m_dir / "own"), "x");
}

TEST_F(TextFileTest, ReplaceRemovesOnlyOwnTemporaryFilesOlderThanAMinute) {
  struct Entry {
    const char* pszName;
    int nAgeSeconds;
    bool bRemoved;
  };
  const Entry entries[] = {
      {".symbols.txt.tallo-abcdefgh", 120, true},  // a killed save of this file
      {".sum.txt.tallo-012345zz", 3600, true},     // of another file in the directory
      {".symbols.txt.tallo-ijklmnop", 5, false},   // a save that may still be running
      {".notes.tallo-abcdefg", 3600, false},       // not one of ours: suffix too short
      {".notes.tallo-abcdefgH", 3600, false},      // nor this: a letter we never use
      {".profile.backup12", 3600, false},
      {"symbols.txt.tallo-abcdefgh", 3600, false},  // not hidden
  };
  for (const Entry& entry : entries) {
    WriteBytes(m_dir / entry.pszName, "x");
    SetAge(m_dir / entry.pszName, std::chrono::seconds(entry.nAgeSeconds));
  }
  fs::create_directory(m_dir / ".old.tallo-abcdefgh");
  SetAge(m_dir / ".old.tallo-abcdefgh", std::chrono::hours(1));

  // A failed replace removes nothing.
  fs::create_directory(m_dir / "blocked.txt");
  EXPECT_EQ(ReplaceFile(m_dir / "blocked.txt", Bytes("x")), std::errc::is_a_directory);
  for (const Entry& entry : entries) EXPECT_TRUE(fs::exists(m_dir / entry.pszName));

  ASSERT_TRUE(Succeeds(ReplaceFile(m_dir / "symbols.txt", Bytes("x"))));
  for (const Entry& entry : entries)
    EXPECT_EQ(fs::exists(m_dir / entry.pszName), !entry.bRemoved) << entry.pszName;
  EXPECT_TRUE(fs::is_directory(m_dir / ".old.tallo-abcdefgh"));
}

// A shared directory may hold another user's leftover temporary file: it is theirs to remove.
TEST_F(TextFileTest, ReplaceLeavesAnotherUsersTemporaryFilesAlone) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  const fs::path theirs = m_dir / ".symbols.txt.tallo-abcdefgh";
  const fs::path ours = m_dir / ".symbols.txt.tallo-ijklmnop";
  for (const fs::path& path : {theirs, ours}) {
    WriteBytes(path, "x");
    SetAge(path, std::chrono::hours(1));
  }
  ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
  ASSERT_TRUE(Succeeds(ReplaceFile(m_dir / "symbols.txt", Bytes("x"))));
  EXPECT_TRUE(fs::exists(theirs));
  EXPECT_FALSE(fs::exists(ours));
}

TEST_F(TextFileTest, ReplaceCreatesMissingDirectoriesForTheUserOnlyWhenAsked) {
  const fs::path path = m_dir / "data" / "tallo" / "symbols.txt";
  EXPECT_EQ(ReplaceFile(path, Bytes("x")), std::errc::no_such_file_or_directory);
  EXPECT_FALSE(fs::exists(m_dir / "data"));
  ASSERT_TRUE(Succeeds(ReplaceFile(path, Bytes("x"), true)));
  EXPECT_EQ(fs::status(m_dir / "data").permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(m_dir / "data" / "tallo").permissions() & fs::perms::all,
            fs::perms::owner_all);
  EXPECT_EQ(ReadBytes(path), "x");
}

TEST_F(TextFileTest, ReadTellsWhyAFileThatIsThereCannotBeRead) {
  std::vector<unsigned char> bytes = Bytes("stale");
  std::error_code error = ReadFileBytes(m_dir / "missing.txt", 100, bytes);
  EXPECT_TRUE(IsMissingFile(error)) << error.message();
  EXPECT_TRUE(bytes.empty());
  WriteBytes(m_dir / "plain", "x");
  EXPECT_TRUE(IsMissingFile(ReadFileBytes(m_dir / "plain" / "file.txt", 100, bytes)));

  bytes = Bytes("stale");
  error = ReadFileBytes(m_dir, 100, bytes);
  EXPECT_EQ(error, std::errc::is_a_directory);
  EXPECT_FALSE(IsMissingFile(error));
  EXPECT_EQ(error.message(), "Is a directory");
  EXPECT_TRUE(bytes.empty());
}

TEST_F(TextFileTest, ReadOfAFifoOrADeviceNeverWaitsForever) {
  const fs::path fifo = m_dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Without a writer: nothing, at once.
  ExpectFinishes([&fifo] {
    std::vector<unsigned char> bytes;
    return !ReadFileBytes(fifo, 100, bytes) && bytes.empty();
  });

  // A pipe whose writer is there (as for --symbols <(command)): what it writes, however
  // late, up to the writer's end.
  const std::string strBytes(3000, 'p');
  int aPipe[2];
  ASSERT_EQ(::pipe(aPipe), 0);
  std::thread writer([&aPipe, &strBytes] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(::write(aPipe[1], strBytes.data(), strBytes.size()),
              static_cast<ssize_t>(strBytes.size()));
    ::close(aPipe[1]);
  });
  std::vector<unsigned char> bytes;
  EXPECT_FALSE(ReadFileBytes("/proc/self/fd/" + std::to_string(aPipe[0]), 100000, bytes));
  writer.join();
  ::close(aPipe[0]);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), strBytes);

  ExpectFinishes([] {
    std::vector<unsigned char> bytes;
    return !ReadFileBytes("/dev/null", 100, bytes) && bytes.empty();
  });
  // An endless device is read up to the limit asked for.
  ExpectFinishes([] {
    std::vector<unsigned char> bytes;
    return !ReadFileBytes("/dev/zero", 100000, bytes) && bytes.size() == 100000;
  });
}

// A save turns whatever stands at the path into a regular file: a FIFO, a socket or a
// device node there is refused instead, and stays what it was.
TEST_F(TextFileTest, ReplaceRefusesWhatIsNotARegularFile) {
  ASSERT_EQ(::mkfifo((m_dir / "fifo").c_str(), 0600), 0);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string strSocket = m_dir / "socket";
  ASSERT_LT(strSocket.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, strSocket.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  std::vector<fs::path> targets = {m_dir / "fifo", m_dir / "socket"};
  // A null device of our own: never /dev/null itself, which a faulty save would replace.
  if (::geteuid() == 0) {
    ASSERT_EQ(::mknod((m_dir / "device").c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    targets.push_back(m_dir / "device");
  }
  fs::create_symlink("fifo", m_dir / "link");
  targets.push_back(m_dir / "link");

  for (const fs::path& target : targets) {
    const fs::file_type type = fs::status(target).type();
    const std::error_code error = ReplaceFile(target, Bytes("x"));
    EXPECT_EQ(error, FileRefusal::NotRegularFile) << target;
    EXPECT_EQ(error.message(), "Not a regular file");
    EXPECT_EQ(fs::status(target).type(), type) << target;
  }
  EXPECT_EQ(EntryCount(m_dir), targets.size()) << "no temporary file may stay behind";
  ::close(fd);
}

TEST_F(TextFileTest, ReplaceRefusesAReadOnlyFileUnlessAsked) {
  const fs::path path = m_dir / "kept.txt";
  WriteBytes(path, "old");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::error_code error = ReplaceFile(path, Bytes("new"));
  EXPECT_EQ(error, FileRefusal::ReadOnly);
  EXPECT_EQ(error.message(), "The file is read-only");
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(EntryCount(m_dir), 1u);

  // Confirmed: replaced, and still read-only.
  ASSERT_TRUE(Succeeds(ReplaceFile(path, Bytes("new"), false, true)));
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// Under a file size limit the system sends SIGXFSZ to a write beyond it, which ends the
// program unless ignored; ignored, the write fails with EFBIG and the save says so.
TEST_F(TextFileTest, AWriteBeyondTheFileSizeLimitFailsWithItsReason) {
  const fs::path path = m_dir / "symbols.txt";
  WriteBytes(path, "old");
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    LetOversizedWritesFail();
    const rlimit limit{40, 40};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
    const std::error_code error = ReplaceFile(path, std::vector<unsigned char>(100, 'x'));
    ::_exit(error == std::errc::file_too_large ? 0 : 1);
  }
  int nStatus = 0;
  ASSERT_EQ(::waitpid(pid, &nStatus, 0), pid);
  ASSERT_TRUE(WIFEXITED(nStatus)) << "ended by signal " << WTERMSIG(nStatus);
  EXPECT_EQ(WEXITSTATUS(nStatus), 0) << "the save must fail with EFBIG";
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(EntryCount(m_dir), 1u);
}

}  // namespace
