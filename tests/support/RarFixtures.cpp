#include "support/RarFixtures.h"

#include "core/base/FileName.h"
#include "support/ArchiveFixtures.h"
#include "support/SourceTree.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace quon::test {

namespace {

// Takes the archive's path and a JSON list of entries, whose names and data are in hex so that any
// bytes can pass. vint writes seven bits at a time, lowest first, with the top bit set while more
// follow: 300 becomes AC 02. A block is its checksum, its size and its fields; the checksum covers
// the size as well, so it is computed last. Block 1 opens the archive, 2 is a file or folder
// followed by its data, and 5 ends it. An entry without a mode gets 0755 as a folder and 0644 as a
// file.
const char* rar5Writer = R"py(
import json, struct, sys, zlib
archive, spec = sys.argv[1], json.load(open(sys.argv[2]))
def vint(n):
    out = bytearray()
    while True:
        b = n & 0x7f
        n >>= 7
        out.append(b | (0x80 if n else 0))
        if not n: return bytes(out)
def block(kind, flags, body, data_size=None):
    fields = vint(kind) + vint(flags) + (vint(data_size) if data_size is not None else b'') + body
    sized = vint(len(fields)) + fields
    return struct.pack('<I', zlib.crc32(sized)) + sized
out = bytearray(b'Rar!\x1a\x07\x01\x00')
out += block(1, 0, vint(0))
for e in spec:
    name = bytes.fromhex(e['name'])
    folder = e['type'] == 'dir'
    data = b'' if folder else bytes.fromhex(e.get('data', ''))
    mode = e.get('mode', 0o755 if folder else 0o644) | (0o40000 if folder else 0o100000)
    body = vint(0x2 | 0x4 | (0x1 if folder else 0)) + vint(len(data)) + vint(mode)
    body += struct.pack('<II', e.get('mtime', 1000000000), zlib.crc32(data))
    body += vint(0) + vint(1) + vint(len(name)) + name
    out += block(2, 0x2, body, len(data)) + data
out += block(5, 0, vint(0))
open(archive, 'wb').write(out)
)py";

void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        throw std::runtime_error("cannot write a rar stand-in file");
}

// A file that is missing reads as empty, so a run that lacks one of its files is still listed,
// with a pid of 0 if that is the one.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void rarWith(const QString& archive, const QJsonArray& entries)
{
    // The list travels in a file beside the archive, named like it with .json added; a file
    // already there by that name is overwritten and then removed.
    const QString spec = archive + QStringLiteral(".json");
    writeFile(spec, QJsonDocument(entries).toJson());
    python(QString::fromLatin1(rar5Writer), {archive, spec});
    QFile::remove(spec);
}

RarStandIn::RarStandIn()
{
    // Both folders have to exist before the copy below, which creates no folders.
    m_dir.mkdir(QStringLiteral("runs"));
    m_dir.mkdir(QStringLiteral("bin"));
    // The screenshot run's stand-in too; each copy keeps its runs and settings beside itself.
    const QString source = sourceTreeFile(QStringLiteral("scripts/rar-stand-in"));
    if (!QFile::copy(source, path()))
        throw std::runtime_error("cannot copy the rar stand-in from " + source.toStdString());
    ::chmod(FileName::encode(path()).constData(), 0755);
    // The unprivileged runs of a test may run it and log.
    ::chmod(m_dir.bytes().constData(), 0777);
    ::chmod(FileName::encode(m_dir.file(QStringLiteral("runs"))).constData(), 0777);
}

void RarStandIn::putFirstOnPath()
{
    m_path = std::make_unique<ScopedEnv>("PATH", FileName::encode(folder()) + ':' + qgetenv("PATH"));
}

void RarStandIn::setStatus(int status) const
{
    // Opening the file empties it, so a later call replaces the earlier value; the same holds for
    // the other settings.
    writeFile(m_dir.file(QStringLiteral("status")), QByteArray::number(status));
}

void RarStandIn::setDelay(double seconds) const
{
    writeFile(m_dir.file(QStringLiteral("delay")), QByteArray::number(seconds));
}

void RarStandIn::holdAfter(int items) const
{
    writeFile(m_dir.file(QStringLiteral("hold")), QByteArray::number(items));
}

void RarStandIn::setOutput(const QByteArray& output) const
{
    writeFile(m_dir.file(QStringLiteral("output")), output);
}

QList<RarStandIn::Run> RarStandIn::runs() const
{
    QList<Run> runs;
    QDir folder(m_dir.file(QStringLiteral("runs")));
    // Runs come in the order of their file names. The five characters chopped off are ".args",
    // which leaves the stem shared by a run's other files.
    for (const QString& name : folder.entryList({QStringLiteral("*.args")}, QDir::Files, QDir::Name)) {
        const QString stem = folder.filePath(name.chopped(5));
        Run run;
        QByteArray args = readFile(stem + QStringLiteral(".args"));
        // Each argument ends with a zero byte. Dropping just the last one keeps the split from
        // adding an empty argument: "a\0b\0" gives a and b, while "a\0\0" still gives a and an
        // empty one.
        if (args.endsWith('\0'))
            args.chop(1);
        for (const QByteArray& argument : args.split('\0'))
            run.arguments.append(FileName::decode(argument));
        // Splitting empty bytes yields one empty item, which would look like an argument in a run
        // that had none.
        if (args.isEmpty())
            run.arguments.clear();
        run.folder = FileName::decode(readFile(stem + QStringLiteral(".cwd")).trimmed());
        // Left untrimmed, unlike the folder and the pid, so spaces in the variable's value are
        // kept.
        run.rarVariable = QString::fromUtf8(readFile(stem + QStringLiteral(".env")));
        run.pid = readFile(stem + QStringLiteral(".pid")).trimmed().toInt();
        runs.append(run);
    }
    return runs;
}

std::optional<QString> realRar()
{
    for (const char* folder : {"/usr/local/bin/rar", "/usr/bin/rar"}) {
        if (::access(folder, X_OK) == 0)
            return QString::fromLatin1(folder);
    }
    return std::nullopt;
}

} // namespace quon::test
