#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace quon::test {

// A folder of one test program's own under /tmp, made before anything reads the
// environment, and taken away when main returns: ctest starts every test as a
// program of its own, so a folder left behind each time fills the disk.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::string& prefix) : m_path("/tmp/" + prefix + "-XXXXXX")
    {
        if (!::mkdtemp(m_path.data()))
            m_path.clear();
        // Others may pass through, so a test's unprivileged user reaches the fixtures inside.
        else
            ::chmod(m_path.c_str(), 0711);
    }
    ~ProgramFolder()
    {
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    bool isValid() const { return !m_path.empty(); }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace quon::test
