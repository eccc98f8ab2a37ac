/*
 * Turns one script line into a frame number, a command word and typed values. The line is first
 * cut into words, each marked as quoted or not; then the first word must be a number, the second
 * an unquoted command, and each unquoted word after them a number. A false return comes with a
 * reason in the error string, and the output line may already be partly filled by then.
 */
#include "GameScriptLine.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace
{
// The carriage return counts as a blank, so lines ending in CR LF read like those ending in LF.
const char Blanks[] = " \t\r";

// Splits a line into words: a word in double quotes is a text, any other is kept as written.
bool SplitWords(const std::string& Line, std::vector<FGameValue>& Words, std::string& Error)
{
    size_t At = 0;
    while (true)
    {
        At = Line.find_first_not_of(Blanks, At);
        if (At == std::string::npos)
            return true;
        FGameValue Value;
        if (Line[At] == '"')
        {
            Value.bText = true;
            for (++At; At < Line.size() && Line[At] != '"'; ++At)
            {
                // A backslash keeps the next character as it stands, whatever it is: \" gives a
                // quote and \n gives the letter n.
                if (Line[At] == '\\' && At + 1 < Line.size())
                    ++At;
                Value.Text += Line[At];
            }
            if (At >= Line.size())
            {
                Error = "a text is not closed with \"";
                return false;
            }
            ++At;
        }
        else
        {
            const size_t End = Line.find_first_of(Blanks, At);
            Value.Text = Line.substr(At, End == std::string::npos ? std::string::npos : End - At);
            At = End == std::string::npos ? Line.size() : End;
        }
        Words.push_back(Value);
    }
}

bool ParseNumber(FGameValue& Value)
{
    if (Value.bText || Value.Text.empty())
        return false;
    char* End = nullptr;
    errno = 0;
    Value.Number = std::strtoll(Value.Text.c_str(), &End, 10);
    // The whole word must be used up, so "12a" is refused, and errno catches numbers too large for
    // 64 bits.
    return *End == '\0' && errno == 0;
}
}

bool IsGameScriptComment(const std::string& Line)
{
    const size_t First = Line.find_first_not_of(Blanks);
    return First == std::string::npos || Line[First] == '#';
}

bool ParseGameLine(const std::string& Line, FGameLine& Out, std::string& Error)
{
    std::vector<FGameValue> Words;
    if (!SplitWords(Line, Words, Error))
        return false;
    if (Words.size() < 2 || !ParseNumber(Words[0]) || Words[1].bText)
    {
        Error = "a line is FRAME COMMAND VALUES...";
        return false;
    }
    Out.Frame = Words[0].Number;
    Out.Command = Words[1].Text;
    Out.Values.assign(Words.begin() + 2, Words.end());
    for (FGameValue& Value : Out.Values)
    {
        if (!Value.bText && !ParseNumber(Value))
        {
            Error = "\"" + Value.Text + "\" is neither a number nor a text in double quotes";
            return false;
        }
    }
    return true;
}

std::string PrintableGameLine(const std::string& Line)
{
    std::string Out;
    // Unsigned bytes keep 0xE9 as \xE9 instead of a sign-extended negative value.
    for (unsigned char Byte : Line)
    {
        if (Byte >= 0x20 && Byte < 0x7F)
            Out += char(Byte);
        else
        {
            char Hex[8];
            std::snprintf(Hex, sizeof(Hex), "\\x%02X", Byte);
            Out += Hex;
        }
    }
    return Out;
}
