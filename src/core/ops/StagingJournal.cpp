#include "core/ops/StagingJournal.h"

#include "core/base/FileName.h"
#include "core/base/WriteAll.h"
#include "core/fs/PathText.h"
#include "core/fs/StateFolder.h"
#include "core/fs/TreeRemoval.h"

#include <QList>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace quon {

namespace {

// Past this many bytes the journal is written anew with only the live records.
constexpr qint64 rewriteSize = 64 * 1024;
// Lines of forgotten records are kept back until this many bytes wait.
constexpr qsizetype forgottenSize = 4096;

constexpr QStringView stagingPrefix = u".quondeck-";
constexpr QStringView editedMark = u".quon-";

// "+" or "-", the path's bytes percent-encoded (so no newline inside), "\n".
QByteArray line(char kind, const QByteArray& path)
{
    return kind + path.toPercentEncoding("/") + '\n';
}

bool isEncodedPath(QByteArrayView text)
{
    if (text.isEmpty() || text.front() != '/')
        return false;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!plain && c != '-' && c != '.' && c != '_' && c != '~' && c != '/' && c != '%')
            return false;
    }
    return true;
}

struct Contents {
    QList<QByteArray> named; // added and not removed, in the order added
    bool damaged = false;
};

// A last line without its newline was cut short by a crash while it was written,
// before its item could have been made: it is left out.
Contents parse(const QByteArray& bytes)
{
    Contents contents;
    qsizetype start = 0;
    for (qsizetype end = bytes.indexOf('\n'); end >= 0; start = end + 1, end = bytes.indexOf('\n', start)) {
        const QByteArrayView text = QByteArrayView(bytes).sliced(start, end - start);
        const QByteArrayView encoded = text.isEmpty() ? QByteArrayView() : text.sliced(1);
        if (text.isEmpty() || (text.front() != '+' && text.front() != '-') || !isEncodedPath(encoded)) {
            contents.damaged = true;
            continue;
        }
        const QByteArray path = QByteArray::fromPercentEncoding(encoded.toByteArray());
        if (text.front() == '+')
            contents.named.append(path);
        else
            contents.named.removeOne(path);
    }
    return contents;
}

// The whole file; nothing when it does not exist, an error number when it cannot be read.
std::variant<QByteArray, int> readAll(const QString& file)
{
    const UniqueFd fd(::open(FileName::encode(file).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.valid())
        return errno == ENOENT ? std::variant<QByteArray, int>(QByteArray()) : errno;
    QByteArray bytes;
    char chunk[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return bytes;
        bytes.append(chunk, got);
    }
}

enum class Swept { removed, passedOver, outOfReach };

// Removes the item when it still is a staging item of ours.
Swept sweepOne(const QByteArray& path)
{
    if (!StagingJournal::isStagingName(FileName::decode(path)))
        return Swept::passedOver;
    struct stat info { };
    if (::lstat(path.constData(), &info) != 0) {
        // Gone, unless its folder is gone too: a disk that is not mounted now
        // may bring it back.
        const QByteArray folder = path.left(path.lastIndexOf('/'));
        return errno == ENOENT && (folder.isEmpty() || ::lstat(folder.constData(), &info) == 0) ? Swept::passedOver
                                                                                                : Swept::outOfReach;
    }
    if (info.st_uid != ::geteuid())
        return Swept::passedOver;
    bool removed = false;
    if (S_ISDIR(info.st_mode))
        removed = removeTree(FileName::decode(path));
    else if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode) || S_ISFIFO(info.st_mode))
        removed = ::unlink(path.constData()) == 0;
    return removed ? Swept::removed : Swept::passedOver;
}

} // namespace

StagingRecord::StagingRecord(StagingRecord&& other) noexcept
    : m_journal(std::exchange(other.m_journal, nullptr)), m_path(std::move(other.m_path))
{
}

StagingRecord& StagingRecord::operator=(StagingRecord&& other) noexcept
{
    if (this != &other) {
        release(false);
        m_journal = std::exchange(other.m_journal, nullptr);
        m_path = std::move(other.m_path);
    }
    return *this;
}

void StagingRecord::release(bool itemGone)
{
    if (StagingJournal* journal = std::exchange(m_journal, nullptr))
        journal->forget(m_path, itemGone);
}

StagingJournal& StagingJournal::shared()
{
    static StagingJournal journal(StateFolder::path() + QStringLiteral("/staging.journal"));
    return journal;
}

StagingJournal::StagingJournal(QString file) : m_file(std::move(file)) { }

StagingRecord StagingJournal::record(const QString& stagingPath)
{
    const QByteArray path = FileName::encode(stagingPath);
    if (!path.startsWith('/'))
        return {};
    const std::lock_guard guard(m_mutex);
    if (!append(line('+', path)))
        return {};
    m_held.insert(path);
    return {this, path};
}

void StagingJournal::forget(const QByteArray& path, bool itemGone)
{
    // An item that is still there (its removal failed) stays in the journal
    // for the next sweep.
    struct stat info { };
    const bool left = !itemGone && ::lstat(path.constData(), &info) == 0;
    const std::lock_guard guard(m_mutex);
    m_held.remove(path);
    if (left) {
        m_stranded.insert(path);
        return;
    }
    // Nothing needs this line before the next record: it rides along with that
    // one's write. One lost in a crash costs a look at an item that is gone.
    m_forgotten += line('-', path);
    if (m_forgotten.size() > forgottenSize)
        append(QByteArray());
    if (m_size > rewriteSize)
        rewrite();
}

int StagingJournal::sweep()
{
    const std::lock_guard guard(m_mutex);
    const auto read = readAll(m_file);
    const int* failure = std::get_if<int>(&read);
    const Contents contents = failure ? Contents {{}, true} : parse(std::get<QByteArray>(read));
    int removed = 0;
    m_stranded.clear();
    for (const QByteArray& path : contents.named) {
        if (m_held.contains(path))
            continue;
        const Swept swept = sweepOne(path);
        if (swept == Swept::removed)
            ++removed;
        else if (swept == Swept::outOfReach)
            m_stranded.insert(path); // named again for the next sweep
    }
    if (contents.damaged) {
        const QByteArray file = FileName::encode(m_file);
        std::rename(file.constData(), QByteArray(file + ".bad").constData());
        if (failure)
            qWarning("The staging journal %s could not be read (%s); it was set aside.", file.constData(),
                ::strerrorname_np(*failure));
    }
    rewrite();
    return removed;
}

bool StagingJournal::isStagingName(const QString& path)
{
    if (!path.startsWith(u'/') || path.split(u'/').contains(u".."))
        return false;
    const QString name = PathText::lastComponent(path);
    if (name.startsWith(stagingPrefix)) {
        const QString uuid = name.mid(stagingPrefix.size());
        const QUuid parsed = QUuid::fromString(uuid);
        return !parsed.isNull() && parsed.toString(QUuid::WithoutBraces).toUpper() == uuid;
    }
    // An edited file's: "." + its name + ".quon-" + eight upper-case hexadecimal digits.
    const qsizetype mark = name.size() - editedMark.size() - 8;
    if (!name.startsWith(u'.') || mark < 2 || QStringView(name).sliced(mark, editedMark.size()) != editedMark)
        return false;
    return std::all_of(
        name.cend() - 8, name.cend(), [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); });
}

bool StagingJournal::append(const QByteArray& lines)
{
    if (!openForAppending())
        return false;
    const QByteArray text = m_forgotten + lines;
    if (!writeAll(m_fd.get(), text))
        return false;
    m_forgotten.clear();
    m_size += text.size();
    return true;
}

// Written beside and renamed over, so a crash meanwhile leaves one whole journal.
void StagingJournal::rewrite()
{
    const QByteArray file = FileName::encode(m_file);
    const QByteArray fresh = file + ".new";
    UniqueFd fd(::open(fresh.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600));
    QByteArray text;
    for (const QByteArray& path : m_held)
        text += line('+', path);
    for (const QByteArray& path : m_stranded)
        text += line('+', path);
    if (!fd.valid() || !writeAll(fd.get(), text) || std::rename(fresh.constData(), file.constData()) != 0) {
        ::unlink(fresh.constData());
        return;
    }
    m_fd = std::move(fd);
    m_forgotten.clear();
    m_size = text.size();
    m_unwritable = false;
}

bool StagingJournal::openForAppending()
{
    if (m_fd.valid())
        return true;
    if (m_unwritable)
        return false;
    m_fd = UniqueFd(
        ::open(FileName::encode(m_file).constData(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600));
    struct stat info { };
    if (!m_fd.valid() || ::fstat(m_fd.get(), &info) != 0) {
        qWarning("The staging journal %s cannot be written (%s); copies go on without it.",
            FileName::encode(m_file).constData(), ::strerrorname_np(errno));
        m_fd.reset();
        m_unwritable = true;
        return false;
    }
    m_size = info.st_size;
    return true;
}

} // namespace quon
