#pragma once

#include <QImage>
#include <QSize>
#include <vector>

namespace quon {

// Averages the rows of a picture, as a decoder hands them over one by one, into a
// smaller picture: each of its pixels is the mean of the stored pixels it stands
// for. So a huge picture costs one pass over its rows and the smaller picture's
// memory, never a copy of its own size. Pixels are 32-bit ARGB, premultiplied where
// they have alpha, so that a transparent pixel adds no colour to its mean.
class RowAverage {
public:
    // The memory it works in for rows `width` wide averaged into `outputWidth`.
    static qint64 workingBytes(int width, int outputWidth);

    // Rows of a picture of `stored` pixels to come, averaged into `image`, which is
    // no larger, outlives the averaging and has 32 bits a pixel.
    void start(QImage& image, QSize stored);
    // The next stored row, `stored.width()` pixels.
    void add(const QRgb* row);

private:
    static constexpr int channels = 4;

    void finishRow(int target);

    QImage* m_image = nullptr;
    QSize m_stored;
    int m_y = 0; // stored rows added
    int m_rows = 0; // stored rows in the output row being made
    std::vector<int> m_column; // the output column each stored column adds to
    std::vector<int> m_columnCount; // stored columns in each output column
    std::vector<quint64> m_sums; // alpha, red, green and blue of the output row being made
};

} // namespace quon
