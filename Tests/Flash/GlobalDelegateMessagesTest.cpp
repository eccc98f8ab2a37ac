/*
 * Checks the calls that give a Flash movie its texts: system messages and strings by id, number
 * and parameter formatting, and the passing on of help pages and links. The fixture stores one
 * message and one string in the global game data, and a shared helper runs lists of calls and
 * compares each answer as text. Help and links are judged by the UI event or network request they
 * cause.
 */
#include "GlobalDelegateTest.h"

#include "GameData.h"
#include "NetworkRequests.h"
#include "UIEventRecorder.h"
#include "Flash/GFxValueConvert.h"

#include <cmath>
#include <string>

using Scaleform::GFx::Value;

namespace
{
class FGlobalMessagesTest : public FGlobalDelegateTest
{
protected:
    void SetUp() override
    {
        FGlobalDelegateTest::SetUp();
        FQvSystemMsgData Record;
        Record.Format = TEXT("Pay $s1 for $s2");
        Record.Group = TEXT("Shop");
        // Read as alpha, red, green, blue from the high byte down: 0x80FF2010 is answered as
        // A=128, R=255, G=32, B=16.
        Record.FontColor = 0x80FF2010;
        Record.SoundName = TEXT("coin");
        Record.Kind = 8;
        Record.LifeTime = 3;
        GQvGameData->SetSystemMsgData(77, Record);
        GQvGameData->SetSystemString(12, TEXT("Twelve"));
    }
    // Answers of calls, "none" where none was given.
    void ExpectAnswers(std::initializer_list<std::tuple<const char*, std::vector<Value>, const TCHAR*>> Cases)
    {
        for (const auto& [Name, Args, Answer] : Cases)
        {
            // A fresh value for each case, so an earlier answer cannot pass for this one.
            Value Result;
            const bool bAnswered =
                Caller->GetMovie()->CallExternal(Name, Args.data(), static_cast<UINT>(Args.size()), &Result);
            EXPECT_TEXT_EQ(bAnswered ? GFxValueToString(Result, false, true) : FString(TEXT("none")), FString(Answer))
                << Name;
        }
    }
};
}

TEST_F(FGlobalMessagesTest, MessagesAndStringsAreReadByIdWithTheirParameters)
{
    // Numbers with a fraction are filled in with two decimals, so 1.5 becomes "1.50" while 7 stays
    // "7". A boolean fills in nothing, which leaves two spaces in "Pay  for 2". Parameters go by
    // their number and not by position, so "$s2-$s1" with a and b gives "b-a". An unknown id still
    // answers a full record of defaults in opaque black.
    ExpectAnswers({
        {"GetSystemMessage", {Value(77)}, TEXT("Pay $s1 for $s2")},
        {"GetSystemMessage", {Value(77), Value(1.5), Value(7)}, TEXT("Pay 1.50 for 7")},
        {"GetSystemMessage", {Value(77.9), Value(TEXT("ten")), Value("two")}, TEXT("Pay ten for two")},
        {"GetSystemMessage", {Value(77), Value(true), Value(2)}, TEXT("Pay  for 2")},
        {"GetSystemMessage", {Value(10000)}, TEXT("")},
        {"GetSystemMessage", {Value(-1)}, TEXT("")},
        {"GetSystemMessage", {Value("77")}, TEXT("")},
        {"GetSystemMessage", {Value(std::nan(""))}, TEXT("")},
        {"GetSystemMessage", {}, TEXT("")},
        {"GetSystemString", {Value(12)}, TEXT("Twelve")},
        {"GetSystemString", {Value(1e12)}, TEXT("")},
        {"GetSystemString", {}, TEXT("")},
        {"GetSystemMsgInfo", {Value(77)},
         TEXT("{Group=Shop,FontColor={R=255,G=32,B=16,A=128},Sound=coin,Voice=,WindowType=8,FontType=0,LifeTime=3,"
              "AnimationType=0,BackgroundType=0,SysMsg=Pay $s1 for $s2,OnScrMsg=,GFxScrMsg=,GFxScrParam=}")},
        {"GetSystemMsgInfo", {Value(-1)},
         TEXT("{Group=,FontColor={R=0,G=0,B=0,A=255},Sound=,Voice=,WindowType=0,FontType=0,LifeTime=0,"
              "AnimationType=0,BackgroundType=0,SysMsg=,OnScrMsg=,GFxScrMsg=,GFxScrParam=}")},
        {"GetSystemMsgInfo", {Value(77), Value(1)}, TEXT("none")},
        {"MakeFullSystemMsg", {Value(TEXT("$s2-$s1")), Value(TEXT("a")), Value(TEXT("b"))}, TEXT("b-a")},
        {"MakeFullSystemMsg", {Value(4)}, TEXT("")},
    });
}

TEST_F(FGlobalMessagesTest, TextUtilitiesFormatOnlyTheirOwnArguments)
{
    // Longer than the client's buffer of 1,024 units: grouped whole.
    const std::string LongDigits(1100, '9');
    std::u16string Grouped;
    for (size_t Index = 0; Index < LongDigits.size(); ++Index)
    {
        // A comma goes in where the digits left are a multiple of three. Of 1100 digits the first
        // group has two, so the first comma falls at index 2, and 366 commas make 1466 units. The
        // test for index 0 keeps a comma from leading when the length divides by three.
        if (Index > 0 && (LongDigits.size() - Index) % 3 == 0)
            Grouped += u',';
        Grouped += u'9';
    }
    // MakeCostString takes one narrow string and gives no answer to a wide one. ParseInt and
    // ParseString answer a pair, the value and whether the key was found, so a missing key differs
    // from a stored 0.
    ExpectAnswers({
        {"MakeCostString", {Value("1234567")}, TEXT("1,234,567")},
        {"MakeCostString", {Value("123")}, TEXT("123")},
        {"MakeCostString", {Value("")}, TEXT("")},
        {"MakeCostString", {Value(TEXT("1234567"))}, TEXT("none")},
        {"MakeCostString", {Value("1234"), Value("1")}, TEXT("none")},
        {"MakeCostString", {Value(LongDigits.c_str())}, Grouped.c_str()},
        {"ConvertNumberStringToZovuz", {Value("5"), Value(1), Value(1)}, TEXT("none")},
        {"ConvertNumberStringToZovuz", {Value(TEXT("5"))}, TEXT("none")},
        {"ParseInt", {Value(TEXT("a=5 b=6")), Value(TEXT("b"))}, TEXT("{[0]=6[1]=TRUE}")},
        {"ParseInt", {Value(TEXT("a=5 b=6")), Value(TEXT("c"))}, TEXT("{[0]=0[1]=FALSE}")},
        {"ParseInt", {Value(TEXT("a=5 b=6"))}, TEXT("{[0]=0[1]=FALSE}")},
        {"ParseString", {Value(TEXT("a=5 b=x")), Value(TEXT("b"))}, TEXT("{[0]=x[1]=TRUE}")},
        {"ParseString", {Value(TEXT("a=5")), Value(2)}, TEXT("{[0]=[1]=FALSE}")},
        {"ParamAdd", {Value(TEXT("a=5")), Value(TEXT("b")), Value(3)}, TEXT("none")},
    });
    Value Added;
    const std::vector<Value> Args = {Value(TEXT("a=5")), Value(TEXT("b")), Value(TEXT("x"))};
    ASSERT_TRUE(Caller->GetMovie()->CallExternal("ParamAdd", Args.data(), 3, &Added));
    FString Text;
    ASSERT_TRUE(GFxValueToFString(Added, Text));
    FString B;
    // Parsing the text back checks the added pair without fixing how ParamAdd separates it from
    // the rest.
    EXPECT_TRUE(NCParamParse(Text).GetValue(TEXT("b"), B));
    EXPECT_TEXT_EQ(B, FString(TEXT("x")));
}

TEST_F(FGlobalMessagesTest, HelpAndLinksReachTheirHandlers)
{
    // Has to run before the recorder listens: with nobody listening for the event, the same call
    // answers FALSE.
    EXPECT_TEXT_EQ(Call("ShowHelp", {Value(TEXT("help/a.htm"))}), FString(TEXT("FALSE")));
    FUIEventRecorder Recorder;
    Recorder.Listen({1210});
    EXPECT_TEXT_EQ(Call("ShowHelp", {Value(TEXT("help/a.htm"))}), FString(TEXT("TRUE")));
    EXPECT_TEXT_EQ(Call("ShowHelp", {Value(2)}), FString(TEXT("FALSE")));
    // The call before listening and the one with a number must not add events.
    ASSERT_EQ(1, Recorder.Count(1210));
    EXPECT_TEXT_EQ(ChatParam(Recorder.Params(1210)[0], TEXT("FilePath")), FString(TEXT("help/a.htm")));

    UNetworkHandler& Network = *Engine.GetNetworkHandler();
    Network.ClearRequests();
    Call("LinkHtml", {Value(TEXT("bypass -h npc_1"))});
    Call("LinkHtml", {Value(1)});
    EXPECT_TEXT_EQ(NetworkRequestLines(Network), Lines({TEXT("RequestLinkHtml bypass -h npc_1")}));
}
