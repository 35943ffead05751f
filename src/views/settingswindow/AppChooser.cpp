/*
 * Shows a filterable list of installed applications and hands the picked one's desktop file to a
 * callback. Each row carries that file as item data, and typing hides rows instead of removing
 * them. Since a hidden row can still be current, the button state and the confirming step both
 * check visibility as well as presence.
 */
#include "views/settingswindow/AppChooser.h"

#include "model/settingswindow/InstalledApps.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quon {

QIcon appIcon(const QString& icon)
{
    // An icon is given in one of three forms: empty takes the generic executable icon, a leading
    // slash means an image file, and anything else is looked up by name in the icon theme.
    if (icon.isEmpty())
        return QIcon::fromTheme(QStringLiteral("application-x-executable"));
    return icon.startsWith(u'/') ? QIcon(icon) : QIcon::fromTheme(icon);
}

AppChooser::AppChooser(QWidget* parent, bool terminals)
    : QDialog(parent), m_filter(new QLineEdit), m_list(new QListWidget)
{
    //: Title of the dialog that picks an application
    setWindowTitle(tr("Choose an Application"));
    setWindowModality(Qt::WindowModal);
    // The dialog deletes itself once closed, so the pointer that choose returns must not be kept
    // beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    //: Placeholder of the filter field of the application chooser
    m_filter->setPlaceholderText(tr("Filter"));
    m_filter->setClearButtonEnabled(true);
    m_list->setIconSize({24, 24});
    m_list->setUniformItemSizes(true);
    for (const InstalledApp& app : InstalledApps::shown(terminals)) {
        auto* item = new QListWidgetItem(appIcon(app.icon), app.name, m_list);
        item->setData(Qt::UserRole, app.desktopFile);
        item->setToolTip(app.desktopFile);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_choose = buttons->button(QDialogButtonBox::Ok);
    //: Confirm button of the application chooser
    m_choose->setText(tr("Choose"));
    m_choose->setEnabled(false);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_filter);
    column->addWidget(m_list, 1);
    column->addWidget(buttons);
    resize(420, 480);

    connect(m_filter, &QLineEdit::textChanged, this, &AppChooser::narrow);
    connect(m_list, &QListWidget::currentItemChanged, this,
        [this](QListWidgetItem* item) { m_choose->setEnabled(item && !item->isHidden()); });
    connect(m_list, &QListWidget::itemActivated, this, &AppChooser::pickCurrent);
    connect(buttons, &QDialogButtonBox::accepted, this, &AppChooser::pickCurrent);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

AppChooser* AppChooser::choose(QWidget* parent, bool terminals, std::function<void(const QString&)> chosen)
{
    auto* dialog = new AppChooser(parent, terminals);
    // The callback runs only on acceptance; cancelling drops it without a call. Using the dialog
    // as context ends the connection along with it.
    connect(dialog, &QDialog::accepted, dialog, [dialog, chosen = std::move(chosen)] {
        if (QListWidgetItem* item = dialog->m_list->currentItem())
            chosen(item->data(Qt::UserRole).toString());
    });
    // open returns at once, so the result arrives later through the callback and not from this
    // call.
    dialog->open();
    dialog->m_filter->setFocus();
    return dialog;
}

void AppChooser::narrow(const QString& text)
{
    // Matching ignores case and looks anywhere in the name; an empty filter matches every row and
    // so shows all of them again.
    QListWidgetItem* first = nullptr;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        const bool shown = item->text().contains(text, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    // A current row that is still visible keeps its place. Otherwise the first match takes over,
    // or null clears the current row when nothing matches.
    if (!m_list->currentItem() || m_list->currentItem()->isHidden())
        m_list->setCurrentItem(first);
    // Set here too, because currentItemChanged stays silent when the current row remains the same.
    m_choose->setEnabled(m_list->currentItem() && !m_list->currentItem()->isHidden());
}

void AppChooser::pickCurrent()
{
    // Both activating a row and the confirm button end here; without a visible current row the
    // dialog stays open.
    if (m_list->currentItem() && !m_list->currentItem()->isHidden())
        accept();
}

} // namespace quon
