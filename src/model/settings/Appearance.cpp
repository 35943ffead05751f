/*
 * Builds two fixed palettes, light and dark, and sets one of them for the whole application. Each
 * is written as a Scheme of named colours, which paletteOf spreads over Qt's palette roles, so a
 * change to that mapping reaches both. isDark judges a palette by its colours alone and needs no
 * record of what apply last set.
 */
#include "model/settings/Appearance.h"

#include <QGuiApplication>

namespace quon {

namespace {

// Designated initializers must follow the order of these fields, so moving one means moving it in
// both palettes. A field left out there would become an invalid QColor without an error.
struct Scheme {
    QColor window, windowText, base, alternateBase, text, button, buttonText, brightText, highlight, highlightedText,
        link, disabledText, disabledHighlight, mid, dark, shadow, light, placeholder;
};

// setColor without a group writes the active, inactive and disabled groups together. The disabled
// colours must therefore come last, or the general calls would overwrite them.
QPalette paletteOf(const Scheme& s)
{
    QPalette p;
    p.setColor(QPalette::Window, s.window);
    p.setColor(QPalette::WindowText, s.windowText);
    p.setColor(QPalette::Base, s.base);
    p.setColor(QPalette::AlternateBase, s.alternateBase);
    // Tooltips borrow the colours of the text fields, so they follow the scheme without entries of
    // their own.
    p.setColor(QPalette::ToolTipBase, s.base);
    p.setColor(QPalette::ToolTipText, s.text);
    p.setColor(QPalette::Text, s.text);
    p.setColor(QPalette::Button, s.button);
    p.setColor(QPalette::ButtonText, s.buttonText);
    p.setColor(QPalette::BrightText, s.brightText);
    p.setColor(QPalette::Highlight, s.highlight);
    p.setColor(QPalette::HighlightedText, s.highlightedText);
    p.setColor(QPalette::Link, s.link);
    p.setColor(QPalette::PlaceholderText, s.placeholder);
    p.setColor(QPalette::Light, s.light);
    p.setColor(QPalette::Midlight, s.light);
    p.setColor(QPalette::Mid, s.mid);
    p.setColor(QPalette::Dark, s.dark);
    p.setColor(QPalette::Shadow, s.shadow);
    // Only these foreground roles are dimmed; disabled backgrounds look the same as enabled ones.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, s.disabledText);
    // A disabled slider's filled groove would otherwise draw in the accent colour.
    p.setColor(QPalette::Disabled, QPalette::Highlight, s.disabledHighlight);
    return p;
}

} // namespace

// Built on the first call and kept. Callers get a copy that shares its data until changed, so
// altering it leaves the kept palette alone.
QPalette Appearance::lightPalette()
{
    static const QPalette palette = paletteOf({
        .window = QColor(0xEC, 0xEC, 0xEC),
        .windowText = QColor(0x20, 0x20, 0x20),
        .base = QColor(0xFF, 0xFF, 0xFF),
        .alternateBase = QColor(0xF5, 0xF5, 0xF5),
        .text = QColor(0x00, 0x00, 0x00),
        .button = QColor(0xF4, 0xF4, 0xF4),
        .buttonText = QColor(0x30, 0x30, 0x30),
        .brightText = QColor(0xFF, 0xFF, 0xFF),
        .highlight = QColor(0x26, 0x7A, 0xFF),
        .highlightedText = QColor(0xFF, 0xFF, 0xFF),
        .link = QColor(0x1E, 0x5F, 0xAF),
        .disabledText = QColor(0xAA, 0xAA, 0xAA),
        .disabledHighlight = QColor(0xB4, 0xB4, 0xB4),
        .mid = QColor(0xC4, 0xC4, 0xC4),
        .dark = QColor(0xA0, 0xA0, 0xA0),
        .shadow = QColor(0x60, 0x60, 0x60),
        .light = QColor(0xFF, 0xFF, 0xFF),
        .placeholder = QColor(0x66, 0x66, 0x66), // dimmed, yet 4.5:1 on the window
    });
    return palette;
}

// The highlight is the same blue as in the light palette. Around the button grey 0x35, light
// (0x4A) stays brighter and dark (0x1F) darker, so raised edges still read as raised.
QPalette Appearance::darkPalette()
{
    static const QPalette palette = paletteOf({
        .window = QColor(0x2D, 0x2D, 0x2D),
        .windowText = QColor(0xE0, 0xE0, 0xE0),
        .base = QColor(0x1E, 0x1E, 0x1E),
        .alternateBase = QColor(0x26, 0x26, 0x26),
        .text = QColor(0xE0, 0xE0, 0xE0),
        .button = QColor(0x35, 0x35, 0x35),
        .buttonText = QColor(0xC0, 0xC0, 0xC0),
        .brightText = QColor(0xFF, 0xFF, 0xFF),
        .highlight = QColor(0x26, 0x7A, 0xFF),
        .highlightedText = QColor(0xFF, 0xFF, 0xFF),
        .link = QColor(0x27, 0xEE, 0xF5),
        .disabledText = QColor(0x55, 0x55, 0x55),
        .disabledHighlight = QColor(0x50, 0x50, 0x50),
        .mid = QColor(0x3A, 0x3A, 0x3A),
        .dark = QColor(0x1F, 0x1F, 0x1F),
        .shadow = QColor(0x00, 0x00, 0x00),
        .light = QColor(0x4A, 0x4A, 0x4A),
        .placeholder = QColor(0xA0, 0xA0, 0xAA), // dimmed, yet 4.5:1 on the window
    });
    return palette;
}

bool Appearance::isDark(const QPalette& palette)
{
    // For greys the lightness is the component itself: the dark palette compares 224 with 45 and
    // gives true, the light one 32 with 236 and gives false. Equal values count as light.
    return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness();
}

void Appearance::apply(bool dark)
{
    // The cast gives null both for a plain QCoreApplication and when no application object exists
    // yet, so either case is skipped.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setPalette(dark ? darkPalette() : lightPalette());
}

} // namespace quon
