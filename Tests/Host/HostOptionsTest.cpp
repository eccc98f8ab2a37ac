// The host's command line: what it accepts, and the reason it gives for what it refuses.
#include "HostOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Args comes by value, so the program name can be put in front without touching the caller's list;
// the parser's results go straight into the caller's Options and Message.
EHostCommand Parse(std::vector<const char*> Args, FHostOptions& Options, std::string& Message)
{
    // The program name fills argv[0], so a test's first option lands at index 1, as on a real
    // command line.
    Args.insert(Args.begin(), "pandrel-host");
    // Unlike main's argv, this array has no closing null pointer: the count alone marks its end.
    return ParseHostOptions(int(Args.size()), Args.data(), Options, Message);
}
}

// Several values sit on the edge of their range: 0 frames, sides of 16 and 8192, language type 13.
TEST(HostOptionsTest, ValuesWithinTheirRangesAreTaken)
{
    FHostOptions Options;
    std::string Message;
    // The leading "--" is accepted and does not keep the options after it from being read.
    const std::vector<const char*> Args = {"--",          "--frames",    "0",   "--size",      "16x8192",
                                           "--language",  "13",          "--frame-time", "0.5", "--real-time",
                                           "--screenshot", "shot.png", "--windows"};
    ASSERT_EQ(Parse(Args, Options, Message), EHostCommand::Run) << Message;
    EXPECT_EQ(Options.Frames, 0);
    EXPECT_EQ(Options.Width, 16);
    EXPECT_EQ(Options.Height, 8192);
    EXPECT_EQ(Options.Language, 13);
    // 0.5 has an exact binary form, so plain equality holds.
    EXPECT_EQ(Options.FrameSeconds, 0.5);
    EXPECT_TRUE(Options.bRealTime);
    EXPECT_TRUE(Options.bPrintWindows);
    // The relative name is resolved against the current folder, here as in the parser, so the test
    // passes from whichever folder it runs in.
    EXPECT_EQ(Options.ScreenshotPath, std::filesystem::absolute("shot.png").string());
}

TEST(HostOptionsTest, HelpAnywhereWinsAndABadLineNamesTheValueAndWhatItMustBe)
{
    struct FCase
    {
        std::vector<const char*> Args;
        EHostCommand Command;
        // The start of the expected message, not always the whole; empty for the help cases, where
        // it matches any message and only the command counts.
        std::string Said;
    };
    // Help wins both after a bad value and before an unknown option. "--frame" shows that a
    // shortened "--frames" or "--frame-time" is not accepted.
    const FCase Cases[] = {
        {{"--frames", "-1", "--help"}, EHostCommand::Help, ""},
        {{"-h", "--bogus"}, EHostCommand::Help, ""},
        {{"--size", "0x0"},
         EHostCommand::Refuse,
         "--size \"0x0\": the value must be WIDTHxHEIGHT, each side a whole number from 16 to 8192"},
        {{"--size", "800x"}, EHostCommand::Refuse, "--size \"800x\": the value must be WIDTHxHEIGHT"},
        {{"--frames", "-1"},
         EHostCommand::Refuse,
         "--frames \"-1\": the value must be a whole number of frames from 0 to 10000000"},
        {{"--frames", "2.5"}, EHostCommand::Refuse, "--frames \"2.5\""},
        {{"--language", "99"},
         EHostCommand::Refuse,
         "--language \"99\": the value must be a client language type from 0 to 13: 0 Korean, 1 English"},
        {{"--frame-time", "11"},
         EHostCommand::Refuse,
         "--frame-time \"11\": the value must be a number of seconds from 0 to 10"},
        {{"--screenshot", ""},
         EHostCommand::Refuse,
         "--screenshot \"\": the value must be the name of the PNG file to write"},
        {{"--screenshot", "no-such-folder/shot.png"},
         EHostCommand::Refuse,
         "--screenshot \"no-such-folder/shot.png\": the value must be the name of the PNG file to write, in a "
         "folder that exists"},
        {{"--screenshot", "."}, EHostCommand::Refuse, "--screenshot \".\": the value must be the name of the PNG"},
        {{"--game"}, EHostCommand::Refuse, "--game needs a value: the name of a game script"},
        {{"--frame", "5"}, EHostCommand::Refuse, "unknown option \"--frame\""},
        {{"frame.png"}, EHostCommand::Refuse, "unknown option \"frame.png\""},
    };
    for (const FCase& Case : Cases)
    {
        // Fresh for each case, so nothing parsed earlier carries over.
        FHostOptions Options;
        std::string Message;
        EXPECT_EQ(Parse(Case.Args, Options, Message), Case.Command) << Case.Said;
        // Position 0 means the message begins with the text; a match further in fails too.
        EXPECT_EQ(Message.find(Case.Said), 0u) << Message;
    }
}

TEST(HostOptionsTest, TheHelpNamesEveryLanguageType)
{
    const std::string Help = HostHelpText();
    for (const char* Language : {"0 Korean", "1 English", "5 Thai", "6 Philippines", "13 Turkish"})
        EXPECT_NE(Help.find(Language), std::string::npos) << Language;
}
