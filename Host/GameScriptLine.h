// One line of the host's game script ("FRAME COMMAND VALUES..."), read the same way by the host and
// by the tool that turns game scripts into fuzz seeds. A value is a whole number or a text in double
// quotes (\" and \\ inside); words are separated by blanks or tabs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FGameValue
{
    bool bText = false;
    std::int64_t Number = 0;
    std::string Text;
};

struct FGameLine
{
    std::int64_t Frame = 0;
    std::string Command;
    std::vector<FGameValue> Values;
};

// True for a blank line or a comment ("#" first).
bool IsGameScriptComment(const std::string& Line);

// Reads a line whose values are all numbers or texts; false, with the reason, otherwise.
bool ParseGameLine(const std::string& Line, FGameLine& Out, std::string& Error);

// The line with bytes that are not printable ASCII as \xNN, for error messages.
std::string PrintableGameLine(const std::string& Line);
