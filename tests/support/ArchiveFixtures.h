#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quon::test {

// Archives made at run time by the real tools: bsdtar for every format it
// writes, Python's tarfile and zipfile for entries no honest tool writes.

// Runs bsdtar with `arguments` in `folder`; throws on failure.
void bsdtar(const QStringList& arguments, const QString& folder);

// Writes a small tree into `root`: docs/a.txt, docs/img/p.png, readme.txt, .profile.
void writeSampleTree(const QString& root);

// One archive format bsdtar writes: the file name and bsdtar's options.
struct ArchiveFormat {
    const char* file;
    QStringList options;
};
// zip, tar.gz, tar.xz, 7z and cpio.
std::vector<ArchiveFormat> writtenFormats();
std::string formatName(const testing::TestParamInfo<ArchiveFormat>& info);
// The sample tree written into `folder`/tree and archived as `folder`/<file>.
QString sampleArchive(const QString& folder, const ArchiveFormat& format);

// One crafted entry of `tarWith`/`zipWith`. `name` may hold bytes that are
// not UTF-8 as surrogate escapes (FileName::decode).
QJsonObject fileEntry(const QString& name, const QByteArray& data, int mode = 0644, qint64 mtime = 1000000000);
QJsonObject folderEntry(const QString& name, int mode = 0755, qint64 mtime = 1000000000);
QJsonObject linkEntry(const QString& name, const QString& target);
QJsonObject hardLinkEntry(const QString& name, const QString& target);
// A FIFO or a device (1, 3): `type` is "fifo", "chardev" or "blockdev".
QJsonObject specialEntry(const QString& name, const QString& type);

// A tar (GNU format, so names are stored as raw bytes) holding `entries` in order.
void tarWith(const QString& archive, const QJsonArray& entries);
// A zip holding the file entries in order, deflated.
void zipWith(const QString& archive, const QJsonArray& entries);

// Runs `script` with python3; `arguments` follow; throws on failure.
void python(const QString& script, const QStringList& arguments = {});

} // namespace quon::test
