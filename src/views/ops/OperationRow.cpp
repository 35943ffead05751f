#include "views/ops/OperationRow.h"

#include "model/language/Translations.h"
#include "model/ops/RunningOperation.h"
#include "widgets/ElidedLabel.h"
#include "widgets/Icons.h"
#include "widgets/ViewStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace quon {

namespace {

constexpr int fractionSteps = 1000;

QToolButton* iconButton(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIconSize({16, 16});
    // Clicking here must leave the keyboard in the file panels.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

OperationRow::OperationRow(std::shared_ptr<RunningOperation> operation, QWidget* parent)
    : QWidget(parent), m_operation(std::move(operation)),
      m_title(ViewStyle::label(m_operation->title(), ViewStyle::font(14, QFont::DemiBold), false, true)),
      m_destination(new ElidedLabel(Qt::ElideLeft)), m_progress(new QProgressBar),
      m_item(new ElidedLabel(Qt::ElideMiddle)), m_status(ViewStyle::label({}, ViewStyle::font(13), true)),
      m_pause(iconButton(this)), m_stop(iconButton(this))
{
    m_destination->setFont(ViewStyle::font(13));
    ViewStyle::makeSecondary(m_destination);
    if (!m_operation->destination().isEmpty())
        m_destination->setText(u"→ " + m_operation->destination());
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(6);
    m_item->setFont(ViewStyle::monospace(13));

    auto* heading = new QHBoxLayout;
    heading->setSpacing(6);
    heading->addWidget(m_title);
    heading->addWidget(m_destination, 1);

    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addLayout(heading);
    left->addWidget(m_progress);
    left->addWidget(m_item);
    left->addWidget(m_status);

    //: Tooltip of the stop button of a running copy or move.
    m_stop->setToolTip(tr("Stop — what was half copied is removed"));
    m_stop->setIcon(Icons::stop());
    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addStretch();
    right->addWidget(m_pause);
    right->addWidget(m_stop);
    right->addStretch();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(10);
    row->addLayout(left, 1);
    row->addLayout(right);
    // Only once it lies in the row: a part shown without a parent is a window of its own.
    m_destination->setVisible(!m_operation->destination().isEmpty());

    const auto control = m_operation->control();
    connect(m_pause, &QToolButton::clicked, this, [this, control] {
        if (m_operation->snapshot().isPaused)
            control->resume();
        else
            control->pause();
    });
    connect(m_stop, &QToolButton::clicked, this, [control] { control->cancel(); });
    connect(m_operation.get(), &RunningOperation::snapshotChanged, this, &OperationRow::showState);
    connect(m_operation.get(), &RunningOperation::rateChanged, this, &OperationRow::showState);
    showState();
}

void OperationRow::showState()
{
    const OperationControl::Snapshot& snapshot = m_operation->snapshot();
    if (const auto fraction = snapshot.fraction()) {
        m_progress->setRange(0, fractionSteps);
        m_progress->setValue(int(std::lround(*fraction * fractionSteps)));
    } else {
        m_progress->setRange(0, 0);
    }
    //: Current item of an operation before the engine names one.
    m_item->setText(snapshot.currentItem.isEmpty() ? tr("Starting…") : snapshot.currentItem);
    m_status->setText(statusText(snapshot, m_operation->rate(), m_operation->remaining()));
    if (snapshot.isPaused) {
        m_pause->setIcon(Icons::play());
        //: Tooltip of the button that resumes a paused operation.
        m_pause->setToolTip(tr("Continue"));
    } else {
        m_pause->setIcon(Icons::pause());
        //: Tooltip of the button that pauses a running operation.
        m_pause->setToolTip(tr("Pause"));
    }
    m_pause->setEnabled(!snapshot.isCancelled);
    m_stop->setEnabled(!snapshot.isCancelled);
}

QString OperationRow::statusText(
    const OperationControl::Snapshot& snapshot, std::optional<double> rate, std::optional<double> remaining)
{
    if (snapshot.isCancelled)
        //: Status of an operation that was stopped and is winding down.
        return tr("Stopping…");
    using Translations::pluralCount;
    const QLocale locale;
    QStringList parts;
    parts << (snapshot.totalFiles ? /*: Files done of the total; %1 and %2 are numbers with digit grouping. */ tr(
                  "%1 of %2 files", nullptr, pluralCount(*snapshot.totalFiles))
                                        .arg(locale.toString(snapshot.filesDone), locale.toString(*snapshot.totalFiles))
                                  : /*: Files done while the total is not known yet. */ tr(
                                      "%1 files", nullptr, pluralCount(snapshot.filesDone))
                                        .arg(locale.toString(snapshot.filesDone)));
    // Folders and links alone move no bytes: no byte count and no rate then.
    const bool movesBytes = snapshot.totalBytes != 0;
    if (movesBytes)
        parts << (snapshot.totalBytes
                ? /*: Bytes done of the total; %1 and %2 are numbers with digit grouping. */ tr(
                    "%1 of %2 bytes", nullptr, pluralCount(*snapshot.totalBytes))
                      .arg(locale.toString(snapshot.bytesDone), locale.toString(*snapshot.totalBytes))
                : /*: Bytes done while the total is not known yet. */ tr(
                    "%1 bytes", nullptr, pluralCount(snapshot.bytesDone))
                      .arg(locale.toString(snapshot.bytesDone)));
    if (snapshot.isPaused) {
        //: Status of a paused operation.
        parts << tr("Paused");
    } else {
        if (rate && movesBytes)
            //: Transfer rate; %1 is a number with digit grouping.
            parts << tr("%1 bytes/s").arg(locale.toString(qint64(std::trunc(*rate))));
        if (remaining)
            parts << timeLeft(*remaining);
    }
    return parts.join(u" · ");
}

QString OperationRow::timeLeft(double seconds)
{
    if (seconds < 10)
        //: Time left of an operation that is about to end.
        return tr("a few seconds left");
    if (seconds < 60)
        //: Time left in seconds.
        return tr("about %1 s left").arg(qint64(std::round(seconds)));
    if (seconds < 3600)
        //: Time left in minutes.
        return tr("about %1 min left").arg(qint64(std::round(seconds / 60)));
    const auto whole = qint64(seconds);
    //: Time left in hours and minutes.
    return tr("about %1 h %2 min left").arg(whole / 3600).arg(whole % 3600 / 60);
}

} // namespace quon
