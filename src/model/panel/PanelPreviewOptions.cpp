/*
 * Decides how the previewed file is shown and changes the options for it. kind() picks the sort of
 * preview from the path, the raw and text flags and the alternate view, and zooming and the find
 * bar depend on its answer. Option changes go through setOptions(), which updates the state and
 * remembers the value under the file's key. recallOptions() reads those values back when another
 * file comes on show.
 */
#include "model/panel/PanelPreview.h"

#include "model/preview/PreviewEditor.h"
#include "model/preview/PreviewSearch.h"
#include "model/settings/AppSettings.h"
#include "model/settings/PreviewChoice.h"
#include "syntax/DataTree.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace quon {

namespace {

// What a zoom asks an option to become: `stepped` for steps, the factor when set, none (the default) when reset.
std::optional<double> zoomed(const PreviewZoom& zoom, double stepped)
{
    switch (zoom.kind) {
    case PreviewZoom::Kind::step:
        return stepped;
    case PreviewZoom::Kind::set:
        return zoom.factor;
    case PreviewZoom::Kind::reset:
        break;
    }
    return std::nullopt;
}

} // namespace

// Docking wins over the full-window setting.
PreviewPlacement PanelPreview::placement() const
{
    if (m_docked)
        return PreviewPlacement::otherPanel;
    return m_settings.previewFullWindow() ? PreviewPlacement::window : PreviewPlacement::pane;
}

std::optional<AlternateView> PanelPreview::alternateView() const
{
    // Raw mode turns the alternate view off, even while its option stays on.
    if (!m_asText || m_raw || !m_path)
        return std::nullopt;
    // The key is preferred to the path, as it carries the file's real location where the path may
    // be that of a copy.
    const std::optional<QString> language
        = PreviewChoice::language(m_key.value_or(*m_path), std::nullopt, PreviewChoice::Grammars::current().table());
    if (!language)
        return std::nullopt;
    if (*language == u"html")
        return AlternateView::rendered;
    if (DataTree::languages().contains(*language))
        return AlternateView::tree;
    return std::nullopt;
}

// The order matters: an alternate view goes before plain text, and text goes before the renderer
// chosen by the path. With m_raw set, any file with a path counts as text.
PreviewKind PanelPreview::kind() const
{
    if (!m_path)
        return PreviewKind::other;
    if (m_options.alternateView) {
        if (const std::optional<AlternateView> view = alternateView())
            return *view == AlternateView::tree ? PreviewKind::tree : PreviewKind::rendered;
    }
    if (m_raw || m_asText)
        return PreviewKind::text;
    switch (PreviewChoice::renderer(*m_path)) {
    case PreviewChoice::Renderer::image:
        return PreviewKind::image;
    case PreviewChoice::Renderer::pdf:
        return PreviewKind::pdf;
    case PreviewChoice::Renderer::database:
        return PreviewKind::database;
    default:
        return PreviewKind::other;
    }
}

// An editor in hex mode on this very file has no text to search, although kind() still says text.
bool PanelPreview::showsText() const
{
    return m_visible && m_path && kind() == PreviewKind::text
        && !(m_editor && m_editor->mode() == PreviewEditor::Mode::hex && m_editor->path() == *m_path);
}

void PanelPreview::openFindBar()
{
    if (showsText())
        m_search->open();
}

void PanelPreview::closeFindBar()
{
    m_search->setVisible(false);
    requestFocus();
}

void PanelPreview::toggleFindBar()
{
    if (m_search->isVisible())
        closeFindBar();
    else
        openFindBar();
}

double PanelPreview::imageMagnification() const
{
    if (m_options.imageZoom)
        return *m_options.imageZoom;
    // Without a zoom of its own the image is at the fitted size, or at 1 until it has been
    // measured.
    return m_imageMeasure ? m_imageMeasure->fit : 1;
}

void PanelPreview::setImageMeasure(const std::optional<ImageMeasure>& measure)
{
    assign(m_imageMeasure, measure, optionsChanged);
}

// `value` is the changed field as a number, the form in which it is remembered. With no key the
// option still changes but isn't remembered.
void PanelPreview::setOptions(const PreviewOptions& options, PreviewMemory::Field field, double value)
{
    assign(m_options, options, optionsChanged);
    if (m_key)
        m_memory.remember(field, value, *m_key);
}

void PanelPreview::zoom(const PreviewZoom& zoom)
{
    switch (kind()) {
    case PreviewKind::database:
        return;
    case PreviewKind::text:
    case PreviewKind::tree: {
        PreviewOptions options = m_options;
        const double base = options.fontSize.value_or(double(m_settings.fontSize()));
        // Steps are points here: from 13, two steps give 15. The clamp applies to steps alone,
        // while a set factor is taken as it is.
        options.fontSize = zoomed(zoom, std::clamp(base + zoom.steps, 6.0, 72.0));
        // A reset is remembered as 0, which recallOptions() reads back as the default.
        setOptions(options, PreviewMemory::Field::fontSize, options.fontSize.value_or(0));
        return;
    }
    case PreviewKind::image: {
        PreviewOptions options = m_options;
        // Stepping starts from the size now on screen, so an image fitted at 0.5 goes to 0.625
        // after one step.
        options.imageZoom = zoomed(zoom, std::clamp(imageMagnification() * std::pow(1.25, zoom.steps), 0.01, 32.0));
        setOptions(options, PreviewMemory::Field::imageZoom, options.imageZoom.value_or(0));
        return;
    }
    default:
        break;
    }
    // The other kinds scale the view and remember nothing. A reset leaves 1, and a set factor is
    // clamped here as well.
    double scale = 1;
    if (zoom.kind == PreviewZoom::Kind::step)
        scale = m_scale * std::pow(1.25, zoom.steps);
    else if (zoom.kind == PreviewZoom::Kind::set)
        scale = zoom.factor;
    assign(m_scale, std::clamp(scale, 0.1, 32.0), viewChanged);
}

void PanelPreview::fitPDF(PDFFit fit)
{
    assign(m_pdfFit, fit, viewChanged);
    // A new fit starts without any extra scale, so that it is seen as chosen.
    assign(m_scale, 1.0, viewChanged);
}

void PanelPreview::rotateImage(bool clockwise)
{
    PreviewOptions options = m_options;
    // Counted in quarter turns from 0 to 3. Adding 3 turns back by one without going negative:
    // from 0 it gives 3, and clockwise from 3 gives 0.
    options.rotation = (options.rotation + (clockwise ? 1 : 3)) % 4;
    setOptions(options, PreviewMemory::Field::rotation, options.rotation);
}

void PanelPreview::toggleLineNumbers()
{
    PreviewOptions options = m_options;
    options.lineNumbers = !options.lineNumbers;
    setOptions(options, PreviewMemory::Field::lineNumbers, options.lineNumbers ? 1 : 0);
}

void PanelPreview::toggleAlternateView()
{
    // The edit is left first; the callback then comes back here with no editor and does the
    // toggling.
    if (m_editor) {
        const QPointer<PanelPreview> self(this);
        finishEditing([self] {
            if (self)
                self->toggleAlternateView();
        });
        return;
    }
    PreviewOptions options = m_options;
    options.alternateView = !options.alternateView;
    setOptions(options, PreviewMemory::Field::alternateView, options.alternateView ? 1 : 0);
}

// Hex needs raw mode under it, so that kind() answers text for any file. The raw state from before
// is kept and put back when hex is turned off.
void PanelPreview::toggleHex()
{
    if (m_hex) {
        setHex(false);
        setRaw(m_rawBeforeHex);
        return;
    }
    m_rawBeforeHex = m_raw;
    setRaw(true);
    setHex(true);
}

// Starts from the current options, so a font size, image zoom or line number choice carries over
// to a file that has none remembered. Rotation and the alternate view belong to one file and are
// cleared first.
void PanelPreview::recallOptions(const std::optional<PreviewMemory::Remembered>& record)
{
    PreviewOptions options = m_options;
    // The old measure describes the previous image, and its fit would give a wrong magnification.
    assign(m_imageMeasure, std::optional<ImageMeasure>(), optionsChanged);
    options.rotation = 0;
    options.alternateView = false;
    if (record) {
        if (record->alternateView)
            options.alternateView = *record->alternateView;
        // A remembered 0 means reset to the default, unlike a missing value, which keeps the
        // current size.
        if (record->fontSize)
            options.fontSize = *record->fontSize == 0 ? std::nullopt : record->fontSize;
        if (record->lineNumbers)
            options.lineNumbers = *record->lineNumbers;
        if (record->imageZoom)
            options.imageZoom = *record->imageZoom == 0 ? std::nullopt : record->imageZoom;
        // Held to 0 to 3, the range that rotateImage() keeps, whatever was stored.
        if (record->rotation)
            options.rotation = int(std::clamp<qint64>(*record->rotation, 0, 3));
    }
    assign(m_options, options, optionsChanged);
}

} // namespace quon
