#pragma once

#include "support/TempDir.h"

#include <QString>

namespace quon::test {

// A small file system of its own for one test (a full disk, or one without
// user attributes): mounted on a private folder, unmounted afterwards. Needs
// root, as tests have in CI; `error()` says why it could not be mounted.
class TmpfsMount {
public:
    // `type` is "tmpfs" (with user attributes) or "ramfs" (without).
    explicit TmpfsMount(const char* type = "tmpfs", const char* options = "size=64k");
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return m_mounted; }
    const QString& error() const { return m_error; }
    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const { return m_dir.file(relative); }

    // Fills the free space with one file, so the next block asked for fails.
    void fill() const;

private:
    TempDir m_dir;
    bool m_mounted = false;
    QString m_error;
};

} // namespace quon::test
