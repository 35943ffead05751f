#pragma once

#include "model/about/Notices.h"
#include "widgets/EscClosableWindow.h"

class QTextBrowser;
class QTextDocument;

namespace quon {

class FindBar;

// The one acknowledgements window of a run: the notices built into the program,
// styled and read-only, with a find bar (Ctrl+F). Made on the first request,
// hidden when closed; its text follows the palette, so the theme.
class AcknowledgementsWindow final : public EscClosableWindow {
    Q_OBJECT

public:
    static constexpr QSize firstSize {720, 640};
    static constexpr QSize smallestSize {480, 320};

    // Makes the window on the first call, then brings it to the front.
    static void present();
    // The window; none before the first `present()`.
    static AcknowledgementsWindow* window();

    // The paragraphs as a document: fonts by kind, colours from `palette`.
    static void style(QTextDocument& document, const QList<Notices::Paragraph>& paragraphs, const QFont& base,
        const QPalette& palette);

    QTextBrowser& text() const { return *m_text; }
    FindBar& findBar() const { return *m_find; }

protected:
    void changeEvent(QEvent* event) override;

private:
    AcknowledgementsWindow();
    void restyle();

    const QList<Notices::Paragraph> m_paragraphs;
    QTextBrowser* m_text;
    FindBar* m_find;
};

} // namespace quon
