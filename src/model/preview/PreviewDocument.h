#pragma once

#include "model/preview/PositionMap.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QTextOption>
#include <functional>

class QAbstractTextDocumentLayout;
class QObject;
class QTextDocument;

namespace quon {

// A text laid into a plain-text document, with its position map and line starts, on
// a worker for the text view to take on the main thread: filling the document of a
// large file there froze the window for a second and more. A document never taken
// is freed on a worker too.
class PreviewDocument {
public:
    // How the view that takes the document shows text.
    struct Format {
        QFont font;
        QTextOption option;
        qreal margin = 0;
        // The view's own layout for the document, made before the text goes in.
        std::function<QAbstractTextDocumentLayout*(QTextDocument*)> layout;
    };

    // Any thread.
    PreviewDocument(QString text, const Format& format);
    ~PreviewDocument();
    PreviewDocument(const PreviewDocument&) = delete;
    PreviewDocument& operator=(const PreviewDocument&) = delete;

    const QString& text() const { return m_text; }
    const PositionMap& positions() const { return m_positions; }
    const QList<qsizetype>& lineStarts() const { return m_lineStarts; }
    // Hands the document to the calling thread, owned by `parent`; null once taken.
    QTextDocument* take(QObject* parent);

private:
    QString m_text;
    PositionMap m_positions;
    QList<qsizetype> m_lineStarts;
    QTextDocument* m_document;
};

} // namespace quon
