/*
 * Makes archives for tests by running external programs through a shell. The entry functions
 * return JSON objects that describe single entries. `tarWith` and `zipWith` hand an array of them
 * to `build`, which saves it as a file next to the archive and lets an embedded Python script
 * write the archive from it. `sampleArchive` instead writes a real folder tree and packs it with
 * bsdtar. Both ways end in `runTool`, which throws std::runtime_error when the command fails.
 */
#include "support/ArchiveFixtures.h"

#include "core/base/FileName.h"
#include "support/Shell.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace quon::test {

namespace {

// With an empty `folder` the command runs in the process's working directory. Otherwise `&&` keeps
// the program from running in the wrong place when `cd` fails. `program` goes in unquoted, so it
// must be a plain word or path.
void runTool(const QString& program, const QStringList& arguments, const QString& folder = {})
{
    QString command = folder.isEmpty() ? QString() : u"cd "_s + shellQuote(folder) + u" && "_s;
    command += program;
    for (const QString& argument : arguments)
        command += u' ' + shellQuote(argument);
    const ShellResult result = shell(command);
    // The command is cut to 200 characters because `python` passes a whole script as an argument,
    // which would bury the tool's own output.
    if (result.status != 0)
        throw std::runtime_error(QString(command.left(200) + u": "_s + result.output).toStdString());
}

// Names travel as hexadecimal bytes, so any byte survives the trip to Python.
QJsonObject entry(const QString& type, const QString& name)
{
    return {
        {QStringLiteral("type"), type}, {QStringLiteral("name"), QString::fromLatin1(FileName::encode(name).toHex())}};
}

// Byte ff in a name decodes to U+DCFF, and the tar writer's same error handler turns it back into
// ff. Only regular tar entries carry data. For zip, the Unix mode sits in the upper 16 bits of
// external_attr: 0o644 becomes 0o100644 before the shift. Zip entries ignore `mtime` and all get
// one fixed date, and every type but 'dir' is written as a regular file.
const char* builder = R"(
import io, json, sys, tarfile, zipfile
kind, archive, spec = sys.argv[1], sys.argv[2], json.load(open(sys.argv[3]))
def name(e): return bytes.fromhex(e['name']).decode('utf-8', 'surrogateescape')
if kind == 'tar':
    with tarfile.open(archive, 'w', format=tarfile.GNU_FORMAT, encoding='utf-8', errors='surrogateescape') as t:
        for e in spec:
            info = tarfile.TarInfo(name(e))
            info.mtime = e.get('mtime', 1000000000)
            info.mode = e.get('mode', 0o644)
            data = bytes.fromhex(e.get('data', ''))
            if e['type'] == 'dir': info.type = tarfile.DIRTYPE
            elif e['type'] == 'symlink': info.type, info.linkname = tarfile.SYMTYPE, e['target']
            elif e['type'] == 'hardlink': info.type, info.linkname = tarfile.LNKTYPE, e['target']
            elif e['type'] == 'fifo': info.type = tarfile.FIFOTYPE
            elif e['type'] in ('chardev', 'blockdev'):
                info.type = tarfile.CHRTYPE if e['type'] == 'chardev' else tarfile.BLKTYPE
                info.devmajor, info.devminor = 1, 3
            else: info.size = len(data)
            t.addfile(info, io.BytesIO(data) if info.type == tarfile.REGTYPE else None)
else:
    with zipfile.ZipFile(archive, 'w', zipfile.ZIP_DEFLATED) as z:
        for e in spec:
            info = zipfile.ZipInfo(name(e), date_time=(2001, 9, 9, 1, 46, 40))
            info.external_attr = (e.get('mode', 0o644) | (0o40000 if e['type'] == 'dir' else 0o100000)) << 16
            z.writestr(info, bytes.fromhex(e.get('data', '')))
)";

void build(const char* kind, const QString& archive, const QJsonArray& entries)
{
    const QString spec = archive + QStringLiteral(".json");
    QFile file(spec);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write an archive description");
    file.write(QJsonDocument(entries).toJson());
    // Closing flushes QFile's buffer; without it Python could read a cut-off description.
    file.close();
    python(QString::fromLatin1(builder), {QString::fromLatin1(kind), archive, spec});
    QFile::remove(spec);
}

} // namespace

void bsdtar(const QStringList& arguments, const QString& folder)
{
    runTool(QStringLiteral("bsdtar"), arguments, folder);
}

void python(const QString& script, const QStringList& arguments)
{
    // With `-c`, Python puts the first of `arguments` at sys.argv[1], where `builder` looks for
    // the archive kind.
    runTool(QStringLiteral("/usr/bin/python3"), QStringList {QStringLiteral("-c"), script} + arguments);
}

void writeSampleTree(const QString& root)
{
    const auto write = [&root](const QString& relative, const QByteArray& contents) {
        const QString path = root + u'/' + relative;
        // Drops the last path part, so root/docs/a.txt creates root/docs, and `root` itself if it
        // is not there yet.
        QDir().mkpath(path.section(u'/', 0, -2));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            throw std::runtime_error("cannot write the sample tree");
    };
    write(QStringLiteral("docs/a.txt"), "alpha\n");
    write(QStringLiteral("docs/img/p.png"), QByteArray(3000, 'p'));
    write(QStringLiteral("readme.txt"), "read me\n");
    write(QStringLiteral(".profile"), "hidden\n");
}

std::vector<ArchiveFormat> writtenFormats()
{
    // The options alone choose the format and compression; the file name's ending has no say, so
    // the two must be kept in step.
    return {{"t.zip", {u"--format"_s, u"zip"_s}}, {"t.tar.gz", {u"--format"_s, u"pax"_s, u"-z"_s}},
        {"t.tar.xz", {u"--format"_s, u"gnutar"_s, u"-J"_s}}, {"t.7z", {u"--format"_s, u"7zip"_s}},
        {"t.cpio", {u"--format"_s, u"newc"_s}}};
}

std::string formatName(const testing::TestParamInfo<ArchiveFormat>& info)
{
    // GoogleTest allows only letters, digits and underscores in parameter names, so t.tar.gz
    // becomes t_tar_gz.
    return QString::fromLatin1(info.param.file).replace(u'.', u'_').toStdString();
}

QString sampleArchive(const QString& folder, const ArchiveFormat& format)
{
    const QString tree = folder + u"/tree"_s;
    writeSampleTree(tree);
    const QString archive = folder + u'/' + QString::fromLatin1(format.file);
    // bsdtar runs inside the tree, so entries get names relative to it, such as docs/a.txt. The
    // archive path is resolved from there too, so `folder` must be absolute.
    bsdtar(format.options + QStringList {u"-cf"_s, archive, u"docs"_s, u"readme.txt"_s, u".profile"_s}, tree);
    return archive;
}

QJsonObject fileEntry(const QString& name, const QByteArray& data, int mode, qint64 mtime)
{
    QJsonObject e = entry(QStringLiteral("file"), name);
    // JSON strings hold text, not raw bytes, so the contents travel as hexadecimal: "hi" becomes
    // 6869.
    e[QStringLiteral("data")] = QString::fromLatin1(data.toHex());
    e[QStringLiteral("mode")] = mode;
    e[QStringLiteral("mtime")] = mtime;
    return e;
}

QJsonObject folderEntry(const QString& name, int mode, qint64 mtime)
{
    QJsonObject e = entry(QStringLiteral("dir"), name);
    e[QStringLiteral("mode")] = mode;
    e[QStringLiteral("mtime")] = mtime;
    return e;
}

QJsonObject linkEntry(const QString& name, const QString& target)
{
    QJsonObject e = entry(QStringLiteral("symlink"), name);
    // Unlike the name, the target travels as plain text. Mode and time are left out, so the
    // script's defaults apply.
    e[QStringLiteral("target")] = target;
    return e;
}

QJsonObject hardLinkEntry(const QString& name, const QString& target)
{
    QJsonObject e = entry(QStringLiteral("hardlink"), name);
    e[QStringLiteral("target")] = target;
    return e;
}

QJsonObject specialEntry(const QString& name, const QString& type)
{
    // `type` is not checked here: one the tar script does not know ends up as an empty regular
    // file.
    return entry(type, name);
}

void tarWith(const QString& archive, const QJsonArray& entries)
{
    build("tar", archive, entries);
}

void zipWith(const QString& archive, const QJsonArray& entries)
{
    build("zip", archive, entries);
}

} // namespace quon::test
