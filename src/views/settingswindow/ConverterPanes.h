#pragma once

class QWidget;

namespace quon {

class AppSettings;
class PresetPane;

// The Image Conversion and PDF Compression panes: one design over two kinds of preset.
namespace ConverterPanes {

PresetPane* images(AppSettings& settings, QWidget* parent = nullptr);
PresetPane* pdfs(AppSettings& settings, QWidget* parent = nullptr);

} // namespace ConverterPanes
} // namespace quon
