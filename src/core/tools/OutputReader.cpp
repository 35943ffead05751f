#include "core/tools/OutputReader.h"

#include "core/base/HugePages.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace quon {

namespace {

constexpr qsizetype smallOutput = 65536;
constexpr int largePipe = 1 << 20; // what an unprivileged process may ask for

// Fills data[from, end) from `fd` until full or the input ends; how far it got.
qsizetype fill(int fd, char* data, qsizetype from, qsizetype end)
{
    while (from < end) {
        const ssize_t got = ::read(fd, data + from, size_t(end - from));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        from += got;
    }
    return from;
}

// Address space for a large output, given memory only where it is written.
class Reserved {
public:
    explicit Reserved(qint64 size) : m_size(size_t(size))
    {
        void* mapped
            = ::mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        m_data = mapped == MAP_FAILED ? nullptr : static_cast<char*>(mapped);
        if (m_data)
            adviseHugePages(m_data, m_size);
    }
    ~Reserved()
    {
        if (m_data)
            ::munmap(m_data, m_size);
    }
    Reserved(const Reserved&) = delete;
    Reserved& operator=(const Reserved&) = delete;

    char* data() const { return m_data; }

private:
    size_t m_size;
    char* m_data;
};

} // namespace

QByteArray readUpTo(int fd, qint64 wanted)
{
    // Most outputs are small and stay in one small buffer.
    QByteArray store(qsizetype(std::min<qint64>(wanted, smallOutput)), Qt::Uninitialized);
    qsizetype used = fill(fd, store.data(), 0, store.size());
    if (used < store.size() || used == wanted) {
        store.truncate(used);
        store.squeeze(); // outputs may be kept, most are far smaller than the buffer
        return store;
    }
    // A larger pipe lets a tool that writes much run ahead with fewer
    // switches between it and us; only advice.
    ::fcntl(fd, F_SETPIPE_SZ, largePipe);
    // A large one goes into reserved space in huge pages, then once into a
    // buffer of its exact size: a buffer grown by doubling faults in 4 KiB at
    // a time and copies the bytes again at each step, which costs more.
    const Reserved reserved(wanted);
    if (!reserved.data()) {
        while (used == store.size() && used < wanted) {
            store.resize(qsizetype(std::min<qint64>(wanted, qint64(used) * 2)));
            used = fill(fd, store.data(), used, store.size());
        }
        store.truncate(used);
        return store;
    }
    std::memcpy(reserved.data(), store.constData(), size_t(used));
    used = fill(fd, reserved.data(), used, qsizetype(wanted));
    QByteArray whole(used, Qt::Uninitialized);
    adviseHugePages(whole.data(), size_t(used));
    std::memcpy(whole.data(), reserved.data(), size_t(used));
    return whole;
}

} // namespace quon
