// The builder command manager: the client's command table listed by pattern, a line run by the
// first command that takes it, the active commands ticked each frame, and the aliases that send
// game-master lines to the server.
#include "ChatTest.h"

#include "LaunchURL.h"
#include "Chat/NCBuilderCommandManager.h"
#include "Chat/NCBuilderCommands.h"

#include <utility>

namespace
{
// A command that notes each run and its arguments in the journal and takes the line or not.
class FNotingBuilderCommand : public NCBuilderCommand
{
public:
    FNotingBuilderCommand(const TCHAR* Name, INT bTakes) : NCBuilderCommand(Name), m_bTakes(bTakes) {}
    INT RunCmd(const TCHAR* Args) override
    {
        // The run is noted before the answer, so a command that declines the line still leaves its
        // mark in the journal.
        Note(FString::Printf(TEXT("Run %s [%s]"), *GetName(), Args));
        return m_bTakes;
    }
    void OutputSystemMsg() override { Note(TEXT("Output ") + GetName()); }

private:
    // The fixed answer of RunCmd; with 0 the manager goes on to the next command of that name.
    INT m_bTakes;
};

// Started by "start" for a number of frames, stopped by "stop"; notes each update.
class FFramesBuilderCommand : public NCActiveBuilderCommand
{
public:
    using NCActiveBuilderCommand::NCActiveBuilderCommand;
    INT RunCmd(const TCHAR* Args) override
    {
        const TCHAR* Stream = Args;
        // ParseCommand moves the pointer past the word it matches, so for "start 2" appAtoi reads
        // the 2. A new start sets the frame count afresh and does not add to it.
        if (ParseCommand(&Stream, TEXT("start")))
        {
            m_FramesLeft = appAtoi(Stream);
            SetActive(1);
            return 1;
        }
        if (ParseCommand(&Stream, TEXT("stop")))
        {
            SetActive(0);
            return 1;
        }
        return 0;
    }
    void Update(FLOAT DeltaSeconds) override
    {
        Note(FString::Printf(TEXT("Update %s %.2f"), *GetName(), DeltaSeconds));
        // With a count of 2 the first update leaves 1 and the second reaches 0 and switches the
        // command off, so a third frame brings no update.
        if (--m_FramesLeft <= 0)
            SetActive(0);
    }

private:
    INT m_FramesLeft = 0;
};

class BuilderCommandTest : public ChatTest
{
public:
    // What a line does: the journal, then the manager's answer.
    TArray<FString> Process(NCBuilderCommandManager& Manager, const TCHAR* Line)
    {
        Journal().Empty();
        const INT bTaken = Manager.ProcessBuilderCommand(Line);
        Note(FString::Printf(TEXT("Taken %d"), bTaken));
        return Journal();
    }

    static FString Listed(const TCHAR* Name, const TCHAR* ClassName)
    {
        return FString::Printf(TEXT("Message -1 2 ///%s, class name : %s"), Name, ClassName);
    }

    // Built without a list of commands, so it works on the client's own table; the tests that need
    // notes from the commands build a manager with their own list.
    NCBuilderCommandManager Client{&Recorder};
};
}

TEST_F(BuilderCommandTest, APatternListsTheMatchingCommandsByNameOrClassNameAndLetsTheLineGoOn)
{
    // The text up to the star is the pattern, and what follows it has no effect: "Save*whatever"
    // lists by "Save". The name savelog has a small s, but its class name holds "Save". Listing
    // commands does not take the line, hence "Taken 0".
    const struct
    {
        const TCHAR* Line;
        TArray<FString> Listed;
    } Cases[] = {
        {TEXT("Audio*"), {Listed(TEXT("Audio"), TEXT("NCBldCmdAudio")), TEXT("Taken 0")}},
        // "icons" is only in the class names once they are lower-cased.
        {TEXT("icons*"),
         {Listed(TEXT("SaveItemIcons"), TEXT("NCBldCmdSaveItemIcons")),
          Listed(TEXT("SaveSkillIcons"), TEXT("NCBldCmdSaveSkillIcons")), TEXT("Taken 0")}},
        {TEXT("Save*whatever"),
         {Listed(TEXT("savelog"), TEXT("NCBldCmdToggleSaveLog")), Listed(TEXT("saveprof"), TEXT("NCBldCmdSaveProfile")),
          Listed(TEXT("SaveItemIcons"), TEXT("NCBldCmdSaveItemIcons")),
          Listed(TEXT("SaveSkillIcons"), TEXT("NCBldCmdSaveSkillIcons")), TEXT("Taken 0")}},
        {TEXT("zzz*"), {TEXT("Taken 0")}},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Process(Client, Case.Line), Case.Listed) << Utf8(Case.Line);
}

TEST_F(BuilderCommandTest, APatternLongerThanItsBufferIsCut)
{
    const FString Line = FString::Printf(TEXT("%s*"), *FString(std::u16string(150, u'e').c_str()));
    EXPECT_TEXT_EQ(Process(Client, *Line), Lines({TEXT("Taken 0")}));
    // The line has 5 + 120 + 1 = 126 characters. If the pattern shrank to "Audio", the Audio
    // command would be listed; the empty listing shows that the x's still count.
    const FString Cut = FString(TEXT("Audio")) + FString(std::u16string(120, u'x').c_str()) + TEXT("*");
    EXPECT_TEXT_EQ(Process(Client, *Cut), Lines({TEXT("Taken 0")}));
}

TEST_F(BuilderCommandTest, TheFirstCommandThatTakesTheLineRunsOnTheTextAfterItsName)
{
    TArray<NCBuilderCommand*> Commands;
    Commands.AddItem(new FNotingBuilderCommand(TEXT("gt"), 1));
    Commands.AddItem(new FNotingBuilderCommand(TEXT("zone"), 0));
    Commands.AddItem(new FNotingBuilderCommand(TEXT("zone"), 1));
    NCBuilderCommandManager Manager(&Recorder, std::move(Commands));
    // The name is matched without regard to case and as a whole word, so "gtx" and "zoneleaf"
    // reach no command. The blanks between the name and the arguments are skipped, while those
    // inside the arguments stay.
    const struct
    {
        const TCHAR* Line;
        TArray<FString> Journal;
    } Cases[] = {
        {TEXT("gt 5"), {TEXT("Run gt [5]"), TEXT("Output gt"), TEXT("Taken 1")}},
        {TEXT("GT   tip  two"), {TEXT("Run gt [tip  two]"), TEXT("Output gt"), TEXT("Taken 1")}},
        {TEXT("gtx 5"), {TEXT("Taken 0")}},
        // A command that does not take the line lets the next one with the name see all of it.
        {TEXT("zone 12"), {TEXT("Run zone [12]"), TEXT("Run zone [12]"), TEXT("Output zone"), TEXT("Taken 1")}},
        {TEXT("zoneleaf"), {TEXT("Taken 0")}},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Process(Manager, Case.Line), Case.Journal) << Utf8(Case.Line);
}

TEST_F(BuilderCommandTest, AnActiveCommandIsUpdatedEveryFrameUntilItStops)
{
    TArray<NCBuilderCommand*> Commands;
    Commands.AddItem(new FFramesBuilderCommand(TEXT("tour")));
    NCBuilderCommandManager Manager(&Recorder, std::move(Commands));

    Journal().Empty();
    Manager.TickBuilderCommand(0.5f);
    EXPECT_TEXT_EQ(Journal(), Lines({}));

    // Both starts ask for 2 frames. The second sets the count again and does not list the command
    // twice, so the three ticks below bring two updates.
    Manager.ProcessBuilderCommand(TEXT("tour start 2"));
    Manager.ProcessBuilderCommand(TEXT("tour start 2"));
    EXPECT_EQ(Manager.GetActiveCommands().Num(), 1);
    for (INT Frame = 0; Frame < 3; ++Frame)
        Manager.TickBuilderCommand(0.25f);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("Update tour 0.25"), TEXT("Update tour 0.25")}));

    // Stopped by itself it stays listed but is skipped; a run that starts it again counts it once.
    EXPECT_EQ(Manager.GetActiveCommands().Num(), 1);
    Manager.ProcessBuilderCommand(TEXT("tour start 5"));
    EXPECT_EQ(Manager.GetActiveCommands().Num(), 1);
    // A stop given by a line takes the command off the list at once, while the one that stopped in
    // its own update was still listed above.
    Manager.ProcessBuilderCommand(TEXT("tour stop"));
    EXPECT_EQ(Manager.GetActiveCommands().Num(), 0);
    Journal().Empty();
    Manager.TickBuilderCommand(0.25f);
    EXPECT_TEXT_EQ(Journal(), Lines({}));
}

TEST_F(BuilderCommandTest, AnAliasSendsItsLinesToTheServerInOrder)
{
    NCBuilderCommandAliasManger Aliases(&Recorder);
    // The whole line must be the alias: the first one followed by " now" is not taken and sends
    // nothing. An alias may stand for a single line or for several, which go out in the order
    // given.
    const struct
    {
        const TCHAR* Line;
        INT bTaken;
        TArray<FString> Sent;
    } Cases[] = {
        {TEXT("\uB9C8\uC2A4\uD130"),
         1,
         {TEXT("ServerBuilder pingon"), TEXT("ServerBuilder gmspeed 5"), TEXT("ServerBuilder skill_master on"),
          TEXT("ServerBuilder item_master on"), TEXT("ServerBuilder undying on"), TEXT("ServerBuilder hide off")}},
        {TEXT("\uACF5\uD130"), 1, {TEXT("ServerBuilder teleport -11250 -182500 -5000")}},
        {TEXT("\uB9C8\uC2A4\uD130 now"), 0, {}},
        {TEXT("\uD5C8"), 0, {}},
    };
    for (const auto& Case : Cases)
    {
        Journal().Empty();
        EXPECT_EQ(Aliases.ProcessBuilderCommand(Case.Line), Case.bTaken) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(Journal(), Case.Sent) << Utf8(Case.Line);
    }
}

TEST_F(BuilderCommandTest, HelpOpensTheCommandPageAndOnlyWebAddressesAreOpened)
{
    FLaunchURLCapture Launched;
    // The words after "help" change nothing: the line is taken and the one page address is opened.
    EXPECT_TEXT_EQ(Process(Client, TEXT("help me please")), Lines({TEXT("Taken 1")}));
    EXPECT_TEXT_EQ(Launched.URLs(), Lines({NCBldCmd_List::ListPageURL}));

    FString Error;
    for (const TCHAR* Refused : {TEXT("file:///etc/passwd"), TEXT("javascript:alert(1)"), TEXT("; rm -rf /"), TEXT("")})
    {
        EXPECT_FALSE(appLaunchURL(Refused, &Error)) << Utf8(Refused);
        EXPECT_FALSE(Error.IsEmpty());
    }
    // The count still holds the help page alone, so none of the refused addresses got as far as
    // being opened.
    EXPECT_EQ(Launched.URLs().Num(), 1);
}
