#pragma once

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace quon::test {

// A store-mode RAR5 archive holding the file and folder entries (see
// ArchiveFixtures.h) in order, written from the public format description.
void rarWith(const QString& archive, const QJsonArray& entries);

// A recording stand-in for RARLAB's rar, which cannot be installed here: a
// script named "rar" in a folder of its own. Each run logs its arguments, its
// working folder, its RAR variable and its process id. The add command prints
// "Adding" lines with backspace-redrawn percentages, sleeps `delay` seconds
// between steps, creates the archive and ends with the chosen status.
class RarStandIn {
public:
    struct Run {
        QStringList arguments;
        QString folder;
        QString rarVariable;
        int pid = 0;
    };

    RarStandIn();

    QString path() const { return m_dir.file(QStringLiteral("bin/rar")); }
    QString folder() const { return m_dir.file(QStringLiteral("bin")); }
    // Puts the stand-in's folder first on PATH until the stand-in goes.
    void putFirstOnPath();

    void setStatus(int status) const;
    void setDelay(double seconds) const;
    // The add command stops halfway through the item after that many and runs on
    // until it is ended or the stand-in goes, so a test acting on a running rar
    // cannot see it finish first.
    void holdAfter(int items) const;
    // Printed by every run in place of the add command's own lines.
    void setOutput(const QByteArray& output) const;
    QList<Run> runs() const;

private:
    TempDir m_dir;
    std::unique_ptr<ScopedEnv> m_path;
};

// The real rar tool when this machine has one; otherwise the reason to skip.
std::optional<QString> realRar();

} // namespace quon::test
