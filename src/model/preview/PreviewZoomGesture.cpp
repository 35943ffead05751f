#include "model/preview/PreviewZoomGesture.h"

#include <QKeySequence>

namespace quon {

namespace {

constexpr quint16 keypadPlus = 69, keypadMinus = 78, keypadZero = 82;

} // namespace

QString PreviewZoomGesture::wheelHint()
{
    // Qt's own word for the key, as its key sequences show it.
    const QString control = QKeySequence(Qt::CTRL | Qt::Key_A).toString(QKeySequence::NativeText).chopped(2);
    //: Zoom by turning the mouse wheel while holding a key (%1, such as "Ctrl")
    return tr("%1 + wheel").arg(control);
}

QString PreviewZoomGesture::resetHint()
{
    // ⌃0 is Super+0, which desktops keep; Ctrl+Alt+0 reaches the preview.
    return QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_0).toString(QKeySequence::NativeText);
}

std::optional<PreviewZoom> PreviewZoomGesture::action(
    const QString& characters, quint16 keyCode, KeyStroke::Modifiers modifiers)
{
    using Modifier = KeyStroke::Modifier;
    const bool control = modifiers.testFlag(Modifier::control);
    const bool command = modifiers.testFlag(Modifier::command);
    const bool option = modifiers.testFlag(Modifier::option);
    if (control == command || (command && !option))
        return std::nullopt;
    if (characters == u"+" || characters == u"=" || keyCode == keypadPlus)
        return PreviewZoom::step(1);
    if (characters == u"-" || keyCode == keypadMinus)
        return PreviewZoom::step(-1);
    if (characters == u"0" || keyCode == keypadZero)
        return PreviewZoom::reset();
    return std::nullopt;
}

} // namespace quon
