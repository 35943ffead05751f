#include "support/TempDir.h"

#include "core/base/FileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <ftw.h>
#include <stdexcept>

namespace quon::test {

TempDir::TempDir() : m_dir(QDir::tempPath() + QStringLiteral("/quontest-XXXXXX"))
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir()
{
    // Goes on past anything that will not go; QTemporaryDir reports what is left.
    const auto removeOne = [](const char* path, const struct stat*, int, FTW*) {
        std::remove(path);
        return 0;
    };
    ::nftw(bytes().constData(), removeOne, 64, FTW_DEPTH | FTW_PHYS);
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
