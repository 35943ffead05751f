#pragma once

#include "support/CoreApplication.h"
#include "views/settingswindow/AppChooser.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTest>

namespace quon::test {

// The path of one of the fixture desktop's entries (main.cpp).
inline QString desktopFile(const QString& id)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/applications/")
        + id;
}

// The application chooser once it shows.
inline AppChooser* openedChooser()
{
    AppChooser* found = nullptr;
    turnedUntil([&found] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* each = qobject_cast<AppChooser*>(widget); each && each->isVisible())
                found = each;
        return found != nullptr;
    });
    return found;
}

// The names the chooser lists while its filter holds what it holds.
inline QStringList shownNames(const AppChooser& chooser)
{
    QStringList names;
    for (int row = 0; row < chooser.list().count(); ++row)
        if (!chooser.list().item(row)->isHidden())
            names << chooser.list().item(row)->text();
    return names;
}

// Picks the application a person finds by typing `filter`, then Return.
inline bool pickInChooser(const QString& filter)
{
    AppChooser* chooser = openedChooser();
    if (!chooser)
        return false;
    QTest::keyClicks(&chooser->filter(), filter);
    QTest::keyClick(&chooser->filter(), Qt::Key_Return);
    return turnedUntil([chooser] { return !chooser->isVisible(); });
}

} // namespace quon::test
