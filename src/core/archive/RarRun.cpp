// One run of the rar tool: its output read as it comes, with progress
// reported and pause and stop carried to its process group.

#include "core/archive/RarArchiver.h"
#include "core/base/Error.h"
#include "core/fs/PathText.h"
#include "core/ops/OperationControl.h"
#include "core/tools/ChildSteering.h"
#include "core/tools/Subprocess.h"

#include <QStringDecoder>
#include <chrono>
#include <limits>

namespace quon {

namespace {

constexpr int pollMilliseconds = 50;
// A stopped rar that ignores the terminate request is killed after this.
constexpr auto killAfter = std::chrono::seconds(5);

// The bytes read so far and what they said.
class OutputReader {
public:
    OutputReader(QString folder, OperationControl* control, qint64 totalBytes)
        : m_folder(std::move(folder)), m_control(control), m_totalBytes(totalBytes)
    {
    }

    void take(const char* bytes, qsizetype size)
    {
        m_data.append(bytes, size);
        // One decoder for the whole run: a character cut between reads stays whole.
        const RarArchiver::ProgressReader::Update update = m_reader.feed(m_decoder.decode(QByteArrayView(bytes, size)));
        m_items += update.items;
        if (update.percent)
            m_percent = *update.percent;
        if (!m_control || (!update.percent && !update.item && update.items == 0))
            return;
        const std::optional<QString> item
            = update.item ? std::optional(PathText::appendingComponent(m_folder, *update.item)) : std::nullopt;
        m_control->report(item, std::max(0, m_items - 1), m_totalBytes * m_percent / 100);
    }

    QString text() const { return QString::fromUtf8(m_data); }

private:
    QString m_folder;
    OperationControl* m_control;
    qint64 m_totalBytes;
    QByteArray m_data;
    QStringDecoder m_decoder {QStringConverter::Utf8};
    RarArchiver::ProgressReader m_reader;
    int m_items = 0;
    qint64 m_percent = 0;
};

} // namespace

RarArchiver::Ran RarArchiver::run(const QString& tool, const QStringList& arguments, const QString& folder,
    OperationControl* control, qint64 totalBytes)
{
    Subprocess::Options options;
    options.program = tool;
    options.arguments = arguments;
    options.directory = folder;
    Subprocess child(options);
    OutputReader output(folder, control, totalBytes);
    ChildSteering steering(child, control, killAfter);
    readSteered(
        child, steering, pollMilliseconds, [&output](const char* bytes, qsizetype size) { output.take(bytes, size); });
    const int status = child.wait();
    if (steering.stopped())
        throw Cancelled();
    if (control && status == 0) {
        const OperationControl::Snapshot done = control->snapshot();
        control->report(std::nullopt, done.totalFiles.value_or(std::numeric_limits<int64_t>::max()), totalBytes);
    }
    return Ran {status, output.text()};
}

} // namespace quon
