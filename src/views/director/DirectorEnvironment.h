#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace quon {

// The screenshot run's settings, read once from the process environment: every
// "QUON_SHOTS_" variable is looked up in this snapshot.
class DirectorEnvironment {
public:
    explicit DirectorEnvironment(QHash<QString, QString> variables);
    static DirectorEnvironment ofProcess();

    std::optional<QString> value(const QString& name) const;

    // The folder that receives the pictures; none (an absent or empty value) leaves the director off.
    std::optional<QString> outputFolder() const;
    // The run's language label, part of every picture's name; "en" when unset.
    QString language() const;
    // The slot names a scene must have one of to run; none runs every scene.
    std::optional<QSet<QString>> only() const;
    bool passes(const QStringList& slotNames) const;
    bool strict() const;
    bool sftpAllowed() const;
    // The demo folder: "QUON_SHOTS_DEMO" as given, else "Quondeck Demo" in `stateFolder`.
    QString demo(const QString& stateFolder) const;

    // Why this environment may not run the director, if it may not. The run
    // replaces settings for good, so it needs a state and a configuration folder
    // of its own; `home` is the user's home folder.
    std::optional<QString> refusal(const QString& home) const;

    // The file a slot's picture is written to in `folder`.
    QString picturePath(const QString& folder, const QString& slot) const;

private:
    QHash<QString, QString> m_variables;
};

// The last line of a run: "done: 3 files, 2 failed ["a", "b"]".
QString summaryLine(qsizetype written, const QStringList& failed);

} // namespace quon
