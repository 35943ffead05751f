/*
 * Edits the external editors by reading a copy of the list from the settings, changing it and
 * assigning the whole list back. Changes to a single field go through one helper that finds the
 * entry by id, so reordering never makes an edit hit the wrong entry. No list is cached between
 * calls.
 */
#include "model/settingswindow/EditorEditing.h"

#include "model/settings/AppSettings.h"
#include "model/settings/DesktopApplications.h"
#include "model/settingswindow/DefaultAppTitle.h"
#include "model/settingswindow/InstalledApps.h"
#include "model/settingswindow/ListSteps.h"
#include "model/settingswindow/RuleEditing.h"

#include <QFileInfo>

namespace quon {

void EditorEditing::update(const QUuid& id, const std::function<void(ExternalEditor&)>& change)
{
    // Works on a copy: the setter is reached only after a match, so an unknown id writes nothing.
    QList<ExternalEditor> editors = m_settings.editors();
    for (ExternalEditor& editor : editors)
        if (editor.id == id) {
            change(editor);
            m_settings.setEditors(editors);
            return;
        }
}

void EditorEditing::addApp(const QString& desktopFile)
{
    // A fresh id for each addition lets the same application be listed twice and each entry be
    // edited on its own.
    m_settings.setEditors(m_settings.editors() << ExternalEditor {QUuid::createUuid(),
                              InstalledApps::displayName(desktopFile), ExternalEditor::Kind::app, desktopFile});
}

void EditorEditing::addTerminalCommand()
{
    //: The name of a terminal command just added to the text editors
    m_settings.setEditors(m_settings.editors()
        << ExternalEditor {QUuid::createUuid(), tr("New Editor"), ExternalEditor::Kind::terminal, QString()});
}

void EditorEditing::setName(const QUuid& id, const QString& name)
{
    update(id, [&name](ExternalEditor& editor) { editor.name = name; });
}

void EditorEditing::setTarget(const QUuid& id, const QString& target)
{
    update(id, [&target](ExternalEditor& editor) { editor.target = target; });
}

void EditorEditing::move(const QUuid& id, int step)
{
    QList<ExternalEditor> editors = m_settings.editors();
    const auto found
        = std::find_if(editors.begin(), editors.end(), [&id](const ExternalEditor& each) { return each.id == id; });
    // An unknown id yields an index equal to the list's size. The list is written only when the
    // step reports a change.
    if (stepElement(editors, found - editors.begin(), step))
        m_settings.setEditors(editors);
}

void EditorEditing::remove(const QUuid& id)
{
    QList<ExternalEditor> editors = m_settings.editors();
    editors.removeIf([&id](const ExternalEditor& each) { return each.id == id; });
    m_settings.setEditors(editors);
}

void EditorEditing::restoreDefaults()
{
    // The defaults depend on the machine: which paths exist and which application opens plain text
    // are looked up at this moment.
    m_settings.setEditors(AppSettings::defaultEditors([](const QString& path) { return QFileInfo::exists(path); },
        DesktopApplications::defaultFor(QStringLiteral("text/plain"))));
}

QStringList EditorEditing::previewItems(const QList<ExternalEditor>& editors)
{
    // Editors A and B give six items: the default application, "-", A, B, "-" and the edit entry.
    QStringList items {defaultAppTitle(QStringLiteral("txt")), QStringLiteral("-")};
    for (const ExternalEditor& editor : editors)
        items.append(editor.name);
    items << QStringLiteral("-") << RuleEditing::tr("Edit This List…");
    return items;
}

} // namespace quon
