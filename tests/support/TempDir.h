#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace quon::test {

// A private temporary folder for one test, removed afterwards.
class TempDir {
public:
    TempDir();
    // Removes the folder byte-wise, so names that are not UTF-8 go too.
    ~TempDir();
    QString path() const { return m_dir.path(); }
    QByteArray bytes() const;
    // Path of `relative` inside the folder.
    QString file(const QString& relative) const { return path() + u'/' + relative; }
    // Writes `contents` to `relative`, making parent folders; returns the path.
    QString write(const QString& relative, const QByteArray& contents = {}) const;
    QString mkdir(const QString& relative) const;

private:
    QTemporaryDir m_dir;
};

} // namespace quon::test
