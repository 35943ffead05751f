#pragma once

#include "core/base/LowPriority.h"
#include "model/preview/PreviewSearch.h"
#include "support/CoreApplication.h"
#include "views/preview/PreviewTextFind.h"
#include "views/preview/PreviewTextView.h"
#include "views/preview/RawFileView.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace quon::test {

inline const QByteArray cSource = R"(#include <stdio.h>

/* Prints a greeting and counts to three. */
static int count(int limit)
{
    int total = 0;
    for (int i = 0; i < limit; ++i)
        total += i;
    return total;
}

int main(void)
{
    const char *name = "world";
    printf("hello, %s: %d\n", name, count(3));
    return 0;
}
)";

// The preview pane's stand-in: shows a file or a text, and hands the find state's
// query and step to the view on every change, as the pane does.
struct TextPreviewHost {
    PreviewSearch search;
    RawFileView view;
    RawFileView::Value value;

    TextPreviewHost()
    {
        view.resize(560, 340);
        view.QWidget::show();
        value.search = &search;
        QObject::connect(&search, &PreviewSearch::requestChanged, &view, [this] { update(); });
    }
    void update()
    {
        value.searchOptions = search.options();
        value.searchStep = search.step();
        view.update(value);
    }
    void showText(const QString& text)
    {
        value.contents = text;
        update();
    }
    // Waits for the text and its colours.
    void showFile(const QString& path, bool hex = false)
    {
        value.path = path;
        value.hex = hex;
        update();
        EXPECT_TRUE(turnedUntil([&] { return view.isTextShown(); }));
        EXPECT_TRUE(awaitColours());
        QApplication::processEvents();
    }
    // Waits for the colours asked for so far to reach the view; whether the text shown
    // has them. Colouring runs at a low priority, which a busy machine may hold back
    // for many seconds: the wait is for that work to end, which it always does, not
    // for a time. Typed text is coloured after a pause, a timer of this thread.
    bool awaitColours()
    {
        if (!turnedUntil([&] { return !view.waitsForTypingPause(); }))
            return false;
        // A long text's whole document is still built on a worker while its head shows,
        // and the colours count only once it is in.
        QThreadPool::globalInstance()->waitForDone();
        lowPriorityPool().waitForDone();
        QCoreApplication::sendPostedEvents(); // the document and the colours come to the view as events
        return view.isColoured();
    }
    // Types a query into the visible bar and waits for the report.
    void find(const QString& query, bool regex = false)
    {
        search.setVisible(true);
        search.setRegex(regex);
        search.setQuery(query);
        settle();
    }
    void settle()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !view.find().isSearching(); }));
        QApplication::processEvents(); // the report comes one turn later
    }
    PreviewTextView* text() const { return view.textView(); }
    std::pair<qsizetype, qsizetype> selection() const { return text()->selectedRange(); }
    // What the find bar would show: count, current, capped, error.
    QString state() const
    {
        QString out = QString::number(search.count());
        if (search.current())
            out += QStringLiteral(" current ") + QString::number(*search.current());
        if (search.capped())
            out += QStringLiteral(" capped");
        if (search.error())
            out += QStringLiteral(" error ") + *search.error();
        return out;
    }
    // The colour drawn at a text position, as the layout holds it.
    QColor colourAt(qsizetype textPosition) const
    {
        const int position = static_cast<int>(text()->positions().toDocument(textPosition));
        const QTextBlock block = text()->document()->findBlock(position);
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (range.start <= position - block.position() && position - block.position() < range.start + range.length)
                return range.format.foreground().color();
        return {};
    }
};

} // namespace quon::test
