// A test fixture whose tests each run in a fresh temporary folder that is the current folder,
// with helpers to write and read whole files byte for byte.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class FTempCurrentFolderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string Template = (std::filesystem::temp_directory_path() / "pandrel-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(Template.data()), nullptr);
        Folder = Template;
        Previous = std::filesystem::current_path();
        std::filesystem::current_path(Folder);
    }
    void TearDown() override
    {
        std::filesystem::current_path(Previous);
        std::filesystem::remove_all(Folder);
    }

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

    std::filesystem::path Folder;
    std::filesystem::path Previous;
};
