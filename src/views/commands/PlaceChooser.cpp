#include "views/commands/PlaceChooser.h"

#include <QFileInfo>

namespace quon {

std::optional<QString> PlaceChooser::choose(const QString& start, QWidget* parent)
{
    PlaceChooser dialog(start, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

PlaceChooser::PlaceChooser(const QString& start, QWidget* parent) : QFileDialog(parent)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    //: Title of the dialog that picks a Quick Access place's file or folder.
    setWindowTitle(tr("Choose a File or Folder"));
    //: The button of the dialog that picks a Quick Access place.
    setLabelText(QFileDialog::Accept, tr("Choose"));
    if (!start.isEmpty()) {
        const QFileInfo info(start);
        if (info.isDir())
            setDirectory(start);
        else
            selectFile(start);
    }
}

void PlaceChooser::accept()
{
    const QStringList chosen = selectedFiles();
    if (chosen.size() == 1 && QFileInfo(chosen.first()).isDir()) {
        QDialog::accept();
        return;
    }
    QFileDialog::accept();
}

} // namespace quon
