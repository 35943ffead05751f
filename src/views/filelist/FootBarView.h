#pragma once

#include "core/fs/FileEntry.h"
#include "model/panel/FootBar.h"
#include "widgets/BarStrip.h"

#include <QPointer>
#include <functional>

class QLabel;
class QAbstractButton;

namespace quon {

class BarField;
class PanelModel;
class ToolbarButton;

// The bar under a panel's list in which the user types a quick filter, or a
// mask that marks or unmarks the matching entries on Return. It shows the
// panel's foot-bar state and keeps none of its own; it is visible exactly while
// the panel has a bar open.
class FootBarView final : public BarStrip {
    Q_OBJECT

public:
    explicit FootBarView(PanelModel& panel, QWidget* parent = nullptr);

    BarField* field() const { return m_field; }
    QLabel* statusLabel() const { return m_status; }
    QList<ToolbarButton*> toggles() const;

    // Return (commit) or Escape and the close button (not commit).
    void leave(bool commit);
    // Applies `change` to the open bar; nothing without one.
    void edit(const std::function<void(FootBar&)>& change);
    // "3 of 10" while filtering, the invalid-pattern text, else nothing.
    static QString status(const PanelModel& panel, const FootBar& bar);
    static bool isInvalid(const FootBar& bar);
    // Rows of a listing as the user counts them: ".." left out.
    static qsizetype countWithoutParent(const QList<FileEntry>& entries);

protected:
    void restyle() override;

private:
    void refresh();
    void textEdited(const QString& text);
    ToolbarButton* toggle(const QString& label, const QString& help, bool FootBar::*option);

    QPointer<PanelModel> m_panel;
    QLabel* m_icon;
    QLabel* m_label;
    BarField* m_field;
    ToolbarButton* m_caseSensitive;
    ToolbarButton* m_wholeWord;
    ToolbarButton* m_regex;
    ToolbarButton* m_folders;
    QLabel* m_status;
    ToolbarButton* m_close;
};

} // namespace quon
