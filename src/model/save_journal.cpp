#include "model/save_journal.h"

#include "model/content_checksum.h"
#include "model/private_cache_folder.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

namespace celvo {

namespace {

constexpr std::size_t BLOCK = 1 << 16;

// Reads up to `size` bytes at `offset`: the count read (short only at the end), or -1.
ssize_t ReadBlock(int fd, std::uint8_t* to, std::size_t size, std::uint64_t offset) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, to + done, size - done, off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += std::size_t(n);
    }
    return ssize_t(done);
}

// A stale journal of the same name is moved aside, never destroyed: its file is gone (the name
// is this file's), but what it holds is the user's.
void MoveAside(const IFileCalls& calls, int folder, const std::string& name) {
    const std::string aside = name + "-" + RandomHex() + ".left";
    calls.RenameAt(folder, name.c_str(), aside.c_str());
}

} // namespace

bool ChecksumOfFile(int fd, std::uint64_t offset, std::uint64_t size, std::uint64_t& sum) {
    std::vector<std::uint8_t> block(std::size_t(std::min<std::uint64_t>(size, BLOCK)));
    sum = CHECKSUM_START;
    for (std::uint64_t done = 0; done < size;) {
        const std::size_t want = std::size_t(std::min<std::uint64_t>(size - done, BLOCK));
        if (ReadBlock(fd, block.data(), want, offset + done) != ssize_t(want))
            return false;
        sum = ContinueChecksum(sum, block.data(), want);
        done += want;
    }
    return true;
}

int PutBackOldContent(const IFileCalls& calls, int journal, const JournalHeader& header,
                      std::uint64_t bodyOffset, int target) {
    // A journal damaged since it was written must not be copied over the file.
    std::uint64_t sum = 0;
    if (!ChecksumOfFile(journal, bodyOffset, header.oldSize, sum) || sum != header.oldChecksum)
        return EIO;
    std::vector<std::uint8_t> block(std::size_t(std::min<std::uint64_t>(header.oldSize, BLOCK)));
    for (std::uint64_t done = 0; done < header.oldSize;) {
        const std::size_t want = std::size_t(std::min<std::uint64_t>(header.oldSize - done, BLOCK));
        if (ReadBlock(journal, block.data(), want, bodyOffset + done) != ssize_t(want))
            return EIO;
        for (std::size_t put = 0; put < want;) {
            const ssize_t n =
                calls.PWrite(target, block.data() + put, want - put, off_t(done + put));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return n < 0 ? errno : EIO;
            put += std::size_t(n);
        }
        done += want;
    }
    if (calls.Ftruncate(target, off_t(header.oldSize)) != 0 || calls.Fsync(target) != 0)
        return errno;
    return 0;
}

int CSaveJournal::Create(const IFileCalls& calls, const std::string& folder) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        m_file.Reset(calls.OpenAt(m_folder.Get(), m_name.c_str(),
                                  O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!m_file.IsOpen() && errno == EEXIST) {
            MoveAside(calls, m_folder.Get(), m_name);
            continue;
        }
        if (!m_file.IsOpen())
            return errno;
        // A cleaner may have taken the new, empty journal for a leftover before the lock: then
        // the name no longer leads to it.
        calls.Flock(m_file.Get(), LOCK_EX);
        struct stat held {
        }, named{};
        if (::fstat(m_file.Get(), &held) == 0 &&
            ::fstatat(m_folder.Get(), m_name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            SameFile(held, named)) {
            m_path = folder + "/" + m_name;
            return 0;
        }
    }
    return EEXIST;
}

int CSaveJournal::Write(const IFileCalls& calls, int source, const struct stat& old,
                        const std::string& path, const std::vector<std::uint8_t>& newBytes,
                        SaveResult& failure) {
    std::string folder;
    for (const std::string& candidate : CacheFolderCandidates()) {
        m_folder.Reset(OpenPrivateFolder(candidate, true));
        if (m_folder.IsOpen()) {
            folder = candidate;
            break;
        }
    }
    if (!m_folder.IsOpen()) {
        failure = {EACCES, FileCause::NoCacheFolder, {}, {}};
        return EACCES;
    }
    auto failed = [&](int err) {
        Remove(calls);
        failure = {err, FileCause::CacheCopyFailed, folder, {}};
        return err;
    };
    m_name = JournalName(old.st_dev, old.st_ino);
    if (const int err = Create(calls, folder))
        return failed(err);

    m_header.device = std::uint64_t(old.st_dev);
    m_header.inode = std::uint64_t(old.st_ino);
    m_header.path = path;
    m_header.oldSize = std::uint64_t(old.st_size);
    m_header.newSize = newBytes.size();
    m_header.newChecksum = ContentChecksum(newBytes.data(), newBytes.size());
    const std::vector<std::uint8_t> head = EncodeJournalHeader(m_header);
    m_bodyOffset = head.size();

    // The old content after the header's place, synced before the header says it is whole.
    if (::lseek(m_file.Get(), off_t(m_bodyOffset), SEEK_SET) < 0)
        return failed(errno);
    std::vector<std::uint8_t> block;
    std::uint64_t sum = CHECKSUM_START;
    for (std::uint64_t done = 0; done < m_header.oldSize;) {
        block.resize(std::size_t(std::min<std::uint64_t>(m_header.oldSize - done, BLOCK)));
        const ssize_t n = ReadBlock(source, block.data(), block.size(), done);
        if (n < 0)
            return failed(errno);
        if (n == 0)
            return failed(EIO); // shorter than it was a moment ago
        block.resize(std::size_t(n));
        sum = ContinueChecksum(sum, block.data(), block.size());
        if (const int err = WriteAll(calls, m_file.Get(), block))
            return failed(err);
        done += std::size_t(n);
    }
    if (calls.Fsync(m_file.Get()) != 0)
        return failed(errno);
    m_header.oldChecksum = sum;
    const std::vector<std::uint8_t> complete = EncodeJournalHeader(m_header);
    if (::lseek(m_file.Get(), 0, SEEK_SET) < 0)
        return failed(errno);
    if (const int err = WriteAll(calls, m_file.Get(), complete))
        return failed(err);
    if (calls.Fsync(m_file.Get()) != 0)
        return failed(errno);
    if (const int err = SyncFolder(calls, m_folder.Get()))
        return failed(err);
    return 0;
}

int CSaveJournal::PutBack(const IFileCalls& calls, int target) const {
    return PutBackOldContent(calls, m_file.Get(), m_header, m_bodyOffset, target);
}

void CSaveJournal::Remove(const IFileCalls& calls) {
    if (!m_path.empty())
        calls.UnlinkAt(m_folder.Get(), m_name.c_str());
    m_path.clear();
    m_file.Reset(-1);
}

} // namespace celvo
