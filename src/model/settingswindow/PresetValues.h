#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace quon {

// What the preset editors store, checked as typed: a value the converters or
// the menus would refuse or garble is kept out of the store with the reason,
// while the field keeps the text so nothing typed is lost.
class PresetValues {
    Q_DECLARE_TR_FUNCTIONS(PresetValues)

public:
    // A typed value: `value` to store, or `problem` to show and nothing stored.
    template<typename T> struct Entry {
        T value {};
        QString problem;
        bool ok() const { return problem.isEmpty(); }
    };

    // Menu titles and list rows are one line of reasonable length.
    static constexpr qsizetype longestName = 200;
    // The suffix joins a file name, which the file system holds to 255 bytes.
    static constexpr qsizetype longestSuffix = 64;
    static constexpr qint64 highestDpi = 9600;
    // The picture size ImageMagick's usual resource policy allows.
    static constexpr qint64 largestSide = 16000;

    static QString nameProblem(const QString& name);
    static QString suffixProblem(const QString& suffix);
    // A resolution: a whole number in `locale`, without digit grouping, 1 to highestDpi.
    static Entry<qint64> dpi(const QString& text, const QLocale& locale = QLocale());
    // A side of the size box: the numeric characters of `text` as a number of
    // at least 1, none when they give none; more than largestSide is refused.
    static Entry<std::optional<qint64>> side(const QString& text);
    // The format choices for a preset holding `current`: the offered formats,
    // after `current` itself when it is not one of them (the test is exact).
    static QStringList formatChoices(const QString& current);
    // Why ImageMagick would not write `format` for us; empty when it would.
    static QString formatProblem(const QString& format);

    // The name as a one-line title: "Untitled" when empty.
    static QString shownName(const QString& name);
};

} // namespace quon
