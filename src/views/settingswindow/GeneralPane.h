#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class QCheckBox;

namespace quon {

class AppModel;
class AppSettings;
class SegmentSwitch;

// The General pane: the theme, the order of names with numbers, whether file
// operations ask first, the interface language and the update check at
// startup. Each control writes its setting as it changes and follows the
// setting when something else changes it.
class GeneralPane final : public QWidget {
    Q_OBJECT

public:
    using Tabs = std::function<QList<AppModel*>()>;

    // `tabs`: the tabs whose panels sort again when the name order changes.
    GeneralPane(AppSettings& settings, Tabs tabs, QWidget* parent = nullptr);

    SegmentSwitch& themeSwitch() const { return *m_theme; }
    QCheckBox& numericSort() const { return *m_numericSort; }
    QCheckBox& confirmOperations() const { return *m_confirm; }

private:
    void showSettings();

    AppSettings& m_settings;
    SegmentSwitch* m_theme;
    QCheckBox* m_numericSort;
    QCheckBox* m_confirm;
};

} // namespace quon
