#pragma once

#include "core/ops/TransferDestination.h"
#include "model/ops/TransferRequest.h"

#include <QDialog>
#include <QTimer>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace quon {

class PathField;

// Asks where a copy or move goes: the destination as editable text, checked
// while the user types, handed back as a folder and an optional new name.
class TransferSheet final : public QDialog {
    Q_OBJECT
public:
    using Resolution = TransferDestination::Resolution;
    // Picks a folder starting at the given one; nothing when the user cancels.
    using FolderChooser = std::function<std::optional<QString>(QWidget* parent, const QString& start)>;

    TransferSheet(TransferRequest request, TransferDestination::Probe kind, QWidget* parent = nullptr);

    // The folder dialog Browse… opens; tests put their own in its place.
    void setFolderChooser(FolderChooser chooser) { m_chooseFolder = std::move(chooser); }

    const TransferRequest& request() const { return m_request; }
    const QString& text() const { return m_text; }
    const QString& problem() const { return m_problem; }
    // A resolution made for the text now in the field.
    bool ready() const { return m_resolution && m_resolvedText == m_text; }
    bool isRemoteText() const;

    PathField* field() const { return m_field; }
    QPushButton* confirmButton() const { return m_confirm; }
    QPushButton* browseButton() const { return m_browse; }

    void setText(const QString& text);
    void confirm();
    void browse();

    static std::optional<QString> chooseFolderInDialog(QWidget* parent, const QString& start);

signals:
    // Given once, just before the sheet closes.
    void confirmed(const TransferDestination::Resolution& resolution);

private:
    void resolveNow();
    void showState();

    TransferRequest m_request;
    TransferDestination::Probe m_kind;
    FolderChooser m_chooseFolder = chooseFolderInDialog;
    QString m_text;
    std::optional<Resolution> m_resolution;
    std::optional<QString> m_resolvedText;
    QString m_problem;
    quint64 m_generation = 0; // of the text; answers for an older text are dropped
    QTimer m_pause;
    PathField* m_field;
    QPushButton* m_browse;
    QLabel* m_problemLine;
    QPushButton* m_confirm;
};

} // namespace quon
