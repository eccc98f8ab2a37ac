// The host's command line: its options, their checks and the help text.
#pragma once

#include <string>

// The client language type the host runs as by default: English, the language of the sample data.
constexpr int EnglishLanguage = 1;

struct FHostOptions
{
    int Frames = 120;
    double FrameSeconds = 1.0 / 60.0;
    bool bRealTime = false;
    // Room for every sample window side by side.
    int Width = 1280;
    int Height = 960;
    std::string InputPath;
    std::string ScreenshotPath;
    // The client language type (GLanguageType), which chooses the edit boxes' input methods.
    int Language = EnglishLanguage;
    // The scripted login's replies; empty for none.
    std::string LoginPath;
    // The scripted game's server messages; empty for none.
    std::string GamePath;
    // Where the run keeps what it writes (the definition cache, settings files); empty for the
    // environment's PANDREL_WORK_DIR, else the folder "work" of the build tree.
    std::string WorkPath;
    // Every this many frames the run prints its resident memory; 0 for never.
    int MemoryReportFrames = 0;
    // After the last frame the run prints the place of every shown top-level window and icon.
    bool bPrintWindows = false;
    bool bPrintTexts = false;
};

enum class EHostCommand
{
    Run,
    Help,
    // The command line is wrong; the message says which option or value, and why.
    Refuse,
};

// Reads the command line into Options (file paths made absolute); for Refuse, Message names the
// option or value and what it must be. A "--" among the arguments is ignored.
EHostCommand ParseHostOptions(int Argc, const char* const* Argv, FHostOptions& Options, std::string& Message);

// Every option with its values and defaults, and a few example runs.
std::string HostHelpText();

// The name of a client language type the options take, such as "English" for 1.
const char* HostLanguageName(int Language);

// The ANSI code page of the system a client of that language runs on, such as 949 for Korean.
unsigned HostAnsiCodePage(int Language);
