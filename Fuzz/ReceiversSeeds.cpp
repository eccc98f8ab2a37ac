// Writes seeds of the receiver fuzz target from server messages written as the host's game script
// writes them, so that the seeds name their receivers by the index they have in this build:
//
//     ReceiversSeeds OUTPUT_FOLDER MESSAGES_FILE...
//
// Each file gives "<its name>.seed": its lines "FRAME RECEIVER VALUES..." in order, read as the host
// reads them (GameScriptLine.h); lines whose command is no registered receiver (the game script's
// own commands) are left out. A malformed line fails the program with the file's name, the line's
// number and the reason. Besides,
// "every-receiver.seed" plays each registered receiver with six numbers, then with none.
#include "Core.h"
#include "GameScriptLine.h"
#include "Handlers/NCReceiverRegistry.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

INT ReceiverIndex(const std::string& Name)
{
    const TArray<FReceiverEntry>& Entries = NCReceiverRegistry::GetEntries();
    for (INT Index = 0; Index < Entries.Num(); ++Index)
    {
        if (FString(Entries[Index].Name).ToUtf8() == Name)
            return Index;
    }
    return -1;
}

// One message in the target's format: the receiver's index (16-bit), the count of values, then
// each value (a number as its 8 bytes, a text as its length and its UTF-8 bytes).
void AppendMessage(std::string& Seed, INT Index, const std::vector<FGameValue>& Values)
{
    Seed += static_cast<char>(Index & 0xFF);
    Seed += static_cast<char>((Index >> 8) & 0xFF);
    Seed += static_cast<char>(Values.size());
    for (const FGameValue& Value : Values)
    {
        Seed += static_cast<char>(Value.bText ? 1 : 0);
        if (Value.bText)
        {
            // A text's length is one byte: a longer text is cut.
            const std::string Text = Value.Text.substr(0, 255);
            Seed += static_cast<char>(Text.size());
            Seed += Text;
            continue;
        }
        for (int Shift = 0; Shift < 64; Shift += 8)
            Seed += static_cast<char>((static_cast<unsigned long long>(Value.Number) >> Shift) & 0xFF);
    }
}

bool MakeSeed(const fs::path& Messages, const fs::path& Output)
{
    std::ifstream In(Messages);
    std::string Seed;
    std::string Line;
    for (int Number = 1; std::getline(In, Line); ++Number)
    {
        if (IsGameScriptComment(Line))
            continue;
        FGameLine Read;
        std::string Error;
        if (!ParseGameLine(Line, Read, Error) || Read.Values.size() > 255)
        {
            std::fprintf(stderr, "%s:%d: %s: %s\n", Messages.string().c_str(), Number,
                         Error.empty() ? "more than 255 values" : Error.c_str(), PrintableGameLine(Line).c_str());
            return false;
        }
        const INT Index = ReceiverIndex(Read.Command);
        if (Index >= 0)
            AppendMessage(Seed, Index, Read.Values);
    }
    std::ofstream Out(Output, std::ios::binary);
    Out << Seed;
    return static_cast<bool>(Out);
}
}

int main(int Argc, char** Argv)
{
    if (Argc < 2)
    {
        std::fprintf(stderr, "usage: ReceiversSeeds OUTPUT_FOLDER MESSAGES_FILE...\n");
        return 2;
    }
    const fs::path Folder(Argv[1]);
    fs::create_directories(Folder);
    std::string Every;
    const std::vector<FGameValue> SixNumbers(6, FGameValue{false, 1, {}});
    for (INT Index = 0; Index < NCReceiverRegistry::GetEntries().Num(); ++Index)
        AppendMessage(Every, Index, SixNumbers);
    for (INT Index = 0; Index < NCReceiverRegistry::GetEntries().Num(); ++Index)
        AppendMessage(Every, Index, {});
    std::ofstream(Folder / "every-receiver.seed", std::ios::binary) << Every;
    for (int Arg = 2; Arg < Argc; ++Arg)
    {
        const fs::path Messages(Argv[Arg]);
        if (!MakeSeed(Messages, Folder / (Messages.stem().string() + ".seed")))
            return 1;
    }
    return 0;
}
