#pragma once

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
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

    // Points each of the environment's `variables` at a folder of its own in here,
    // named after it in lower case ("HOME": "home").
    void holdPlaces(std::initializer_list<const char*> variables) const
    {
        for (const char* variable : variables) {
            std::string folder = m_path + '/' + variable;
            for (std::size_t i = m_path.size() + 1; i < folder.size(); ++i)
                folder[i] = char(std::tolower(static_cast<unsigned char>(folder[i])));
            ::mkdir(folder.c_str(), 0700);
            ::setenv(variable, folder.c_str(), 1);
        }
    }

private:
    std::string m_path;
};

} // namespace quon::test
