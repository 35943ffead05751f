#include "core/archive/RarArchiver.h"

#include "core/base/FileName.h"

#include <QDir>
#include <sys/stat.h>
#include <unistd.h>

namespace quon {

namespace {

QString expandTilde(const QString& path)
{
    if (path == QLatin1String("~"))
        return QDir::homePath();
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

// A regular file we may run: a folder named "rar" is no tool.
bool isExecutableFile(const QString& path)
{
    const QByteArray bytes = FileName::encode(path);
    struct stat info { };
    return ::stat(bytes.constData(), &info) == 0 && S_ISREG(info.st_mode) && ::access(bytes.constData(), X_OK) == 0;
}

} // namespace

std::optional<QString> RarArchiver::locate(const std::optional<QString>& configured, const std::optional<QString>& path)
{
    if (configured && !configured->isEmpty()) {
        const QString expanded = expandTilde(*configured);
        if (isExecutableFile(expanded))
            return expanded;
    }
    // Relative parts would run whatever "rar" the current folder holds.
    QStringList folders;
    for (const QString& part : path.value_or(qEnvironmentVariable("PATH")).split(u':', Qt::SkipEmptyParts)) {
        if (part.startsWith(u'/'))
            folders.append(part);
    }
    folders << QStringLiteral("/usr/local/bin") << QStringLiteral("/usr/bin") << QDir::homePath() + QStringLiteral("/bin")
            << QDir::homePath() + QStringLiteral("/.local/bin");
    for (const QString& folder : folders) {
        const QString candidate = folder + QStringLiteral("/rar");
        if (isExecutableFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

} // namespace quon
