// A fresh folder under the system's temporary folder (or under the build tree's scratch folder,
// InBuildTree), removed with everything in it at the end. Its name holds the process id: runs of
// the same test in other processes (other checkouts on the machine, whose objects may sit at the
// same addresses) never share it.
#pragma once

#include "String.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

class FTempFolder
{
public:
    explicit FTempFolder(const std::filesystem::path& Root = std::filesystem::temp_directory_path())
    {
        const auto* Test = ::testing::UnitTest::GetInstance()->current_test_info();
        Path = Root / ("pandrel-" + std::string(Test->test_suite_name()) + "-" + Test->name() + "-" +
                       std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::remove_all(Path);
        std::filesystem::create_directories(Path);
    }
    ~FTempFolder() { std::filesystem::remove_all(Path); }
    FTempFolder(const FTempFolder&) = delete;
    FTempFolder& operator=(const FTempFolder&) = delete;

    // The build tree's scratch folder, for the tests whose natives write where they are told.
    static std::filesystem::path InBuildTree() { return PANDREL_TEST_SCRATCH; }

    FString Get() const { return FString::FromUtf8(Path.string()); }
    const std::filesystem::path& GetPath() const { return Path; }
    FString File(const std::string& Relative) const
    {
        const std::filesystem::path Full = Path / Relative;
        std::filesystem::create_directories(Full.parent_path());
        return FString::FromUtf8(Full.string());
    }
    void WriteText(const std::string& Relative, const std::string& Text) const
    {
        std::ofstream(File(Relative).ToUtf8(), std::ios::binary) << Text;
    }

private:
    std::filesystem::path Path;
};
