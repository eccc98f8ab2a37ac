// A test fixture whose tests each run in a fresh temporary folder that is the current folder,
// with helpers to write and read whole files byte for byte; and the scratch folder alone, for
// fixtures built on another base.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder in the temporary folder made the current folder by Enter, and the previous
// current folder given back (the scratch folder removed) by Leave. For fixtures that have another
// base: they enter before their own set-up and leave after their own tear-down.
class FTempCurrentFolder
{
public:
    void Enter()
    {
        std::string Template = (std::filesystem::temp_directory_path() / "pandrel-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(Template.data()), nullptr);
        Folder = Template;
        Previous = std::filesystem::current_path();
        std::filesystem::current_path(Folder);
    }
    void Leave()
    {
        if (Folder.empty())
            return;
        std::filesystem::current_path(Previous);
        std::filesystem::remove_all(Folder);
        Folder.clear();
    }

    std::filesystem::path Folder;
    std::filesystem::path Previous;
};

class FTempCurrentFolderTest : public testing::Test, protected FTempCurrentFolder
{
protected:
    void SetUp() override { Enter(); }
    void TearDown() override { Leave(); }

    static void WriteBytes(const std::filesystem::path& Path, const std::string& Bytes)
    {
        std::filesystem::create_directories(Path.parent_path().empty() ? std::filesystem::path(".") : Path.parent_path());
        std::ofstream(Path, std::ios::binary) << Bytes;
    }
    static std::string ReadBytes(const std::filesystem::path& Path)
    {
        std::ifstream In(Path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    }
};
