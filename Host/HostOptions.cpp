/*
 * Turns the command line into run options, a request for help, or a refusal with a message that
 * says what was expected. Options with a value go through one table that pairs each name with a
 * description and a reader, so the same description serves both a missing value and a bad one. The
 * readers build on a few shared parsers for numbers, sizes and paths, which check the range before
 * storing. The language tables here also supply names and code pages to callers and the list in
 * the help text.
 */
#include "HostOptions.h"

#include "InputScript.h"
#include "Png.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace
{
// The option table and the help text spell out 16 and 10 as plain text, so a change to either
// limit has to be made there too.
constexpr int MinSide = 16;
constexpr double MaxFrameSeconds = 10.0;
// The client language types the module knows, by number.
constexpr const char* LanguageNames[] = {"Korean", "English", "Japanese", "traditional Chinese (Taiwan)",
                                         "simplified Chinese", "Thai", "Philippines", "Indonesia", "Russian",
                                         "Europe", "German", "French", "Polish", "Turkish"};
// Taken from the name table, so a language added there widens the range --language accepts and
// both printed lists; the "0 to 13" in the option's description is plain text and does not follow.
constexpr int LanguageCount = int(sizeof(LanguageNames) / sizeof(LanguageNames[0]));
// The ANSI code page of a system set up for each client language, in the same order.
constexpr unsigned LanguageCodePages[] = {949, 1252, 932, 950, 936, 874, 1252, 1252, 1251, 1252, 1252, 1252, 1250, 1254};
// Catches a missing or extra code page at build time, but not a wrong order: entry N of both
// tables must mean the same language.
static_assert(sizeof(LanguageCodePages) / sizeof(LanguageCodePages[0]) == LanguageCount, "one code page per language");

std::string LanguageList()
{
    std::string List;
    for (int Index = 0; Index < LanguageCount; ++Index)
        List += (Index ? ", " : "") + std::to_string(Index) + " " + LanguageNames[Index];
    return List;
}

// A whole decimal number or fraction within [Min, Max]; false for anything else.
bool ParseNumber(const std::string& Text, double Min, double Max, double& Value)
{
    char* End = nullptr;
    Value = std::strtod(Text.c_str(), &End);
    // The end pointer must have moved and reached the end of the text, so "abc" and "1.5s" both
    // fail. A NaN fails as well, since its comparisons with Min and Max are false.
    return !Text.empty() && End != Text.c_str() && *End == '\0' && Value >= Min && Value <= Max;
}

// Reads through the fractional parser and then asks for no fraction: "20" and "2e1" both give 20,
// while "12.5" is refused because 12.5 differs from 12. The range test has to come before the
// cast, as converting a double outside the range of int is undefined. Value is left alone on
// failure.
bool ParseWholeNumber(const std::string& Text, int Min, int Max, int& Value)
{
    double Read = 0.0;
    if (!ParseNumber(Text, Min, Max, Read) || Read != int(Read))
        return false;
    Value = int(Read);
    return true;
}

// "WxH", each side a whole number from MinSide to the largest picture a PNG file may hold.
bool ParseSize(const std::string& Text, int& Width, int& Height)
{
    // Splits at the first x, so "1280x960" gives "1280" and "960"; a second x ends up in the
    // height and fails there. Width may already be stored when the height is refused.
    const size_t Cross = Text.find('x');
    return Cross != std::string::npos && ParseWholeNumber(Text.substr(0, Cross), MinSide, PNG_MAX_SIDE, Width) &&
           ParseWholeNumber(Text.substr(Cross + 1), MinSide, PNG_MAX_SIDE, Height);
}

bool ParsePath(const std::string& Text, std::string& Path)
{
    if (Text.empty())
        return false;
    // A relative name is tied to the folder that is current while the options are read, so a later
    // change of folder does not move it.
    Path = std::filesystem::absolute(Text).string();
    return true;
}

// A file to write, in a folder that is there: a picture that cannot be written is refused before
// any frame runs, not after the last.
bool ParseNewFilePath(const std::string& Text, std::string& Path)
{
    if (!ParsePath(Text, Path))
        return false;
    std::error_code Error;
    // The path is absolute by now, so even a bare file name has a parent folder to test. The
    // overloads with an error code report a failed lookup by their result instead of throwing. An
    // existing file of that name is accepted; a folder is not.
    return std::filesystem::is_directory(std::filesystem::path(Path).parent_path(), Error) &&
           !std::filesystem::is_directory(Path, Error);
}

// One option that takes a value: its name, what the value must be (said when it is refused) and
// where it goes.
struct FValueOption
{
    std::string_view Name;
    // An owned string, since some descriptions are put together at run time from limits and the
    // language list.
    std::string Expected;
    // Stores the parsed value in the options and returns false to refuse it. A plain function
    // pointer is enough because the table's lambdas capture nothing.
    bool (*Read)(const std::string& Value, FHostOptions& Options);
};

// Finds the table entry whose name matches exactly, or null for an unknown option. The table is
// static, built on the first call, so the returned pointer stays valid after the function returns.
const FValueOption* FindValueOption(std::string_view Name)
{
    static const FValueOption Table[] = {
        {"--frames", "a whole number of frames from 0 to " + std::to_string(MaxHostFrames),
         [](const std::string& Value, FHostOptions& Options) {
             return ParseWholeNumber(Value, 0, MaxHostFrames, Options.Frames);
         }},
        {"--frame-time", "a number of seconds from 0 to 10, such as 0.05",
         [](const std::string& Value, FHostOptions& Options) {
             return ParseNumber(Value, 0.0, MaxFrameSeconds, Options.FrameSeconds);
         }},
        {"--size", "WIDTHxHEIGHT, each side a whole number from 16 to 8192, such as 1280x960",
         [](const std::string& Value, FHostOptions& Options) {
             return ParseSize(Value, Options.Width, Options.Height);
         }},
        {"--language", "a client language type from 0 to 13: " + LanguageList(),
         [](const std::string& Value, FHostOptions& Options) {
             return ParseWholeNumber(Value, 0, LanguageCount - 1, Options.Language);
         }},
        {"--input", "the name of an input script",
         [](const std::string& Value, FHostOptions& Options) { return ParsePath(Value, Options.InputPath); }},
        {"--login", "the name of a login script",
         [](const std::string& Value, FHostOptions& Options) { return ParsePath(Value, Options.LoginPath); }},
        {"--game", "the name of a game script",
         [](const std::string& Value, FHostOptions& Options) { return ParsePath(Value, Options.GamePath); }},
        {"--screenshot", "the name of the PNG file to write, in a folder that exists",
         [](const std::string& Value, FHostOptions& Options) {
             return ParseNewFilePath(Value, Options.ScreenshotPath);
         }},
        {"--work", "the name of a folder",
         [](const std::string& Value, FHostOptions& Options) { return ParsePath(Value, Options.WorkPath); }},
        {"--memory-every", "a whole number of frames from 1 to " + std::to_string(MaxHostFrames),
         [](const std::string& Value, FHostOptions& Options) {
             return ParseWholeNumber(Value, 1, MaxHostFrames, Options.MemoryReportFrames);
         }},
    };
    for (const FValueOption& Option : Table)
    {
        if (Option.Name == Name)
            return &Option;
    }
    return nullptr;
}
}

const char* HostLanguageName(int Language)
{
    return Language >= 0 && Language < LanguageCount ? LanguageNames[Language] : "unknown";
}

unsigned HostAnsiCodePage(int Language)
{
    // A number outside the table falls back to the English code page, so the caller gets a usable
    // page for any input.
    return Language >= 0 && Language < LanguageCount ? LanguageCodePages[Language] : LanguageCodePages[EnglishLanguage];
}

// Works in two passes: the first looks only for help, the second applies the options from left to
// right. A repeated option overwrites its earlier value. Message is set only on a refusal, and
// options read before the refused one have already been stored by then.
EHostCommand ParseHostOptions(int Argc, const char* const* Argv, FHostOptions& Options, std::string& Message)
{
    // Asking for help anywhere gets it, whatever else the line holds.
    for (int Index = 1; Index < Argc; ++Index)
    {
        if (std::string_view(Argv[Index]) == "--help" || std::string_view(Argv[Index]) == "-h")
            return EHostCommand::Help;
    }
    for (int Index = 1; Index < Argc; ++Index)
    {
        const std::string Arg = Argv[Index];
        // The separator of "./run -- [OPTION]..." may be passed on to the program, so it is
        // skipped wherever an option name could stand.
        if (Arg == "--")
            continue;
        if (Arg == "--real-time")
        {
            Options.bRealTime = true;
            continue;
        }
        if (Arg == "--windows")
        {
            Options.bPrintWindows = true;
            continue;
        }
        if (Arg == "--texts")
        {
            Options.bPrintTexts = true;
            continue;
        }
        const FValueOption* Option = FindValueOption(Arg);
        if (!Option)
        {
            Message = "unknown option \"" + Arg + "\"";
            return EHostCommand::Refuse;
        }
        if (Index + 1 >= Argc)
        {
            Message = Arg + " needs a value: " + Option->Expected;
            return EHostCommand::Refuse;
        }
        // The next argument is taken as the value whatever it looks like: "--input --windows"
        // names a file "--windows" and does not switch the window list on. Advancing the index
        // here keeps the loop from reading the value as an option.
        const std::string Value = Argv[++Index];
        if (!Option->Read(Value, Options))
        {
            Message = Arg + " \"" + Value + "\": the value must be " + Option->Expected;
            return EHostCommand::Refuse;
        }
    }
    return EHostCommand::Run;
}

std::string HostHelpText()
{
    // The language list wrapped under the option's description.
    const std::string Indent(26, ' ');
    std::string Languages = Indent;
    // Index in the text where the current line begins, its indent included, so the size less this
    // is the width used so far.
    size_t LineStart = 0;
    for (int Index = 0; Index < LanguageCount; ++Index)
    {
        const std::string Entry =
            std::to_string(Index) + " " + LanguageNames[Index] + (Index + 1 < LanguageCount ? "," : "");
        // The first four entries bring the line to 90 characters; "4 simplified Chinese," adds 21,
        // which makes 111 and starts a new line. The blank put between entries is not counted, so
        // a line may reach 97.
        if (Languages.size() - LineStart + Entry.size() > 96)
        {
            Languages += "\n" + Indent;
            // Points at the first blank of the new indent, just after the line break, so the 26
            // columns of indent count toward the width as they do on the first line.
            LineStart = Languages.size() - Indent.size();
        }
        else if (Index)
            Languages += ' ';
        Languages += Entry;
    }
    return "usage: pandrel-host [OPTION]...     (through ./run: ./run -- [OPTION]...)\n"
           "\n"
           "Runs the UI module headless over the sample UI of Data/ and prints what the UI logs, the\n"
           "requests it sends and a summary. Nothing is drawn to the screen: --screenshot writes the\n"
           "last frame as a PNG picture. Host/README.md describes every option and script format.\n"
           "\n"
           "  --frames N              frames to run, 0 to " +
           std::to_string(MaxHostFrames) +
           " (120 by default); the run ends sooner when the UI\n"
           "                          asks the program to exit (the login window's Quit)\n"
           "  --frame-time SECONDS    the time each frame's Tick is given, 0 to 10 (1/60 by default)\n"
           "  --real-time             give each Tick the real time since the last frame instead\n"
           "  --size WxH              the screen size, each side 16 to 8192 (1280x960 by default)\n"
           "  --screenshot FILE.png   write the last frame as a PNG picture\n"
           "  --input FILE            scripted mouse and key input (such as Host/SampleClick.input)\n"
           "  --login FILE            scripted login: the login windows and the login server's replies\n"
           "                          (Host/SampleLogin.login)\n"
           "  --game FILE             scripted game: the game server's messages (Host/SampleGame.game)\n"
           "  --language N            the client language type (1 English by default):\n" +
           Languages +
           "\n"
           "  --work FOLDER           where the run writes: the definition cache, the settings files\n"
           "                          and the logs (PANDREL_WORK_DIR, else work/ in the build tree)\n"
           "  --memory-every N        print the resident memory every N frames\n"
           "  --windows               after the last frame, print each shown window's place\n"
           "  --texts                 after the last frame, print each text it drew and its place\n"
           "  --help                  this text\n"
           "\n"
           "Exit status: 0 when the run went through, 1 when it failed, 2 for a bad option or script.\n"
           "\n"
           "Examples:\n"
           "  ./run -- --screenshot frame.png\n"
           "  ./run -- --frames 20 --login Host/SampleLogin.login --screenshot login.png\n"
           "  ./run -- --frames 90 --login Host/SampleLogin.login --screenshot lobby.png\n"
           "  ./run -- --frames 21 --game Host/SampleGame.game --screenshot game.png\n";
}
