#pragma once

#include "widgets/BarStrip.h"

#include <QPointer>
#include <functional>

class QAbstractButton;

namespace quon {

class ElidedLabel;
class PreviewSearch;
class SearchField;
class SymbolButton;
class PreviewTextButton;

// The find bar over a text preview: the query field, the case, whole-word and
// regular-expression toggles, the match counter, previous, next and close. It
// shows one panel's find state and writes the query and options back; no button
// takes the keyboard, so clicking one leaves the typing in the field.
class PreviewSearchBar final : public BarStrip {
    Q_OBJECT

public:
    static constexpr int barHeight = 30;

    // `close` hides the bar and hands the keyboard back to the preview.
    PreviewSearchBar(PreviewSearch& search, std::function<void()> close, QWidget* parent = nullptr);

    SearchField& field() const { return *m_field; }
    PreviewTextButton& caseToggle() const { return *m_case; }
    PreviewTextButton& wordToggle() const { return *m_word; }
    PreviewTextButton& regexToggle() const { return *m_regex; }
    ElidedLabel& status() const { return *m_status; }
    SymbolButton& previousButton() const { return *m_previous; }
    SymbolButton& nextButton() const { return *m_next; }
    SymbolButton& closeButton() const { return *m_close; }

protected:
    void restyle() override;

private:
    // A switch of one option: `flip` sets it to the opposite of what it is.
    PreviewTextButton* toggle(const QString& label, const QString& help, std::function<void()> flip);
    // Draws the bar from the find state.
    void refresh();
    void showKeys();

    QPointer<PreviewSearch> m_search;
    std::function<void()> m_closeAction;
    SearchField* m_field;
    PreviewTextButton* m_case;
    PreviewTextButton* m_word;
    PreviewTextButton* m_regex;
    ElidedLabel* m_status;
    SymbolButton* m_previous;
    SymbolButton* m_next;
    SymbolButton* m_close;
};

} // namespace quon
