#pragma once

#include "core/terminal/TerminalLaunch.h"
#include "model/terminal/TerminalScreen.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class QAction;

namespace quon {

class AppSettings;
class PseudoTerminal;

// One terminal pane of a tab: runs its launch once on a pseudo-terminal, keeps
// the screen, the title and whether the program runs, tells its owner when the
// program ends, and answers which folder the shell is in and which program
// keeps the pane busy. Deleting it ends nothing: the owner terminates a running
// session first. Main thread only.
class TerminalSession final : public QObject {
    Q_OBJECT

public:
    // The menu items a pane's owner adds to its context menu, made as children of `parent`.
    using MenuItems = std::function<QList<QAction*>(QObject* parent)>;

    TerminalSession(TerminalLaunch launch, AppSettings& settings, QObject* parent = nullptr);

    const TerminalLaunch& launch() const { return m_launch; }
    const QString& title() const { return m_title; }
    bool isRunning() const { return m_isRunning; }
    bool started() const { return m_started; }
    AppSettings& settings() const { return m_settings; }
    TerminalScreen& screen() { return m_screen; }

    std::function<void(std::optional<int> status)> exited = [](std::optional<int>) {};
    std::function<void()> focused = [] {};
    MenuItems paneMenuItems = [](QObject*) { return QList<QAction*>(); };

    // Starts the launch once, on a terminal of the screen's size.
    void startIfNeeded();
    // Asks for the keyboard for the pane; its view takes it when shown.
    void focus();
    // Ends the program; no `exited` follows.
    void terminate();
    std::optional<QString> currentDirectory() const;
    std::optional<QString> busyProgram() const;
    // Sends typed bytes to the program.
    void send(const QByteArray& bytes);
    // Types the paths for the program as shell words, followed by one space.
    void typePaths(const QStringList& paths);
    // The screen and the program's terminal take a new size.
    void resize(int rows, int columns);
    // Writes a notice under the last output, dimmed and in square brackets.
    void showNotice(const QString& text);

    // The environment of the pane's program, "KEY=value" sorted.
    static QStringList environment(const QHash<QString, QString>& adding, const QHash<QString, QString>& base);
    // A program's title as the pane shows it: no control characters, no outer blanks.
    static QString cleanTitle(const QString& raw);
    // Shell words for paths: single-quoted, or $'…' with octal escapes where a
    // name holds a control character, so none reaches the program as a key.
    static QString shellWords(const QStringList& paths);

signals:
    void titleChanged();
    void isRunningChanged();
    // The screen has something new to draw.
    void screenChanged();
    void focusRequested();

private:
    void setTitle(const QString& title);
    void setRunning(bool running);

    const TerminalLaunch m_launch;
    AppSettings& m_settings;
    QString m_title;
    bool m_isRunning = false;
    bool m_started = false;
    TerminalScreen m_screen;
    PseudoTerminal* m_process = nullptr;
};

} // namespace quon
