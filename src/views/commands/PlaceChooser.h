#pragma once

#include <QFileDialog>
#include <optional>

namespace quon {

// Qt's own file dialog, which also takes a folder: choosing with a folder
// selected picks that folder instead of opening it (a double click still
// opens it). The desktop's dialogs offer either files or folders, not both.
class PlaceChooser final : public QFileDialog {
    Q_OBJECT

public:
    // Starts in `start` when it is a local path; none when the user cancels.
    static std::optional<QString> choose(const QString& start, QWidget* parent);

    explicit PlaceChooser(const QString& start, QWidget* parent = nullptr);

public slots:
    void accept() override;
};

} // namespace quon
