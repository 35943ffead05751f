/*
 * Finds which applications to offer for a selection of files, using rules that tie extensions to
 * applications. Names and typed rule text are both reduced to lower-case extensions without a
 * leading dot, so appsFor can compare them by plain equality. The JSON pair stores a rule, and
 * reading refuses one with any field missing.
 */
#include "model/settings/FileTypeApps.h"

#include "core/base/JsonFields.h"

#include <QRegularExpression>

namespace quon {

QString FileTypeApps::extension(const QString& name)
{
    return extensionIn(name).toString().toLower();
}

QStringView FileTypeApps::extensionIn(QStringView name)
{
    // Folder names may end in slashes: "a.txt/" is read as "a.txt". The size test keeps a lone "/"
    // from becoming empty.
    while (name.size() > 1 && name.endsWith(u'/'))
        name.chop(1);
    // Scanning from the end finds the last dot first, so "a.tar.gz" gives "gz", and the slash
    // stops "a.b/c" from giving "b/c".
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        if (name[i] == u'/')
            break;
        if (name[i] == u'.')
            // A dot that starts the last component starts no extension.
            return i == 0 || name[i - 1] == u'/' ? QStringView() : name.sliced(i + 1);
    }
    return {};
}

QStringList FileTypeApps::parse(const QString& text)
{
    static const QRegularExpression separators(QStringLiteral("[, ;]"));
    QStringList extensions;
    for (QString piece : text.split(separators, Qt::SkipEmptyParts)) {
        while (piece.startsWith(u'.') || piece.startsWith(u' '))
            piece.remove(0, 1);
        while (piece.endsWith(u'.') || piece.endsWith(u' '))
            piece.chop(1);
        piece = piece.toLower();
        // Compared after lower-casing, so ".TXT, txt;.md" gives "txt" and "md"; a piece of dots
        // alone is empty by now and dropped.
        if (!piece.isEmpty() && !extensions.contains(piece))
            extensions.append(piece);
    }
    return extensions;
}

QStringList FileTypeApps::appsFor(const QStringList& names, const QList<FileTypeApps>& rules)
{
    QStringList result;
    bool first = true;
    for (const QString& name : names) {
        const QString extension = FileTypeApps::extension(name);
        if (extension.isEmpty())
            return {};
        QStringList own;
        for (const FileTypeApps& rule : rules)
            if (rule.extensions.contains(extension))
                for (const QString& app : rule.apps)
                    if (!own.contains(app))
                        own.append(app);
        // The first name seeds the list and later names only remove from it: lists A, B, C and
        // then C, A leave A, C.
        if (first)
            result = own;
        else
            result.removeIf([&own](const QString& app) { return !own.contains(app); });
        first = false;
        // An empty list cannot grow again, so the remaining names need no look.
        if (result.isEmpty())
            return {};
    }
    return result;
}

QJsonObject FileTypeApps::toJson() const
{
    return QJsonObject {
        {QStringLiteral("id"), JsonFields::uuidText(id)},
        {QStringLiteral("extensions"), QJsonArray::fromStringList(extensions)},
        {QStringLiteral("apps"), QJsonArray::fromStringList(apps)},
    };
}

std::optional<FileTypeApps> FileTypeApps::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto id = JsonFields::uuid(object, QStringLiteral("id"));
    const auto extensions = JsonFields::texts(object, QStringLiteral("extensions"));
    const auto apps = JsonFields::texts(object, QStringLiteral("apps"));
    if (!id || !extensions || !apps)
        return std::nullopt;
    return FileTypeApps {*id, *extensions, *apps};
}

} // namespace quon
