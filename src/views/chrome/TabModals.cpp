/*
 * Runs passes over the slots, with at most one pass pending however many changes arrive. A pass
 * first takes away dialogs whose question changed, then opens a dialog in the free base place and,
 * if its kind hosts, one over it. A closing dialog asks for the next pass, so waiting questions
 * follow until no kind asks.
 */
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
    return m_base.dialog;
}

QDialog* TabModals::shownOver() const
{
    return m_over.dialog;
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
    keepOrWithdraw(m_over);
    keepOrWithdraw(m_base);
    if (!m_base.dialog)
        withdraw(m_over); // it went with its parent
    if (!m_active || !m_window)
        return;
    if (!m_base.dialog)
        present(m_base, m_window, false);
    if (m_base.dialog && m_kinds[m_base.kind].hostsOver && !m_over.dialog)
        present(m_over, m_base.dialog, true);
}

void TabModals::keepOrWithdraw(Shown& shown)
{
    if (!shown.dialog)
        return;
    // Answered or changed elsewhere, or the tab was left: the dialog goes
    // without an answer and the slot keeps whatever it holds.
    if (!m_active || m_kinds[shown.kind].asked() != shown.identity)
        withdraw(shown);
}

bool TabModals::present(Shown& into, QWidget* parent, bool over)
{
    for (qsizetype i = 0; i < m_kinds.size(); ++i) {
        if (over && !m_kinds[i].presentsOver)
            continue;
        const std::optional<QString> asked = m_kinds[i].asked();
        if (!asked)
            continue;
        QDialog* dialog = m_kinds[i].make(parent);
        // A builder may decline by returning null; the search then goes on with the next kind.
        if (!dialog)
            continue;
        into = {dialog, i, *asked};
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // `into` refers to `m_base` or `m_over`, members that live as long as this object, so the
        // capture stays valid until the dialog finishes.
        connect(dialog, &QDialog::finished, this, [this, &into] {
            into = {};
            reconsider();
        });
        dialog->open();
        return true;
    }
    return false;
}

void TabModals::withdraw()
{
    // The upper dialog goes first, since it is a child of the base one.
    withdraw(m_over);
    withdraw(m_base);
}

void TabModals::withdraw(Shown& shown)
{
    QDialog* dialog = std::exchange(shown, {}).dialog;
    if (!dialog)
        return;
    // No answer may come from a dialog that is taken away.
    QObject::disconnect(dialog, nullptr, nullptr, nullptr);
    dialog->hide();
    // Deletion waits for the event loop, as the dialog's own code may still be running.
    dialog->deleteLater();
}

} // namespace quon
