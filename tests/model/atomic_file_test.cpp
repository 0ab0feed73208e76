#include "child_process.h"
#include "model/atomic_file.h"
#include "notice_fixtures.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace celvo;

namespace {

const std::vector<std::uint8_t> OLD_BYTES{'o', 'l', 'd'};

// Longer than the file size limit of the failing-write case.
std::vector<std::uint8_t> NewBytes() {
    std::vector<std::uint8_t> bytes(300);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = std::uint8_t(i * 7);
    return bytes;
}

// A folder `work` inside a temporary folder, both open to the ordinary user, who owns `work`.
struct SaveScene {
    SaveScene() : work(dir.File("work")), cache(dir.File("cache")) {
        ::chmod(dir.Path().c_str(), 0755);
        ::mkdir(work.c_str(), 0755);
        Own(work);
        ::mkdir(cache.c_str(), 0700);
        Own(cache);
    }
    ~SaveScene() {
        ::chmod(work.c_str(), 0755); // so the folder can be emptied
        if (fifo >= 0)
            ::close(fifo);
    }
    std::string File(const std::string& name) const { return work + "/" + name; }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(work))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // What the save left in the cache folder (its copies live in "celvo" there).
    std::vector<std::string> CacheEntries() const {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto& e : std::filesystem::directory_iterator(cache + "/celvo", ignored))
            names.push_back(e.path().filename().string());
        return names;
    }
    void Own(const std::string& path) const {
        EXPECT_EQ(::lchown(path.c_str(), OrdinaryUid(), OrdinaryGid()), 0) << path;
    }
    // A file of the ordinary user.
    void MakeFile(const std::string& name, const std::vector<std::uint8_t>& bytes,
                  mode_t mode) const {
        WriteBytes(File(name), bytes);
        Own(File(name));
        EXPECT_EQ(::chmod(File(name).c_str(), mode), 0);
    }

    TempDir dir;
    std::string work;
    std::string cache; // the saver's XDG cache folder
    int fifo = -1;     // read end of the FIFO case
    ino_t inode = 0;   // of the file the descriptor case opens
};

struct stat Lstat(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path << ": " << std::strerror(errno);
    return st;
}

std::string LinkText(const std::string& path) {
    char text[4096];
    const ssize_t n = ::readlink(path.c_str(), text, sizeof text);
    return n < 0 ? std::string() : std::string(text, std::size_t(n));
}

// Who prepares and who saves: the test process for both; the ordinary user saving; root for
// both; root preparing files of its own and the ordinary user saving.
enum class Runner { TestProcess, OrdinaryUser, RootOnly, OrdinaryUserAmongRootsFiles };

struct SaveCase {
    const char* name;
    Runner runner;
    // Builds the scene; a non-empty answer skips the case with that reason.
    std::function<std::string(SaveScene&)> prepare;
    // In the child, just before the save: the path the user chose.
    std::function<std::string(const SaveScene&)> path;
    int error; // 0: the save succeeds; else the errno its message gives
    std::function<void(SaveScene&)> check;
    FileCause cause = FileCause::System; // why, where the errno alone does not say it
};

std::function<std::string(const SaveScene&)> Named(const std::string& name) {
    return [name](const SaveScene& scene) { return scene.File(name); };
}

// An extended attribute's value, or "(none)".
std::string Attribute(const std::string& path, const char* name) {
    char value[1024];
    const ssize_t n = ::lgetxattr(path.c_str(), name, value, sizeof value);
    return n < 0 ? std::string("(none)") : std::string(value, std::size_t(n));
}

// An access ACL in the kernel's own form: the owner, the ordinary user and the mask may read and
// write, the group and others read.
std::string AclGivingTheOrdinaryUserWrite() {
    std::string acl;
    auto add = [&acl](std::uint32_t word, int bytes) {
        for (int i = 0; i < bytes; ++i)
            acl.push_back(char((word >> (8 * i)) & 0xFF));
    };
    add(2, 4); // version
    const struct {
        std::uint16_t tag, perm;
        std::uint32_t id;
    } entries[] = {
        {0x01, 6, ~0u}, {0x02, 6, OrdinaryUid()}, {0x04, 4, ~0u}, {0x10, 6, ~0u}, {0x20, 4, ~0u}};
    for (const auto& e : entries) {
        add(e.tag, 2);
        add(e.perm, 2);
        add(e.id, 4);
    }
    return acl;
}

// The reason a file system gives for refusing attributes, or empty.
std::string SetAttribute(const std::string& path, const char* name, const std::string& value) {
    if (::lsetxattr(path.c_str(), name, value.data(), value.size(), 0) == 0)
        return {};
    return std::string("no extended attributes here: ") + std::strerror(errno);
}

// Cases of a new and an existing file for a name of `length` bytes: the temporary must fit
// whatever the target's length.
SaveCase LongName(const char* caseName, std::size_t length, bool exists) {
    const std::string name(length, 'l');
    return {caseName,
            Runner::TestProcess,
            [name, exists](SaveScene& s) {
                if (exists)
                    s.MakeFile(name, OLD_BYTES, 0644);
                return std::string();
            },
            Named(name),
            0,
            [name](SaveScene& s) {
                EXPECT_EQ(ReadBytes(s.File(name)), NewBytes());
                EXPECT_EQ(s.Entries(), std::vector<std::string>{name});
            }};
}

const SaveCase SAVE_CASES[] = {
    {"ReadOnlyFileIsRefusedToItsOwner", Runner::OrdinaryUser,
     [](SaveScene& s) {
         s.MakeFile("a.nmg", OLD_BYTES, 0444);
         return std::string();
     },
     Named("a.nmg"), EACCES,
     [](SaveScene& s) {
         EXPECT_EQ(ReadBytes(s.File("a.nmg")), OLD_BYTES);
         EXPECT_EQ(Lstat(s.File("a.nmg")).st_mode & 07777, 0444u);
         EXPECT_EQ(s.Entries(), std::vector<std::string>{"a.nmg"});
     }},
    {"WritableFileInAFolderTheUserCannotWriteIsWrittenInPlace", Runner::OrdinaryUser,
     [](SaveScene& s) {
         s.MakeFile("a.nmg", OLD_BYTES, 0640);
         ::chmod(s.work.c_str(), 0555);
         return std::string();
     },
     Named("a.nmg"), 0,
     [](SaveScene& s) {
         EXPECT_EQ(ReadBytes(s.File("a.nmg")), NewBytes());
         EXPECT_EQ(Lstat(s.File("a.nmg")).st_mode & 07777, 0640u);
         EXPECT_EQ(s.Entries(), std::vector<std::string>{"a.nmg"});
     }},
    {"NewFileInAFolderTheUserCannotWriteNamesTheFileChosen", Runner::OrdinaryUser,
     [](SaveScene& s) {
         ::chmod(s.work.c_str(), 0555);
         return std::string();
     },
     Named("a.nmg"), EACCES, [](SaveScene& s) { EXPECT_TRUE(s.Entries().empty()); }},
    // A sticky folder lets only a file's owner replace it, though others may write it.
    {"WritableFileOfAnotherUserInAStickyFolderIsWrittenInPlace",
     Runner::OrdinaryUserAmongRootsFiles,
     [](SaveScene& s) {
         WriteBytes(s.File("shared.nmg"), OLD_BYTES);
         EXPECT_EQ(::chmod(s.File("shared.nmg").c_str(), 0666), 0);
         EXPECT_EQ(::chown(s.work.c_str(), 0, 0), 0);
         EXPECT_EQ(::chmod(s.work.c_str(), 01777), 0);
         return std::string();
     },
     Named("shared.nmg"), 0,
     [](SaveScene& s) {
         EXPECT_EQ(ReadBytes(s.File("shared.nmg")), NewBytes());
         EXPECT_EQ(Lstat(s.File("shared.nmg")).st_uid, 0u);
         EXPECT_EQ(s.Entries(), std::vector<std::string>{"shared.nmg"});
     }},
    {"NameWithNoRoomForATemporaryNameIsWrittenInPlace", Runner::TestProcess,
     [](SaveScene& s) {
         s.MakeFile(std::string(250, 'n'), OLD_BYTES, 0644);
         return std::string();
     },
     Named(std::string(250, 'n')), 0,
     [](SaveScene& s) {
         EXPECT_EQ(ReadBytes(s.File(std::string(250, 'n'))), NewBytes());
         EXPECT_EQ(s.Entries(), std::vector<std::string>{std::string(250, 'n')});
     }},
    {"CharacterDeviceIsWrittenNotReplaced", Runner::RootOnly,
     [](SaveScene& s) {
         // The numbers of the null device, in this test's own folder.
         if (::mknod(s.File("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
             return std::string("cannot make a device node: ") + std::strerror(errno);
         const int fd = ::open(s.File("null").c_str(), O_WRONLY);
         if (fd < 0)
             return std::string("cannot open a device node made here: ") + std::strerror(errno);
         ::close(fd);
         return std::string();
     },
     Named("null"), 0,
     [](SaveScene& s) {
         const struct stat st = Lstat(s.File("null"));
         EXPECT_TRUE(S_ISCHR(st.st_mode));
         EXPECT_EQ(st.st_rdev, makedev(1, 3));
         EXPECT_EQ(s.Entries(), std::vector<std::string>{"null"});
     }},
    {"FifoIsWrittenNotReplaced", Runner::TestProcess,
     [](SaveScene& s) {
         EXPECT_EQ(::mkfifo(s.File("pipe").c_str(), 0666), 0);
         // A reader is there, so the writer's open does not wait; the bytes fit the pipe.
         s.fifo = ::open(s.File("pipe").c_str(), O_RDONLY | O_NONBLOCK);
         EXPECT_GE(s.fifo, 0);
         return std::string();
     },
     Named("pipe"), 0,
     [](SaveScene& s) {
         std::vector<std::uint8_t> got(1000);
         const ssize_t n = ::read(s.fifo, got.data(), got.size());
         got.resize(n < 0 ? 0 : std::size_t(n));
         EXPECT_EQ(got, NewBytes());
         EXPECT_TRUE(S_ISFIFO(Lstat(s.File("pipe")).st_mode));
         EXPECT_EQ(s.Entries(), std::vector<std::string>{"pipe"});
     }},
    {"DescriptorLinkUnderProcIsWrittenThrough", Runner::TestProcess,
     [](SaveScene& s) {
         s.MakeFile("out", OLD_BYTES, 0644);
         s.inode = Lstat(s.File("out")).st_ino;
         return std::string();
     },
     // How /dev/stdout reaches a file the shell opened: the file must stay the one it opened.
     [](const SaveScene& s) {
         const int fd = ::open(s.File("out").c_str(), O_WRONLY);
         return "/proc/self/fd/" + std::to_string(fd);
     },
     0,
     [](SaveScene& s) {
         EXPECT_EQ(ReadBytes(s.File("out")), NewBytes());
         EXPECT_EQ(Lstat(s.File("out")).st_ino, s.inode);
         EXPECT_EQ(s.Entries(), std::vector<std::string>{"out"});
     }},
    {"DanglingSymlinkCreatesItsTarget", Runner::TestProcess,
     [](SaveScene& s) {
         EXPECT_EQ(::mkdir(s.File("sub").c_str(), 0755), 0);
         EXPECT_EQ(::symlink("sub/new.nmg", s.File("link.nmg").c_str()), 0);
         return std::string();
     },
     Named("link.nmg"), 0,
     [](SaveScene& s) {
         EXPECT_EQ(LinkText(s.File("link.nmg")), "sub/new.nmg");
         EXPECT_EQ(ReadBytes(s.File("sub/new.nmg")), NewBytes());
         EXPECT_EQ(s.Entries(), (std::vector<std::string>{"link.nmg", "sub"}));
     }},
    {"SymlinkToAFileReplacesTheFileAndKeepsTheLink", Runner::TestProcess,
     [](SaveScene& s) {
         EXPECT_EQ(::mkdir(s.File("sub").c_str(), 0755), 0);
         s.MakeFile("sub/old.nmg", OLD_BYTES, 0604);
         EXPECT_EQ(::symlink(s.File("sub/old.nmg").c_str(), s.File("link.nmg").c_str()), 0);
         return std::string();
     },
     Named("link.nmg"), 0,
     [](SaveScene& s) {
         EXPECT_EQ(LinkText(s.File("link.nmg")), s.File("sub/old.nmg"));
         EXPECT_EQ(ReadBytes(s.File("sub/old.nmg")), NewBytes());
         EXPECT_EQ(Lstat(s.File("sub/old.nmg")).st_mode & 07777, 0604u);
         EXPECT_EQ(s.Entries(), (std::vector<std::string>{"link.nmg", "sub"}));
     }},
    // Root writes a read-only file as a plain write would, and the file stays the user's.
    {"FileOfAnotherUserSavedByRootKeepsItsOwnerGroupAndMode", Runner::RootOnly,
     [](SaveScene& s) {
         s.MakeFile("a.nmg", OLD_BYTES, 0444);
         return std::string();
     },
     Named("a.nmg"), 0,
     [](SaveScene& s) {
         const struct stat st = Lstat(s.File("a.nmg"));
         EXPECT_EQ(st.st_uid, OrdinaryUid());
         EXPECT_EQ(st.st_gid, OrdinaryGid());
         EXPECT_EQ(st.st_mode & 07777, 0444u);
         EXPECT_EQ(ReadBytes(s.File("a.nmg")), NewBytes());
         EXPECT_EQ(s.Entries(), std::vector<std::string>{"a.nmg"});
     }},
    {"FailingWriteKeepsTheOldFile", Runner::TestProcess,
     [](SaveScene& s) {
         s.MakeFile("a.nmg", OLD_BYTES, 0644);
         return std::string();
     },
     // A file size limit makes the write fail after 100 bytes, as a full disk would.
     [](const SaveScene& s) {
         std::signal(SIGXFSZ, SIG_IGN);
         rlimit small{};
         ::getrlimit(RLIMIT_FSIZE, &small);
         small.rlim_cur = 100;
         ::setrlimit(RLIMIT_FSIZE, &small);
         return s.File("a.nmg");
     },
     EFBIG,
     [](SaveScene& s) {
         EXPECT_EQ(ReadBytes(s.File("a.nmg")), OLD_BYTES);
         EXPECT_EQ(s.Entries(), std::vector<std::string>{"a.nmg"});
     }},
    {"FolderIsRefused", Runner::TestProcess,
     [](SaveScene& s) {
         EXPECT_EQ(::mkdir(s.File("a.nmg").c_str(), 0755), 0);
         return std::string();
     },
     Named("a.nmg"), EISDIR,
     [](SaveScene& s) {
         EXPECT_TRUE(S_ISDIR(Lstat(s.File("a.nmg")).st_mode));
         EXPECT_TRUE(std::filesystem::is_empty(s.File("a.nmg")));
     }},
    LongName("NewFileWithA246ByteName", 246, false),
    LongName("NewFileWithA255ByteName", 255, false),
    LongName("ExistingFileWithA246ByteName", 246, true),
    LongName("ExistingFileWithA255ByteName", 255, true),
    {"HardLinkedFileIsWrittenSoThatEveryNameSeesTheNewContent", Runner::TestProcess,
     [](SaveScene& s) {
         s.MakeFile("a.nmg", OLD_BYTES, 0644);
         EXPECT_EQ(::link(s.File("a.nmg").c_str(), s.File("b.nmg").c_str()), 0);
         s.inode = Lstat(s.File("a.nmg")).st_ino;
         return std::string();
     },
     Named("a.nmg"), 0,
     [](SaveScene& s) {
         EXPECT_EQ(ReadBytes(s.File("b.nmg")), NewBytes());
         EXPECT_EQ(Lstat(s.File("a.nmg")).st_ino, s.inode);
         EXPECT_EQ(Lstat(s.File("a.nmg")).st_nlink, 2u);
         EXPECT_EQ(s.Entries(), (std::vector<std::string>{"a.nmg", "b.nmg"}));
         EXPECT_TRUE(s.CacheEntries().empty()); // the copy goes once the save is done
     }},
    // Mode 0666 in the user's own folder: a rename would hand root's file to the user.
    {"WritableFileOfAnotherUserKeepsItsOwner", Runner::OrdinaryUserAmongRootsFiles,
     [](SaveScene& s) {
         WriteBytes(s.File("shared.nmg"), OLD_BYTES);
         EXPECT_EQ(::chmod(s.File("shared.nmg").c_str(), 0666), 0);
         return std::string();
     },
     Named("shared.nmg"), 0,
     [](SaveScene& s) {
         EXPECT_EQ(ReadBytes(s.File("shared.nmg")), NewBytes());
         EXPECT_EQ(Lstat(s.File("shared.nmg")).st_uid, 0u);
         EXPECT_EQ(Lstat(s.File("shared.nmg")).st_gid, 0u);
         EXPECT_EQ(s.Entries(), std::vector<std::string>{"shared.nmg"});
         EXPECT_TRUE(s.CacheEntries().empty());
     }},
    {"ExtendedAttributesAndTheAclAreKept", Runner::TestProcess,
     [](SaveScene& s) {
         s.MakeFile("a.nmg", OLD_BYTES, 0664);
         if (std::string reason = SetAttribute(s.File("a.nmg"), "user.celvo.note", "tulips");
             !reason.empty())
             return reason;
         return SetAttribute(s.File("a.nmg"), "system.posix_acl_access",
                             AclGivingTheOrdinaryUserWrite());
     },
     Named("a.nmg"), 0,
     [](SaveScene& s) {
         EXPECT_EQ(ReadBytes(s.File("a.nmg")), NewBytes());
         EXPECT_EQ(Attribute(s.File("a.nmg"), "user.celvo.note"), "tulips");
         EXPECT_EQ(Attribute(s.File("a.nmg"), "system.posix_acl_access"),
                   AclGivingTheOrdinaryUserWrite());
         EXPECT_EQ(Lstat(s.File("a.nmg")).st_mode & 07777, 0664u);
         EXPECT_EQ(s.Entries(), std::vector<std::string>{"a.nmg"});
     }},
    // A new file in the folder would get the folder's default ACL; the saved one keeps none.
    {"FolderDefaultAclIsNotAddedToAFileThatHadNone", Runner::TestProcess,
     [](SaveScene& s) {
         s.MakeFile("a.nmg", OLD_BYTES, 0644);
         return SetAttribute(s.work, "system.posix_acl_default", AclGivingTheOrdinaryUserWrite());
     },
     Named("a.nmg"), 0,
     [](SaveScene& s) {
         EXPECT_EQ(ReadBytes(s.File("a.nmg")), NewBytes());
         EXPECT_EQ(Attribute(s.File("a.nmg"), "system.posix_acl_access"), "(none)");
         EXPECT_EQ(Lstat(s.File("a.nmg")).st_mode & 07777, 0644u);
     }},
    // Without the non-blocking open this save would wait for a reader for ever.
    {"FifoNobodyReadsIsRefusedAtOnce", Runner::TestProcess,
     [](SaveScene& s) {
         EXPECT_EQ(::mkfifo(s.File("pipe").c_str(), 0666), 0);
         return std::string();
     },
     Named("pipe"), ENXIO,
     [](SaveScene& s) {
         EXPECT_TRUE(S_ISFIFO(Lstat(s.File("pipe")).st_mode));
         EXPECT_EQ(s.Entries(), std::vector<std::string>{"pipe"});
     },
     FileCause::Fifo},
    {"SocketIsRefused", Runner::TestProcess,
     [](SaveScene& s) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const std::string path = s.File("socket");
         if (path.size() >= sizeof address.sun_path)
             return std::string("the folder's path is too long for a socket");
         std::strcpy(address.sun_path, path.c_str());
         const int bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
         ::close(fd);
         return bound == 0 ? std::string() : std::string("bind: ") + std::strerror(errno);
     },
     Named("socket"), ENXIO,
     [](SaveScene& s) {
         EXPECT_TRUE(S_ISSOCK(Lstat(s.File("socket")).st_mode));
         EXPECT_EQ(s.Entries(), std::vector<std::string>{"socket"});
     },
     FileCause::Socket},
};

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

class AtomicSave : public testing::TestWithParam<SaveCase> {};

// Each case: what a plain write would do, except that a failed save keeps the old file.
TEST_P(AtomicSave, ActsAsAPlainWrite) {
    const SaveCase& c = GetParam();
    const bool rootPrepares =
        c.runner == Runner::RootOnly || c.runner == Runner::OrdinaryUserAmongRootsFiles;
    if (rootPrepares && !IsRoot())
        GTEST_SKIP() << "needs root";
    SaveScene scene;
    if (const std::string reason = c.prepare(scene); !reason.empty())
        GTEST_SKIP() << reason;
    std::string path;
    const bool asOrdinaryUser =
        c.runner == Runner::OrdinaryUser || c.runner == Runner::OrdinaryUserAmongRootsFiles;
    const ChildRun run = RunInChild(asOrdinaryUser, [&] {
        path = c.path(scene);
        ::setenv("XDG_CACHE_HOME", scene.cache.c_str(), 1);
        Notice error;
        const bool saved = WriteFileAtomically(path, NewBytes(), &error);
        return path + "\n" + (saved ? std::string("saved") : NoticeLine(error));
    });
    if (!run.ran)
        GTEST_SKIP() << run.text;
    const auto newline = run.text.find('\n');
    ASSERT_NE(newline, std::string::npos) << run.text;
    path = run.text.substr(0, newline);
    const std::string outcome = run.text.substr(newline + 1);
    EXPECT_EQ(outcome, c.error == 0 ? "saved" : NoticeLine(SaveFailed(path, c.error, c.cause)));
    c.check(scene);
}

INSTANTIATE_TEST_SUITE_P(Save, AtomicSave, testing::ValuesIn(SAVE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// A read gives the whole file, or its first maxBytes, whatever the file's length against the
// buffer it starts with and the steps by which that grows.
TEST(ReadFilePrefix, GivesTheFileOrItsFirstBytesWithTheWholeLength) {
    TempDir dir;
    struct Case {
        std::size_t length, maxBytes;
    };
    for (const Case& c : {Case{0, 100}, Case{1, 100}, Case{100, 100}, Case{101, 100},
                          Case{10000, 1 << 20}, Case{70000, 65536}, Case{5000, 4096}}) {
        std::vector<std::uint8_t> content(c.length);
        for (std::size_t i = 0; i < c.length; ++i)
            content[i] = std::uint8_t(i * 7 + 3);
        const std::string path = dir.File("data.bin");
        WriteBytes(path, content);
        std::vector<std::uint8_t> bytes(3, 9);
        std::uint64_t length = 0;
        ASSERT_TRUE(ReadFilePrefix(path, c.maxBytes, bytes, nullptr, &length)) << c.length;
        content.resize(std::min(c.length, c.maxBytes));
        EXPECT_EQ(bytes, content) << c.length << " of at most " << c.maxBytes;
        EXPECT_EQ(length, c.length);
    }
}
