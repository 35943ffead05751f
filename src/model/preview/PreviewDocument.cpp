#include "model/preview/PreviewDocument.h"

#include "core/base/Background.h"
#include "model/preview/TextLines.h"

#include <QAbstractTextDocumentLayout>

#include <QTextBlock>
#include <QTextDocument>
#include <QThread>

namespace quon {

PreviewDocument::PreviewDocument(QString text, const Format& format)
    : m_text(std::move(text)), m_positions(m_text), m_lineStarts(TextLines::lineStarts(m_text)),
      m_document(new QTextDocument)
{
    // The layout is in place before the text, so the text's blocks are counted here.
    m_document->setDocumentLayout(format.layout(m_document));
    m_document->setUndoRedoEnabled(false);
    m_document->setDefaultFont(format.font);
    m_document->setDefaultTextOption(format.option);
    m_document->setDocumentMargin(format.margin);
    m_document->setPlainText(m_text);
    // The view lays out every block again when it takes the document: the layouts it
    // needs for that are made here.
    for (QTextBlock block = m_document->firstBlock(); block.isValid(); block = block.next())
        block.layout();
    // Without a thread the document can be taken by any thread.
    m_document->moveToThread(nullptr);
}

PreviewDocument::~PreviewDocument()
{
    if (m_document)
        releaseInBackground(std::unique_ptr<QTextDocument>(m_document));
}

QTextDocument* PreviewDocument::take(QObject* parent)
{
    QTextDocument* document = std::exchange(m_document, nullptr);
    if (document) {
        document->moveToThread(QThread::currentThread());
        document->setParent(parent);
    }
    return document;
}

} // namespace quon
