/*
 * Makes a folder for a test and deletes it with what the test left inside. Without a path,
 * QTemporaryDir picks a fresh name; with one, the folder of that name is emptied and made anew,
 * and m_made stays empty. Failing to make a folder or write a file throws std::runtime_error, so a
 * test does not go on without it.
 */
#include "support/TempDir.h"

#include "core/base/FileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <ftw.h>
#include <stdexcept>

namespace quon::test {

namespace {

// Goes on past anything that will not go; a QTemporaryDir reports what is left.
void removeWhole(const QByteArray& path)
{
    // Returning 0 keeps the walk going. FTW_DEPTH visits contents before their folder, which must
    // be empty to go, and FTW_PHYS keeps symlinks from being followed.
    const auto removeOne = [](const char* path, const struct stat*, int, FTW*) {
        std::remove(path);
        return 0;
    };
    ::nftw(path.constData(), removeOne, 64, FTW_DEPTH | FTW_PHYS);
}

} // namespace

TempDir::TempDir() : m_made(std::in_place, QDir::tempPath() + QStringLiteral("/quontest-XXXXXX"))
{
    if (!m_made->isValid())
        throw std::runtime_error("cannot make a temporary folder");
    m_path = m_made->path();
}

// cleanPath runs before the check, so /tmp/../etc is judged as /etc and refused.
TempDir::TempDir(const QString& path) : m_path(QDir::cleanPath(path))
{
    // It empties what it is given: never anything of the machine's own.
    if (!m_path.startsWith(QStringLiteral("/tmp/")))
        throw std::runtime_error("a reused test folder must lie below /tmp");
    removeWhole(bytes());
    if (!QDir().mkpath(m_path)
        || !QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        throw std::runtime_error("cannot make a test folder");
}

TempDir::~TempDir()
{
    removeWhole(bytes());
}

QByteArray TempDir::bytes() const
{
    return FileName::encode(path());
}

QString TempDir::write(const QString& relative, const QByteArray& contents) const
{
    const QString target = file(relative);
    QDir().mkpath(QFileInfo(target).path());
    QFile f(target);
    if (!f.open(QIODevice::WriteOnly) || f.write(contents) != contents.size())
        throw std::runtime_error("cannot write a test file");
    return target;
}

QString TempDir::mkdir(const QString& relative) const
{
    const QString target = file(relative);
    if (!QDir().mkpath(target))
        throw std::runtime_error("cannot make a test folder");
    return target;
}

} // namespace quon::test
