/*
 * Paints a single item cell onto a recording canvas and checks which textures and texts come out,
 * in which order, where and how large. The fixture fills an item, a style and a draw property with
 * defaults; a test changes some fields, calls Paint and reads the records of that latest paint.
 * Time stands still on a fake clock unless a test moves it. Cool and alter times come from maps in
 * the fixture, while macros, buffs and skill rows go into global objects that a paint also reads.
 */
#include "ExactText.h"
#include "PlayerPawn.h"
#include "GameData.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCStatusIconCtrl.h"
#include "GameData/NCDataManager.h"
#include "IconTimerTextures.h"
#include "ItemWindows/ItemWndIconDrawer.h"
#include "ItemWindows/NAlterTimeIcon.h"
#include "ItemWindows/NCItem.h"
#include "MagicSkillData.h"
#include "TextTest.h"
#include "Time.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Cool times and alter times that a test starts by class id.
class FTestIconTimes : public ItemIconTimeSource
{
public:
    // Ignores the second argument, so cool times are told apart by class ID alone. Using find
    // keeps a lookup from creating an entry that no test started.
    NCCoolTimeIcon* CoolTimeFindItem(INT ClassID, INT) override
    {
        auto Found = CoolTimes.find(ClassID);
        return Found == CoolTimes.end() ? nullptr : &Found->second;
    }
    INT IsCoolTimeProgressing(INT ClassID, INT SubType) override
    {
        NCCoolTimeIcon* Icon = CoolTimeFindItem(ClassID, SubType);
        return Icon && Icon->IsStarted();
    }
    // The key is the original skill's ID, not the altered one: an alter time that turns 11 into 12
    // is stored and found under 11.
    NAlterTimeIcon* AlterTimeFindItemUsingOriginalClassID(INT ClassID) override
    {
        auto Found = AlterTimes.find(ClassID);
        return Found == AlterTimes.end() ? nullptr : &Found->second;
    }
    // Macros are not held here; a test has to add them to the console's data manager before this
    // lookup can find them.
    NCMacro* MacroGetByMacroID(INT MacroID) override
    {
        return GConsoleWnd->GetDataManager()->MacroGetByMacroID(MacroID);
    }

    std::map<INT, NCCoolTimeIcon> CoolTimes;
    std::map<INT, NAlterTimeIcon> AlterTimes;
};

class IconDrawerTest : public FTextTest
{
protected:
    static constexpr INT IconX = 100;
    static constexpr INT IconY = 50;

    void SetUp() override
    {
        FTextTest::SetUp();
        appUseFakeClock(500.0, 0);
        RegisterIconTimerTextures();
        for (const TCHAR* Name : {TEXT("T.Icon"), TEXT("T.Panel"), TEXT("T.Look"), TEXT("T.Fore"), TEXT("T.Disabled"),
                                  TEXT("T.Highlighted"), TEXT("T.Filtered"), TEXT("T.OutUp"), TEXT("T.OutDown"),
                                  TEXT("T.Toggle"), TEXT("T.AttrToggle"), TEXT("T.NewToggle"), TEXT("T.Altered"),
                                  TEXT("Icon.Icon_Panel.ItemLock_Panel"), TEXT("BranchSys2.UI.ShortCutNumber_small")})
            RegisterTestTexture(Name);
        // These two have sizes of their own and are not put into the style here, so selection
        // textures appear only in tests that assign them.
        Selected = RegisterTestTexture(TEXT("T.Selected"), 36, 36);
        Unselected = RegisterTestTexture(TEXT("T.Unselected"), 35, 35);
        Style.DisabledTexture = Find(TEXT("T.Disabled"));
        Style.HighlightedTexture = Find(TEXT("T.Highlighted"));
        Style.FilteredTexture = Find(TEXT("T.Filtered"));
        Style.OutLineUpTexture = Find(TEXT("T.OutUp"));
        Style.OutLineDownTexture = Find(TEXT("T.OutDown"));
        Style.IconToggleTexture = Find(TEXT("T.Toggle"));
        Style.AttrToggleTexture = Find(TEXT("T.AttrToggle"));
        Style.IconNewToggleTexture = Find(TEXT("T.NewToggle"));
        Style.IconNewToggleOffSetX = 20;
        Style.IconNewToggleOffSetY = 2;
        Style.IconNewToggleWidth = 10;
        Style.IconNewToggleHeight = 8;
        Style.Times = &Times;
        Property.StartX = IconX;
        Property.StartY = IconY;
        Item.ClassID = 11;
        Item.ItemSubType = 2;
        Item.IconTex = Find(TEXT("T.Icon"));
    }

    void TearDown() override
    {
        Times.CoolTimes.clear();
        Times.AlterTimes.clear();
        ResetIconTimerTextures();
        appUseRealClock();
        FTextTest::TearDown();
    }

    static UTexture* Find(const TCHAR* Name) { return FindEngineTexture(Name); }

    void Paint()
    {
        // Without clearing both records, calls from an earlier paint would be counted again. The
        // drawer is built anew as well, so it carries nothing over.
        Canvas()->ClearCalls();
        Canvas()->ClearSpecialCalls();
        ItemWndIconDrawer Drawer(Device(), &Item, Style, Property);
        Drawer.Draw();
    }

    // The textures drawn, in order; sweep frames as "Sweep".
    std::vector<std::string> Drawn() const
    {
        std::vector<std::string> Names;
        for (const FCanvasCall& Call : Calls())
        {
            // The cast gives null both for a call without a material and for a material that is
            // not a texture; such calls are left out of the list.
            const auto* Texture = dynamic_cast<const UTexture*>(Call.Material);
            if (!Texture)
                continue;
            const std::string Name = Texture->GetName().ToUtf8();
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test. One name for all sweep frames spares the expected lists the frame number.
            Names.push_back(Name.rfind("Qv_SkillTime.Rotation_Type.", 0) == 0 ? "Sweep" : Name);
        }
        return Names;
    }

    // Returns the first call with that texture, or null if it was not drawn. The pointer leads
    // into the canvas's record, so read it before the next Paint clears that.
    const FCanvasCall* DrawnCall(const TCHAR* Name) const
    {
        for (const FCanvasCall& Call : Calls())
        {
            if (Call.Material == Find(Name))
                return &Call;
        }
        return nullptr;
    }

    std::vector<std::pair<std::string, FLOAT>> Digits() const
    {
        std::vector<std::pair<std::string, FLOAT>> Found;
        for (const FCanvasSpecialCall& Call : SpecialCalls())
            Found.emplace_back(Call.Text.ToUtf8(), Call.X);
        return Found;
    }

    FTestIconTimes Times;
    ItemWndIconStyle Style;
    ItemWndIconDrawProperty Property;
    NCItem Item;
    UTexture* Selected = nullptr;
    UTexture* Unselected = nullptr;
};
}

// Turns on many layers in a single paint, because their order shows only when they are drawn
// together. The fore texture comes last, above even the disabled cover and the lock.
TEST_F(IconDrawerTest, LayersComeInTheirFixedOrder)
{
    Item.IconPanelTex = Find(TEXT("T.Panel"));
    Item.LookChangeIconPanelTex = Find(TEXT("T.Look"));
    Item.ForeTex = Find(TEXT("T.Fore"));
    Item.SetSelect();
    Style.SelectedTexture = Selected;
    Item.bShowCount = 1;
    Item.ItemNum = 5;
    Item.IsToggle = 1;
    Item.SecurityLock = 1;
    Item.iSkillDisabled = 1;
    Times.CoolTimes[11].StartCoolTime(30.0, 9.5);
    Paint();

    const std::vector<std::string> Expected = {
        "T.Icon",   "T.Panel", "T.Look",     "T.Selected", "T.Toggle", "Sweep", "T.Disabled",
        "Icon.Icon_Panel.ItemLock_Panel", "T.Fore"};
    EXPECT_EQ(Drawn(), Expected);
    // The count ends one pixel inside the 32 pixel icon and is 8 wide: 100 + 32 - 1 - 8 = 123. It
    // precedes the cool time digits, which start at 110.
    const std::vector<std::pair<std::string, FLOAT>> Texts = {{"5", IconX + 32 - 1 - 8}, {"9", IconX + 10}};
    EXPECT_EQ(Digits(), Texts);
}

// Counts above 99 become the fixed text 99H, while zero and negative counts are written out. Each
// character takes 8 pixels, so 7 starts at 123, -5 at 115 and 99H at 107.
TEST_F(IconDrawerTest, StackCountIsRightAlignedAndCappedAtNinetyNine)
{
    Item.bShowCount = 1;
    const struct
    {
        SQWORD Count;
        const char* Text;
    } Cases[] = {{7, "7"}, {99, "99"}, {100, "99H"}, {5000000000LL, "99H"}, {-5, "-5"}, {0, "0"}};
    for (const auto& Case : Cases)
    {
        Item.ItemNum = Case.Count;
        Paint();
        const FLOAT Right = IconX + 32 - 1 - 8.f * static_cast<FLOAT>(std::string(Case.Text).size());
        ASSERT_EQ(SpecialCalls().Num(), 1) << Case.Count;
        EXPECT_EQ(Digits()[0], std::make_pair(std::string(Case.Text), Right)) << Case.Count;
        EXPECT_EQ(SpecialCalls()[0].Y, IconY + 32 - 11.f);
    }
}

// The count and the running cool time disappear although the item calls for both. The disabled
// cover and the lock panel stay, in the same order as in a full paint.
TEST_F(IconDrawerTest, DrawTypeOneLeavesOutTheConditionalLayersOnly)
{
    Item.bShowCount = 1;
    Item.ItemNum = 3;
    Item.IsToggle = 1;
    Item.bDisabled = 1;
    Item.SecurityLock = 1;
    Item.ItemSubType = 6;
    // A remaining time of 0 means the full 30 seconds, not a finished timer, so the sweep is
    // missing below because of the draw type.
    Times.CoolTimes[11].StartCoolTime(30.0, 0.0);
    Property.DrawType = 1;
    Paint();
    const std::vector<std::string> Expected = {"T.Icon", "T.Disabled", "Icon.Icon_Panel.ItemLock_Panel"};
    EXPECT_EQ(Drawn(), Expected);
    EXPECT_EQ(SpecialCalls().Num(), 0);
}

// Just one of the two covers is drawn. The item is highlighted in every case, yet the highlight
// shows only when the grid is enabled and the item is neither disabled, locked nor waiting out a
// reuse delay.
TEST_F(IconDrawerTest, DisabledCoverWinsOverTheHighlight)
{
    const struct
    {
        INT bGridEnabled, bDisabled, bIsLock;
        FLOAT ReuseDelay;
        const char* Cover;
    } Cases[] = {
        {1, 0, 0, 0.f, "T.Highlighted"}, {1, 1, 0, 0.f, "T.Disabled"}, {1, 0, 1, 0.f, "T.Disabled"},
        {1, 0, 0, 5.f, "T.Disabled"},    {0, 0, 0, 0.f, "T.Disabled"},
    };
    Item.bHighlighted = 1;
    for (const auto& Case : Cases)
    {
        Style.bEnabled = Case.bGridEnabled;
        Item.bDisabled = Case.bDisabled;
        Item.bIsLock = Case.bIsLock;
        Item.RemainReuseDelay = Case.ReuseDelay;
        // Matches the fake clock, so none of the 5 second delay has passed when the cell is
        // painted.
        Item.ReceivedAppSec = 500.f;
        Paint();
        const std::vector<std::string> Expected = {"T.Icon", Case.Cover};
        EXPECT_EQ(Drawn(), Expected) << Case.Cover << Case.bGridEnabled << Case.bDisabled << Case.bIsLock;
    }
}

// In click mode the outline alone tells the state, down for selected and up otherwise, and the
// selection textures are ignored. Outside click mode the outline needs bShowIconFrame, and a
// selected or unselected texture is used if the style has it.
TEST_F(IconDrawerTest, ButtonFramesFollowClickModeAndSelection)
{
    const struct
    {
        INT bClick, bSelected, bNoSelect, bShowFrame, bSelectedTex, bUnselectedTex;
        std::vector<std::string> Frames;
    } Cases[] = {
        {1, 1, 0, 0, 1, 1, {"T.OutDown"}},
        {1, 0, 0, 0, 1, 1, {"T.OutUp"}},
        {0, 1, 1, 0, 1, 1, {}},
        {0, 1, 0, 1, 1, 0, {"T.OutUp", "T.Selected"}},
        {0, 0, 0, 0, 1, 1, {"T.Unselected"}},
        {0, 0, 0, 0, 1, 0, {}},
    };
    for (const auto& Case : Cases)
    {
        Style.bButtonClick = Case.bClick;
        Style.bNoSelectItem = Case.bNoSelect;
        Style.bShowIconFrame = Case.bShowFrame;
        Style.SelectedTexture = Case.bSelectedTex ? Selected : nullptr;
        Style.UnselectedTexture = Case.bUnselectedTex ? Unselected : nullptr;
        Item.bSelected = Case.bSelected;
        Paint();
        std::vector<std::string> Expected = {"T.Icon"};
        Expected.insert(Expected.end(), Case.Frames.begin(), Case.Frames.end());
        EXPECT_EQ(Drawn(), Expected) << Case.bClick << Case.bSelected << Case.bNoSelect << Case.bShowFrame;
    }

    // Outlines grow by one pixel; selection textures are centred at the size the grid keeps.
    Style.bButtonClick = 1;
    Item.bSelected = 1;
    Paint();
    const FCanvasCall* Down = DrawnCall(TEXT("T.OutDown"));
    ASSERT_NE(Down, nullptr);
    EXPECT_EQ(Down->X, IconX - 1.f);
    EXPECT_EQ(Down->Width, 34.f);
    Style.bButtonClick = 0;
    Style.bShowIconFrame = 0;
    Style.SelectedTexture = Selected;
    // The style's size wins over the texture's own 36 by 36. Centring 40 by 38 on the icon's
    // middle at 116, 66 gives a corner at 96, 47.
    Style.SelectedWidth = 40;
    Style.SelectedHeight = 38;
    Paint();
    const FCanvasCall* Centred = DrawnCall(TEXT("T.Selected"));
    ASSERT_NE(Centred, nullptr);
    EXPECT_EQ(Centred->X, IconX + 16.f - 20.f);
    EXPECT_EQ(Centred->Y, IconY + 16.f - 19.f);
    EXPECT_EQ(Centred->Width, 40.f);
    EXPECT_EQ(Centred->Height, 38.f);
}

// The kind picks the mark: item type 5 with sub type 0 gets the new mark at its own offset and
// size, sub type 2 the plain mark over the whole icon, sub type 7 the attribute mark.
TEST_F(IconDrawerTest, ToggleMarksByItemKind)
{
    Item.IsToggle = 1;
    Item.ItemType = 5;
    Item.ItemSubType = 0;
    Paint();
    const FCanvasCall* New = DrawnCall(TEXT("T.NewToggle"));
    ASSERT_NE(New, nullptr);
    EXPECT_EQ(New->X, IconX + 20.f);
    EXPECT_EQ(New->Y, IconY + 2.f);
    EXPECT_EQ(New->Width, 10.f);

    Item.ItemType = 0;
    Item.ItemSubType = 2;
    Paint();
    const FCanvasCall* Skill = DrawnCall(TEXT("T.Toggle"));
    ASSERT_NE(Skill, nullptr);
    EXPECT_EQ(Skill->X, IconX + 0.f);
    EXPECT_EQ(Skill->Width, 32.f);
    Item.ItemSubType = 7;
    Paint();
    EXPECT_NE(DrawnCall(TEXT("T.AttrToggle")), nullptr);
    Item.IsToggle = 0;
    Paint();
    EXPECT_EQ(DrawnCall(TEXT("T.AttrToggle")), nullptr);
}

// Digits wait until the whole seconds left are down to 60. At 61.5 there is the sweep alone; one
// second later 60.5 is cut to 60 and drawn 22 wide and 16 high, at 105, 58.
TEST_F(IconDrawerTest, CoolTimeDigitsAppearFromSixtySecondsCentred)
{
    NCCoolTimeIcon& CoolTime = Times.CoolTimes[11];
    CoolTime.StartCoolTime(120.0, 61.5);
    Paint();
    EXPECT_EQ(Drawn().back(), "Sweep");
    EXPECT_EQ(SpecialCalls().Num(), 0);

    appAdvanceFakeClock(1.0);
    Paint();
    const std::vector<std::pair<std::string, FLOAT>> Texts = {{"60", IconX + (32 - 22) / 2.f}};
    EXPECT_EQ(Digits(), Texts);
    EXPECT_EQ(SpecialCalls()[0].Y, IconY + (32 - 16) / 2.f);
}

TEST_F(IconDrawerTest, EndFlashPlaysItsSoundOnce)
{
    NCCoolTimeIcon& CoolTime = Times.CoolTimes[11];
    CoolTime.StartCoolTime(2.0, 0.0);
    // 0.2 seconds past the end is inside the half second in which the first look still starts the
    // flash.
    appAdvanceFakeClock(2.2);
    Paint();
    const std::vector<std::string> Flash = {"T.Icon", "Qv_SkillTime.CooltimeEnd.CooltimeEnd001"};
    EXPECT_EQ(Drawn(), Flash);
    EXPECT_EQ(DrawnCall(TEXT("Qv_SkillTime.CooltimeEnd.CooltimeEnd001"))->Op, COP_DrawBrightenTile);
    // The paint itself uses up the pending sound, so a second paint during the flash has none left
    // to play.
    EXPECT_FALSE(CoolTime.IsEndSoundPending());
    appAdvanceFakeClock(0.6);
    Paint();
    EXPECT_EQ(Drawn(), std::vector<std::string>{"T.Icon"});
}

TEST_F(IconDrawerTest, AlterTimeShowsTheAlteredSkillAndItsCoolTime)
{
    FQvMagicSkillData Altered;
    Altered.SkillID = 12;
    Altered.SkillLevel = 1;
    Altered.TexName = TEXT("T.Altered");
    GQvGameData->SetMagicSkillData(Altered);
    NAlterTimeIcon& Alter = Times.AlterTimes[11];
    Alter.Create();
    Alter.SetClassID(11, 12);
    Alter.Start(30.0);
    // Both skills have a running cool time, so the test can tell which one is drawn: 12 stands at
    // half of 360 frames, 180, while 11 has only just begun.
    Times.CoolTimes[11].StartCoolTime(50.0, 0.0);
    Times.CoolTimes[12].StartCoolTime(10.0, 5.0);
    Paint();
    // The icon is the altered skill's; the sweep is the altered skill's (half way), without digits
    // while that skill's own cool time runs.
    const std::vector<std::string> Expected = {"T.Altered", "Sweep", "Qv_SKILLTIME.AlterSkillStart_00"};
    EXPECT_EQ(Drawn(), Expected);
    EXPECT_EQ(Times.CoolTimes[12].GetCurrentFrameIndex(), 180);
    EXPECT_TRUE(Digits().empty());
    const FCanvasCall* Box = DrawnCall(TEXT("Qv_SKILLTIME.AlterSkillStart_00"));
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->X, IconX - 3.f);
    EXPECT_EQ(Box->Width, 40.f);
}

// Both switches stay on. Sub type 1 is filtered with item types 0, 4 and 5 but not when equipped;
// sub type 0 is filtered with item type 5 but not 3; sub type 2 is left alone even with item type
// 5.
TEST_F(IconDrawerTest, FilterSwitchesNeverFilterEquippedItems)
{
    Style.bFilterEquipment = 1;
    Style.bFilterEtc = 1;
    const struct
    {
        INT SubType, ItemType, bEquipped, bFiltered;
    } Cases[] = {{1, 0, 0, 1}, {1, 4, 0, 1}, {1, 5, 0, 1}, {1, 2, 1, 0}, {0, 5, 0, 1}, {0, 3, 0, 0}, {2, 5, 0, 0}};
    for (const auto& Case : Cases)
    {
        Item.ItemSubType = Case.SubType;
        Item.ItemType = Case.ItemType;
        Item.bEquipped = Case.bEquipped;
        Paint();
        EXPECT_EQ(DrawnCall(TEXT("T.Filtered")) != nullptr, Case.bFiltered != 0)
            << Case.SubType << " " << Case.ItemType << " " << Case.bEquipped;
    }
}

TEST_F(IconDrawerTest, MacroShowsItsShortText)
{
    Item.ItemSubType = 4;
    Item.AdditionalName = TEXT("Buff");
    Paint();
    INT Texts = 0;
    // The name goes through ordinary text calls, which Digits does not see; the comparison adds 1
    // for each. How many there are is left open.
    for (const FCanvasCall& Call : Calls())
        Texts += Call.Op == COP_DrawText;
    EXPECT_GT(Texts, 0);
}

// A skill that changes with the magic attribute shows the central cache's icon of the current
// state; with all six attributes on, the all-attribute effect over it; with none, nothing.
TEST_F(IconDrawerTest, AChangedSkillShowsTheMagicAttributeState)
{
    for (const TCHAR* Name : {TEXT("Icon.icon_panel.toggle_all_panel"), TEXT("Icon.icon_panel.toggle_fire_panel"),
                              TEXT("Qv_SKILLTIME.AttachToggleStart.AttachToggleStart_00")})
        RegisterTestTexture(Name);
    TArray<INT> IDs;
    for (BYTE Attribute = 1; Attribute <= 6; ++Attribute)
    {
        FQvMagicSkillData Row;
        // Skills 901 to 906 stand for attributes 1 to 6. This row is the link between the two, so
        // ID 904 below means attribute 4.
        Row.SkillID = static_cast<WORD>(900 + Attribute);
        Row.SkillLevel = 1;
        Row.MixMagicAttribute = Attribute;
        GQvGameData->SetMagicSkillData(Row);
        IDs.AddItem(Row.SkillID);
    }
    NCDataManager* Data = GConsoleWnd->GetDataManager();
    Item.bMagicSkillToChange = 1;
    const struct
    {
        TArray<INT> Toggles;
        std::vector<std::string> Expected;
    } Cases[] = {
        {IDs, {"T.Icon", "Icon.icon_panel.toggle_all_panel", "Qv_SKILLTIME.AttachToggleStart.AttachToggleStart_00"}},
        {TArray<INT>{904}, {"T.Icon", "Icon.icon_panel.toggle_fire_panel"}},
        {TArray<INT>(), {"T.Icon"}},
    };
    for (const auto& Case : Cases)
    {
        Data->BuffClearList();
        Data->UpdateMagicAttributeState(Case.Toggles);
        Paint();
        EXPECT_EQ(Drawn(), Case.Expected) << Case.Toggles.Num();
    }
    // All six attributes are on again, yet nothing is added to the icon: the state matters only to
    // items with this flag.
    Item.bMagicSkillToChange = 0;
    Data->UpdateMagicAttributeState(IDs);
    Paint();
    EXPECT_EQ(Drawn(), std::vector<std::string>{"T.Icon"});
    Data->BuffClearList();
}

// A toggle skill without its own mark shows the toggle mark only while the console has the toggle
// on, that is while it is among the player's buffs.
TEST_F(IconDrawerTest, AToggleSkillShowsItsMarkWhileItIsOn)
{
    Item.ItemSubType = 2;
    Item.IsToggleSkill = 1;
    NCDataManager* Data = GConsoleWnd->GetDataManager();
    Data->BuffClearList();
    Paint();
    EXPECT_EQ(DrawnCall(TEXT("T.Toggle")), nullptr);
    auto* Buff = new NCStatusIconItem;
    // The toggle counts as on when a buff has the item's own class ID; the neighbouring ID stays
    // off.
    Buff->ClassID = Item.ClassID;
    Data->BuffAddList(Buff);
    EXPECT_EQ(GConsoleWnd->IsToggleOn(Item.ClassID), 1);
    EXPECT_EQ(GConsoleWnd->IsToggleOn(Item.ClassID + 1), 0);
    Paint();
    EXPECT_NE(DrawnCall(TEXT("T.Toggle")), nullptr);
    Data->BuffClearList();
}

// A macro shows the cool time of one of its commands: the longest running one (the first on
// ties), one just finishing only while none runs, and none while the running macro's current
// command waits out its delay or while it repeats.
TEST_F(IconDrawerTest, AMacroShowsTheCoolTimeOfOneOfItsCommands)
{
    constexpr INT MacroID = 7;
    MacroRecord Record(MacroID);
    Record.Name = TEXT("Hunt");
    for (const INT SkillID : {21, 22, 23})
    {
        MacroRecordEntry& Entry = Record.Entries[Record.EntryCount++];
        // EntryCount has already grown in the line above, so the numbers start at 1 while the
        // array index starts at 0.
        Entry.Number = Record.EntryCount;
        Entry.Kind = NCMacroItem::KindSkill;
        Entry.ValueA = SkillID;
    }
    NCDataManager* Data = GConsoleWnd->GetDataManager();
    Data->MacroAdd(Record);
    Item.ClassID = MacroID;
    Item.ItemSubType = 4;

    // Per command: 0 no cool time, -1 finishing, else the seconds left of a running one.
    enum EMode
    {
        Idle,
        Waiting,
        Repeating
    };
    const struct
    {
        DOUBLE States[3];
        EMode Mode;
        // The skill ID whose cool time should be used, or 0 for none. With 10, 30 and 20 seconds
        // left it is 22; a tie at 30 goes to 21; with -1 and 5 it is 22, as running beats
        // finishing.
        INT Shown;
    } Cases[] = {
        {{10.0, 30.0, 20.0}, Idle, 22},  {{30.0, 30.0, 0.0}, Idle, 21},  {{-1.0, 5.0, 0.0}, Idle, 22},
        {{5.0, -1.0, 0.0}, Idle, 21},    {{0.0, -1.0, 0.0}, Idle, 22},   {{0.0, 0.0, 0.0}, Idle, 0},
        {{10.0, 30.0, 20.0}, Waiting, 0}, {{10.0, 30.0, 20.0}, Repeating, 0},
    };
    for (const auto& Case : Cases)
    {
        // New timers for each case also bring frame indexes that no paint has touched, which the
        // check after Paint depends on.
        Times.CoolTimes.clear();
        for (INT Index = 0; Index < 3; ++Index)
        {
            const DOUBLE State = Case.States[Index];
            if (State == 0.0)
                continue;
            NCCoolTimeIcon& CoolTime = Times.CoolTimes[21 + Index];
            // Equal times left over different totals tell the sweeps apart.
            CoolTime.StartCoolTime(State > 0.0 ? State * (Index + 2) : 5.0, State > 0.0 ? State : 0.0);
            if (State < 0.0)
                CoolTime.EndCoolTimeStartEndEffect();
        }
        NCMacro* Macro = Data->MacroGetByMacroID(MacroID);
        // Ends the waiting or repeating left over from the previous case before the new mode is
        // set.
        Macro->StopMacroExecution();
        if (Case.Mode == Waiting)
        {
            Data->MacroSetUsed(MacroID);
            Macro->SetUpHitTime(500);
        }
        else if (Case.Mode == Repeating)
            Data->MacroSetAuto(MacroID);
        Paint();
        INT Shown = 0;
        for (auto& [ClassID, CoolTime] : Times.CoolTimes)
        {
            // An index of 0 or more marks a timer the paint has brought up to date; the others
            // stay below 0.
            if (CoolTime.GetCurrentFrameIndex() >= 0)
            {
                EXPECT_EQ(Shown, 0) << "more than one command's cool time";
                Shown = ClassID;
            }
        }
        EXPECT_EQ(Shown, Case.Shown) << Case.States[0] << " " << Case.States[1] << " " << Case.States[2] << " "
                                     << Case.Mode;
    }
    Data->MacroGetByMacroID(MacroID)->StopMacroExecution();
}

// An ultimate skill shows the active effect, grown by 4 pixels each side, while the player's
// points reach its level, and the disabled cover above them.
TEST_F(IconDrawerTest, AnUltimateSkillShowsTheActiveEffectWhileThePointsReachItsLevel)
{
    RegisterTestTexture(TEXT("QvUI_CT1.ItemWindow.Itemwindow_IconDisable"));
    User Player;
    Player.ID = 7;
    APawn Pawn;
    Pawn.ObjectID = Player.ID;
    FQvWorldView* World = Engine.GetWorldView();
    World->Users.Set(Player.ID, &Player);
    World->PlayerID = Player.ID;
    SetPlayerPawn(Engine, &Pawn);
    Item.UltimateSkillLevel = 2;
    const struct
    {
        INT Points;
        const char* Effect;
    } Cases[] = {{1000, "Qv_SKILLTIME.AlterSkillOn_00"}, {1600, "Qv_SKILLTIME.AlterSkillOn_00"},
                 {999, "QvUI_CT1.ItemWindow.Itemwindow_IconDisable"}};
    for (const auto& Case : Cases)
    {
        Player.UltimateSkillPoint = Case.Points;
        Paint();
        EXPECT_EQ(Drawn(), (std::vector<std::string>{"T.Icon", Case.Effect})) << Case.Points;
    }
    Player.UltimateSkillPoint = 1000;
    Paint();
    const FCanvasCall* Active = DrawnCall(TEXT("Qv_SKILLTIME.AlterSkillOn_00"));
    ASSERT_NE(Active, nullptr);
    EXPECT_EQ(Active->X, IconX - 4.f);
    EXPECT_EQ(Active->Y, IconY - 4.f);
    // The world view and the engine still refer to Player and Pawn, which are local, so both must
    // let go before the function returns.
    World->Users.Empty();
    World->PlayerID = 0;
    SetPlayerPawn(Engine, nullptr);
}

// A macro's cell and drag cursor show the icon of the macro's icon skill while the player has the
// skill; without the skill, without an icon skill or without the macro, the macro's own icon.
TEST_F(IconDrawerTest, AMacroShowsItsIconSkillsIcon)
{
    constexpr INT MacroID = 8;
    constexpr INT IconSkill = 31;
    UTexture* SkillIcon = RegisterTestTexture(TEXT("Icon.skill_blaze"));
    FQvMagicSkillData Skill;
    Skill.SkillID = IconSkill;
    Skill.SkillLevel = 1;
    Skill.TexName = TEXT("Icon.skill_blaze");
    GQvGameData->SetMagicSkillData(Skill);
    MacroRecord Record(MacroID);
    Record.Name = TEXT("Blaze");
    // The icon skill's ID sits in the upper 16 bits of the word: 31 becomes 31 * 65536 = 2031616.
    Record.IconWord = static_cast<DWORD>(IconSkill) << 16;
    NCDataManager* Data = GConsoleWnd->GetDataManager();
    Data->MacroAdd(Record);
    Item.ClassID = MacroID;
    Item.ItemSubType = 4;
    // Replaces the whole list of known skills, so 0 leaves the player with none instead of keeping
    // the previous one.
    const auto Learn = [Data](INT SkillID) {
        TArray<NCSkillStateCache::FCurrentSkill*> Skills;
        if (SkillID)
        {
            auto* Known = new NCSkillStateCache::FCurrentSkill;
            Known->SkillID = SkillID;
            Skills.AddItem(Known);
        }
        Data->SetCurrentSkill(Skills);
    };
    const struct
    {
        const char* Name;
        INT MacroID, Learned;
        UTexture* Expected;
    } Cases[] = {
        {"the skill is learned", MacroID, IconSkill, SkillIcon},
        {"the skill is not learned", MacroID, 0, Find(TEXT("T.Icon"))},
        {"no such macro", MacroID + 1, IconSkill, Find(TEXT("T.Icon"))},
    };
    for (const auto& Case : Cases)
    {
        Learn(Case.Learned);
        // In the last case this is 9, a macro that was not added, while the icon skill is learned;
        // the item's own icon must then show.
        Item.ClassID = Case.MacroID;
        Paint();
        ASSERT_FALSE(Drawn().empty()) << Case.Name;
        EXPECT_EQ(Drawn().front(), Case.Expected->GetName().ToUtf8()) << Case.Name;
        EXPECT_EQ(Item.GetCursorTex(), Case.Expected) << Case.Name;
    }
    Learn(0);
}
