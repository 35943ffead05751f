/*
 * Plans one rar run and carries it from checks to clean-up. compress() copies its inputs into a
 * background job, where compressNow() refuses bad input, measures the items if there is a control,
 * runs the tool in the items' common folder and turns a non-zero exit into RarError. The refusals
 * come before the run and outside its try block, so an archive found already in place is reported
 * and not removed as a leftover.
 */
#include "core/archive/RarArchiver.h"

#include "core/archive/ArchiveEditor.h"
#include "core/archive/RarError.h"
#include "core/base/FileName.h"
#include "core/fs/PathProbe.h"
#include "core/fs/PathText.h"
#include "core/ops/OperationControl.h"
#include "core/tools/ExecutableSearch.h"
#include "core/tools/ToolRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quon {

namespace {

// What a failed or stopped run left: a file only, never a folder or a link's target.
void removeLeftover(const QString& archive)
{
    if (PathProbe::isRegularFile(archive))
        ::unlink(FileName::encode(archive).constData());
}

// The names in `folder`, byte for byte; none when it cannot be read.
QStringList namesIn(const QString& folder)
{
    QStringList names;
    DIR* dir = ::opendir(FileName::encode(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(FileName::decode(name));
    }
    ::closedir(dir);
    // readdir gives no fixed order; sorting makes the pattern error name the same entry each time.
    names.sort();
    return names;
}

} // namespace

bool RarArchiver::hasWildcard(const QString& name)
{
    return name.contains(u'*') || name.contains(u'?');
}

RarArchiver::Options RarArchiver::Options::clamped(qint64 level, bool solid, bool recoveryRecord)
{
    return Options {std::clamp<qint64>(level, 0, 5), solid, recoveryRecord};
}

// The position in the list is the level, so the order must stay. The texts are translated once, at
// the first call.
const QStringList& RarArchiver::Options::levelNames()
{
    static const QStringList names {
        //: RAR compression level 0: no compression
        QCoreApplication::translate("RarArchiver", "Store"),
        //: RAR compression level
        QCoreApplication::translate("RarArchiver", "Fastest"),
        //: RAR compression level
        QCoreApplication::translate("RarArchiver", "Fast"),
        //: RAR compression level
        QCoreApplication::translate("RarArchiver", "Normal"),
        //: RAR compression level
        QCoreApplication::translate("RarArchiver", "Good"),
        //: RAR compression level
        QCoreApplication::translate("RarArchiver", "Best"),
    };
    return names;
}

std::optional<QString> RarArchiver::locate(const std::optional<QString>& configured, const std::optional<QString>& path)
{
    return ExecutableSearch::find(configured, {QStringLiteral("rar")}, path,
        {QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin"), QDir::homePath() + QStringLiteral("/bin"),
            QDir::homePath() + QStringLiteral("/.local/bin")});
}

QString RarArchiver::archiveName(const QStringList& items, const QDateTime& at)
{
    QString base;
    if (items.size() == 1) {
        base = PathText::lastComponent(items.first());
        struct stat info { };
        // stat follows links, so a link to a folder counts as a folder and keeps its whole name,
        // as a folder v1.2 does; when stat fails the item is treated as a file.
        const bool folder = ::stat(FileName::encode(items.first()).constData(), &info) == 0 && S_ISDIR(info.st_mode);
        const qsizetype dot = base.lastIndexOf(u'.');
        // Only the last extension goes: report.tar.gz gives report.tar. A dot at position 0 stays,
        // so .bashrc is not cut to nothing.
        if (!folder && dot > 0)
            base.truncate(dot);
    } else if (items.size() > 1) {
        const QString parent = PathText::deletingLastComponent(items.first());
        base = parent == u"/" ? QString() : PathText::lastComponent(parent);
    }
    if (base.isEmpty() || base.contains(u'/'))
        base = QStringLiteral("archive");
    // The C locale keeps the stamp the same whatever the user's language.
    return base + u'_' + QLocale::c().toString(at, QStringLiteral("yyyyMMdd_HHmm")) + QStringLiteral(".rar");
}

QStringList RarArchiver::arguments(const QString& archive, const QStringList& leaves, const Options& options)
{
    QStringList arguments {QStringLiteral("-ma5"), QStringLiteral("-m%1").arg(options.level)};
    if (options.solid)
        arguments << QStringLiteral("-s");
    if (options.recoveryRecord)
        arguments << QStringLiteral("-rr");
    // No configuration file or RAR variable adds switches such as -df (delete after archiving).
    arguments << QStringLiteral("-cfg-") << QStringLiteral("-@") << QStringLiteral("a") << QStringLiteral("--")
              << archive;
    // The names come after "--", so one that starts with a dash is not read as a switch, and -@
    // keeps one that starts with "@" from being read as a list of files.
    return arguments + leaves;
}

QFuture<QString> RarArchiver::compress(const QStringList& items, const QString& archive, const Options& options) const
{
    // The capture is evaluated on the calling thread, whose control must be taken here; the copies
    // let the job outlive this object.
    return ToolRun::inBackground([binary = m_binary, items, archive, options, control = OperationControl::current()] {
        return compressNow(binary, items, archive, options, control);
    });
}

QString RarArchiver::compressNow(const QString& binary, const QStringList& items, const QString& archive,
    const Options& options, const std::shared_ptr<OperationControl>& control)
{
    if (!ExecutableSearch::isProgram(binary))
        throw RarError::binaryMissing(binary);
    // Checked before first() is called on the list, which must not be empty.
    if (items.isEmpty())
        throw RarError::mixedDirectories();
    const QString folder = PathText::deletingLastComponent(items.first());
    QStringList leaves;
    for (const QString& item : items) {
        // The names go to rar without their folder, so they must share the one it runs in.
        if (PathText::deletingLastComponent(item) != folder)
            throw RarError::mixedDirectories();
        leaves.append(PathText::lastComponent(item));
    }
    if (PathProbe::occupied(archive))
        throw RarError::archiveExists(archive);
    // rar expands wildcards in names itself, and would take the other entry along.
    for (const QString& leaf : leaves) {
        if (!hasWildcard(leaf))
            continue;
        for (const QString& entry : namesIn(folder)) {
            // With a*.txt selected and ab.txt beside it, the run is refused unless ab.txt is
            // selected as well.
            if (!leaves.contains(entry) && ArchiveEditor::matches(entry, leaf))
                throw RarError::pattern(leaf, entry);
        }
    }
    qint64 totalBytes = 0;
    if (control) {
        const OperationControl::Totals totals = OperationControl::measure(items, control.get());
        control->setTotals(totals.files, totals.bytes);
        control->report(std::nullopt, 0, 0);
        totalBytes = totals.bytes;
    }
    Ran outcome;
    try {
        outcome = run(binary, arguments(archive, leaves, options), folder, control.get(), totalBytes);
    } catch (...) {
        // Also reached on a stop, which run() reports by throwing Cancelled; the same exception
        // goes on to the caller.
        removeLeftover(archive);
        throw;
    }
    if (outcome.status != 0) {
        removeLeftover(archive);
        throw RarError::failed(outcome.status, outcome.output);
    }
    return archive;
}

} // namespace quon
