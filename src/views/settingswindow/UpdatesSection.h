#pragma once

#include <QWidget>

class QCheckBox;
class QFormLayout;

namespace quon {

class AppSettings;

// The General pane's Updates section: whether the program checks for a newer
// release at its next start, and what the check sends. Only in a build with
// the update check.
class UpdatesSection final : public QWidget {
    Q_OBJECT

public:
    explicit UpdatesSection(AppSettings& settings, QWidget* parent = nullptr);

    QCheckBox& checkAtLaunch() const { return *m_checkAtLaunch; }

private:
    AppSettings& m_settings;
    QCheckBox* m_checkAtLaunch;
};

} // namespace quon
