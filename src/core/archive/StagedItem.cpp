#include "core/archive/StagedItem.h"

#include "core/archive/ArchiveError.h"
#include "core/base/FileName.h"
#include "core/fs/PathText.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/FileOperator.h"
#include "core/ops/RenameNoReplace.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quon {

StagedItem::StagedItem(int folder, QByteArray leaf, QString target)
    : m_folder(folder), m_leaf(std::move(leaf)), m_target(std::move(target))
{
    m_stagedPath = FileOperator::stagingName(m_target);
    m_staged = FileName::encode(PathText::lastComponent(m_stagedPath));
}

StagedItem::~StagedItem()
{
    if (m_exists)
        ::unlinkat(m_folder, m_staged.constData(), 0);
}

UniqueFd StagedItem::makeFile()
{
    journal();
    UniqueFd fd(::openat(m_folder, m_staged.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    made(fd.get());
    return fd;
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

// The journal names the item before it exists, so a crash in between leaves nothing unnamed.
void StagedItem::journal()
{
    m_record = StagingJournal::shared().record(m_stagedPath);
}

void StagedItem::made(int result)
{
    if (result < 0)
        throw ArchiveError::writeFailed(m_target, errno);
    m_exists = true;
}

void StagedItem::place(bool replacing)
{
    const int code = replacing
        ? (::renameat(m_folder, m_staged.constData(), m_folder, m_leaf.constData()) == 0 ? 0 : errno)
        : renameNoReplaceAt(m_folder, m_staged, m_leaf);
    if (code == EEXIST || code == ENOTEMPTY)
        throw FileOperationError::destinationExists(m_target);
    if (code != 0)
        throw FileOperationError::failed(m_target, code);
    m_exists = false;
    m_record.done();
}

} // namespace quon
