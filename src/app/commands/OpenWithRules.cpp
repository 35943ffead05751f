/*
 * Decides whether a file counts as an executable binary, starting with the cheapest evidence. The
 * extension comes first, then for a local file its first bytes, and for any other file its mode
 * bits and the type its name suggests. `head` does the disk reading and counts the files it opens.
 */
#include "app/commands/OpenWithRules.h"

#include "app/commands/DesktopApplications.h"
#include "app/commands/FileTypeApps.h"
#include "core/base/FileName.h"

#include <array>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quon {

namespace {

std::atomic<int> opened {0};

} // namespace

const QSet<QString>& OpenWithRules::binaryExtensions()
{
    static const QSet<QString> set {u"a"_qs, u"bin"_qs, u"com"_qs, u"dll"_qs, u"dylib"_qs, u"exe"_qs, u"ko"_qs,
        u"msi"_qs, u"o"_qs, u"out"_qs, u"so"_qs, u"sys"_qs};
    return set;
}

bool OpenWithRules::isExecutableMagic(const QByteArray& bytes)
{
    if (bytes.size() < 2)
        return false;
    if (bytes.startsWith("MZ"))
        return true;
    if (bytes.size() < 4)
        return false;
    static const std::array<QByteArray, 6> signatures {QByteArray("\xFE\xED\xFA\xCE", 4),
        QByteArray("\xFE\xED\xFA\xCF", 4), QByteArray("\xCE\xFA\xED\xFE", 4), QByteArray("\xCF\xFA\xED\xFE", 4),
        QByteArray("\xCA\xFE\xBA\xBE", 4), QByteArray("\x7F\x45\x4C\x46", 4)};
    const QByteArray first = bytes.first(4);
    return std::find(signatures.begin(), signatures.end(), first) != signatures.end();
}

bool OpenWithRules::isExecutableBinary(const QString& name, quint32 mode, const std::optional<QString>& localPath)
{
    const QString extension = FileTypeApps::extension(name);
    if (binaryExtensions().contains(extension))
        return true;
    // For a local file the bytes have the last word and `mode` is not looked at; a head that can't
    // be read counts as no match.
    if (localPath)
        return isExecutableMagic(head(*localPath, 4).value_or(QByteArray()));
    // One execute bit is enough: 0755 & 0111 is 0111 and goes on, 0644 & 0111 is 0 and ends here.
    if ((mode & 0111) == 0)
        return false;
    // Documents the desktop opens richly stay documents; scripts and other
    // text are not programs to a browser; the rest is.
    const QString type = DesktopApplications::typeForName(name);
    if (extension.isEmpty() || type.isEmpty() || DesktopApplications::isUnknown(type))
        return true;
    if (DesktopApplications::rendersRichly(type))
        return true;
    return !DesktopApplications::isText(type);
}

std::optional<QByteArray> OpenWithRules::head(const QString& path, qsizetype size)
{
    // Without O_NONBLOCK, opening a FIFO could hang until a writer appears. The type is checked
    // after opening, on the descriptor, so the file judged is the very one that is read.
    const int fd = ::open(FileName::encode(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    ++opened;
    std::optional<QByteArray> bytes;
    struct stat info { };
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes.emplace(size, '\0');
        qsizetype got = 0;
        while (got < size) {
            const ssize_t n = ::read(fd, bytes->data() + got, size_t(size - got));
            // A failure on the first read gives nothing, a later one keeps what came before. A
            // 3-byte file asked for 4 reads 3, then 0, and is cut to 3.
            if (n < 0 && got == 0)
                bytes.reset();
            if (n <= 0)
                break;
            got += n;
        }
        if (bytes)
            bytes->truncate(got);
    }
    ::close(fd);
    return bytes;
}

int OpenWithRules::headsOpened()
{
    return opened;
}

} // namespace quon
