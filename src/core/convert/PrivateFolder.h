#pragma once

#include <QString>

namespace quon {

// A folder of our own (mkdtemp, 0700) beside a conversion's output, where the
// tool reads its input through a link with a plain name and writes its result,
// so that the result then moves into place on the same file system. Removed
// with everything in it when it goes, whatever the outcome.
class PrivateFolder {
public:
    explicit PrivateFolder(const QString& folder);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // errno of the failed mkdtemp, or 0 when the folder exists.
    int error() const { return m_error; }
    const QString& path() const { return m_path; }
    QString file(const QString& name) const { return m_path + u'/' + name; }

private:
    QString m_path;
    int m_error = 0;
};

} // namespace quon
