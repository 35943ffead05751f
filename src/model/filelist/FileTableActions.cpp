/*
 * Connects command ids and selection changes to the callbacks the list's owner filled in. perform
 * handles two commands through functions passed by the view, looks up the rest in a fixed table
 * and hands unknown ids to runCommand. report picks one of two selection callbacks. Calling an
 * empty std::function throws, so callbacks other than selectionChangedByName must keep their
 * defaults or be given a real function.
 */
#include "model/filelist/FileTableActions.h"

#include <QHash>

namespace quon {

bool FileTableActions::perform(
    const QString& key, const std::function<void()>& markAndAdvance, const std::function<void()>& beginRename) const
{
    using Command = std::function<void(const FileTableActions&)>;
    // The lambdas capture nothing and receive the actions as an argument, so one static table
    // serves every instance. Several ids may share a callback, as "ui.mkdir" and "sql.new" do, and
    // the variants differ only in the flags: "list.unmarkByMask.folders" calls selectByMask(false,
    // true), "ui.size.again" calls computeSize(true).
    static const QHash<QString, Command> commands {
        {QStringLiteral("list.activate"), [](const auto& a) { a.activate(); }},
        {QStringLiteral("sql.open"), [](const auto& a) { a.activate(); }},
        {QStringLiteral("list.goUp"), [](const auto& a) { a.goUp(); }},
        {QStringLiteral("list.otherPanel"), [](const auto& a) { a.switchPanel(); }},
        {QStringLiteral("list.markByMask"), [](const auto& a) { a.selectByMask(true, false); }},
        {QStringLiteral("list.markByMask.folders"), [](const auto& a) { a.selectByMask(true, true); }},
        {QStringLiteral("list.unmarkByMask"), [](const auto& a) { a.selectByMask(false, false); }},
        {QStringLiteral("list.unmarkByMask.folders"), [](const auto& a) { a.selectByMask(false, true); }},
        {QStringLiteral("list.invertMarks"), [](const auto& a) { a.invertMarks(false); }},
        {QStringLiteral("list.invertMarks.folders"), [](const auto& a) { a.invertMarks(true); }},
        {QStringLiteral("ui.size"), [](const auto& a) { a.computeSize(false); }},
        {QStringLiteral("ui.size.again"), [](const auto& a) { a.computeSize(true); }},
        {QStringLiteral("ui.preview"), [](const auto& a) { a.togglePreview(); }},
        {QStringLiteral("sql.rows"), [](const auto& a) { a.togglePreview(); }},
        {QStringLiteral("ui.preview.docked"), [](const auto& a) { a.toggleDockedPreview(); }},
        {QStringLiteral("ui.preview.raw"), [](const auto& a) { a.toggleRawPreview(); }},
        {QStringLiteral("ui.copy"), [](const auto& a) { a.copy(); }},
        {QStringLiteral("ui.move"), [](const auto& a) { a.move(); }},
        {QStringLiteral("ui.mkdir"), [](const auto& a) { a.newFolder(); }},
        {QStringLiteral("sql.new"), [](const auto& a) { a.newFolder(); }},
        {QStringLiteral("ui.delete"), [](const auto& a) { a.deleteItems(); }},
        {QStringLiteral("sql.remove"), [](const auto& a) { a.deleteItems(); }},
        {QStringLiteral("ui.deletePermanently"), [](const auto& a) { a.deletePermanently(); }},
        {QStringLiteral("editor.open"), [](const auto& a) { a.openExternally(); }},
        {QStringLiteral("sql.edit"), [](const auto& a) { a.openExternally(); }},
        {QStringLiteral("ui.copyPaths"), [](const auto& a) { a.copyPaths(); }},
        {QStringLiteral("ui.menu"), [](const auto& a) { a.showPalette(); }},
    };
    // Renaming and marking need the view's own cursor and editor, so they run the functions passed
    // in and are not in the table.
    if (key == u"list.rename") {
        beginRename();
        return true;
    }
    if (key == u"list.mark") {
        markAndAdvance();
        return true;
    }
    if (const auto it = commands.find(key); it != commands.end()) {
        (*it)(*this);
        return true;
    }
    // The answer is passed on unchanged, so the caller can tell an id nobody knows from a key that
    // was used.
    return runCommand(key);
}

void FileTableActions::report(int cursor, const Rows& rows, const std::function<QString(int row)>& nameOf) const
{
    // This callback has no default, so being empty is how an owner says that rows are enough;
    // nameOf is not called then.
    if (!selectionChangedByName) {
        selectionChanged(cursor, rows);
        return;
    }
    QSet<QString> names;
    // Rows with equal names merge into one entry here, so names can be smaller than rows.
    for (int row : rows)
        names.insert(nameOf(row));
    // The cursor goes to nameOf unchecked, so nameOf must cope with every value the caller passes
    // as cursor, including one that stands for no row.
    selectionChangedByName(nameOf(cursor), names, cursor, rows);
}

} // namespace quon
