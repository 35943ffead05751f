#pragma once

#include "model/settings/ExternalEditor.h"

#include <QCoreApplication>
#include <QList>
#include <functional>

namespace quon {

class AppSettings;

// The external text editors as the settings edit them: each change finds its
// editor by id and assigns the whole list back, so it is stored at once; an
// editor that has gone takes no change.
class EditorEditing {
    Q_DECLARE_TR_FUNCTIONS(EditorEditing)

public:
    explicit EditorEditing(AppSettings& settings) : m_settings(settings) { }

    // An application by its desktop file, named as its entry; added again when listed.
    void addApp(const QString& desktopFile);
    // A terminal command named "New Editor" with no command yet.
    void addTerminalCommand();
    void setName(const QUuid& id, const QString& name);
    void setTarget(const QUuid& id, const QString& target);
    void move(const QUuid& id, int step);
    void remove(const QUuid& id);
    // The list the program starts with, afresh.
    void restoreDefaults();

    // A text file's Open With submenu, "-" for a separator: the default
    // application, then every editor, usable or not.
    static QStringList previewItems(const QList<ExternalEditor>& editors);

private:
    void update(const QUuid& id, const std::function<void(ExternalEditor&)>& change);

    AppSettings& m_settings;
};

} // namespace quon
