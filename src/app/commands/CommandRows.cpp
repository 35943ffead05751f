/*
 * Turns the rows of a command table into the commands the palette and the menus offer. Title and
 * detail are translated first, and only then are the braced keys in the detail replaced, so a
 * translation has to keep the braces.
 */
#include "app/commands/CommandRows.h"

#include "app/keys/CommandKey.h"
#include "app/keys/KeySequences.h"
#include "app/tab/AppModel.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>

namespace quon {

QList<AppCommand> CommandRow::commands(const QList<CommandRow>& rows, AppModel& tab, const char* context, AppMode mode)
{
    const QPointer<AppModel> guarded(&tab);
    QList<AppCommand> commands;
    commands.reserve(rows.size());
    for (const CommandRow& row : rows) {
        std::function<void()> run;
        if (row.run)
            run = [guarded, action = row.run] {
                if (guarded)
                    action(*guarded);
            };
        //: A command of the palette and the Commands menu, or its one-line explanation.
        commands.append({QString::fromLatin1(row.id), QCoreApplication::translate(context, row.title),
            withKeys(QCoreApplication::translate(context, row.detail), mode), row.enabled && row.run, std::move(run)});
    }
    return commands;
}

QString CommandRow::withKeys(QString text, AppMode mode)
{
    // Needs at least one character between the braces, so "{}" stays as it is. So does a braced
    // text that is no stroke, since `written` starts out as the whole match.
    static const QRegularExpression braces(QStringLiteral("\\{([^{}]+)\\}"));
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : braces.globalMatch(text)) {
        const QString key = match.captured(1);
        QString written = match.captured(0);
        if (key == u"⌘")
            written = CommandKey::commandKeyName(mode);
        else if (const std::optional<KeyStroke> stroke = KeyStroke::fromText(key))
            written = KeySequences::keyText(*stroke, mode);
        // In "a {⌘} b" the match spans 2 to 5: "a " and the key's name are appended, `done`
        // becomes 5, and the return adds " b".
        result += QStringView(text).mid(done, match.capturedStart() - done) + written;
        done = match.capturedEnd();
    }
    return result + QStringView(text).mid(done);
}

} // namespace quon
