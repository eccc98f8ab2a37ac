// Shared set-up of the XML loader tests: a fresh XMLManager per test, the paths of the sample UI
// and of the fixtures, and a scratch folder for documents that a test writes itself.
#pragma once

#include "Core.h"
#include "ExactText.h"
#include "Loader/XMLDocument.h"
#include "Loader/XMLManager.h"
#include "Loader/XMLNode.h"
#include "Loader/XMLSchemaCollection.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

class XMLLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Scratch = std::filesystem::temp_directory_path() / ("pandrel-xml-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Scratch);
    }

    void TearDown() override
    {
        TSingleton<XMLManager>::DestroyObj();
        std::filesystem::remove_all(Scratch);
    }

    static XMLManager& Manager() { return *XMLManager::GetObj(); }

    static FString InterfaceFile(const char* Name)
    {
        return FString::FromUtf8(std::string(PANDREL_FIXTURES) + "/../../Data/Interface/" + Name);
    }

    static FString FixtureFile(const char* Name) { return FString::FromUtf8(std::string(PANDREL_FIXTURES) + "/XML/" + Name); }

    // Writes Text to a file of the scratch folder and returns its path.
    FString WriteScratch(const char* Name, const std::string& Text) const
    {
        const std::filesystem::path Path = Scratch / Name;
        std::ofstream(Path, std::ios::binary) << Text;
        return FString::FromUtf8(Path.string());
    }

    // The document loaded without schema, or null.
    static XMLDocument* LoadUnchecked(const FString& FileName)
    {
        XMLDocument* Document = nullptr;
        Manager().LoadDocument(FileName, &Document);
        return Document;
    }

    static XMLDocument* LoadWithSampleSchema(const FString& FileName)
    {
        EXPECT_TRUE(Manager().LoadSchema(InterfaceFile("Schema.xsd")));
        return LoadUnchecked(FileName);
    }

    std::filesystem::path Scratch;
};
