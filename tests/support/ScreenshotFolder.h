#pragma once

#include <QCoreApplication>
#include <QDir>

namespace quon::test {

// Names another folder for the pictures, to a test run as another user (SshdClientTest).
constexpr const char* screenshotFolderVariable = "QUON_SCREENSHOT_FOLDER";

// Where tests put pictures of views for a person to look at: <build>/screenshots, found from
// the test program in <build>/tests (a path built in would differ in every clone and keep
// the compiler cache from serving another one).
inline QString screenshotFolder()
{
    QString folder = qEnvironmentVariable(screenshotFolderVariable);
    if (folder.isEmpty())
        folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/../screenshots");
    QDir().mkpath(folder);
    return folder;
}

// <build>/screenshots/<name>.png
inline QString screenshotPath(const QString& name)
{
    return screenshotFolder() + u'/' + name + u".png";
}

} // namespace quon::test
