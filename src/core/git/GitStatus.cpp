/*
 * Turns what git prints into values. Status output is cut at its NUL bytes, and the first
 * character of each piece decides whether it is read as a header, a change or nothing; the changes
 * can then be reduced to one mark per row of a listed folder. The readers of configuration and
 * version output serve GitRunner's hardened status. Status records that do not parse are skipped,
 * but a malformed filter listing is refused whole, since a missed name would leave its command
 * active.
 */
#include "core/git/GitStatus.h"

#include "core/base/FileName.h"
#include "core/git/BinaryFacts.h"
#include "core/tools/ToolRun.h"

namespace quon {

namespace {

// `piece` split at single spaces into at most `count` fields, empty ones kept;
// the last takes the rest, spaces and all.
QByteArrayList splitFields(const QByteArray& piece, int count)
{
    QByteArrayList fields;
    qsizetype start = 0;
    // Stopping one short of `count` keeps a path with spaces whole: "a b c d" with a count of 3
    // gives "a", "b" and "c d". Too few spaces give fewer fields, which the caller must check.
    while (fields.size() < count - 1) {
        const qsizetype space = piece.indexOf(' ', start);
        if (space < 0)
            break;
        fields.append(piece.mid(start, space - start));
        start = space + 1;
    }
    fields.append(piece.mid(start));
    return fields;
}

// "#", the key and the rest of the line, runs of spaces between them.
QStringList splitHeader(const QString& piece)
{
    // "# branch.ab +1 -2" gives "#", "branch.ab" and "+1 -2". A line that ends early gives fewer
    // than three fields, and readHeader ignores it.
    QStringList fields;
    qsizetype at = 0;
    while (fields.size() < 2) {
        while (at < piece.size() && piece[at] == u' ')
            ++at;
        if (at == piece.size())
            return fields;
        qsizetype end = piece.indexOf(u' ', at);
        if (end < 0)
            end = piece.size();
        fields.append(piece.mid(at, end - at));
        at = end;
    }
    while (at < piece.size() && piece[at] == u' ')
        ++at;
    if (at < piece.size())
        fields.append(piece.mid(at));
    return fields;
}

int countAfterSign(QStringView piece)
{
    bool ok = false;
    // The sign is cut off, so "-2" gives 2 and `behind` is counted upwards like `ahead`. Text that
    // is no number gives 0.
    const int value = piece.mid(1).toInt(&ok);
    return ok ? value : 0;
}

void readHeader(GitStatus& status, const QString& piece)
{
    const QStringList fields = splitHeader(piece);
    if (fields.size() < 3)
        return;
    const QString& key = fields[1];
    const QString& value = fields[2];
    if (key == u"branch.head") {
        status.branch = value == u"(detached)" ? std::nullopt : std::optional(value);
    } else if (key == u"branch.upstream") {
        status.upstream = value;
    } else if (key == u"branch.ab") {
        for (const QString& count : value.split(u' ', Qt::SkipEmptyParts)) {
            if (count.startsWith(u'+'))
                status.ahead = countAfterSign(count);
            else if (count.startsWith(u'-'))
                status.behind = countAfterSign(count);
        }
    }
}

// The change a "1", "2" or "u" record names, or none when it is malformed.
std::optional<GitChange> readChange(const QByteArray& piece, int fieldsBeforePath, bool conflicted)
{
    // The path is the one field beyond `fieldsBeforePath`, and as the last it may contain spaces.
    // The second field must be exactly two characters, the index letter and then the worktree
    // letter.
    const QByteArrayList fields = splitFields(piece, fieldsBeforePath + 1);
    if (fields.size() != fieldsBeforePath + 1 || fields[1].size() != 2 || fields.last().isEmpty())
        return std::nullopt;
    return GitChange {FileName::decode(fields.last()), std::nullopt, QChar::fromLatin1(fields[1][0]),
        QChar::fromLatin1(fields[1][1]), conflicted};
}

} // namespace

QChar GitChange::code() const
{
    // Conflicts are tested first because their records carry ordinary letters too, such as "AA" or
    // "DD". Further down, "MD" shows "D" and "A." shows "A".
    if (conflicted)
        return u'U';
    if (index == u'?')
        return u'?';
    return worktree != u'.' ? worktree : index;
}

QString GitStatus::pushRemote() const
{
    const QString origin = QStringLiteral("origin");
    // The empty list has to be caught here, as first() needs at least one element.
    if (!remotes || remotes->isEmpty() || remotes->contains(origin))
        return origin;
    return remotes->first();
}

QStringList GitChange::pathspecs() const
{
    // A rename touches two paths, and a command given only the new one would leave out the removal
    // of the old.
    QStringList result {path};
    if (originalPath)
        result.append(*originalPath);
    return result;
}

const QStringList& GitStatus::arguments()
{
    // The first option belongs to git itself and must stand before "status". It keeps a status
    // from taking the index lock just to save refreshed file times, which could get in the way of
    // another git command.
    static const QStringList list {QStringLiteral("--no-optional-locks"), QStringLiteral("status"),
        QStringLiteral("--porcelain=v2"), QStringLiteral("--branch"), QStringLiteral("-z")};
    return list;
}

GitStatus GitStatus::parse(const QByteArray& output)
{
    GitStatus status;
    // Paths are file names: each is decoded on its own, losslessly, so one name
    // that is not UTF-8 changes no other.
    QByteArrayList pieces = output.split('\0');
    // The NUL after the last record leaves an empty piece, and the switch below reads piece[0].
    pieces.removeIf([](const QByteArray& piece) { return piece.isEmpty(); });
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QByteArray& piece = pieces[i];
        std::optional<GitChange> change;
        switch (piece[0]) {
        case '#':
            readHeader(status, ToolRun::decode(piece));
            break;
        case '1':
            change = readChange(piece, 8, false);
            break;
        case '2':
            // With -z the source of a rename or copy follows as a piece of its own. Advancing `i`
            // consumes it, so that it is not read as a record.
            change = readChange(piece, 9, false);
            if (change && i + 1 < pieces.size())
                change->originalPath = FileName::decode(pieces[++i]);
            break;
        case 'u':
            change = readChange(piece, 10, true);
            break;
        case '?':
            if (piece.size() > 2)
                change = GitChange {FileName::decode(piece.mid(2)), std::nullopt, u'?', u'?', false};
            break;
        default: // "!" ignored paths and whatever a later git adds
            break;
        }
        if (change)
            status.changes.append(*change);
    }
    return status;
}

QHash<QString, GitMark> GitStatus::marks(const QString& folder, const QStringList& names) const
{
    QHash<QString, GitMark> result;
    // The slash keeps a listing of "src" from taking in "src2/a".
    const QString prefix = folder.isEmpty() ? QString() : folder + u'/';
    for (const GitChange& change : changes) {
        QString path = change.path;
        // Git may report an untracked folder as one entry, "build/", without its contents. When
        // "build/obj" is listed, its prefix "build/obj/" starts with "build/", so every row but
        // ".." is marked untracked.
        if (change.isUntracked()) {
            if (path.endsWith(u'/'))
                path.chop(1);
            // The listed folder is the untracked folder or lies inside it.
            if (!prefix.isEmpty() && prefix.startsWith(path + u'/')) {
                for (const QString& name : names) {
                    if (name != u"..")
                        result.insert(name, GitMark::change(u'?'));
                }
                return result;
            }
        }
        if (!path.startsWith(prefix) || path.size() == prefix.size())
            continue;
        // In "src", a change at "src/x.cpp" gives row "x.cpp" its own letter, while "src/a/b.cpp"
        // marks row "a" as containing changes, unless that row already has a mark. Rows are not
        // checked against `names`, so a deleted file can have an entry too.
        const QString rest = path.mid(prefix.size());
        const qsizetype slash = rest.indexOf(u'/');
        if (slash < 0)
            result.insert(rest, GitMark::change(change.code()));
        else if (const QString row = rest.left(slash); !result.contains(row))
            result.insert(row, GitMark::containsChanges());
    }
    return result;
}

std::optional<QStringList> GitStatus::filters(const QString& output)
{
    if (output.isEmpty())
        return QStringList();
    // Each entry ends in NUL, so any other ending means the listing was cut off.
    if (!output.endsWith(QChar(0)))
        return std::nullopt;
    const QStringList pieces = output.split(QChar(0));
    QStringList names;
    qsizetype i = 0;
    // Pieces come in pairs of scope and name. One entry, "local", NUL, "filter.x.clean", NUL,
    // splits into three pieces, the last of them empty, and the loop stops at that one.
    for (; i + 1 < pieces.size(); i += 2) {
        const QString& scope = pieces[i];
        const QString& name = pieces[i + 1];
        // In -z output a newline separates a key from its value, so a name holding one is not a
        // plain name.
        if (scope.isEmpty() || name.isEmpty() || name.contains(u'\n'))
            return std::nullopt;
        // The same key may be set in several scopes, and one override covers them all.
        if (!names.contains(name))
            names.append(name);
    }
    if (i < pieces.size() && !pieces[i].isEmpty())
        return std::nullopt;
    return names;
}

bool GitStatus::isAtLeast(int major, int minor, const QString& version)
{
    qsizetype start = 0;
    while (start < version.size() && !version[start].isDigit())
        ++start;
    qsizetype end = start;
    while (end < version.size() && (version[end].isDigit() || version[end] == u'.'))
        ++end;
    QList<int> numbers;
    // Parts are compared as numbers, so 2.9 is older than 2.45. "git version 2.45.1" gives 2, 45
    // and 1.
    for (QStringView piece : QStringView(version).mid(start, end - start).split(u'.', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = piece.toInt(&ok);
        if (ok)
            numbers.append(number);
    }
    // Empty or unreadable version text counts as too old.
    if (numbers.size() < 2)
        return false;
    if (numbers[0] != major)
        return numbers[0] > major;
    return numbers[1] >= minor;
}

BinaryFacts& GitStatus::lazyFetchKnown()
{
    static BinaryFacts facts;
    return facts;
}

} // namespace quon
