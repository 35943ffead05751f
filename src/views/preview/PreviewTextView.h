#pragma once

#include "model/preview/EditedText.h"
#include "model/preview/PreviewDocument.h"
#include "model/settings/AppSettings.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <functional>
#include <optional>

class QMenu;

namespace quon {

class LineNumberGutter;

// The text view of the text and hex previews, read-only unless it edits. The
// shown text is its model: the document only displays it, so copies give the
// text's own characters and an edit keeps the line breaks it does not touch.
class PreviewTextView : public QPlainTextEdit {
public:
    explicit PreviewTextView(QWidget* parent = nullptr);
    ~PreviewTextView() override;

    // The file shown, for the context menu's entry that copies it.
    std::optional<QString> contextPath;
    // Each change the user makes to an editable text, as the text took it.
    std::function<void(const EditedText::Change&)> onEdit;

    // The fixed-pitch list font at `size` points, or at its own size.
    static QFont textFont(std::optional<double> size);

    void setText(const QString& text);
    // How a document made on a worker for this view must show its text.
    PreviewDocument::Format documentFormat() const;
    // Shows the text of a document made on a worker, taking the document.
    void setText(PreviewDocument& prepared);
    // The whole text in one piece: for saving and searching, not for every keystroke.
    const QString& text() const { return m_text.text(); }
    const EditedText& edited() const { return m_text; }
    const PositionMap& positions() const { return m_text.positions(); }
    // Lets the user type; each change reaches text(), a typed break as CR LF when `crlf`.
    void setEditable(bool editable, bool crlf = false);
    bool isEditable() const { return m_editable; }

    void setLineNumbers(bool shown);
    LineNumberGutter* gutter() const { return m_gutter; }
    void fitGutter();
    // The text range of the selection.
    std::pair<qsizetype, qsizetype> selectedRange() const;
    // Selects a text range and scrolls it into view.
    void select(qsizetype location, qsizetype length);

    // The viewport rectangle of the visual line that holds a document position.
    QRectF visualLine(int documentPosition) const;
    int firstVisiblePosition() const { return firstVisibleBlock().position(); }
    // The blocks that can show in the viewport, from the first visible one on, told
    // without laying any out: each block shows at least one line.
    std::pair<QTextBlock, int> blocksInView() const;
    // The text range of the lines in view, from the start of the first to the end of the last.
    std::pair<qsizetype, qsizetype> visibleRange() const;

    // Qt's own menu with "Select All"; the zoom input adds the pane's entries.
    QMenu* contextMenu(const QPoint& position);
    // Adds "Select All" after the last cut, copy or paste entry, or at the top.
    static QMenu* withSelectAll(QMenu* menu, QWidget* target);

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void documentChanged(int position, int removed, int added);

    EditedText m_text;
    bool m_editable = false;
    bool m_settingText = false;
    LineNumberGutter* m_gutter;
    bool m_lineNumbers = false;
};

} // namespace quon
