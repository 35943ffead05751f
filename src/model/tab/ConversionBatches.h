#pragma once

#include "core/convert/ImagePreset.h"
#include "core/convert/PDFPreset.h"

#include <QFuture>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace QCoro {
template<typename T> class Task;
}

namespace quon {

class AppSettings;
class FailureAlert;
class PanelModel;
class RunningOperation;
class TabOperations;
class TabPanels;

// Converts a tab's pictures with ImageMagick and compresses its PDF files with
// Ghostscript, by the stored presets: each batch is an operation of its own
// with progress, pause and stop; a failure shows in the tab's alert, and a
// batch that made files brings the panels to the first of them. Batches may
// run side by side. The tab counts each as a running operation.
class ConversionBatches final : public QObject {
    Q_OBJECT

public:
    ConversionBatches(
        TabPanels& tab, TabOperations& operations, FailureAlert& alert, const AppSettings& settings, QObject* parent);

    // The tools as found now: nothing is cached, so an install is noticed at once.
    std::optional<QString> imageTool() const;
    std::optional<QString> pdfTool() const;

    // Whether the panel's actionable rows may be converted: a plain local
    // folder, and every row a picture by its name's extension.
    static bool offersPictures(const PanelModel& panel);
    // The same for compressing: every row a file ending in ".pdf", any case.
    static bool offersPDFs(const PanelModel& panel);
    // A picture by its name's extension (image/* in the MIME database).
    static bool isPictureName(const QString& name);

    void convertImages(PanelModel& panel, const ImagePreset& preset);
    void compressPDFs(PanelModel& panel, const PDFPreset& preset);

private:
    // Shows the batch in the operations window and starts `work` under its control.
    void start(const QString& title, const PanelModel& panel, const std::function<QFuture<QStringList>()>& work);
    QCoro::Task<void> run(QFuture<QStringList> work, std::shared_ptr<RunningOperation> operation);

    TabPanels& m_tab;
    TabOperations& m_operations;
    FailureAlert& m_alert;
    const AppSettings& m_settings;
};

} // namespace quon
