#include "views/filelist/FocusProbe.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

namespace quon {

namespace {

// Typing into a text field or text view is never taken away; a read-only text view takes no typing.
bool isTextInput(const QWidget* widget)
{
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget))
        return !text->isReadOnly();
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

// Also through a window the outer widget owns, such as a video shown full screen.
bool contains(const QWidget* outer, const QWidget* inner)
{
    for (; inner; inner = inner->parentWidget())
        if (inner == outer)
            return true;
    return false;
}

QWidget* search(QWidget* widget)
{
    if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
        && !widget->visibleRegion().isEmpty())
        return widget;
    for (QObject* child : widget->children())
        if (auto* childWidget = qobject_cast<QWidget*>(child); childWidget && !childWidget->isWindow())
            if (QWidget* found = search(childWidget))
                return found;
    return nullptr;
}

} // namespace

FocusProbe::FocusProbe(QWidget* watched) : QObject(watched), m_watched(watched)
{
    connect(qApp, &QApplication::focusChanged, this, &FocusProbe::check);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &FocusProbe::check);
    qApp->installEventFilter(this);
    check();
}

FocusProbe::~FocusProbe()
{
    if (m_focused)
        emit focusedChanged(false);
}

void FocusProbe::setKeys(Keys keys, bool keysAnywhere)
{
    m_keys = std::move(keys);
    m_keysAnywhere = keysAnywhere;
}

void FocusProbe::update(int grab, bool grabOnAppear)
{
    if (!m_grabbed) {
        m_grabbed = grab;
        if (grabOnAppear)
            grabFocus();
    } else if (grab != *m_grabbed) {
        m_grabbed = grab;
        grabFocus();
    }
}

QWidget* FocusProbe::firstFocusable() const
{
    return m_watched ? search(m_watched) : nullptr;
}

void FocusProbe::check()
{
    // Between two of our windows, or while another program has the keyboard,
    // the last answer stands: the focus comes back where it was.
    if (!QApplication::activeWindow())
        return;
    const QWidget* focus = QApplication::focusWidget();
    const bool focused = m_watched && focus && focus->isActiveWindow() && contains(m_watched, focus);
    if (focused != m_focused) {
        m_focused = focused;
        emit focusedChanged(focused);
    }
}

bool FocusProbe::handle(const QKeyEvent& event) const
{
    constexpr Qt::KeyboardModifiers held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QWidget* focus = QApplication::focusWidget();
    if (!m_watched || !(m_focused || m_keysAnywhere))
        return false;
    if (!focus || focus->window() != m_watched->window())
        return false;
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal != m_watched->window())
        return false;
    if (!m_watched->isVisible() || (event.modifiers() & held) || isTextInput(focus))
        return false;
    const auto action = m_keys.find(event.key());
    if (action == m_keys.end())
        return false;
    (*action)();
    return true;
}

bool FocusProbe::eventFilter(QObject* target, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        QTimer::singleShot(0, this, &FocusProbe::check);
    // A key reaches the filter once per widget it propagates through; act on the
    // first, which is the focus widget.
    if (event->type() == QEvent::KeyPress && target == QApplication::focusWidget()
        && handle(static_cast<const QKeyEvent&>(*event)))
        return true;
    return false;
}

void FocusProbe::grabFocus()
{
    m_pulling = true;
    QTimer::singleShot(0, this, [this] {
        m_pulling = false;
        if (!m_watched || !m_watched->window()->isVisible())
            return;
        if (QWidget* widget = firstFocusable())
            widget->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace quon
