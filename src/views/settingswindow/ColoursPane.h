#pragma once

#include "model/settings/AppSettings.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QPushButton;

namespace quon {

class ColourWell;
class TerminalSwatch;

// The Colours pane: the background of each kind of pane and the terminal's
// background and text, all of the appearance in force; the other appearance
// keeps its own. "Restore Defaults" clears what the current one has stored.
class ColoursPane final : public QWidget {
    Q_OBJECT

public:
    explicit ColoursPane(AppSettings& settings, QWidget* parent = nullptr);

    QComboBox& picker(AppSettings::PaneKind kind) const;
    ColourWell& well(AppSettings::PaneKind kind) const;
    TerminalSwatch& swatch(const QString& preset) const;
    ColourWell& terminalBackground() const { return *m_terminalBackground; }
    ColourWell& terminalText() const { return *m_terminalText; }
    QPushButton& restoreDefaults() const { return *m_restore; }

private:
    struct PaneRow {
        AppSettings::PaneKind kind;
        QComboBox* picker;
        ColourWell* well;
    };

    QWidget* paneRow(AppSettings::PaneKind kind);
    void showColours();
    void showPaneRow(const PaneRow& row);
    AppSettings::TerminalColor slot(bool background) const;

    AppSettings& m_settings;
    QList<PaneRow> m_rows;
    QList<std::pair<QString, TerminalSwatch*>> m_swatches;
    ColourWell* m_terminalBackground;
    ColourWell* m_terminalText;
    QPushButton* m_restore;
};

} // namespace quon
