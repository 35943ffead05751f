#pragma once

#include "core/match/TextSearch.h"

#include <QObject>
#include <optional>

namespace quon {

// The find state of one panel's preview: what the user asks for and what the text
// view found. It never searches: the text view takes `options` and `step`, searches,
// and hands its results back through `report`. Main thread only.
class PreviewSearch final : public QObject {
    Q_OBJECT

public:
    // A request counter for moving between matches: each request adds one.
    struct Step {
        int count = 0;
        bool forward = true; // the direction of the latest request
        bool operator==(const Step&) const = default;
    };

    using QObject::QObject;

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    const QString& query() const { return m_query; }
    void setQuery(const QString& query);
    bool caseSensitive() const { return m_caseSensitive; }
    void setCaseSensitive(bool on);
    bool wholeWord() const { return m_wholeWord; }
    void setWholeWord(bool on);
    bool regex() const { return m_regex; }
    void setRegex(bool on);

    Step step() const { return m_step; }
    void next();
    void previous();

    // Shows the bar and asks its field for the keyboard, with its text selected;
    // also brings the keyboard back to a bar already shown.
    void open();
    // Raised by every `open`; the field serves each new value once.
    int focusRequest() const { return m_focusRequest; }

    // The query while the bar shows a non-empty one, taken as typed (a space is a query).
    std::optional<TextSearch> options() const;

    // The results, as last reported: the number of matches, the 1-based match the
    // selection covers exactly, whether the search stopped at its limit, its failure.
    int count() const { return m_count; }
    std::optional<int> current() const { return m_current; }
    bool capped() const { return m_capped; }
    const std::optional<QString>& error() const { return m_error; }
    void report(int count, std::optional<int> current, bool capped, const std::optional<QString>& error);
    // The bar's counter: the failure, "No results", "12 matches", "3 of 12" and so on.
    QString status() const;

signals:
    // The query, its options or the step changed: the text view searches or moves.
    void requestChanged();
    void resultChanged();
    void focusRequested();

private:
    template<typename T> void assign(T& field, const T& value, void (PreviewSearch::*signal)());

    bool m_visible = false;
    QString m_query;
    bool m_caseSensitive = false;
    bool m_wholeWord = false;
    bool m_regex = false;
    Step m_step;
    int m_focusRequest = 0;
    int m_count = 0;
    std::optional<int> m_current;
    bool m_capped = false;
    std::optional<QString> m_error;
};

} // namespace quon
