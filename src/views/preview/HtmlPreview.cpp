/*
 * Loads an HTML page on a worker thread and swaps the finished document into the browser on the
 * widget's own thread. A new path in setFields reaches load, which blanks the view and queues
 * layOut; the answer is adopted if its path is still the one wanted. Pictures and style sheets are
 * read through resource while the worker lays the page out, so the browser's own loader returns
 * nothing. The scale is applied to the document's default font, both when fields change and when a
 * page arrives.
 */
#include "views/preview/HtmlPreview.h"

#include "core/base/Deliver.h"
#include "core/fs/FileStart.h"
#include "views/preview/ZoomableScrollView.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QTextDocument>
#include <QThread>
#include <QtConcurrent>

namespace quon {

namespace {

// A page whose pictures come from its own folder only, read once, on the thread that lays it out.
class PageDocument final : public QTextDocument {
public:
    explicit PageDocument(QString folder) : m_folder(std::move(folder)) { }

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource)
            return {};
        const auto known = m_read.constFind(name);
        if (known != m_read.cend())
            return *known;
        const std::optional<QByteArray> bytes = HtmlPreview::resource(m_folder, name);
        const QVariant value = bytes ? QVariant(*bytes) : QVariant();
        // Failures are stored too, as an invalid value, so a picture that is refused once is not
        // looked up on disk again.
        m_read.insert(name, value);
        return value;
    }

private:
    QString m_folder;
    QHash<QUrl, QVariant> m_read;
};

// Reads and lays the page out on the calling thread, then hands it to `home`.
QTextDocument* layOut(const QString& path, QThread* home)
{
    const QByteArray html = readFileStart(path, HtmlPreview::pageLimit).value_or(QByteArray());
    // It has no parent, because an object with a parent cannot move to another thread.
    auto* document = new PageDocument(QFileInfo(path).absolutePath());
    document->setHtml(QString::fromUtf8(html));
    document->setTextWidth(800);
    document->size(); // lays the page out, which reads its pictures
    // This has to come last: once moved, the document belongs to `home` and the worker must not
    // touch it.
    document->moveToThread(home);
    return document;
}

} // namespace

HtmlPreview::HtmlPreview(QWidget* parent) : QTextBrowser(parent), m_zoom(new ZoomableScrollView(this))
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(NoFrame);
    m_zoom->baseMenu = [this](const QPoint& position) { return createStandardContextMenu(position); };
}

std::optional<QByteArray> HtmlPreview::resource(const QString& folder, const QUrl& url)
{
    if (!url.isRelative() && !url.isLocalFile())
        return std::nullopt;
    const QString path = url.isLocalFile() ? url.toLocalFile() : QDir(folder).filePath(url.path());
    const QFileInfo file(path);
    // The canonical path has links and ".." resolved and is empty for a missing file. With the
    // folder /a/page, "../b.png" becomes /a/b.png and is refused. The slash added to the root
    // keeps /a/page2/b.png from matching as well.
    const QString real = file.canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (real.isEmpty() || root.isEmpty() || !(real.startsWith(root + u'/') || real == root))
        return std::nullopt;
    const QFileInfo target(real);
    // The folder itself passes the test above and is turned away here.
    if (!target.isFile() || target.size() > resourceLimit)
        return std::nullopt;
    return readFileStart(real, resourceLimit);
}

QVariant HtmlPreview::loadResource(int, const QUrl&)
{
    return {}; // the page's own document reads what it may
}

void HtmlPreview::setFields(const Fields& fields)
{
    m_zoom->onZoom = fields.onZoom;
    m_zoom->contextPath = fields.path;
    m_scale = fields.scale;
    if (m_shownPath != fields.path)
        load(fields.path);
    applyScale();
}

void HtmlPreview::load(const QString& path)
{
    m_shownPath = path;
    m_loading = true;
    setPlainText(QString());
    QThread* home = thread();
    deliver(QtConcurrent::run([path, home] { return layOut(path, home); }), this,
        [this, path](QFuture<QTextDocument*> done) {
            QTextDocument* page = done.result();
            // Another path was asked for meanwhile. The page has no parent yet, so it must be
            // deleted here or it would leak.
            if (m_shownPath != path) {
                delete page;
                return;
            }
            m_loading = false;
            page->setParent(this);
            // The new document is set before the old one is deleted, so the browser does not point
            // at a deleted document in between.
            setDocument(page);
            delete m_page;
            m_page = page;
            // Zero makes applyScale take the base size from the new document.
            m_baseSize = 0;
            applyScale();
        });
}

void HtmlPreview::applyScale()
{
    // The unscaled size is remembered so that scales do not compound: with a base of 12, a scale
    // of 1.5 gives 18 and a later scale of 2 gives 24, not 36. A font sized in pixels reports no
    // positive point size, so the widget's font stands in.
    if (m_baseSize <= 0)
        m_baseSize
            = document()->defaultFont().pointSizeF() > 0 ? document()->defaultFont().pointSizeF() : font().pointSizeF();
    QFont font = document()->defaultFont();
    const double size = m_baseSize * m_scale;
    if (font.pointSizeF() == size)
        return;
    font.setPointSizeF(size);
    document()->setDefaultFont(font);
}

} // namespace quon
