#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace quon::test {

// A private temporary folder for one test, removed afterwards.
class TempDir {
public:
    TempDir();
    // The folder `path`, emptied now and removed afterwards: for a folder whose name must stay
    // the same from test to test (see ProgramHome.h).
    explicit TempDir(const QString& path);
    // Removes the folder byte-wise, so names that are not UTF-8 go too.
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    QString path() const { return m_path; }
    QByteArray bytes() const;
    // Path of `relative` inside the folder.
    QString file(const QString& relative) const { return path() + u'/' + relative; }
    // Writes `contents` to `relative`, making parent folders; returns the path.
    QString write(const QString& relative, const QByteArray& contents = {}) const;
    QString mkdir(const QString& relative) const;

private:
    std::optional<QTemporaryDir> m_made;
    QString m_path;
};

} // namespace quon::test
