#pragma once

#include <sys/prctl.h>
#include <sys/resource.h>

namespace quon::test {

// Minor page faults of the calling thread so far.
inline long threadMinorFaults()
{
    rusage usage {};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// Pages of 4 KiB for the process while it lives, so that faults count pages.
class WithoutHugePages {
public:
    WithoutHugePages() { ::prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0); }
    ~WithoutHugePages() { ::prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0); }
    WithoutHugePages(const WithoutHugePages&) = delete;
    WithoutHugePages& operator=(const WithoutHugePages&) = delete;
};

} // namespace quon::test
