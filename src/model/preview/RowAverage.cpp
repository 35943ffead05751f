#include "model/preview/RowAverage.h"

#include <algorithm>

namespace quon {

qint64 RowAverage::workingBytes(int width, int outputWidth)
{
    return qint64(width) * qint64(sizeof(int))
        + qint64(outputWidth) * (channels * qint64(sizeof(quint64)) + qint64(sizeof(int)));
}

void RowAverage::start(QImage& image, QSize stored)
{
    m_image = &image;
    m_stored = stored;
    m_y = 0;
    m_rows = 0;
    const int width = stored.width();
    const int outputWidth = image.width();
    m_column.resize(size_t(width));
    m_columnCount.assign(size_t(outputWidth), 0);
    m_sums.assign(size_t(outputWidth) * channels, 0);
    for (int x = 0; x < width; ++x) {
        m_column[size_t(x)] = int(qint64(x) * outputWidth / width);
        ++m_columnCount[size_t(m_column[size_t(x)])];
    }
}

void RowAverage::add(const QRgb* row)
{
    const int width = m_stored.width();
    quint64* sums = m_sums.data();
    const int* column = m_column.data();
    for (int x = 0; x < width; ++x) {
        const QRgb pixel = row[x];
        quint64* sum = sums + size_t(column[x]) * channels;
        sum[0] += qAlpha(pixel);
        sum[1] += qRed(pixel);
        sum[2] += qGreen(pixel);
        sum[3] += qBlue(pixel);
    }
    ++m_rows;
    const int height = m_stored.height();
    const int target = int(qint64(m_y) * m_image->height() / height);
    ++m_y;
    if (m_y == height || int(qint64(m_y) * m_image->height() / height) != target)
        finishRow(target);
}

// The means of the sums into output row `target`, and the sums emptied.
void RowAverage::finishRow(int target)
{
    auto* out = reinterpret_cast<QRgb*>(m_image->scanLine(target));
    for (int x = 0; x < m_image->width(); ++x) {
        quint64* sum = m_sums.data() + size_t(x) * channels;
        // In doubles, which divide many times faster than 64-bit integers: the sums stay
        // far below 2^53, so each converts exactly, and a quotient rounded to the
        // nearest double, and its half added, never crosses a level nor leaves one it
        // meets exactly: a half rounds up, as in integers.
        const double count = double(m_columnCount[size_t(x)]) * m_rows;
        const auto mean = [count](quint64 total) { return int(double(total) / count + 0.5); };
        out[x] = qRgba(mean(sum[1]), mean(sum[2]), mean(sum[3]), mean(sum[0]));
        std::fill_n(sum, channels, 0);
    }
    m_rows = 0;
}

} // namespace quon
