/*
 * Parses the kernel's mountinfo text into a list of mounts and finds the one on top at a given
 * path. Each line is split at spaces before its fields are unescaped, since an escaped space
 * belongs to a field. The entries keep the order of the text, which the lookup depends on.
 */
#include "core/fs/MountTable.h"

#include "core/base/FileName.h"

#include <QFile>

namespace quon {

namespace {

bool isOctal(char c)
{
    return c >= '0' && c <= '7';
}

QStringList optionList(const QByteArray& field)
{
    return MountTable::unescaped(field).split(u',', Qt::SkipEmptyParts);
}

} // namespace

QString MountTable::unescaped(const QByteArray& field)
{
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // All three digits must lie within the field, and a first digit of at most 3 keeps the
        // value within one byte (\377 is 255). Anything else is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2])
            && isOctal(field[i + 3]) && field[i + 1] <= '3') {
            // "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a space.
            bytes.append(char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0')));
            i += 3;
            continue;
        }
        bytes.append(field[i]);
    }
    // Decoding waits until all bytes are collected, because one character may span several of
    // them.
    return FileName::decode(bytes);
}

MountTable MountTable::parse(const QByteArray& mountinfo)
{
    MountTable table;
    for (const QByteArray& line : mountinfo.split('\n')) {
        // id parent major:minor root mount-point options [optional...] - type source super-options
        const QList<QByteArray> fields = line.split(' ');
        // The number of optional fields varies, so the "-" that ends them is searched for,
        // starting behind the six fixed fields.
        const qsizetype separator = fields.indexOf("-", 6);
        // The type and source must follow the separator; the super-options may be missing.
        if (fields.size() < 6 || separator < 0 || separator + 2 >= fields.size())
            continue;
        // "8:17" gives major 8 and minor 17; without exactly two numbers the line is skipped.
        const QList<QByteArray> device = fields[2].split(':');
        bool majorOk = false;
        bool minorOk = false;
        MountEntry entry;
        if (device.size() == 2) {
            entry.major = device[0].toUInt(&majorOk);
            entry.minor = device[1].toUInt(&minorOk);
        }
        if (!majorOk || !minorOk || !fields[4].startsWith('/'))
            continue;
        entry.mountPoint = unescaped(fields[4]);
        entry.options = optionList(fields[5]);
        entry.fileSystem = unescaped(fields[separator + 1]);
        entry.source = unescaped(fields[separator + 2]);
        if (separator + 3 < fields.size())
            entry.superOptions = optionList(fields[separator + 3]);
        table.m_entries.append(entry);
    }
    return table;
}

MountTable MountTable::current()
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll());
}

const MountEntry* MountTable::at(const QString& mountPoint) const
{
    // A later mount covers an earlier one at the same place, so the search runs from the end. The
    // pointer leads into this table and must not outlive it.
    for (auto entry = m_entries.crbegin(); entry != m_entries.crend(); ++entry) {
        if (entry->mountPoint == mountPoint)
            return &*entry;
    }
    return nullptr;
}

} // namespace quon
