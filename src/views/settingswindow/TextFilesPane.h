#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QListWidget;
#include <QMenu>
class QPushButton;

namespace quon {

class AppSettings;

// The Text Files pane: the extensions the preview always shows as text, each
// with the grammar that colours it, in the settings' order. Adding takes the
// typed text as the settings split it; every change is stored at once.
class TextFilesPane final : public QWidget {
    Q_OBJECT

public:
    explicit TextFilesPane(AppSettings& settings, QWidget* parent = nullptr);

    QLineEdit& field() const { return *m_field; }
    QPushButton& addButton() const { return *m_add; }
    QPushButton& restoreButton() const { return *m_restore; }
    // The row of an extension; none when the list has no such row.
    QWidget* row(const QString& ext) const;
    // The extensions' rows, in order.
    QList<QWidget*> rows() const;
    // The grammar menu while it is open.
    QMenu* grammarMenu() const { return m_menu; }

private:
    void add();
    void showExtensions();
    QWidget* makeRow(const QString& ext, int index);
    void chooseGrammar(const QString& ext, QPushButton& button);

    AppSettings& m_settings;
    QListWidget* m_list;
    QLineEdit* m_field;
    QPushButton* m_add;
    QPushButton* m_restore;
    QPointer<QMenu> m_menu;
};

} // namespace quon
