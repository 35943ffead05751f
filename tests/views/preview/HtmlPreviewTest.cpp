/*
 * Loads one page into a shown HtmlPreview and checks that its own picture appears, that its script
 * does not run, that pictures elsewhere stay out and that the scale enlarges the text.
 */
#include "views/preview/HtmlPreview.h"
#include "support/CoreApplication.h"
#include "support/PictureFixtures.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace quon;
using namespace Qt::StringLiterals;

namespace {

TEST(HtmlPreview, APageShowsWithItsOwnPicturesAndNothingElseItPointsAt)
{
    const test::TempDir dir;
    ASSERT_FALSE(test::pictures::marked(dir.path(), u"beside.png"_s, 120, 60).isEmpty());
    // Opening a pipe without a writer blocks, and reading /dev/zero has no end, so a view that
    // tried either could hang here. Both lie beside the page under ordinary names, so the name
    // alone does not tell them from a picture.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file(u"fifo.png"_s)).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, dir.file(u"zero.png"_s)));
    const QString page = dir.write(u"page.html"_s,
        "<html><head><script>document.write('scripted')</script></head><body>"
        "<h1>Harbour notes</h1><p>A picture beside the page:</p><img src=\"beside.png\">"
        "<img src=\"/dev/zero\"><img src=\"fifo.png\"><img src=\"zero.png\">"
        "<img src=\"http://127.0.0.1:9/remote.png\"><img src=\"../outside.png\">"
        "<p><a href=\"http://127.0.0.1:9/\">a link</a></p></body></html>");
    HtmlPreview view;
    view.resize(600, 400);
    view.show();
    view.setFields({page, 1, {}});
    ASSERT_TRUE(test::turnedUntil([&] { return !view.loading(); }));
    EXPECT_TRUE(view.toPlainText().contains(u"Harbour notes"_s));
    // Fails if the script runs, and also if its source is shown as text.
    EXPECT_FALSE(view.toPlainText().contains(u"scripted"_s));
    QTextDocument& document = *view.document();
    // Pictures are looked up by the address exactly as the page writes it.
    EXPECT_FALSE(document.resource(QTextDocument::ImageResource, QUrl(u"beside.png"_s)).isNull());
    for (const QString& elsewhere :
        {u"/dev/zero"_s, u"fifo.png"_s, u"zero.png"_s, u"http://127.0.0.1:9/remote.png"_s, u"../outside.png"_s})
        EXPECT_TRUE(document.resource(QTextDocument::ImageResource, QUrl(elsewhere)).isNull())
            << elsewhere.toStdString();
    EXPECT_TRUE(test::saveScreenshots(&view, u"html-preview"_s));

    // The scale zooms the text.
    const double size = document.defaultFont().pointSizeF();
    view.setFields({page, 2, {}});
    EXPECT_DOUBLE_EQ(view.document()->defaultFont().pointSizeF(), 2 * size);
}

} // namespace
