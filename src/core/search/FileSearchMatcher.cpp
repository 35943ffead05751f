/*
 * Compiles a query once and then answers two questions with it: does a name match, and does a file
 * hold the content. The constructor turns the name into wildcard patterns or a regular expression
 * and the content into a needle, throwing when either does not compile. Name tests then choose
 * their path by the query's mode. Content tests open the file, check what was really opened, and
 * pass overlapping windows to ContentScanner::occurs. The query methods are const, and the read
 * buffer belongs to the thread, so calls can run side by side.
 */
#include "core/search/FileSearchMatcher.h"

#include "core/base/Blanks.h"
#include "core/base/FileName.h"
#include "core/base/UniqueFd.h"
#include "core/match/Utf8Locale.h"
#include "core/search/FileSearch.h"
#include "core/search/FileSearchError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fnmatch.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <vector>

namespace quon {

namespace {

// Names are short: a sane pattern never needs more steps than this.
constexpr int nameStepLimit = 100'000;

// File systems whose "files" are kernel state: endless, blocking or costly to read.
bool isPseudoFileSystem(long type)
{
    switch (type) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEVPTS_SUPER_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case SECURITYFS_MAGIC:
    case SELINUX_MAGIC:
    case BPF_FS_MAGIC:
    case PSTOREFS_MAGIC:
    case EFIVARFS_MAGIC:
    case NSFS_MAGIC:
        return true;
    default:
        return false;
    }
}

bool raised(const std::atomic_bool* stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

} // namespace

FileSearchMatcher::FileSearchMatcher(FileSearchQuery query)
    : m_query(std::move(query)), m_name(trimmingBlanks(m_query.name).toString())
{
    using NameMode = FileSearchQuery::NameMode;
    if (m_query.nameMode == NameMode::wildcard) {
        // Semicolons separate alternatives: "*.cpp; *.h" yields "*.cpp" and "*.h". Both lists grow
        // together, because matchesName() pairs them by index.
        for (const QString& piece : m_name.split(u';', Qt::SkipEmptyParts)) {
            const QStringView pattern = trimmingBlanks(piece);
            if (pattern.isEmpty())
                continue;
            m_patterns.append(FileName::encode(pattern));
            m_stars.push_back(StarPattern::of(pattern, m_query.nameCaseSensitive));
        }
    } else if (m_query.nameMode == NameMode::regex && !m_name.isEmpty()) {
        m_regex = BoundedRegex::compile(m_name, m_query.nameCaseSensitive, false, nameStepLimit);
        if (!m_regex)
            throw FileSearchError::badRegex(BoundedRegex::problem(m_name));
    }

    if (m_query.contentMode == FileSearchQuery::ContentMode::hex) {
        // Empty content has to be skipped here, as hexBytes() returns nothing for it and that
        // would be reported as bad hex.
        if (!m_query.content.isEmpty()) {
            const std::optional<QByteArray> bytes = FileSearch::hexBytes(m_query.content);
            if (!bytes)
                throw FileSearchError::badHex();
            m_needle = *bytes;
        }
        // Bytes given in hex match exactly: leaving here keeps m_foldsCase false whatever the
        // query says about case.
        return;
    }
    m_needle = m_query.content.toUtf8();
    if (!m_query.contentCaseSensitive) {
        // The scanner folds the content but takes the needle as it stands, so a capital left in
        // the needle could never match.
        ContentScanner::foldAscii(m_needle.data(), m_needle.size());
        m_foldsCase = true;
    }
}

bool FileSearchMatcher::matchesName(const QString& name) const
{
    // An empty pattern accepts every name; in regex mode m_regex also has no value then.
    if (m_name.isEmpty())
        return true;
    switch (m_query.nameMode) {
    case FileSearchQuery::NameMode::contains:
        return name.contains(m_name, m_query.nameCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    case FileSearchQuery::NameMode::wildcard: {
        QByteArray encoded;
        const int flags = m_query.nameCaseSensitive ? 0 : FNM_CASEFOLD;
        for (qsizetype i = 0; i < m_patterns.size(); ++i) {
            // A StarPattern that gives an answer settles this pattern, and a "no" moves on to the
            // next. Only without an answer does fnmatch decide.
            if (const std::optional<StarPattern>& star = m_stars[size_t(i)])
                if (const std::optional<bool> matched = star->matches(name)) {
                    if (*matched)
                        return true;
                    continue;
                }
            // The name is encoded at most once, and only when some pattern needs fnmatch.
            if (encoded.isNull())
                encoded = FileName::encode(name);
            // fnmatch reads characters and case by the locale in force, so this object must live
            // across the call.
            const Utf8Locale utf8;
            if (::fnmatch(m_patterns[i].constData(), encoded.constData(), flags) == 0)
                return true;
        }
        return false;
    }
    case FileSearchQuery::NameMode::regex:
        try {
            return m_regex->matchesAnywhere(name);
        } catch (const BoundedRegex::LimitExceeded&) {
            return false; // a pattern that runs away on this name finds nothing in it
        }
    }
    return false;
}

bool FileSearchMatcher::fileContains(const QString& path, const std::atomic_bool* stop) const
{
    return fileContainsAt(AT_FDCWD, FileName::encode(path), stop);
}

bool FileSearchMatcher::fileContainsAt(int folder, const QByteArray& name, const std::atomic_bool* stop) const
{
    // Every file holds an empty needle, so nothing is opened. Past this point carryLimit is at
    // least 0.
    if (m_needle.isEmpty())
        return true;
    // O_NONBLOCK lets the open of a FIFO return at once instead of waiting for a writer. Links are
    // followed, so the checks below examine the descriptor, not the name.
    const UniqueFd fd(::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid())
        return false;
    struct stat status;
    struct statfs volume;
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) || ::fstatfs(fd.get(), &volume) != 0
        || isPseudoFileSystem(long(volume.f_type)))
        return false;
    if (status.st_size > blockSize)
        ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_SEQUENTIAL);

    // The carry (the last needle length - 1 bytes) sits in front of each block
    // read. Each thread keeps its buffer: a fresh megabyte per file would be
    // mapped and faulted in anew every time.
    const qsizetype carryLimit = m_needle.size() - 1;
    thread_local std::vector<char> reused;
    // Room for a full block behind the longest carry: a needle of 5 needs 4 + 1048576 bytes. Old
    // contents may remain, so only the first `window` bytes count.
    reused.resize(size_t(carryLimit + blockSize));
    char* const buffer = reused.data();
    qsizetype carry = 0;
    qint64 total = 0;
    while (!raised(stop)) {
        const ssize_t got = ::read(fd.get(), buffer + carry, size_t(blockSize));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        const qsizetype window = carry + got;
        if (ContentScanner::occurs(QByteArrayView(buffer, window), m_needle, m_foldsCase))
            return true;
        total += got;
        // A file of 1,500,000 bytes gives a full block, then 451,424 bytes, and ends here without
        // a third read. A short read before the recorded size goes on reading.
        if (got < blockSize && total >= status.st_size)
            return false; // the whole file: no need to ask for its end

        // Source and target can overlap, which needs memmove: with a window of 5 and a limit of 4,
        // bytes 1 to 4 move to 0 to 3.
        carry = std::min(window, carryLimit);
        std::memmove(buffer, buffer + window - carry, size_t(carry));
    }
    return false;
}

} // namespace quon
