#pragma once

#include <QObject>
#include <QString>
#include <QUuid>
#include <optional>

namespace quon {

// What the Open With pane selects when it next takes a request: the text
// editors' entry, or one Open With rule by its id.
struct OpenWithChoice {
    enum class Kind { text, rule };
    Kind kind = Kind::text;
    QUuid rule;

    static OpenWithChoice text() { return {}; }
    static OpenWithChoice ruleWith(const QUuid& id) { return {Kind::rule, id}; }
    bool operator==(const OpenWithChoice& other) const
    {
        return kind == other.kind && (kind == Kind::text || rule == other.rule);
    }
};

// The one request for what the settings window shows: a caller writes the pane
// (and the Open With item) and then asks for the window, from any layer; the
// window follows `tab` whether it is new, open or hidden. Main thread only.
class SettingsNavigation final : public QObject {
    Q_OBJECT

public:
    static SettingsNavigation& shared();

    // The pane's identifier; "general" at first.
    QString tab() const { return m_tab; }
    void setTab(const QString& tab);
    std::optional<OpenWithChoice> openWith() const { return m_openWith; }
    void setOpenWith(const std::optional<OpenWithChoice>& choice);

    // Asks the program to show the settings window (the shell answers).
    void show() { emit showRequested(); }

signals:
    void tabChanged();
    void openWithChanged();
    void showRequested();

private:
    SettingsNavigation() = default;

    QString m_tab = QStringLiteral("general");
    std::optional<OpenWithChoice> m_openWith;
};

} // namespace quon
