/*
 * Turns a file search query into a line for the user and into JSON and back. The mode names from
 * the two rawValue() functions are shared by writing and reading, so both directions agree on
 * them. Reading is strict: a missing field or an unknown mode rejects the whole value instead of
 * falling back to a default. Whether a regular expression or hex text compiles is not checked
 * here; FileSearchMatcher finds that out when it is built.
 */
#include "core/search/FileSearchQuery.h"

#include "core/base/Blanks.h"
#include "core/base/JsonFields.h"

#include <QCoreApplication>

namespace quon {

// These strings are the stored form, so renaming one makes fromJson() refuse queries saved earlier
// with it.
QString FileSearchQuery::rawValue(NameMode mode)
{
    switch (mode) {
    case NameMode::contains:
        return QStringLiteral("contains");
    case NameMode::wildcard:
        return QStringLiteral("wildcard");
    case NameMode::regex:
        return QStringLiteral("regex");
    }
    return {};
}

QString FileSearchQuery::rawValue(ContentMode mode)
{
    return mode == ContentMode::hex ? QStringLiteral("hex") : QStringLiteral("text");
}

// Joins the parts that are set with a space: the name "*.cpp" and the text "main" give “*.cpp”
// containing “main”. A regular expression stands between slashes instead of quotes.
QString FileSearchQuery::summary() const
{
    QStringList parts;
    const QString pattern = trimmingBlanks(name).toString();
    if (!pattern.isEmpty())
        parts.append(nameMode == NameMode::regex ? u'/' + pattern + u'/' : u'“' + pattern + u'”');
    // Unlike the name, the content is not trimmed, since blanks in it are part of what is searched
    // for.
    if (!content.isEmpty())
        parts.append(contentMode == ContentMode::hex
                ? /*: Find Files summary of a search by bytes; %1 is the bytes as typed. */ QCoreApplication::translate(
                    "FileSearchQuery", "containing bytes %1")
                      .arg(content)
                : /*: Find Files summary of a search by text; %1 is the text as typed. */ QCoreApplication::translate(
                    "FileSearchQuery", "containing “%1”")
                      .arg(content));
    //: Find Files summary of a search without name or content.
    return parts.isEmpty() ? QCoreApplication::translate("FileSearchQuery", "every file") : parts.join(u' ');
}

QJsonObject FileSearchQuery::toJson() const
{
    // The keys must stay the same as those fromJson() reads, and all eight are written because it
    // requires each of them.
    return QJsonObject {
        {QStringLiteral("name"), name},
        {QStringLiteral("nameMode"), rawValue(nameMode)},
        {QStringLiteral("nameCaseSensitive"), nameCaseSensitive},
        {QStringLiteral("content"), content},
        {QStringLiteral("contentMode"), rawValue(contentMode)},
        {QStringLiteral("contentCaseSensitive"), contentCaseSensitive},
        {QStringLiteral("searchArchives"), searchArchives},
        {QStringLiteral("includeHidden"), includeHidden},
    };
}

std::optional<FileSearchQuery> FileSearchQuery::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto name = JsonFields::text(object, QStringLiteral("name"));
    const auto nameMode = JsonFields::text(object, QStringLiteral("nameMode"));
    const auto nameCase = JsonFields::flag(object, QStringLiteral("nameCaseSensitive"));
    const auto content = JsonFields::text(object, QStringLiteral("content"));
    const auto contentMode = JsonFields::text(object, QStringLiteral("contentMode"));
    const auto contentCase = JsonFields::flag(object, QStringLiteral("contentCaseSensitive"));
    const auto archives = JsonFields::flag(object, QStringLiteral("searchArchives"));
    const auto hidden = JsonFields::flag(object, QStringLiteral("includeHidden"));
    // An empty name or content passes, as the test is for a value being there and not for what it
    // says. Keys other than these eight are ignored.
    if (!name || !nameMode || !nameCase || !content || !contentMode || !contentCase || !archives || !hidden)
        return std::nullopt;
    // The values are given by position, so they must follow the order of the struct's fields. Both
    // modes start as the plain choice and are replaced below when the text names another.
    FileSearchQuery query {
        *name, NameMode::contains, *nameCase, *content, ContentMode::text, *contentCase, *archives, *hidden};
    if (*nameMode == rawValue(NameMode::wildcard))
        query.nameMode = NameMode::wildcard;
    else if (*nameMode == rawValue(NameMode::regex))
        query.nameMode = NameMode::regex;
    else if (*nameMode != rawValue(NameMode::contains))
        return std::nullopt;
    if (*contentMode == rawValue(ContentMode::hex))
        query.contentMode = ContentMode::hex;
    else if (*contentMode != rawValue(ContentMode::text))
        return std::nullopt;
    return query;
}

} // namespace quon
