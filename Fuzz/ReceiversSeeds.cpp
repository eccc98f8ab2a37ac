// Writes seeds of the receiver fuzz target from server messages written as the host's game script
// writes them, so that the seeds name their receivers by the index they have in this build:
//
//     ReceiversSeeds OUTPUT_FOLDER MESSAGES_FILE...
//
// Each file gives "<its name>.seed": its lines "FRAME RECEIVER VALUES..." in order ("#" starts a
// comment line; a value is a whole number or a text in double quotes with \" and \\ inside);
// lines whose command is no registered receiver (the game script's own commands) are left out.
// A malformed line fails the program with the file's name and the line's number. Besides,
// "every-receiver.seed" plays each registered receiver with six numbers, then with none.
#include "Core.h"
#include "Handlers/NCReceiverRegistry.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

struct FMessageValue
{
    bool bText = false;
    long long Number = 0;
    std::string Text;
};

// The values of a line after its frame and command; nothing for a malformed line.
std::optional<std::vector<FMessageValue>> ParseValues(const std::string& Line, size_t At)
{
    std::vector<FMessageValue> Values;
    while (true)
    {
        while (At < Line.size() && Line[At] == ' ')
            ++At;
        if (At >= Line.size())
            return Values;
        FMessageValue Value;
        if (Line[At] == '"')
        {
            Value.bText = true;
            for (++At; At < Line.size() && Line[At] != '"'; ++At)
            {
                if (Line[At] == '\\' && At + 1 < Line.size())
                    ++At;
                Value.Text += Line[At];
            }
            if (At >= Line.size())
                return std::nullopt;
            ++At;
        }
        else
        {
            size_t Used = 0;
            try
            {
                Value.Number = std::stoll(Line.substr(At), &Used);
            }
            catch (const std::exception&)
            {
                return std::nullopt;
            }
            At += Used;
        }
        Values.push_back(Value);
    }
}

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
void AppendMessage(std::string& Seed, INT Index, const std::vector<FMessageValue>& Values)
{
    Seed += static_cast<char>(Index & 0xFF);
    Seed += static_cast<char>((Index >> 8) & 0xFF);
    Seed += static_cast<char>(Values.size());
    for (const FMessageValue& Value : Values)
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
        if (Line.empty() || Line[0] == '#')
            continue;
        const size_t CommandAt = Line.find(' ');
        const size_t ValuesAt = CommandAt == std::string::npos ? std::string::npos : Line.find(' ', CommandAt + 1);
        const std::string Command = CommandAt == std::string::npos ? std::string()
                                                                    : Line.substr(CommandAt + 1, ValuesAt - CommandAt - 1);
        const auto Values = ParseValues(Line, ValuesAt == std::string::npos ? Line.size() : ValuesAt);
        if (Command.empty() || !Values || Values->size() > 255)
        {
            std::fprintf(stderr, "%s:%d: not a message line\n", Messages.string().c_str(), Number);
            return false;
        }
        const INT Index = ReceiverIndex(Command);
        if (Index >= 0)
            AppendMessage(Seed, Index, *Values);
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
    const std::vector<FMessageValue> SixNumbers(6, FMessageValue{false, 1, {}});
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
