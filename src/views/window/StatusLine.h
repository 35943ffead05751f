#pragma once

#include "core/fs/VirtualPath.h"
#include "model/panel/PanelStats.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>

class QLabel;

namespace quon {

class PanelModel;

// The one-line bar at the foot of a file panel: the listing's counts (or its
// listing error, in red), then the size of the selection and a word on the
// place: its host, what an archive lets the panel do, or the free space of the volume.
class StatusLine final : public QWidget {
    Q_OBJECT

public:
    explicit StatusLine(PanelModel& model, QWidget* parent = nullptr);

    // The texts of the three parts, in the locale in force.
    static QString countsText(const PanelStats& stats);
    static QString selectionText(const SelectionStats& selection);
    // `copied`: the archive shown is a local copy of one on a host or inside another archive.
    static QString placeText(const VirtualPath& place, const std::optional<qint64>& freeSpace, bool copied = false);
    // The free space in short ("Free: 54.0 GB"), for a line too narrow for the bytes; empty below 1,024 bytes.
    static QString briefFreeText(const std::optional<qint64>& freeSpace);

    // The listing's counts or its error, whole; the other two as shown.
    QString leftText() const;
    QString selectionShown() const;
    QString placeShown() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    // Shows the texts in the width there is, shortened at word ends by priority.
    void fit();
    bool showsSelection() const;

    QPointer<PanelModel> m_model;
    QLabel* m_counts;
    QLabel* m_selection;
    QLabel* m_place;
    // The counts (or error), selection and place texts, whole.
    std::array<QString, 3> m_texts;
    QString m_briefPlace;
};

} // namespace quon
