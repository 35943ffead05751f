#pragma once

#include <QCoreApplication>
#include <QDir>

namespace quon::test {

// Where tests put pictures of views for a person to look at: <build>/screenshots, found from
// the test program in <build>/tests (a path built in would differ in every clone and keep
// the compiler cache from serving another one).
inline QString screenshotFolder()
{
    const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/../screenshots");
    QDir().mkpath(folder);
    return folder;
}

// <build>/screenshots/<name>.png
inline QString screenshotPath(const QString& name)
{
    return screenshotFolder() + u'/' + name + u".png";
}

} // namespace quon::test
