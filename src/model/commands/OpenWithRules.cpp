/*
 * Decides in steps whether an item is a program: its extension against a fixed set, then the first
 * bytes of a local item, or else the execute bits and name. isExecutableByMode does not look at
 * binaryExtensions, so a caller that uses it alone has to check the extension itself.
 */
#include "model/commands/OpenWithRules.h"

#include "core/fs/FileStart.h"
#include "model/settings/FileTypeApps.h"
#include "model/settings/PreviewChoice.h"

#include <array>

namespace quon {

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
    // Two bytes settle the check above, so the longer minimum comes only now; first(4) below
    // relies on it.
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
    if (binaryExtensions().contains(FileTypeApps::extension(name)))
        return true;
    // The bytes settle it for a local item: when the read yields nothing, the empty array is too
    // short and the answer is false, without a look at mode.
    if (localPath)
        return isExecutableMagic(readFileStart(*localPath, 4).value_or(QByteArray()));
    return isExecutableByMode(name, mode);
}

bool OpenWithRules::isExecutableByMode(const QString& name, quint32 mode)
{
    // Any one execute bit is enough: 0644 & 0111 is 0 and ends here, while 0744 leaves 0100 and
    // goes on.
    if ((mode & 0111) == 0)
        return false;
    // Pictures and the like stay what they are; scripts and other text are no
    // programs to a browser; the rest is.
    if (PreviewChoice::rendersRichly(name))
        return true;
    if (PreviewChoice::language(name, std::nullopt, PreviewChoice::Grammars::current().table()))
        return false;
    return !PreviewChoice::isText(name);
}

} // namespace quon
