#pragma once

#include "model/keys/Keymap.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "support/TempDir.h"

#include <QMenu>
#include <gtest/gtest.h>

namespace quon::test {

// Settings and key bindings over a private file.
class ChromeFixture : public ::testing::Test {
protected:
    TempDir dir;
    UserDefaults defaults {dir.file(QStringLiteral("Quondeck.json"))};
    Keymap keymap {defaults};
    AppSettings settings {defaults};
};

// The texts of a menu's items joined by "|", "-" for separators, a "(off)"
// suffix for disabled ones.
inline std::string menuTexts(const QMenu& menu)
{
    QStringList out;
    for (const QAction* action : menu.actions())
        out.append(action->isSeparator()
                ? QStringLiteral("-")
                : action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
    return out.join(u'|').toStdString();
}

inline QAction* menuItem(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace quon::test
