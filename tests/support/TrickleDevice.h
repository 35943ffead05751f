#pragma once

#include <QByteArray>
#include <QIODevice>
#include <algorithm>
#include <random>

namespace quon::test {

// Hands out what it holds in chunks of random sizes, from one byte to `largest`, and
// cannot seek: a reader meets every split point a pipe or a slow disk could make.
class TrickleDevice final : public QIODevice {
public:
    TrickleDevice(QByteArray data, std::mt19937& random, int largest)
        : m_data(std::move(data)), m_random(random), m_largest(largest)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        const qint64 chunk = std::min({most, m_data.size() - m_at, qint64(1 + m_random() % unsigned(m_largest))});
        std::copy_n(m_data.constData() + m_at, chunk, data);
        m_at += chunk;
        return chunk;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_at = 0;
    std::mt19937& m_random;
    int m_largest;
};

} // namespace quon::test
