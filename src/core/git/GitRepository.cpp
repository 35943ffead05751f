/*
 * Finds the repository that holds a folder by walking up from it until a ".git" entry is usable. A
 * directory is taken as the git directory itself, a regular file is resolved through its "gitdir:"
 * line, and readHead then turns HEAD into a branch name or short commit text. A HEAD that can't be
 * read leaves the head empty, but the repository is still found.
 */
#include "core/git/GitRepository.h"

#include "core/base/Blanks.h"
#include "core/base/FileName.h"
#include "core/fs/PathText.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quon {

namespace {

// ".git" files and HEAD are a line each; anything far larger is not one.
constexpr qint64 largestMetadataFile = 1 << 20;

// The bytes of a small regular file. Opened without blocking so that a FIFO
// planted as HEAD cannot hang the lookup.
std::optional<QByteArray> readSmallFile(const QString& path)
{
    const int fd = open(FileName::encode(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat info;
    std::optional<QByteArray> result;
    // fstat asks about the opened descriptor, so the file checked is the one read even if the path
    // changes meanwhile.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= largestMetadataFile) {
        QByteArray bytes;
        char buffer[4096];
        for (;;) {
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            // The size is counted again because the file can grow after fstat; `result` is set
            // only at end of file, so an error or excess gives nothing, not partial bytes.
            if (got < 0 || bytes.size() + got > largestMetadataFile)
                break;
            if (got == 0) {
                result = bytes;
                break;
            }
            bytes.append(buffer, got);
        }
    }
    close(fd);
    return result;
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == QChar(0x85) || c == QChar(0x2028)
        || c == QChar(0x2029);
}

QStringView firstNonEmptyLine(QStringView text)
{
    qsizetype start = 0;
    // Running to `i == size` treats the end as a break, so a last line without one is found:
    // "\nab" moves `start` to 1, then returns "ab" at i = 3.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineBreak(text[i]))
            continue;
        if (i > start)
            return text.mid(start, i - start);
        start = i + 1;
    }
    return {};
}

std::optional<mode_t> kindAt(const QString& path)
{
    struct stat info;
    // stat follows links, so a ".git" that links to a directory counts as a directory.
    if (stat(FileName::encode(path).constData(), &info) != 0)
        return std::nullopt;
    return info.st_mode & S_IFMT;
}

} // namespace

QString GitRepository::name() const
{
    return PathText::lastComponent(root);
}

std::optional<GitRepository> GitRepository::find(const QString& folder)
{
    QString path = PathText::standardized(folder);
    while (!path.isEmpty()) {
        const QString dotGit = PathText::appendingComponent(path, QStringLiteral(".git"));
        const std::optional<mode_t> kind = kindAt(dotGit);
        if (kind == S_IFDIR)
            return GitRepository {path, dotGit, readHead(dotGit)};
        if (kind == S_IFREG) {
            // A ".git" file that doesn't resolve is passed over and the search goes on in the
            // parent folder.
            if (const std::optional<QString> resolved = resolveGitFile(dotGit, path))
                return GitRepository {path, *resolved, readHead(*resolved)};
        }
        if (path == u'/')
            return std::nullopt;
        path = PathText::deletingLastComponent(path);
    }
    return std::nullopt;
}

std::optional<QString> GitRepository::readHead(const QString& gitDirectory)
{
    const std::optional<QByteArray> bytes = readSmallFile(gitDirectory + QStringLiteral("/HEAD"));
    if (!bytes)
        return std::nullopt;
    // Reference names are bytes like file names.
    const QString text = FileName::decode(*bytes).trimmed();
    static const QString symbolic = QStringLiteral("ref: ");
    static const QString branches = QStringLiteral("refs/heads/");
    if (text.startsWith(symbolic)) {
        const QString reference = text.mid(symbolic.size());
        // "ref: refs/heads/topic/a" gives "topic/a"; a reference outside refs/heads/, such as
        // "refs/tags/v1", is kept whole.
        return reference.startsWith(branches) ? reference.mid(branches.size()) : reference;
    }
    if (text.isEmpty())
        return std::nullopt;
    return text.left(7) + QStringLiteral(" (detached)");
}

std::optional<QString> GitRepository::resolveGitFile(const QString& file, const QString& folder)
{
    const std::optional<QByteArray> bytes = readSmallFile(file);
    if (!bytes)
        return std::nullopt;
    // The target is a path: its bytes are kept whether or not they are UTF-8.
    const QString text = FileName::decode(*bytes);
    // `line` and `target` are views into `text`, which must stay alive until the result is built.
    const QStringView line = firstNonEmptyLine(text);
    static const QString prefix = QStringLiteral("gitdir:");
    if (!line.startsWith(prefix))
        return std::nullopt;
    const QStringView target = trimmingSpacesAndTabs(line.mid(prefix.size()));
    if (target.isEmpty())
        return std::nullopt;
    if (target.startsWith(u'/'))
        return PathText::standardized(target.toString());
    // A relative target starts from the folder holding the ".git" file, not the process's working
    // folder.
    return PathText::standardized(PathText::appendingComponent(folder, target.toString()));
}

} // namespace quon
