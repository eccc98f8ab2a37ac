// FScopedFileSizeLimit: while it lives, the process may not make a file larger than a number of
// bytes (the kernel's file size limit): a write past it fails part-way, as on a full disk, without
// root or a small file system. The signal the kernel sends for such a write is ignored meanwhile.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

class FScopedFileSizeLimit
{
public:
    explicit FScopedFileSizeLimit(rlim_t Bytes)
    {
        PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &Previous), 0);
        rlimit Limited = Previous;
        Limited.rlim_cur = Bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &Limited), 0);
    }
    ~FScopedFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &Previous);
        std::signal(SIGXFSZ, PreviousHandler);
    }
    FScopedFileSizeLimit(const FScopedFileSizeLimit&) = delete;
    FScopedFileSizeLimit& operator=(const FScopedFileSizeLimit&) = delete;

private:
    rlimit Previous{};
    void (*PreviousHandler)(int) = nullptr;
};
