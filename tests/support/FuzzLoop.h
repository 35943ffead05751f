#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <random>
#include <sanitizer/common_interface_defs.h>
#include <string>
#include <thread>
#include <vector>

// For the fuzz programs, which build with the sanitizers (quon_fuzz_program): the loop
// saves the input in hand from the sanitizers' death callback.
namespace quon::test {

// How a fuzz program runs, from its arguments:
//   PROGRAM [seconds [seed]]   random inputs for that long (3 s without one)
//   PROGRAM --replay FILE      the one input a hang or crash left in FILE, fed as it was
struct FuzzArguments {
    int seconds = 3;
    std::mt19937::result_type seed = 0;
    std::string replay;
    std::string inputFile; // where an input that hangs or crashes is saved
};

inline FuzzArguments fuzzArguments(int argc, char** argv, std::mt19937::result_type defaultSeed)
{
    FuzzArguments out;
    out.seed = defaultSeed;
    const char* slash = std::strrchr(argv[0], '/');
    out.inputFile = std::string(slash ? slash + 1 : argv[0]) + "-fault";
    if (argc > 2 && std::strcmp(argv[1], "--replay") == 0) {
        out.replay = argv[2];
        return out;
    }
    if (argc > 1)
        out.seconds = std::atoi(argv[1]);
    if (argc > 2)
        out.seed = std::mt19937::result_type(std::strtoul(argv[2], nullptr, 10));
    return out;
}

// The input being fed, kept with the generator's state it was fed with: it is saved
// to a file when it is still running after `limit`, which then ends the program as a
// crash would, and when a sanitizer ends the program on it.
class RunningInput {
public:
    RunningInput(std::string file, std::chrono::seconds limit)
        : m_file(std::move(file)), m_limit(limit), m_thread([this] { watch(); })
    {
        s_current = this;
        __sanitizer_set_death_callback([] { s_current->save("ended the program"); });
    }
    ~RunningInput()
    {
        __sanitizer_set_death_callback(nullptr);
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    RunningInput(const RunningInput&) = delete;
    RunningInput& operator=(const RunningInput&) = delete;

    void starting(long long run, const QByteArray& input, const std::mt19937& random)
    {
        const std::lock_guard lock(m_mutex);
        m_run = run;
        m_input = input;
        m_random = random;
        m_started = std::chrono::steady_clock::now();
        m_feeding = true;
    }
    void finished()
    {
        const std::lock_guard lock(m_mutex);
        m_feeding = false;
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_done) {
            m_wake.wait_for(lock, std::chrono::seconds(1));
            if (!m_feeding || std::chrono::steady_clock::now() - m_started < m_limit)
                continue;
            lock.unlock();
            save("was still running after " + std::to_string(m_limit.count()) + " s");
            std::_Exit(3);
        }
    }
    void save(const std::string& what)
    {
        const std::lock_guard lock(m_mutex);
        if (!m_feeding)
            return;
        std::ofstream(m_file, std::ios::binary).write(m_input.constData(), std::streamsize(m_input.size()));
        std::ofstream(m_file + ".random") << m_random;
        std::fprintf(stderr, "input %lld (%lld bytes) %s; saved as %s, replay with --replay\n", m_run,
            static_cast<long long>(m_input.size()), what.c_str(), m_file.c_str());
        std::fflush(stderr);
    }

    static inline RunningInput* s_current = nullptr;
    const std::string m_file;
    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_feeding = false;
    long long m_run = 0;
    QByteArray m_input;
    std::mt19937 m_random;
    std::chrono::steady_clock::time_point m_started;
    std::thread m_thread;
};

// Feeds `feed` inputs until `seconds` have passed: one in eight is random bytes,
// up to `randomSize` of them, the rest are a seed of `corpus` changed by
// `mutate`. Both get the one generator, seeded with `seed`, so a run repeats.
// An input that crashes or runs longer than 20 s is saved. With `replay`,
// feeds only the input saved there. Returns how many inputs were fed.
template<typename Mutate, typename Feed>
long long fuzzFor(const FuzzArguments& arguments, const std::vector<QByteArray>& corpus, qsizetype randomSize,
    Mutate mutate, Feed feed)
{
    if (!arguments.replay.empty()) {
        std::ifstream file(arguments.replay, std::ios::binary);
        const std::string bytes {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        std::mt19937 random;
        std::ifstream(arguments.replay + ".random") >> random;
        feed(QByteArray(bytes.data(), qsizetype(bytes.size())), random);
        return 1;
    }
    RunningInput watch(arguments.inputFile, std::chrono::seconds(20));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(arguments.seconds);
    std::mt19937 random(arguments.seed);
    long long runs = 0;
    // The clock is read for every input: some take milliseconds, and a batch of them would overrun the run.
    for (; std::chrono::steady_clock::now() < end; ++runs) {
        QByteArray input;
        if (random() % 8 == 0) {
            input.resize(qsizetype(random() % uint32_t(randomSize)));
            for (char& c : input)
                c = char(random());
        } else {
            input = mutate(corpus[random() % corpus.size()], random);
        }
        watch.starting(runs, input, random);
        feed(input, random);
        watch.finished();
    }
    return runs;
}

// Changes `bytes` in one to six places: a byte overwritten, the rest cut off,
// up to seven bytes removed, or what `piece(random)` makes (the format's own
// tokens) inserted.
template<typename Piece> QByteArray mutateWith(QByteArray bytes, std::mt19937& random, Piece piece)
{
    const int edits = 1 + int(random() % 6);
    for (int i = 0; i < edits; ++i) {
        const qsizetype at = bytes.isEmpty() ? 0 : qsizetype(random() % uint32_t(bytes.size()));
        switch (random() % 4) {
        case 0:
            if (!bytes.isEmpty())
                bytes[at] = char(random());
            break;
        case 1:
            bytes.truncate(at);
            break;
        case 2:
            bytes.remove(at, qsizetype(random() % 8));
            break;
        default:
            bytes.insert(at, piece(random));
            break;
        }
    }
    return bytes;
}

// As mutateWith, inserting one of `pieces`.
inline QByteArray mutateWithPieces(QByteArray bytes, std::mt19937& random, const std::vector<QByteArray>& pieces)
{
    return mutateWith(std::move(bytes), random, [&pieces](std::mt19937& r) { return pieces[r() % pieces.size()]; });
}

// The input in a heap block of exactly its size, so that the sanitizer catches
// one byte read past its end (a QByteArray keeps a terminator there).
class ExactBytes {
public:
    explicit ExactBytes(const QByteArray& bytes)
        : m_size(bytes.size()), m_block(std::make_unique<char[]>(size_t(std::max<qsizetype>(m_size, 1))))
    {
        std::memcpy(m_block.get(), bytes.constData(), size_t(m_size));
    }

    QByteArrayView view() const { return {m_block.get(), m_size}; }

private:
    qsizetype m_size;
    std::unique_ptr<char[]> m_block;
};

// A run of up to fifteen copies of one random byte.
inline QByteArray randomRun(std::mt19937& random)
{
    return QByteArray(qsizetype(random() % 16), char(random()));
}

} // namespace quon::test
