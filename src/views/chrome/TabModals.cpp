#include "views/chrome/TabModals.h"

#include <QDialog>
#include <QTimer>

namespace quon {

TabModals::TabModals(QWidget& window, QObject* parent) : QObject(parent), m_window(&window) { }

TabModals::~TabModals()
{
    withdraw();
}

QDialog* TabModals::shown() const
{
    return m_dialog;
}

void TabModals::add(Kind kind)
{
    m_kinds.append(std::move(kind));
    reconsider();
}

void TabModals::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (!active)
        withdraw();
    reconsider();
}

void TabModals::reconsider()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, &TabModals::evaluate);
}

void TabModals::evaluate()
{
    m_scheduled = false;
    if (m_dialog) {
        const std::optional<QString> asked = m_kinds[m_kind].asked();
        if (m_active && asked == m_identity)
            return;
        // Answered or changed elsewhere, or the tab was left: the dialog goes
        // without an answer and the slot keeps whatever it holds.
        withdraw();
    }
    if (!m_active || !m_window)
        return;
    for (qsizetype i = 0; i < m_kinds.size(); ++i) {
        const std::optional<QString> asked = m_kinds[i].asked();
        if (!asked)
            continue;
        QDialog* dialog = m_kinds[i].make(m_window);
        if (!dialog)
            continue;
        m_dialog = dialog;
        m_kind = i;
        m_identity = *asked;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QDialog::finished, this, &TabModals::finished);
        dialog->open();
        return;
    }
}

void TabModals::finished()
{
    m_dialog = nullptr;
    m_kind = -1;
    reconsider();
}

void TabModals::withdraw()
{
    QDialog* dialog = m_dialog;
    m_dialog = nullptr;
    m_kind = -1;
    if (!dialog)
        return;
    // No answer may come from a dialog that is taken away.
    QObject::disconnect(dialog, nullptr, nullptr, nullptr);
    dialog->hide();
    dialog->deleteLater();
}

} // namespace quon
