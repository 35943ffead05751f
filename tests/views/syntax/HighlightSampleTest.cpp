/*
 * Runs the highlighter over the sample table, checks that the styles promised per sample turn up,
 * and paints the results into a light and a dark image. Highlighting happens once: highlightAll()
 * keeps text and spans together, and the check and both renderings read that list. Only the check
 * judges colours; for the pictures the test demands no more than that they can be saved.
 */
#include "Samples.h"
#include "model/settings/Theme.h"
#include "syntax/Highlighter.h"

#include "support/GuiApplication.h"
#include "support/HighlightStyles.h"
#include "support/Screenshot.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace quon {
namespace {

// The sample pointer refers to an entry of the constant table, which lives as long as the program,
// so nothing needs to be freed.
struct Highlighted {
    const test::HighlightSample* sample;
    QString text;
    QList<Span> spans;
};

std::vector<Highlighted> highlightAll()
{
    std::vector<Highlighted> all;
    for (const test::HighlightSample& sample : test::highlightSamples) {
        const QString text = QString::fromUtf8(sample.text);
        all.push_back({&sample, text, Highlighter::highlight(text, QString::fromLatin1(sample.language))});
    }
    return all;
}

// The samples in two columns, each line drawn unit by unit in its span's colour.
QImage render(const std::vector<Highlighted>& all, bool dark)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(13);
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.height();
    const int columnWidth = 860;
    qsizetype lines = 0;
    for (const Highlighted& item : all)
        lines += item.text.count(u'\n') + 2;
    // Half of all lines per column, plus 12 spare ones because a sample is not split between
    // columns: 400 lines in total give a height of 212.
    QImage image(columnWidth * 2, int((lines / 2 + 12) * lineHeight), QImage::Format_RGB32);
    const QColor plain = dark ? QColor(0xe8, 0xe8, 0xe8) : QColor(0x20, 0x20, 0x20);
    image.fill(dark ? QColor(0x1e, 0x1e, 0x20) : Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    int x = 8;
    int y = lineHeight;
    for (const Highlighted& item : all) {
        // Moves a sample that would not fit to the next column whole. One with 4 newlines needs 6
        // line heights: its label, its 4 lines and a blank one.
        if (y + (item.text.count(u'\n') + 2) * lineHeight > image.height()) {
            x += columnWidth;
            y = lineHeight;
        }
        painter.setPen(dark ? QColor(0x90, 0x90, 0x90) : QColor(0x70, 0x70, 0x70));
        painter.drawText(x, y, QString::fromLatin1(item.sample->language) + u':');
        y += lineHeight;
        int column = x + 16;
        for (qsizetype i = 0; i < item.text.size(); ++i) {
            const QChar c = item.text[i];
            if (c == u'\n') {
                y += lineHeight;
                column = x + 16;
                continue;
            }
            // The index counts UTF-16 units of the same string that was highlighted. A style
            // without a colour of its own falls back to the plain one.
            const auto colour = Theme::syntaxColor(test::styleAt(item.spans, i));
            painter.setPen(colour ? colour->resolve(dark) : plain);
            painter.drawText(column, y, QString(c));
            column += metrics.horizontalAdvance(c);
        }
        y += lineHeight;
    }
    return image;
}

// Every grammar with queries colours its keywords, strings, comments and numbers;
// the renderings in the light and dark syntax colours are for a person to judge.
TEST(HighlightSamples, everyGrammarColoursItsSampleAndTheRenderingsAreWritten)
{
    // Must come first, since Qt's font database and text painting need a GUI application.
    test::guiApplication();
    const std::vector<Highlighted> all = highlightAll();
    for (const Highlighted& item : all) {
        // Gathers styles wherever they occur, so a single span is enough to satisfy a letter.
        QSet<Style> seen;
        for (const Span& span : item.spans)
            seen.insert(span.style);
        const QByteArray expects(item.sample->expects);
        const std::pair<char, Style> wanted[]
            = {{'k', Style::keyword}, {'s', Style::string}, {'c', Style::comment}, {'n', Style::number}};
        for (const auto& [letter, style] : wanted) {
            if (expects.contains(letter)) {
                EXPECT_TRUE(seen.contains(style)) << item.sample->language << " has no " << test::styleName(style);
            }
        }
    }
    EXPECT_TRUE(render(all, false).save(test::screenshotPath(QStringLiteral("highlight-samples-light"))));
    EXPECT_TRUE(render(all, true).save(test::screenshotPath(QStringLiteral("highlight-samples-dark"))));
}

} // namespace
} // namespace quon
