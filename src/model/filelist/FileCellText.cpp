/*
 * Turns a file entry into the text of one table cell, chosen by column id. text sends the id to
 * the size, time, mode or owner helpers; the owner helpers prefer a label carried by the entry and
 * otherwise resolve numbers through nameOf, which fills one cache for users and one for groups.
 * Folder sizes come from the caller's directorySize callback, so nothing is measured here.
 */
#include "model/filelist/FileCellText.h"

#include "core/base/ByteSize.h"

#include <QDateTime>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace quon {

namespace {

const QString parentName = QStringLiteral("..");

QString systemName(quint32 id, bool group)
{
    long hint = sysconf(group ? _SC_GETGR_R_SIZE_MAX : _SC_GETPW_R_SIZE_MAX);
    // sysconf may return -1 when the system names no limit, so a fixed size is the start then.
    std::vector<char> buffer(hint > 0 ? size_t(hint) : 16384);
    for (int attempt = 0; attempt < 4; ++attempt) {
        int failed = 0;
        if (group) {
            struct group record { };
            struct group* found = nullptr;
            failed = getgrgid_r(gid_t(id), &record, buffer.data(), buffer.size(), &found);
            // The name points into buffer, so it is copied into a QString before the buffer goes.
            // Success with a null record means the number has no account.
            if (!failed)
                return found ? QString::fromLocal8Bit(found->gr_name) : QString();
        } else {
            struct passwd record { };
            struct passwd* found = nullptr;
            failed = getpwuid_r(uid_t(id), &record, buffer.data(), buffer.size(), &found);
            if (!failed)
                return found ? QString::fromLocal8Bit(found->pw_name) : QString();
        }
        // Only ERANGE, a buffer too small for the record, is worth another try. From 16384 the
        // four attempts use 16384, 65536, 262144 and 1048576 bytes.
        if (failed != ERANGE)
            return {};
        buffer.resize(buffer.size() * 4);
    }
    return {};
}

QString timeText(qint64 seconds, const QString& format)
{
    // A time of 0 leaves the cell empty instead of showing a date in 1970.
    return seconds == 0 ? QString() : QDateTime::fromSecsSinceEpoch(seconds).toString(format);
}

} // namespace

QString FileCellText::text(
    const FileEntry& entry, const QString& column, bool shortSizes, const DirectorySize& directorySize, bool ownerAlone)
{
    if (column == u"size")
        return sizeText(entry, shortSizes, directorySize);
    if (column == u"shortSize")
        return sizeText(entry, true, directorySize);
    // The size columns are answered before this line, so the parent row still shows <DIR> there
    // and is blank in the others.
    if (entry.name == parentName)
        return {};
    if (column == u"modified")
        return timeText(entry.modified, modifiedFormat());
    if (column == u"date")
        return timeText(entry.modified, dateFormat());
    if (column == u"time")
        return timeText(entry.modified, timeFormat());
    if (column == u"mode")
        return modeText(entry.mode);
    if (column == u"group")
        return groupText(entry);
    if (column == u"owner" && ownerAlone)
        return userText(entry);
    // Any id not matched above also ends here and shows the owner text.
    return ownerText(entry);
}

Qt::Alignment FileCellText::alignment(const QString& column)
{
    const bool right = column == u"size" || column == u"shortSize";
    return (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QString FileCellText::sizeText(qint64 bytes, bool shortText) const
{
    const QString full = m_locale.toString(bytes);
    if (!shortText)
        return full;
    // Where ByteSize gives no short form, the full number gets the unit: 512 becomes "512 B".
    return ByteSize::shortText(bytes, m_locale).value_or(full + QStringLiteral(" B"));
}

QString FileCellText::sizeText(const FileEntry& entry, bool shortText, const DirectorySize& directorySize) const
{
    if (!entry.isDirectory())
        return entry.statusUnknown ? QStringLiteral("?") : sizeText(entry.size, shortText);
    // An empty callback must not be called, and the parent row is never looked up; both show
    // <DIR>, as does a folder without a state.
    const std::optional<DirectorySizeState> state
        = entry.name == parentName || !directorySize ? std::nullopt : directorySize(entry.name);
    if (!state)
        return QStringLiteral("<DIR>");
    const std::optional<qint64> bytes = state->bytes();
    // A state without a byte count shows as pending.
    if (!bytes)
        return QStringLiteral("…");
    // A partial total is only a lower bound.
    const QString text = (state->isPartial() ? QStringLiteral("≥") : QString()) + sizeText(*bytes, shortText);
    // The tilde goes outside the bound sign, so a remembered partial total reads "~≥2 KB".
    return state->kind() == DirectorySizeState::Kind::remembered ? u'~' + text : text;
}

QString FileCellText::userText(const FileEntry& entry)
{
    if (entry.ownerLabel)
        return entry.ownerLabel->section(u':', 0, 0);
    return nameOf(entry.ownerID, false);
}

QString FileCellText::groupText(const FileEntry& entry)
{
    if (entry.ownerLabel) {
        const qsizetype colon = entry.ownerLabel->indexOf(u':');
        // Splits at the first colon, as userText does: "root:wheel" gives "wheel", and a label
        // without a colon has no group.
        return colon < 0 ? QString() : entry.ownerLabel->mid(colon + 1);
    }
    return nameOf(entry.groupID, true);
}

QString FileCellText::ownerText(const FileEntry& entry)
{
    if (entry.ownerLabel)
        return *entry.ownerLabel;
    const QString user = userText(entry);
    const QString group = groupText(entry);
    return group.isEmpty() ? user : user + u':' + group;
}

QString FileCellText::nameOf(quint32 id, bool group)
{
    // The marker for an unknown number must not reach the lookup, or its digits would show as an
    // owner.
    if (id == FileEntry::unknownID)
        return {};
    QHash<quint32, QString>& cache = group ? m_groupNames : m_userNames;
    if (const auto it = cache.constFind(id); it != cache.constEnd())
        return *it;
    QString name = systemName(id, group);
    // A number without a name shows as digits, and these are cached too, so a failed lookup is not
    // repeated.
    if (name.isEmpty())
        name = QString::number(id);
    cache.insert(id, name);
    return name;
}

QString FileCellText::modeText(quint32 mode)
{
    if (mode == 0)
        return {};
    static const char letters[] = "rwx";
    QString text;
    // Bit 8 is the owner's read bit and takes letter 0; the index then repeats every three bits.
    // 0640 gives "rw-r-----".
    for (int bit = 8; bit >= 0; --bit)
        text += (mode & (1u << bit)) ? QChar::fromLatin1(letters[(8 - bit) % 3]) : u'-';
    // The mask drops the bits above the nine permissions, and padding keeps three digits: 0044
    // ends in "(044)".
    return text + QStringLiteral(" (") + QString::number(mode & 0777, 8).rightJustified(3, u'0') + u')';
}

QString FileCellText::widestSample(const QString& column)
{
    if (column == u"modified")
        return QStringLiteral("00/00/0000 00:00:00");
    if (column == u"date")
        return QStringLiteral("00/00/00");
    if (column == u"time")
        return QStringLiteral("00:00:00");
    if (column == u"mode")
        return QStringLiteral("rwxrwxrwx (777)");
    if (column == u"size")
        return QStringLiteral("0,000,000,000"); // larger sizes show short when they do not fit
    if (column == u"shortSize")
        return QStringLiteral("0,000.0 MB");
    return {};
}

} // namespace quon
