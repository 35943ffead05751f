#pragma once

#include "widgets/SymbolButton.h"

namespace quon {

class AppSettings;

// Switches the application between the light and the dark theme: a sun while
// dark, a moon while light. It reads the appearance in force, so with the
// system theme it shows what the system shows; it never sets the system theme.
class ThemeToggle final : public SymbolButton {
    Q_OBJECT

public:
    explicit ThemeToggle(AppSettings& settings, QWidget* parent = nullptr);

    bool showsDark() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    AppSettings& m_settings;
};

} // namespace quon
