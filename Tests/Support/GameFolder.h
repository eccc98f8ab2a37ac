// A game folder for tests that load a UI definition: "Interface" with the given document and the
// sample schema, beside "System", the current folder (where the cache lives) while it exists.
#pragma once

#include "TempFolder.h"

#include <filesystem>
#include <string>

class FTestGameFolder
{
public:
    FTestGameFolder(const std::string& DocumentName, const std::string& Document)
        : Previous(std::filesystem::current_path())
    {
        Game.WriteText("Interface/" + DocumentName, Document);
        std::filesystem::copy_file(std::filesystem::path(PANDREL_FIXTURES) / ".." / ".." / "Data" / "Interface" /
                                       "Schema.xsd",
                                   Game.File("Interface/Schema.xsd").ToUtf8());
        std::filesystem::create_directories(Game.File("System").ToUtf8());
        std::filesystem::current_path(Game.File("System").ToUtf8());
    }
    ~FTestGameFolder() { std::filesystem::current_path(Previous); }
    FTestGameFolder(const FTestGameFolder&) = delete;
    FTestGameFolder& operator=(const FTestGameFolder&) = delete;

private:
    FTempFolder Game;
    std::filesystem::path Previous;
};
