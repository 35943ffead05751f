#include "core/archive/StagedItem.h"

#include "core/archive/ArchiveError.h"
#include "core/base/FileName.h"
#include "core/fs/PathText.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/FileOperator.h"
#include "core/ops/RenameNoReplace.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quon {

namespace {

constexpr int fileFlags = O_WRONLY | O_CLOEXEC;

// A file without a name gets one through its /proc link; without /proc,
// files are made under a staging name.
bool canLinkNameless()
{
    static const bool proc = ::access("/proc/self/fd", X_OK) == 0;
    return proc;
}

// Whether linkat may name a file by its descriptor alone (AT_EMPTY_PATH), which
// spares the look-up of its /proc link: a privileged process may, and since
// Linux 6.10 a process whose credentials opened the file. Learnt at the first try.
std::atomic<bool> emptyPathRefused = false;

void throwPlacing(const QString& target, int code)
{
    if (code == EEXIST || code == ENOTEMPTY)
        throw FileOperationError::destinationExists(target);
    throw FileOperationError::failed(target, code);
}

} // namespace

StagedItem::StagedItem(int folder, QByteArray leaf, QString target)
    : m_folder(folder), m_leaf(std::move(leaf)), m_target(std::move(target))
{
}

StagedItem::~StagedItem()
{
    if (m_exists)
        ::unlinkat(m_folder, m_staged.constData(), 0);
}

int StagedItem::makeFile(mode_t mode)
{
    if (canLinkNameless()) {
        m_file = UniqueFd(::openat(m_folder, ".", O_TMPFILE | fileFlags, mode));
        m_nameless = m_file.valid();
        if (m_nameless)
            return m_file.get();
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            throw ArchiveError::writeFailed(m_target, errno);
    }
    journal();
    m_file = UniqueFd(::openat(m_folder, m_staged.constData(), O_CREAT | O_EXCL | O_NOFOLLOW | fileFlags, mode));
    made(m_file.get());
    return m_file.get();
}

void StagedItem::makeFifo(mode_t mode)
{
    journal();
    made(::mkfifoat(m_folder, m_staged.constData(), mode));
}

void StagedItem::makeLink(const char* text)
{
    journal();
    made(::symlinkat(text, m_folder, m_staged.constData()));
}

// Picks the staging name; the journal names the item before it exists, so a
// crash in between leaves nothing unnamed.
void StagedItem::journal()
{
    const QString path = FileOperator::stagingName(m_target);
    m_staged = FileName::encode(PathText::lastComponent(path));
    m_record = StagingJournal::shared().record(path);
}

void StagedItem::made(int result)
{
    if (result < 0)
        throw ArchiveError::writeFailed(m_target, errno);
    m_exists = true;
}

void StagedItem::linkNameless(const QByteArray& name)
{
    int result = -1;
    if (!emptyPathRefused.load(std::memory_order_relaxed)) {
        result = ::linkat(m_file.get(), "", m_folder, name.constData(), AT_EMPTY_PATH);
        // Refused for want of privilege: ENOENT, as if the file had no name.
        if (result != 0 && (errno == ENOENT || errno == EPERM || errno == EINVAL))
            emptyPathRefused.store(true, std::memory_order_relaxed);
    }
    if (result != 0 && emptyPathRefused.load(std::memory_order_relaxed)) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_file.get());
        result = ::linkat(AT_FDCWD, self.constData(), m_folder, name.constData(), AT_SYMLINK_FOLLOW);
    }
    if (result != 0)
        throwPlacing(m_target, errno);
    m_nameless = false;
}

void StagedItem::place(bool replacing)
{
    if (m_nameless && !replacing) {
        linkNameless(m_leaf);
        return;
    }
    if (m_nameless) {
        // One rename replaces the item there: the file takes a staging name first.
        journal();
        linkNameless(m_staged);
        m_exists = true;
    }
    const int code = replacing
        ? (::renameat(m_folder, m_staged.constData(), m_folder, m_leaf.constData()) == 0 ? 0 : errno)
        : renameNoReplaceAt(m_folder, m_staged, m_leaf);
    if (code != 0)
        throwPlacing(m_target, code);
    m_exists = false;
    m_record.done();
}

} // namespace quon
