#pragma once

#include "model/panel/PanelModel.h"
#include "model/preview/ClipboardCopyHost.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QStackedWidget;

namespace quon {

class ActivityBanner;
class DataTreeView;
class FocusProbe;
class HexView;
class PreviewSearchBar;
class PreviewTextView;
class PreviewToolbar;
class RawFileView;
class RichPreviews;
class SQLitePreview;

// The placement actions of one panel's preview, made by the dual-panel view.
struct PreviewControls {
    std::function<void()> toggleFullWindow;
    std::function<void()> toggleDocked;
    // Esc outside the full-window placement: the keyboard goes back to the panel's list.
    std::function<void()> leaveFocus;
};

// The frame of one panel's preview wherever it lies: the view chosen for the
// previewed file, the fetch banner over it, the pane background behind it and a
// focus line along its top while the keyboard is inside. Keeps no state of its
// own: everything is drawn from the panel model, copies to the clipboard too.
class PreviewPane final : public QWidget, public ClipboardCopyHost {
    Q_OBJECT

public:
    PreviewPane(PanelModel& model, PreviewControls controls, QWidget* parent = nullptr);
    ~PreviewPane() override;

    PanelModel* model() const { return m_model; }
    // The view now showing the file, for tests.
    QWidget* content() const;
    RawFileView& rawView() const { return *m_raw; }
    DataTreeView& treeView() const { return *m_tree; }
    // The text view, which edits the text of a text editor of the file shown.
    PreviewTextView& editView() const;
    RichPreviews& richViews() const { return *m_rich; }
    HexView& hexView() const { return *m_hex; }
    SQLitePreview& databaseView() const { return *m_database; }
    ActivityBanner& banner() const { return *m_banner; }
    PreviewSearchBar& findBar() const { return *m_findBar; }
    PreviewToolbar& toolbar() const { return *m_toolbar; }
    QWidget* focusLine() const { return m_focusLine; }
    // Whether a pull of the keyboard into the pane, asked for, is still to come: it
    // comes a turn or two of the event loop after the request.
    bool pullingFocus() const;

    // Draws the pane again from the model; the hosts call it after moving the pane.
    void refresh();
    void copyToClipboard(const QStringList& paths) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showContent();
    void placeFocusLine();
    void applyKeys();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPointer<PanelModel> m_model;
    PreviewControls m_controls;
    PreviewToolbar* m_toolbar;
    QStackedWidget* m_stack;
    QWidget* m_empty;
    RawFileView* m_raw;
    DataTreeView* m_tree;
    HexView* m_hex;
    std::unique_ptr<RichPreviews> m_rich;
    SQLitePreview* m_database;
    ActivityBanner* m_banner;
    PreviewSearchBar* m_findBar;
    QWidget* m_focusLine;
    FocusProbe* m_probe;
};

} // namespace quon
