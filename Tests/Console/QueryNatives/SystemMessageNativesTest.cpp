// The system message and display string natives: the range of message and string ids, the
// message's display record, composed messages, item names, prices and weapon-type names.
#include "QueryNativesTest.h"

#include "GameData.h"
#include "ItemData.h"
#include "Binding/ScriptStructsClientData.h"

// Fills the game data and item data with known records, calls text and record natives by name and
// compares what they write. One test walks the ids of messages and strings past both ends of their
// range, one copies a whole message record into a script structure, and one runs a table of
// natives that put display strings together. The data comes first in every test, because the
// natives read it at the moment of the call. Argument lists are small functions that write the
// values into a call, so one table can mix natives of different signatures.
class SystemMessageNativesTest : public QueryNativesTest
{
protected:
    // The value is captured by copy, so the returned function can sit in a table and run long
    // after this call has ended.
    static FArguments Id(INT Value)
    {
        return [Value](FScriptCall& Call) { Call.Int(Value); };
    }
};

TEST_F(SystemMessageNativesTest, MessagesAndStringsAnswerOnlyForIdsZeroTo9999)
{
    SetMessage(0, TEXT("first message"));
    SetMessage(9999, TEXT("last message"));
    SetString(0, TEXT("first string"));
    SetString(9999, TEXT("last string"));
    // Ids 0 and 9999 hold texts, and their outer neighbours -1 and 10000 must answer with an empty
    // text. Id 5 lies inside the range but was never set, and it must look the same as an id
    // outside.
    const struct
    {
        INT Id;
        const TCHAR* Message;
        const TCHAR* String;
    } Cases[] = {
        {0, TEXT("first message"), TEXT("first string")},
        {9999, TEXT("last message"), TEXT("last string")},
        {-1, TEXT(""), TEXT("")},
        {10000, TEXT(""), TEXT("")},
        {5, TEXT(""), TEXT("")},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_TEXT_EQ(CallText(TEXT("GetSystemMessage"), Id(Case.Id)), FString(Case.Message)) << Case.Id;
        EXPECT_TEXT_EQ(CallText(TEXT("GetSystemString"), Id(Case.Id)), FString(Case.String)) << Case.Id;
    }
}

TEST_F(SystemMessageNativesTest, TheMessageRecordFillsTheStructureAndAMissingOneLeavesItBlank)
{
    // The numeric fields all differ and so do the texts and the four bytes of the colour, so two
    // fields or channels copied the wrong way round would fail a comparison below.
    FQvSystemMsgData Record;
    Record.Format = TEXT("$s1 arrived");
    Record.Kind = 8;
    Record.SoundName = TEXT("ItemSound.ding");
    Record.VoiceName = TEXT("Voice.hello");
    Record.ScreenMsg = TEXT("Screen");
    Record.ScreenMsgParam = TEXT("Center");
    Record.OnScreenMsg = TEXT("On screen");
    Record.Group = TEXT("Party");
    Record.FontColor = 0x80112233;
    Record.FontType = 2;
    Record.LifeTime = 5000;
    Record.AnimationType = 3;
    Record.BackgroundType = 4;
    GQvGameData->SetSystemMsgData(77, Record);

    // Each call fills a fresh structure, so nothing from an earlier id can show up in a later
    // result.
    const auto Info = [&](INT MessageId) {
        FSystemMsgData Data;
        FScriptCall Run;
        Run.Int(MessageId).Variable(Data);
        EXPECT_TRUE(Run.Run(Script, TEXT("GetSystemMsgInfo")));
        return Data;
    };
    const FSystemMsgData Found = Info(77);
    EXPECT_TEXT_EQ(Found.Group, FString(TEXT("Party")));
    EXPECT_EQ(Found.FontColor.DWColor(), 0x80112233u);
    EXPECT_TEXT_EQ(Found.Sound, FString(TEXT("ItemSound.ding")));
    EXPECT_TEXT_EQ(Found.Voice, FString(TEXT("Voice.hello")));
    // The structure's names differ from the record's: Kind 8 comes out as WindowType, ScreenMsg as
    // GFxScrMsg and OnScreenMsg as OnScrMsg.
    EXPECT_EQ(Found.WindowType, 8);
    EXPECT_EQ(Found.FontType, 2);
    EXPECT_EQ(Found.LifeTime, 5000);
    EXPECT_EQ(Found.AnimationType, 3);
    EXPECT_EQ(Found.BackgroundType, 4);
    EXPECT_TEXT_EQ(Found.SysMsg, FString(TEXT("$s1 arrived")));
    EXPECT_TEXT_EQ(Found.OnScrMsg, FString(TEXT("On screen")));
    EXPECT_TEXT_EQ(Found.GFxScrMsg, FString(TEXT("Screen")));
    EXPECT_TEXT_EQ(Found.GFxScrParam, FString(TEXT("Center")));

    // 10000 and -1 are outside the id range, while 78 is inside it but has no record; the result
    // must be the same blank structure.
    for (const INT Missing : {10000, -1, 78})
    {
        const FSystemMsgData Blank = Info(Missing);
        // Unlike the other numbers the blank colour is not zero: its top byte stays 0xFF.
        EXPECT_EQ(Blank.FontColor.DWColor(), 0xFF000000u) << Missing;
        EXPECT_EQ(Blank.WindowType, 0) << Missing;
        EXPECT_EQ(Blank.FontType, 0) << Missing;
        EXPECT_EQ(Blank.LifeTime, 0) << Missing;
        EXPECT_EQ(Blank.AnimationType, 0) << Missing;
        EXPECT_EQ(Blank.BackgroundType, 0) << Missing;
        // The joined text is empty only if all seven texts are, so one comparison covers them.
        EXPECT_TEXT_EQ(Blank.SysMsg + Blank.Group + Blank.Sound + Blank.Voice + Blank.OnScrMsg + Blank.GFxScrMsg +
                           Blank.GFxScrParam,
                       FString())
            << Missing;
    }
}

TEST_F(SystemMessageNativesTest, DisplayStringsAreComposedAsTheScriptsShowThem)
{
    SetMessage(12, TEXT("You have $s1 coins."));
    SetString(43, TEXT("Sword"));
    // Blade has an additional name, Stone has none and 502 is never set, which gives the three
    // outcomes of MakeFullItemName: both parts joined by a hyphen, the bare name, and nothing.
    FQvItemDataBase Blade;
    Blade.Name = TEXT("Blade");
    Blade.AdditionalName = TEXT("Haste");
    GQvItemData->SetItemData(500, Blade);
    FQvItemDataBase Stone;
    Stone.Name = TEXT("Stone");
    GQvItemData->SetItemData(501, Stone);
    // The values are copied into an array because the storage behind an initializer list is gone
    // by the time the returned function runs.
    const auto Texts = [](std::initializer_list<const TCHAR*> Values) {
        TArray<FString> Copy;
        for (const TCHAR* Value : Values)
            Copy.AddItem(Value);
        return [Copy](FScriptCall& Call) {
            for (const FString& Value : Copy)
                Call.String(*Value);
        };
    };
    // Passes a 64-bit number as the script's structure. For 1 << 32 the low 32 bits are all zero,
    // so reading only those would give 0 instead of 4,294,967,296.
    const auto Halves = [](SQWORD Value) { return [Value](FScriptCall& Call) { Call.Struct(FINT64(Value)); }; };
    // Commas are counted in characters from the end, without checking for digits: 1234567 becomes
    // 1,234,567 and 12a4 becomes 1,2a4. In the first MakeFullSystemMsg row the values c, d and e
    // have no placeholder and simply drop out.
    const struct
    {
        const TCHAR* Native;
        FArguments Arguments;
        const TCHAR* Expected;
    } Cases[] = {
        {TEXT("GetSystemMessageWithParamNumber"), [](FScriptCall& Call) { Call.Int(12).Int(500); },
         TEXT("You have 500 coins.")},
        {TEXT("MakeFullSystemMsg"), Texts({TEXT("$s1 and $s2"), TEXT("a"), TEXT("b"), TEXT("c"), TEXT("d"), TEXT("e")}),
         TEXT("a and b")},
        {TEXT("MakeFullSystemMsg"),
         [](FScriptCall& Call) {
             // Left-out arguments count as empty texts, so $s2 disappears from the result instead
             // of staying visible.
             Call.String(TEXT("[$s1][$s2]")).String(TEXT("x")).LeaveOut().LeaveOut().LeaveOut().LeaveOut();
         },
         TEXT("[x][]")},
        {TEXT("MakeFullItemName"), Id(500), TEXT("Blade-Haste")},
        {TEXT("MakeFullItemName"), Id(501), TEXT("Stone")},
        {TEXT("MakeFullItemName"), Id(502), TEXT("")},
        {TEXT("MakeCostString"), Texts({TEXT("1234")}), TEXT("1,234")},
        {TEXT("MakeCostString"), Texts({TEXT("123")}), TEXT("123")},
        {TEXT("MakeCostString"), Texts({TEXT("1234567")}), TEXT("1,234,567")},
        {TEXT("MakeCostString"), Texts({TEXT("")}), TEXT("")},
        {TEXT("MakeCostString"), Texts({TEXT("12a4")}), TEXT("1,2a4")},
        {TEXT("MakeCostStringINT64"), Halves(SQWORD(1) << 32), TEXT("4,294,967,296")},
        {TEXT("MakeCostStringINT64"), Halves(-1), TEXT("-1")},
        {TEXT("MakeCostStringINT64"), Halves(0), TEXT("0")},
        {TEXT("GetWeaponTypeString"), Id(1), TEXT("Sword")},
        {TEXT("GetWeaponTypeString"), Id(0), TEXT("")},
        {TEXT("GetWeaponTypeString"), Id(19), TEXT("")},
        {TEXT("GetWeaponTypeString"), Id(9), TEXT("")},
        {TEXT("GetWeaponTypeString"), Id(14), TEXT("")},
        {TEXT("GetWeaponTypeString"), Id(16), TEXT("")},
        {TEXT("GetUserRankString"), Id(1), TEXT("")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(CallText(Case.Native, Case.Arguments), FString(Case.Expected)) << Utf8(Case.Native);
}
