#pragma once

#include "core/tools/Subprocess.h"

#include <QString>
#include <QStringList>

namespace quon::test {

// Runs the real git for building test repositories, apart from the machine's
// own configuration: no global or system config, a fixed identity and a home
// folder of its own.
class GitSandbox {
public:
    explicit GitSandbox(const QString& home);

    // The environment every git child of the test gets.
    const Environment& environment() const { return m_environment; }

    // Runs git in `folder`; returns its output, throws when it fails.
    QString git(const QString& folder, const QStringList& arguments) const;
    // A fresh repository at `folder` on branch "main" with `files` committed.
    void makeRepository(const QString& folder, const QStringList& files = {}) const;

private:
    Environment m_environment;
};

} // namespace quon::test
