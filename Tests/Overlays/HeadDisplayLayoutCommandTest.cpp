// The builder command "HDLayout": the name plates' layout switches and default chat text, and the
// chat box's settings read from "ChatBoxConfig.ini" reaching the name plates and the chat-box
// movie as two "onEvent" calls, near first.
#include "NamePlateTest.h"

#include "ExactText.h"
#include "Chat/NCBldToolCommands.h"
#include "Flash/GFxFlashObj.h"
#include "GFxMovie.h"
#include "Journal.h"

#include <fstream>

using Scaleform::GFx::Value;

// Fixture that runs the command by its argument text and compares two effects: the switches of the
// name plates and the events the chat-box movie received.
class HeadDisplayLayoutCommandTest : public FNamePlateFolderTest
{
protected:
    // The chat-box movie keeps each "onEvent" as "KIND txt typeNum fontSize titleSize distance
    // alphaNum maxWidth".
    static void WriteChatBoxMovie()
    {
        Scaleform::GFx::RegisterMovieProgram("chatboxsettings", [](Scaleform::GFx::Movie& New) {
            New.Root().SetMember("log", New.CreateArray());
            New.DefineFunction("onEvent", [](Scaleform::GFx::Movie& Self, const Value* Args, UINT Count, Value*) {
                // An event carries a kind and a data object. Any other number of arguments is
                // refused and leaves no line in the log.
                if (Count != 2)
                    return false;
                FString Line = FString::Printf(TEXT("%g"), Args[0].GetNumber());
                Value Member;
                Args[1].GetMember("txt", &Member);
                Line += FString(TEXT(" ")) + Member.GetStringW();
                // The order of this list fixes the order of the numbers in each log line.
                for (const char* Name : {"typeNum", "fontSize", "titleSize", "distance", "alphaNum", "maxWidth"})
                {
                    Args[1].GetMember(Name, &Member);
                    Line += FString::Printf(TEXT(" %g"), Member.GetNumber());
                }
                Value Log;
                Self.Root().GetMember("log", &Log);
                Log.PushBack(Value(*Line));
                return true;
            });
        });
        WriteMovie("speechBubbles", "chatboxsettings");
    }

    // Empty as long as the chat-box movie has not been loaded, so a test that expects lines fails
    // on the comparison.
    static TArray<FString> MovieLog()
    {
        TArray<FString> Lines;
        GFxFlashObj* Flash = Plates()->GetChatBoxFlash();
        if (!Flash || !Flash->GetMovie())
            return Lines;
        Value Log;
        Flash->GetMovie()->Root().GetMember("log", &Log);
        for (INT Index = 0; Index < Log.GetArraySize(); ++Index)
        {
            Value Line;
            Log.GetElement(Index, &Line);
            Lines.AddItem(Line.GetStringW());
        }
        return Lines;
    }

    // Gives 1 for a word the command knows and 0 for one it does not.
    INT Run(const TCHAR* Args) { return Command.RunCmd(Args); }

    NCBldCmdShowHeadDisplayLayout Command{TEXT("HDLayout")};
};

TEST_F(HeadDisplayLayoutCommandTest, TheLayoutSwitchesAndTheDefaultChatText)
{
    // The starting value is read instead of assumed, since "chatshow" flips the switch: the first
    // call must invert it and the second must bring it back.
    const INT bShown = Plates()->IsShowChatBox();
    EXPECT_EQ(Run(TEXT("chatshow")), 1);
    EXPECT_EQ(Plates()->IsShowChatBox(), !bShown);
    EXPECT_EQ(Run(TEXT("chatshow")), 1);
    EXPECT_EQ(Plates()->IsShowChatBox(), bShown);

    // All that follows the command word is the text, so the comma and the double space must
    // survive.
    EXPECT_EQ(Run(TEXT("chattext Hello there,  traveller")), 1);
    EXPECT_TEXT_EQ(Plates()->GetDefaultChatText(), TEXT("Hello there,  traveller"));
    // The expected values are worked out before the loop runs. For "chatbox", which flips its
    // switch, that is the opposite of the value at this point; the other words set a fixed value.
    const struct
    {
        const TCHAR* Word;
        // A pointer to the getter lets one loop check switches that are read by different methods.
        INT (NCTargetNameManager::*Read)() const;
        INT Expected;
    } Cases[] = {
        {TEXT("showbox"), &NCTargetNameManager::IsShowLayoutBox, 1},
        {TEXT("hidebox"), &NCTargetNameManager::IsShowLayoutBox, 0},
        {TEXT("all"), &NCTargetNameManager::IsShowAllElement, 1},
        {TEXT("none"), &NCTargetNameManager::IsShowAllElement, 0},
        {TEXT("chatbox"), &NCTargetNameManager::IsUseGFxChatBox, !Plates()->IsUseGFxChatBox()},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Run(Case.Word), 1) << Utf8(Case.Word);
        EXPECT_EQ((Plates()->*Case.Read)(), Case.Expected) << Utf8(Case.Word);
    }
    EXPECT_EQ(Run(TEXT("something")), 0);
}

TEST_F(HeadDisplayLayoutCommandTest, TheChatBoxSettingsReachTheNamePlatesAndTheMovie)
{
    WriteChatBoxMovie();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before the command reads it.
    std::ofstream("ChatBoxConfig.ini")
        << "[depth]\nfar_range=900.5\nnear_range=120\n[visible]\nforceShow=true\nrange=1500\nuseGfx=false\n"
           "[detail]\ndefault_text=Hi all\ntype=3\nmax_width=240\n[font]\nsize=12\ntitleSize=14\n"
           "[opacity]\nnear=90\nfar=40\n";
    EXPECT_EQ(Run(TEXT("chatload")), 1);
    EXPECT_EQ(Plates()->GetGfxChatBoxFarRange(), 900.5f);
    EXPECT_EQ(Plates()->GetGfxChatBoxNearRange(), 120.f);
    EXPECT_EQ(Plates()->IsShowChatBox(), 1);
    EXPECT_EQ(Plates()->GetGfxChatBoxVisibleRange(), 1500);
    EXPECT_EQ(Plates()->IsUseGFxChatBox(), 0);
    EXPECT_TEXT_EQ(Plates()->GetDefaultChatText(), TEXT("Hi all"));
    EXPECT_EQ(Plates()->GetGfxChatBoxMessageType(), 3);
    // Both events carry the same text, type, sizes and width. The near one has distance 0 and
    // opacity 90, the far one distance 4 and opacity 40.
    EXPECT_TEXT_EQ(MovieLog(), Lines({TEXT("100 Hi all 3 12 14 0 90 240"), TEXT("100 Hi all 3 12 14 4 40 240")}));
}

TEST_F(HeadDisplayLayoutCommandTest, KeysMissingFromTheSettingsFileKeepTheDefaults)
{
    // The file sets the type alone; the ranges 600, 320 and 1000 and the Flash switch below are
    // what stays when a key is absent.
    std::ofstream("ChatBoxConfig.ini") << "[detail]\ntype=2\n";
    EXPECT_EQ(Run(TEXT("chatload")), 1);
    EXPECT_EQ(Plates()->GetGfxChatBoxFarRange(), 600.f);
    EXPECT_EQ(Plates()->GetGfxChatBoxNearRange(), 320.f);
    EXPECT_EQ(Plates()->GetGfxChatBoxVisibleRange(), 1000);
    EXPECT_EQ(Plates()->IsUseGFxChatBox(), 1);
    EXPECT_EQ(Plates()->GetGfxChatBoxMessageType(), 2);
}
