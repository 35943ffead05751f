// Files put on the clipboard: titles by kind, the data that goes with pictures
// and PDF files, lasting copies of preview copies, and several files at once.
#include "model/preview/PreviewCopy.h"
#include "core/base/FileName.h"
#include "core/fs/Scratch.h"
#include "model/preview/ClipboardCopy.h"
#include "model/preview/PreviewScratch.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"
#include "views/preview/PreviewCopyMenu.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScopeGuard>
#include <QThreadPool>
#include <QUrl>
#include <gtest/gtest.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

QByteArray png()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QList<QUrl> urlsOnClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->urls() : QList<QUrl>();
}

QStringList clipboardFolders()
{
    return QDir(Scratch::temporary())
        .entryList({PreviewScratch::clipboardPrefix.toString() + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot);
}

// Reads and puts on the clipboard in one go, as a copy does across threads.
bool putOnClipboard(const QStringList& paths, QClipboard& clipboard)
{
    const std::optional<PreviewCopy::Content> content = PreviewCopy::read(paths);
    if (content)
        PreviewCopy::put(*content, clipboard);
    return content.has_value();
}

// A file among the preview's own temporary copies, as one fetched from a host.
QString previewCopy(const QString& name, const QByteArray& data)
{
    const QString folder = Scratch::path(PreviewScratch::previewPrefix.toString(), Scratch::temporary());
    if (!QDir().mkpath(folder))
        return {};
    QFile file(folder + u'/' + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return {};
    return file.fileName();
}

// No copy to the clipboard is left running or waiting to end.
bool copiesEnded()
{
    return turnedUntil([] {
        // An ended copy goes on a later turn; one stopped outside any event loop needs the nudge.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return QCoreApplication::instance()->findChildren<ClipboardCopy*>().isEmpty();
    });
}

TEST(PreviewCopy, TitlesByKind)
{
    const std::vector<std::pair<QString, QString>> cases {
        {u"a.png"_s, u"Copy Image"_s},
        {u"a.JPG"_s, u"Copy Image"_s},
        {u"a.pdf"_s, u"Copy PDF File"_s},
        {u"a.mov"_s, u"Copy Video File"_s},
        {u"a.webm"_s, u"Copy Video File"_s},
        {u"a.weba"_s, u"Copy Audio File"_s},
        {u"a.mp3"_s, u"Copy Audio File"_s},
        {u"a.txt"_s, u"Copy File"_s},
        {u"a.qzxqzx"_s, u"Copy File"_s},
        {u"Makefile"_s, u"Copy File"_s},
        {QString(), u"Copy File"_s},
    };
    for (const auto& [path, title] : cases)
        EXPECT_EQ(PreviewCopy::title(u"/x/"_s + path), title) << path.toStdString();
}

TEST(PreviewCopy, APictureGoesWithItsBytesItsImageAndItsReference)
{
    TempDir dir;
    const QString picture = dir.write(u"red.png"_s, png());
    const QString broken = dir.write(u"broken.png"_s, "not a picture");
    const QString pdf = dir.write(u"doc.pdf"_s, "%PDF-1.4\n");
    QClipboard& clipboard = *QGuiApplication::clipboard();

    ASSERT_TRUE(putOnClipboard({picture}, clipboard));
    const QMimeData* data = clipboard.mimeData();
    EXPECT_EQ(data->data(u"image/png"_s), png());
    EXPECT_TRUE(data->hasImage());
    EXPECT_EQ(data->urls(), QList<QUrl> {QUrl::fromLocalFile(picture)});
    EXPECT_EQ(data->data(u"x-special/gnome-copied-files"_s), "copy\n" + QUrl::fromLocalFile(picture).toEncoded());

    ASSERT_TRUE(putOnClipboard({broken}, clipboard));
    EXPECT_EQ(clipboard.mimeData()->data(u"image/png"_s), "not a picture");
    EXPECT_FALSE(clipboard.mimeData()->hasImage());

    ASSERT_TRUE(putOnClipboard({pdf}, clipboard));
    EXPECT_EQ(clipboard.mimeData()->data(u"application/pdf"_s), "%PDF-1.4\n");
    EXPECT_EQ(urlsOnClipboard(), QList<QUrl> {QUrl::fromLocalFile(pdf)});
    EXPECT_TRUE(clipboardFolders().isEmpty()) << "a local file goes at its own path";
}

TEST(PreviewCopy, APreviewsOwnCopyLastsInOneClipboardFolder)
{
    const auto sweep = qScopeGuard(&PreviewScratch::sweepOrphans);
    const QString temporary = Scratch::temporary();
    const QString fetched = previewCopy(u"remote notes.txt"_s, "notes");
    ASSERT_FALSE(fetched.isEmpty());

    ASSERT_TRUE(putOnClipboard({fetched}, *QGuiApplication::clipboard()));
    const QStringList first = clipboardFolders();
    ASSERT_EQ(first.size(), 1);
    const QString copy = temporary + u'/' + first.first() + u"/remote notes.txt"_s;
    EXPECT_EQ(urlsOnClipboard(), QList<QUrl> {QUrl::fromLocalFile(copy)});
    EXPECT_TRUE(QFile::exists(copy));

    ASSERT_TRUE(putOnClipboard({fetched}, *QGuiApplication::clipboard()));
    const QStringList second = clipboardFolders();
    ASSERT_EQ(second.size(), 1);
    EXPECT_NE(second, first) << "the older clipboard folder went away";
}

TEST(PreviewCopy, SeveralPathsAndFoldersGoAsReferencesOfWhatExists)
{
    TempDir dir;
    const QString folder = dir.mkdir(u"sub"_s);
    const QString a = dir.write(u"a.png"_s, png());
    const QString b = dir.write(u"b.txt"_s, "b");
    const QString gone = dir.file(u"gone.txt"_s);
    QClipboard& clipboard = *QGuiApplication::clipboard();

    ASSERT_TRUE(putOnClipboard(QStringList {folder}, clipboard));
    EXPECT_EQ(urlsOnClipboard(), QList<QUrl> {QUrl::fromLocalFile(folder)});
    ASSERT_TRUE(putOnClipboard(QStringList {a, gone, b}, clipboard));
    EXPECT_EQ(urlsOnClipboard(), (QList<QUrl> {QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)}));
    EXPECT_FALSE(clipboard.mimeData()->hasImage()) << "no data for several files";

    EXPECT_FALSE(putOnClipboard(QStringList {gone, gone + u"2"_s}, clipboard));
    EXPECT_FALSE(putOnClipboard(QStringList {gone}, clipboard));
    EXPECT_EQ(urlsOnClipboard(), (QList<QUrl> {QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)})) << "unchanged";
}

TEST(PreviewCopy, TheMenuEntryFollowsTheEditingEntriesOnce)
{
    const auto titles = [](const QMenu& menu) {
        QStringList titles;
        for (const QAction* action : menu.actions())
            titles << (action->isSeparator() ? u"-"_s : action->text());
        return titles;
    };
    const auto item = [](QMenu& menu, const QString& title, const QString& name = {}) {
        menu.addAction(title)->setObjectName(name);
    };
    QMenu text;
    item(text, u"Copy"_s, u"edit-copy"_s);
    item(text, u"Select All"_s, u"select-all"_s);
    item(text, u"Wrap Lines"_s);
    EXPECT_EQ(previewCopyMenu(&text, u"/x/a.png"_s, nullptr), &text);
    EXPECT_EQ(
        titles(text), (QStringList {u"Copy"_s, u"Select All"_s, u"-"_s, u"Copy Image"_s, u"-"_s, u"Wrap Lines"_s}));
    previewCopyMenu(&text, u"/x/a.png"_s, nullptr);
    EXPECT_EQ(titles(text).count(u"Copy Image"_s), 1);

    QMenu other;
    item(other, u"Background Colour"_s);
    previewCopyMenu(&other, u"/x/a.pdf"_s, nullptr);
    EXPECT_EQ(titles(other), (QStringList {u"Copy PDF File"_s, u"-"_s, u"Background Colour"_s}));

    std::unique_ptr<QMenu> fresh(previewCopyMenu(nullptr, u"/x/a.mp3"_s, nullptr));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(titles(*fresh), QStringList {u"Copy Audio File"_s});
    EXPECT_EQ(previewCopyMenu(nullptr, std::nullopt, nullptr), nullptr);
    EXPECT_EQ(previewCopyMenu(&other, std::nullopt, nullptr), &other);

    // Choosing the entry copies the file; a file gone by then leaves the clipboard as it was.
    const test::TempDir dir;
    const QString file = dir.write(u"notes.txt"_s, "notes");
    std::unique_ptr<QMenu> menu(previewCopyMenu(nullptr, file, nullptr));
    QGuiApplication::clipboard()->setText(u"before"_s);
    menu->actions().first()->trigger();
    EXPECT_TRUE(turnedUntil([&] { return urlsOnClipboard() == QList<QUrl> {QUrl::fromLocalFile(file)}; }));
    QGuiApplication::clipboard()->setText(u"before"_s);
    QFile::remove(file);
    menu->actions().first()->trigger();
    ASSERT_TRUE(copiesEnded());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_s);
}

// A name that is not UTF-8 is a file like any other: its bytes, data and reference go.
TEST(PreviewCopy, ANameThatIsNotUtf8GoesAsItsOwnBytes)
{
    TempDir dir;
    const QByteArray name = "red-\xff.png";
    const QString picture = dir.path() + u'/' + FileName::decode(name);
    const QString written = dir.write(u"red.png"_s, png());
    ASSERT_EQ(::rename(FileName::encode(written).constData(), FileName::encode(picture).constData()), 0);
    const std::optional<PreviewCopy::Content> content = PreviewCopy::read({picture});
    ASSERT_TRUE(content);
    EXPECT_EQ(content->bytes, png());
    EXPECT_FALSE(content->image.isNull());
    PreviewCopy::put(*content, *QGuiApplication::clipboard());
    const QList<QUrl> urls = urlsOnClipboard();
    ASSERT_EQ(urls.size(), 1);
    EXPECT_EQ(urls.first().toEncoded(), FileName::fileUri(picture));
    EXPECT_TRUE(urls.first().toEncoded().endsWith("/red-%FF.png"));
}

// The copy reads on another thread: the window goes on meanwhile, the clipboard
// changes on a later turn, and Stop or a newer copy leaves nothing behind.
TEST(ClipboardCopy, ReadsAwayFromTheWindowAndStopsWithoutATrace)
{
    // The clipboard keeps its lasting copy after the test: the next test must not see it.
    const auto sweep = qScopeGuard(&PreviewScratch::sweepOrphans);
    TempDir dir;
    QClipboard& clipboard = *QGuiApplication::clipboard();
    const QString picture = dir.write(u"red.png"_s, png());
    clipboard.setText(u"before"_s);
    ClipboardCopy* copy = ClipboardCopy::start({picture});
    EXPECT_EQ(copy->text(), u"Copying red.png to the clipboard…"_s);
    EXPECT_EQ(clipboard.text(), u"before"_s) << "nothing is read while the window waits";
    ASSERT_TRUE(copiesEnded());
    EXPECT_EQ(urlsOnClipboard(), QList<QUrl> {QUrl::fromLocalFile(picture)});
    EXPECT_TRUE(clipboard.mimeData()->hasImage());

    // Stopped while a preview's copy is copied once more: the clipboard, and the lasting copy
    // it holds from before, stay as they were.
    const QString small = previewCopy(u"small.pdf"_s, "%PDF-1.4\n");
    ASSERT_TRUE(putOnClipboard({small}, clipboard));
    const QStringList held = clipboardFolders();
    const QList<QUrl> heldUrls = urlsOnClipboard();
    ASSERT_EQ(held.size(), 1);
    const QString fetched = previewCopy(u"large.bin"_s, QByteArray(64 << 20, 'x'));
    ASSERT_FALSE(fetched.isEmpty());
    ClipboardCopy::start({fetched})->stop();
    ASSERT_TRUE(copiesEnded());
    QThreadPool::globalInstance()->waitForDone(); // the read has seen the stop
    EXPECT_EQ(clipboardFolders(), held) << "the half copy went and the held one stays";
    EXPECT_EQ(urlsOnClipboard(), heldUrls);
    EXPECT_TRUE(QFile::exists(heldUrls.value(0).toLocalFile()));

    // A newer copy stops the one before: only the newer one's file goes.
    const QString text = dir.write(u"notes.txt"_s, "notes");
    const QPointer<ClipboardCopy> older(ClipboardCopy::start({fetched}));
    ClipboardCopy::start({text});
    ASSERT_TRUE(copiesEnded());
    EXPECT_TRUE(older.isNull());
    EXPECT_EQ(urlsOnClipboard(), QList<QUrl> {QUrl::fromLocalFile(text)});
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(clipboardFolders(), held);
}

} // namespace
} // namespace quon::test
