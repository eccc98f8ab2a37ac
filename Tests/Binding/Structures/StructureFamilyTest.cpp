// The script structures of custom-drawn controls, client data and game contents: their
// defaults, deep copies, bool words and 64-bit halves, one table per family.
#include "StructuresTest.h"

#include "Binding/ScriptStructsClientData.h"
#include "Binding/ScriptStructsContent.h"
#include "Binding/ScriptStructsControl.h"
#include "FieldWords.h"

#include <cstring>
#include <functional>

namespace
{
// A field's value and its expected default, both as numbers (a text or a list by its length).
struct FDefaultCase
{
    // Taking both arguments by value lets a row name a bit-field, which a non-const reference
    // could not bind to, and lets INT, DWORD, bool and floating fields share one table. A DOUBLE
    // holds every 32-bit integer exactly, and the sign survives: an INT of -1 becomes -1.0, while
    // a DWORD of 0xFFFFFFFF becomes 4294967295.0. A row that expects -1 therefore passes only for
    // a signed field.
    template <typename TValue, typename TExpected>
    FDefaultCase(const char* InField, TValue InValue, TExpected InExpected)
        : Field(InField), Value(static_cast<DOUBLE>(InValue)), Expected(static_cast<DOUBLE>(InExpected))
    {
    }

    // Printed when the row fails. Only the pointer is kept, so it has to outlive the row, as the
    // string literals in the tables do.
    const char* Field;
    DOUBLE Value;
    DOUBLE Expected;
};

// Uses EXPECT rather than ASSERT, so a wrong default does not hide the rows after it. The
// comparison is exact, without tolerance, which suits the tables because their expected values are
// all whole numbers.
void ExpectDefaults(std::initializer_list<FDefaultCase> Cases)
{
    for (const FDefaultCase& Case : Cases)
        EXPECT_EQ(Case.Value, Case.Expected) << Case.Field;
}

// Fills a structure, copies it by construction and by assignment, changes both copies, and
// checks that the source shows what it showed before while each copy shows the change.
template <typename T>
testing::AssertionResult CopiesAreDeep(void (*Fill)(T&), void (*Change)(T&), std::string (*Show)(const T&))
{
    // Source is filled once and never touched again, so a later difference in what it shows can
    // only come through storage it shares with a copy.
    T Source;
    Fill(Source);
    // The snapshot is a string of its own, independent of the structure. The test sees only what
    // Show prints: a field left out of it may be shared or lost without a failure.
    const std::string Before = Show(Source);
    T Constructed(Source);
    // Declared first and assigned on the next line on purpose: writing both as one initialisation
    // would call the copy constructor again and leave the assignment operator untested.
    T Assigned;
    Assigned = Source;
    // Both copies must match before anything changes, otherwise a field dropped in copying could
    // later pass for the effect of Change.
    if (Show(Constructed) != Before || Show(Assigned) != Before)
        return testing::AssertionFailure() << "a copy differs from " << Before;
    // Both copies are changed before the source is looked at, so one check covers storage shared
    // through either way of copying.
    Change(Constructed);
    Change(Assigned);
    if (Show(Source) != Before)
        return testing::AssertionFailure() << "changing a copy changed the source to " << Show(Source);
    // The first half also catches a Change that Show cannot see, which would make the check on the
    // source meaningless. The second half relies on Change being deterministic: applied to two
    // equal copies it must give equal results.
    if (Show(Constructed) == Before || Show(Assigned) != Show(Constructed))
        return testing::AssertionFailure() << "the change did not reach both copies";
    const std::string Changed = Show(Assigned);
    // Going through a reference gives the assignment operator the same object on both sides
    // without the plain self-assignment that some compilers warn about. An operator that empties
    // its target before reading the source would lose the contents here.
    T& Same = Assigned;
    Assigned = Same;
    if (Show(Assigned) != Changed)
        return testing::AssertionFailure() << "assigning a structure to itself changed it";
    return testing::AssertionSuccess();
}

using FCopyCase = std::pair<const char*, std::function<testing::AssertionResult()>>;

// std::function hides the structure type of each case, so different structures fit in one list.
// The cases run here in the loop, and EXPECT_TRUE prints the message of a failed AssertionResult
// along with the case's name.
void ExpectDeepCopies(std::initializer_list<FCopyCase> Cases)
{
    for (const FCopyCase& Case : Cases)
        EXPECT_TRUE(Case.second()) << Case.first;
}

// The comma after each number keeps the elements apart: {1, 2} gives "1,2," while {12} gives
// "12,". An empty list gives an empty string.
std::string Show(const TArray<INT>& Values)
{
    std::string Text;
    for (const INT Value : Values)
        Text += std::to_string(Value) + ",";
    return Text;
}

// A comma follows empty texts too, so a list with one empty text shows as "," and differs from an
// empty list.
std::string Show(const TArray<FString>& Texts)
{
    std::string Text;
    for (const FString& Each : Texts)
        Text += Utf8(Each) + ",";
    return Text;
}

// Covers the two texts only. A change to Color, Type or a flag of the item would go unnoticed by
// the copy tests that use it.
std::string Show(const FDrawItemInfo& Item) { return Utf8(Item.Text) + "/" + Utf8(Item.Tag); }

// Joins the nested parts of a cell. For FilledCell(1) the result starts with "cell 1|first slot,"
// and ends with "10;11;1". The last number is just the count of SlotTextures, so emptying that
// list shows, but editing an entry in it does not.
std::string Show(const FLVData& Cell)
{
    std::string Text = Utf8(Cell.szData) + "|";
    for (const FString& Slot : Cell.SlotTexts)
        Text += Utf8(Slot) + ",";
    for (const FLVTexture& Texture : Cell.ExtraTextures)
        Text += std::to_string(Texture.OffsetX) + ";";
    return Text + std::to_string(Cell.SlotTextures.Num());
}

// Builds a cell with something in each kind of nested storage that Show prints: its own text, slot
// texts at both low and high index, and two lists.
FLVData FilledCell(INT Index)
{
    FLVData Cell;
    Cell.szData = FString::Printf(TEXT("cell %d"), Index);
    Cell.SlotTexts[0] = TEXT("first slot");
    Cell.SlotTexts[5] = TEXT("last slot");
    for (INT Texture = 0; Texture < 2; ++Texture)
    {
        // The reference is taken anew on each pass, since adding another element can move the
        // array's storage and leave an older reference dangling.
        FLVTexture& Extra = Cell.ExtraTextures[Cell.ExtraTextures.Add()];
        // Gives each texture a number that is unique across the three cells of the copy test: cell
        // 0 gets 0 and 1, cell 1 gets 10 and 11, cell 2 gets 20 and 21.
        Extra.OffsetX = 10 * Index + Texture;
    }
    Cell.SlotTextures.Add();
    return Cell;
}
}

TEST_F(FStructuresTest, ControlStructuresStartWithTheirDefaults)
{
    // A const object declared without an initialiser compiles only if its type supplies its own
    // initial values, so a structure reduced to bare, uninitialised numbers would already fail to
    // build here.
    const FDrawItemInfo Draw;
    const FCustomTooltip Tooltip;
    const FLVTexture Texture;
    const FLVData Cell;
    const FLVDataRecord Record;
    const FXMLTreeNodeInfo Node;
    const FXMLTreeNodeItemInfo Piece;
    const FStatusIconInfo Icon;
    // Most rows expect zero, so the others matter most when a constructor is touched.
    // HeadLineCount is 1 in a standalone FCustomTooltip but 0 in the tooltip inside an
    // FXMLTreeNodeInfo, so the node must not simply keep the tooltip's own default. The null
    // texture row compares a bool, where true counts as 1. Rows with an index such as [5] or [7]
    // check that initialisation reaches beyond an array's first element.
    ExpectDefaults({
        {"FDrawItemInfo.Type", Draw.Type, 0},
        {"FDrawItemInfo.Color", Draw.Color, -1},
        {"FDrawItemInfo.bLineBreak", Draw.bLineBreak, 0},
        {"FDrawItemInfo.bOneLine", Draw.bOneLine, 0},
        {"FDrawItemInfo.Align", Draw.Align, 0},
        {"FDrawItemInfo.Tag", Draw.Tag.Len(), 0},
        {"FCustomTooltip.MinimumWidth", Tooltip.MinimumWidth, 0},
        {"FCustomTooltip.HeadLineCount", Tooltip.HeadLineCount, 1},
        {"FCustomTooltip.DrawItems", Tooltip.DrawItems.Num(), 0},
        {"FLVTexture.Texture", Texture.Texture == nullptr, 1},
        {"FLVTexture.VL", Texture.VL, 0},
        {"FLVData.bHasIcon", Cell.bHasIcon, 0},
        {"FLVData.TextAlignMode", Cell.TextAlignMode, 1},
        {"FLVData.TextColor", Cell.TextColor.DWColor(), 0},
        {"FLVData.SlotTextColor", Cell.SlotTextColor.DWColor(), 0},
        {"FLVData.SlotTexts[5]", Cell.SlotTexts[5].Len(), 0},
        {"FLVData.OverlayTexValues2[5]", Cell.OverlayTexValues2[5], 0},
        {"FLVData.CellValue2", Cell.CellValue2, 0},
        {"FLVDataRecord.nReserved3", static_cast<DOUBLE>(Record.nReserved3.Get()), 0},
        {"FLVDataRecord.bRecordFlag", Record.bRecordFlag, 0},
        {"FLVDataRecord.RecordValue3", Record.RecordValue3, 0},
        {"FXMLTreeNodeInfo.nStripeHeight", Node.nStripeHeight, 18},
        {"FXMLTreeNodeInfo.Tooltip.HeadLineCount", Node.Tooltip.HeadLineCount, 0},
        {"FXMLTreeNodeInfo.Tooltip.MinimumWidth", Node.Tooltip.MinimumWidth, 0},
        {"FXMLTreeNodeInfo.ExpandTexValues[7]", Node.ExpandTexValues[7], 0},
        {"FXMLTreeNodeInfo.bTooltipFlag", Node.bTooltipFlag, 0},
        {"FXMLTreeNodeItemInfo.nTextColor", Piece.nTextColor, -1},
        {"FXMLTreeNodeItemInfo.bPieceFlag", Piece.bPieceFlag, 0},
        {"FXMLTreeNodeItemInfo.TextValue1", Piece.TextValue1, 0},
        {"FStatusIconInfo.bIconFlag1", Icon.bIconFlag1, 0},
        {"FStatusIconInfo.bIconFlag4", Icon.bIconFlag4, 0},
        {"FStatusIconInfo.bIconFlag5", Icon.bIconFlag5, 1},
        {"FStatusIconInfo.SkillValue", Icon.SkillValue, 0},
    });
}

TEST_F(FStructuresTest, ClientDataStructuresStartWithTheirDefaults)
{
    const FMacroInfo Macro;
    const FMacroPresetInfo Preset;
    const FShortcutCommandItem Command;
    const FSystemMsgData Message;
    const FGameTipData Tip;
    const FTutorialIndex Tutorial;
    const FFileNameInfo File;
    const FWebRequestInfo Request;
    const FQvUITime Time;
    const FRect Rect;
    const FResolutionInfo Resolution;
    // FSystemMsgData is the exception in this family: five of its numbers start at -1 while its
    // colour starts at 0, so clearing the whole structure to zero would break it.
    ExpectDefaults({
        {"FMacroInfo.IconNum", Macro.IconNum, 0},
        {"FMacroInfo.CommandList[11]", Macro.CommandList[11].Len(), 0},
        {"FMacroPresetInfo.PresetHtml", Preset.PresetHtml.Len(), 0},
        {"FShortcutCommandItem.id", Command.id, 0},
        {"FSystemMsgData.FontColor", Message.FontColor.DWColor(), 0},
        {"FSystemMsgData.WindowType", Message.WindowType, -1},
        {"FSystemMsgData.FontType", Message.FontType, -1},
        {"FSystemMsgData.LifeTime", Message.LifeTime, -1},
        {"FSystemMsgData.AnimationType", Message.AnimationType, -1},
        {"FSystemMsgData.BackgroundType", Message.BackgroundType, -1},
        {"FGameTipData.bTipFlag", Tip.bTipFlag, 0},
        {"FTutorialIndex.TutorialMaxValue", Tutorial.TutorialMaxValue, 0},
        {"FFileNameInfo.bFile", File.bFile, 0},
        {"FWebRequestInfo.RequestKind", Request.RequestKind, 0},
        {"FWebRequestInfo.ParamList2", Request.ParamList2.Num(), 0},
        {"FQvUITime.DayOfYear", Time.DayOfYear, 0},
        {"FRect.Height", Rect.Height, 0},
        {"FResolutionInfo.ColorBits", Resolution.ColorBits, 0},
    });
}

TEST_F(FStructuresTest, ContentStructuresStartWithTheirDefaults)
{
    const FQvFactionUIData Faction;
    const FQvUserFactionUIInfo Standing;
    const FQvMonsterBookUIData Book;
    const FMinimapRegionInfo Region;
    const FEventAlarmUIData Alarm;
    const FEventMatchData Match;
    const FPledgeMissionUIData Mission;
    const FAlchemyDataInfo Alchemy;
    // Counts the fighters whose defaults are all right, in place of one row per fighter. The id,
    // the name and the list must all fit for a fighter to count.
    INT FightersWithoutId = 0;
    for (const FEventMatchTeamData& Team : Match.Teams)
    {
        for (const FEventMatchUserData& User : Team.Users)
            FightersWithoutId += User.UserID == -1 && User.UserName.IsEmpty() && User.UserList1.Num() == 0;
    }
    // The expected 18 fighters are two teams of nine; a lower number tells how many are wrong, but
    // not which. DescFontColor starts with only its top byte set, unlike the colours of the other
    // families, which start at 0. The 64-bit nNpcHP is read through Get() before it becomes a
    // DOUBLE.
    ExpectDefaults({
        {"FQvFactionUIData.MonsterbookUse", Faction.MonsterbookUse, 0},
        {"FQvFactionUIData.LevelDataArray", Faction.LevelDataArray.Num(), 0},
        {"FQvUserFactionUIInfo.IsFactionRewardIcon", Standing.IsFactionRewardIcon, 0},
        {"FQvMonsterBookUIData.fViewScale", Book.fViewScale, 1.0},
        {"FQvMonsterBookUIData.nViewDist", Book.nViewDist, 250},
        {"FQvMonsterBookUIData.nTrophyMax", Book.nTrophyMax, 0},
        {"FQvMonsterBookUIData.nNpcHP", static_cast<DOUBLE>(Book.nNpcHP.Get()), 0},
        {"FMinimapRegionInfo.DescFontColor", Region.DescFontColor.DWColor(), 0xFF000000u},
        {"FMinimapRegionInfo.RegionType", Region.RegionType, 0},
        {"FMinimapRegionInfo.IconData.bNoClick", Region.IconData.bNoClick, 0},
        {"FEventAlarmUIData.DayValues", Alarm.DayValues.Num(), 0},
        {"FEventAlarmUIData.EndTimeStamp", Alarm.EndTimeStamp, 0},
        {"FEventMatchData fighters with id -1", FightersWithoutId, 18},
        {"FPledgeMissionUIData.Condition.bCondFlag3", Mission.Condition.bCondFlag3, 0},
        {"FPledgeMissionUIData.RewardItems", Mission.RewardItems.Num(), 0},
        {"FAlchemyDataInfo.AlchemyValue4", Alchemy.AlchemyValue4, -1},
        {"FAlchemyDataInfo.bAlchemyFlag", Alchemy.bAlchemyFlag, 0},
    });
}

// Checks where a flag lies in memory, not just its value: neighbouring one-bit fields share a
// 32-bit word, and moving, adding or removing a flag shifts the bits of those behind it.
TEST_F(FStructuresTest, BoolFieldsAreBitsOfTheirOwnWords)
{
    struct FCase
    {
        const char* Field;
        // Deferred until the loop calls it; each call builds a fresh structure, so no row can
        // affect another.
        std::function<DWORD()> Word;
        // The whole word is compared, so the other bits in it must be clear. A first flag gives 1,
        // a second 2 and a third 4.
        DWORD Expected;
    };
    // Rows that pass a copy, such as FDrawItemInfo(S), also require the copy constructor to carry
    // the bit; the temporary lives until the word has been returned. The bIconFlag5 row sets
    // nothing, because that flag starts at 1. It must sit in a different word from bIconFlag3,
    // whose row expects exactly 4 although bIconFlag5 is on there too.
    const FCase Cases[] = {
        {"FDrawItemInfo.bOneLine", [] { FDrawItemInfo S; S.bOneLine = 1; return WordAfter(FDrawItemInfo(S).Color); }, 1},
        {"FLVData.bStringFirst", [] { FLVData S; S.bStringFirst = 1; return WordAfter(S.SortValue); }, 1},
        {"FLVData.bUseTextColor after a byte", [] { FLVData S; S.bUseTextColor = 1; return WordBefore(FLVData(S).TextColor); }, 1},
        {"FLVDataRecord.bRecordFlag", [] { FLVDataRecord S; S.bRecordFlag = 1; return WordAfter(S.nReserved3); }, 1},
        {"FXMLTreeNodeItemInfo.bPieceFlag", [] { FXMLTreeNodeItemInfo S; S.bPieceFlag = 1; return WordAfter(S.nOffSetY); }, 2},
        {"FXMLTreeNodeItemInfo.bOneLine before a byte", [] { FXMLTreeNodeItemInfo S; S.bOneLine = 1; return WordBefore(S.TextValue1); }, 1},
        {"FStatusIconInfo.bIconFlag3", [] { FStatusIconInfo S; S.bIconFlag3 = 1; return WordAfter(FStatusIconInfo(S).SubLevel); }, 4},
        {"FStatusIconInfo.bIconFlag5", [] { FStatusIconInfo S; return WordAfter(S.IconValue2); }, 1},
        {"FFileNameInfo.bFile", [] { FFileNameInfo S; S.bFile = 1; return WordAfter(S.Name); }, 1},
        {"FQvUserFactionUIInfo.IsFactionRewardIcon", [] { FQvUserFactionUIInfo S; S.IsFactionRewardIcon = 1; return WordAfter(S.FactionPointRate); }, 2},
        {"FMinimapRegionIconData.bNoClick", [] { FMinimapRegionIconData S; S.bNoClick = 1; return WordAfter(S.DescFontName); }, 1},
        {"FPledgeMissionCondition.bCondFlag3", [] { FPledgeMissionCondition S; S.bCondFlag3 = 1; return WordAfter(FPledgeMissionCondition(S).ConditionValue3); }, 4},
        {"FAlchemyDataInfo.bAlchemyFlag", [] { FAlchemyDataInfo S; S.bAlchemyFlag = 1; return WordAfter(S.AlchemyValue3); }, 1},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(Case.Word(), Case.Expected) << Case.Field;
}

TEST_F(FStructuresTest, Int64FieldsKeepTheirHighHalfFirst)
{
    FLVDataRecord Record;
    // This is 2 to the power of 32, so the high half is 1 and the low half 0. Stored low half
    // first, the same number would read 0, 1.
    Record.nReserved2 = FINT64(4294967296LL);
    FQvMonsterBookUIData Book;
    // As a 64-bit number -2 has all bits of its high half set, giving -1 there and -2 in the low
    // half, so swapped halves or a lost sign extension would show.
    Book.nNpcMP = FINT64(-2);
    Book.arrRewardExp.AddItem(FINT64(4294967297LL));
    // The checks on this book read the copy, so they cover the order of the halves after copying,
    // both in a plain field and in a list element.
    const FQvMonsterBookUIData Copy(Book);
    INT Halves[2];
    // Copies the raw bytes instead of casting the pointer, which shows the real memory order
    // without breaking the aliasing rules.
    std::memcpy(Halves, &Record.nReserved2, sizeof(Halves));
    EXPECT_EQ(Halves[0], 1);
    EXPECT_EQ(Halves[1], 0);
    std::memcpy(Halves, &Copy.nNpcMP, sizeof(Halves));
    EXPECT_EQ(Halves[0], -1);
    EXPECT_EQ(Halves[1], -2);
    EXPECT_EQ(Copy.arrRewardExp[0].HighValue, 1);
    EXPECT_EQ(Copy.arrRewardExp[0].LowValue, 1);
}

TEST_F(FStructuresTest, ControlStructuresCopyDeeply)
{
    ExpectDeepCopies({
        {"FCustomTooltip", [] {
             // The structure type is spelled out because it cannot be deduced from lambdas. The
             // three lambdas must stay free of captures, as only such lambdas convert to the plain
             // function pointers that CopiesAreDeep takes.
             return CopiesAreDeep<FCustomTooltip>(
                 [](FCustomTooltip& T) {
                     for (const TCHAR* Text : {TEXT("first piece of a long tooltip"), TEXT("second piece")})
                         T.DrawItems[T.DrawItems.Add()].Text = Text;
                 },
                 [](FCustomTooltip& T) {
                     // Writes a single character in place. Assigning a whole new text could give
                     // the copy a new buffer and so hide that the old one was shared.
                     T.DrawItems[0].Text[0] = TEXT('F');
                     // Shrinks the copy's list as well, so both an element's contents and the
                     // list's length are tested: two shown items become one.
                     T.DrawItems.Remove(1);
                 },
                 [](const FCustomTooltip& T) {
                     std::string Text;
                     for (const FDrawItemInfo& Item : T.DrawItems)
                         Text += Show(Item) + ";";
                     return Text;
                 });
         }},
        {"FLVDataRecord with three cells of two extra textures", [] {
             return CopiesAreDeep<FLVDataRecord>(
                 [](FLVDataRecord& R) {
                     for (INT Index = 0; Index < 3; ++Index)
                         R.LVDataList.AddItem(FilledCell(Index));
                     R.szReserved6 = TEXT("record text");
                 },
                 [](FLVDataRecord& R) {
                     // Each of the three cells is changed in a different kind of storage: a slot
                     // text in cell 1, a list element in cell 2, which goes from 21 to -1, and a
                     // whole list in cell 0, whose count drops from 1 to 0.
                     R.LVDataList[1].SlotTexts[0] = TEXT("changed slot");
                     R.LVDataList[2].ExtraTextures[1].OffsetX = -1;
                     R.LVDataList[0].SlotTextures.Empty();
                 },
                 [](const FLVDataRecord& R) {
                     // The brackets mark where each cell ends, so contents that slipped from one
                     // cell into the next would change the string.
                     std::string Text = Utf8(R.szReserved6);
                     for (const FLVData& Cell : R.LVDataList)
                         Text += "[" + Show(Cell) + "]";
                     return Text;
                 });
         }},
        {"FXMLTreeNodeInfo", [] {
             return CopiesAreDeep<FXMLTreeNodeInfo>(
                 [](FXMLTreeNodeInfo& N) {
                     N.strName = TEXT("quests");
                     // Creates the item that the change and show steps index as DrawItems[0]. The
                     // tooltip starts without items, and CopiesAreDeep calls Show only after Fill,
                     // so the index is valid there.
                     N.Tooltip.DrawItems[N.Tooltip.DrawItems.Add()].Tag = TEXT("tag of the node's tooltip");
                 },
                 [](FXMLTreeNodeInfo& N) { N.Tooltip.DrawItems[0].Tag = TEXT("other"); },
                 [](const FXMLTreeNodeInfo& N) { return Utf8(N.strName) + Show(N.Tooltip.DrawItems[0]); });
         }},
        {"FStatusIconInfo", [] {
             return CopiesAreDeep<FStatusIconInfo>(
                 [](FStatusIconInfo& I) { I.Description = TEXT("raises the speed of every attack"); },
                 [](FStatusIconInfo& I) { I.Description[0] = TEXT('R'); },
                 [](const FStatusIconInfo& I) { return Utf8(I.Description); });
         }},
    });
}

TEST_F(FStructuresTest, ClientDataStructuresCopyDeeply)
{
    ExpectDeepCopies({
        {"FMacroInfo", [] {
             // Uses a high index of the command array, so a copy that handles only the first
             // entries fails. The change turns "/attack" into "/Attack" inside the existing text.
             return CopiesAreDeep<FMacroInfo>(
                 [](FMacroInfo& M) { M.CommandList[11] = TEXT("/attack the nearest target"); },
                 [](FMacroInfo& M) { M.CommandList[11][1] = TEXT('A'); },
                 [](const FMacroInfo& M) { return Utf8(M.CommandList[11]); });
         }},
        {"FWebRequestInfo", [] {
             return CopiesAreDeep<FWebRequestInfo>(
                 [](FWebRequestInfo& R) {
                     FWebRequestParam& Param = R.ParamList2[R.ParamList2.Add()];
                     Param.ParamText1 = TEXT("parameter of the request");
                     // Sets a flag next to the text, so the copy has to carry the bit too: the
                     // shown string goes from "parameter of the request1" to "other0".
                     Param.bParamFlag = 1;
                 },
                 [](FWebRequestInfo& R) {
                     R.ParamList2[0].ParamText1 = TEXT("other");
                     R.ParamList2[0].bParamFlag = 0;
                 },
                 [](const FWebRequestInfo& R) {
                     return Utf8(R.ParamList2[0].ParamText1) + std::to_string(R.ParamList2[0].bParamFlag);
                 });
         }},
        {"FSystemMsgData", [] {
             return CopiesAreDeep<FSystemMsgData>(
                 [](FSystemMsgData& M) { M.GFxScrParam = TEXT("the screen message's parameters"); },
                 [](FSystemMsgData& M) { M.GFxScrParam.Empty(); },
                 [](const FSystemMsgData& M) { return Utf8(M.GFxScrParam); });
         }},
    });
}

TEST_F(FStructuresTest, ContentStructuresCopyDeeply)
{
    ExpectDeepCopies({
        {"FQvFactionUIData with its levels", [] {
             return CopiesAreDeep<FQvFactionUIData>(
                 [](FQvFactionUIData& F) {
                     F.FactionNPCName = {TEXT("Keeper of the old gate"), TEXT("Warden")};
                     // The reference stays valid for the two lines below because nothing more is
                     // added to LevelDataArray.
                     FQvFactionLevelUIData& Level = F.LevelDataArray[F.LevelDataArray.Add()];
                     Level.QuestName = {TEXT("The long road home")};
                     Level.QuestID = {10, 11};
                 },
                 [](FQvFactionUIData& F) {
                     // The changes reach three depths: a character in a text of the outer list,
                     // the length of a list inside a level, and a number in another list of that
                     // level, where "10,11," becomes "10,0,".
                     F.FactionNPCName[0][0] = TEXT('k');
                     F.LevelDataArray[0].QuestName.AddItem(TEXT("more"));
                     F.LevelDataArray[0].QuestID[1] = 0;
                 },
                 [](const FQvFactionUIData& F) {
                     return Show(F.FactionNPCName) + Show(F.LevelDataArray[0].QuestName) + Show(F.LevelDataArray[0].QuestID);
                 });
         }},
        {"FQvMonsterBookUIData", [] {
             return CopiesAreDeep<FQvMonsterBookUIData>(
                 [](FQvMonsterBookUIData& B) {
                     B.arrDropItemName = {TEXT("Fang of the great wolf")};
                     B.arrRewardItem4 = {1, 2, 3};
                 },
                 [](FQvMonsterBookUIData& B) {
                     B.arrDropItemName[0] = TEXT("Claw");
                     // Removes the first element, so the remaining ones move down within the
                     // copy's storage: "1,2,3," becomes "2,3,". With shared storage the source
                     // would show the shift.
                     B.arrRewardItem4.Remove(0);
                 },
                 [](const FQvMonsterBookUIData& B) { return Show(B.arrDropItemName) + Show(B.arrRewardItem4); });
         }},
        {"FEventMatchData", [] {
             return CopiesAreDeep<FEventMatchData>(
                 [](FEventMatchData& M) {
                     // Picks the last fighter of the last team, so a copy loop that stops short in
                     // either nested array is caught.
                     M.Teams[1].Users[8].UserName = TEXT("Last fighter of the second team");
                     M.Teams[1].Users[8].UserList2 = {5, 6};
                 },
                 [](FEventMatchData& M) {
                     M.Teams[1].Users[8].UserName[0] = TEXT('l');
                     // Growing the list may move it to new storage; the character written in place
                     // on the line above tests sharing without depending on that.
                     M.Teams[1].Users[8].UserList2.AddItem(7);
                 },
                 [](const FEventMatchData& M) {
                     return Utf8(M.Teams[1].Users[8].UserName) + Show(M.Teams[1].Users[8].UserList2);
                 });
         }},
        {"FPledgeMissionUIData", [] {
             return CopiesAreDeep<FPledgeMissionUIData>(
                 [](FPledgeMissionUIData& P) {
                     P.Condition.DayIndexList = {0, 3, 6};
                     P.Condition.MasteryName = TEXT("Mastery of the clan hall");
                     // Adds two entries at once, which makes index 1 valid for the change and show
                     // steps.
                     P.RewardItems.Add(2);
                 },
                 [](FPledgeMissionUIData& P) {
                     // Changes one list inside the nested Condition, "0,3,6," to "1,3,6,", and one
                     // directly in the mission, so both the member's copy and the outer copy are
                     // tested.
                     P.Condition.DayIndexList[0] = 1;
                     P.RewardItems[1].RewardValue2 = 9;
                 },
                 [](const FPledgeMissionUIData& P) {
                     return Show(P.Condition.DayIndexList) + Utf8(P.Condition.MasteryName) +
                            std::to_string(P.RewardItems[1].RewardValue2);
                 });
         }},
        {"FDynamicContentInfo", [] {
             // Here the whole text of the entry is replaced, so this case tests that the copies
             // have list elements of their own, rather than characters changed in place.
             return CopiesAreDeep<FDynamicContentInfo>(
                 [](FDynamicContentInfo& C) { C.ContentTexts = {TEXT("first text of the entry")}; },
                 [](FDynamicContentInfo& C) { C.ContentTexts[0] = TEXT("other"); },
                 [](const FDynamicContentInfo& C) { return Show(C.ContentTexts); });
         }},
    });
}
