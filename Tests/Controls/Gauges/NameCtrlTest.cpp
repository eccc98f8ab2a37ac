// The name control: cutting plain names to the window, alignment, the parts of an item name, and
// the natives of its handle.
#include "GaugesTest.h"

#include "GameData.h"
#include "ParamStack.h"
#include "Binding/ScriptStructsItem.h"
#include "Controls/NCNameCtrl.h"
#include "Handles/UNameCtrlHandle.h"
#include "Window/NCGDevice.h"

namespace
{
// The control at (20, 200) in the frame, at (120, 300) on the canvas.
constexpr INT NameLeft = 120;

// One text draw taken from the canvas. X is counted from the control's left edge, so 0 means flush
// left wherever the frame stands.
struct FDrawnText
{
    FString Text;
    INT X;
    DWORD Color;
};

// Puts one name control in the frame with a fixed-width font, so each expected position can be
// worked out from character counts.
class NameCtrlTest : public GaugesTest
{
protected:
    void SetUp() override
    {
        GaugesTest::SetUp();
        // Every character 7 pixels wide.
        Engine.GetFontManager()->CreateFixedFont(TEXT("Fixed"), 7, 12);
        // Measure and the control both go through the default font, so "Aria" is 28 pixels wide
        // and ".." is 14 in all the expectations below.
        ASSERT_TRUE(Engine.GetFontManager()->SetDefault(TEXT("Fixed"), 0xFFFFFFFF));
        Name = Place(new NCNameCtrl, TEXT("Name"), 4, 20.f, 200.f, 120.f, 16.f);
    }

    void TearDown() override
    {
        // The game data is global. Symbol textures and option texts set by one test would
        // otherwise still be there for the next.
        GQvGameData->Clear();
        GaugesTest::TearDown();
    }

    // Measures with the control's own font info, so expected widths come from the font it draws
    // with. Name must already be placed, which SetUp does.
    INT Measure(const FString& Text) const
    {
        FTextSize Size;
        NCGDevice::GetTextSizeTTF(*Text, Size, Name->GetFontDrawInfo(), 0, 0, nullptr, 0);
        return static_cast<INT>(Size.Width);
    }

    // The texts drawn at the last paint, relative to the control.
    TArray<FDrawnText> Texts() const
    {
        // Keeps the canvas's call order, so index 0 is the text drawn first; the tests rely on
        // this to tell enchant, name and count apart.
        TArray<FDrawnText> Drawn;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            if (Call.Op == COP_DrawText)
                Drawn.AddItem(FDrawnText{Call.Text, static_cast<INT>(Call.X) - NameLeft, Call.Font.Color});
        }
        return Drawn;
    }

    // Builds the item form of SetNameData: the name, then class id 1, item type, enchant, crystal
    // type 2, stack count, and two zeros for two empty option lists. The order is the format
    // itself, since the control reads the values by position.
    static QvParamStack ItemStack(const TCHAR* Text, INT ItemType, INT Enchant, INT StackCount)
    {
        QvParamStack Values;
        Values.PushBack(Text);
        // The casts give every element one type, which the braced list needs, and push the INT
        // arguments as 64-bit numbers.
        for (SQWORD Value : {SQWORD(1), SQWORD(ItemType), SQWORD(Enchant), SQWORD(2), SQWORD(StackCount), SQWORD(0),
                             SQWORD(0)})
            Values.PushBack(Value);
        return Values;
    }

    NCNameCtrl* Name = nullptr;
};
}

// Checks the cut by its properties instead of fixed strings. With 7-pixel characters, "Commander
// Aria" is 98 wide; at a width of 88 ten characters stay, because 70 + 14 = 84 fits and 77 + 14 =
// 91 does not.
TEST_F(NameCtrlTest, APlainNameTooWideLosesCharactersUntilTheRestAndTheDotsFit)
{
    const INT Dots = Measure(TEXT(".."));
    ASSERT_EQ(Dots, 14);
    FString Long;
    // 32 characters in each of 10 copies make 320 characters, or 2240 pixels, cut down to a width
    // of 200.
    for (INT Copy = 0; Copy < 10; ++Copy)
        Long += TEXT("Commander of the Northern Watch ");
    struct FCase
    {
        const char* Label;
        FString Text;
        INT Width;
    } Cases[] = {
        {"fits", TEXT("Aria"), Measure(TEXT("Aria"))},
        {"ten pixels too wide", TEXT("Commander Aria"), Measure(TEXT("Commander Aria")) - 10},
        {"much too wide", TEXT("Commander Aria"), 30},
        {"longer than any buffer", Long, 200},
        {"no room at all", TEXT("Aria"), 1},
    };
    for (const FCase& Case : Cases)
    {
        const FString Cut = NCNameCtrl::FitPlainName(Case.Text, Case.Width, Name->GetFontDrawInfo());
        // A name exactly as wide as the window counts as fitting and must come back whole; the
        // "fits" case sits on that edge.
        if (Measure(Case.Text) <= Case.Width)
        {
            EXPECT_TEXT_EQ(Cut, Case.Text) << Case.Label;
            continue;
        }
        ASSERT_GE(Cut.Len(), 2) << Case.Label;
        EXPECT_TEXT_EQ(Cut.Right(2), TEXT("..")) << Case.Label;
        // Can be 0: at a width of 1 only the dots are left, even though they are wider than the
        // window themselves.
        const INT Kept = Cut.Len() - 2;
        EXPECT_TEXT_EQ(Cut.Left(Kept), Case.Text.Left(Kept)) << Case.Label;
        // The longest start that leaves room for the dots.
        if (Kept > 0)
        {
            // Strictly less: a start that fills the width exactly together with the dots is
            // already too long.
            EXPECT_LT(Measure(Case.Text.Left(Kept)) + Dots, Case.Width) << Case.Label;
        }
        // One more character would reach the width, which proves that no more was cut than needed.
        EXPECT_GE(Measure(Case.Text.Left(Kept + 1)) + Dots, Case.Width) << Case.Label;
    }

    // An item part keeps one character fewer for the same widths.
    FString Part = TEXT("Commander Aria");
    // Full and Plain have to be taken before ShrinkText runs, because it changes Part in place.
    const INT Full = Measure(Part);
    const FString Plain = NCNameCtrl::FitPlainName(Part, Full - 10, Name->GetFontDrawInfo());
    const INT Saved = NCNameCtrl::ShrinkText(Part, Full, 10, Name->GetFontDrawInfo());
    // Taking three characters off Plain removes its dots and one kept character: "Commander .."
    // becomes "Commander..", 77 pixels wide instead of 98.
    EXPECT_TEXT_EQ(Part, Plain.Left(Plain.Len() - 3) + TEXT(".."));
    EXPECT_GT(Saved, 10);
}

TEST_F(NameCtrlTest, APlainNameIsDrawnLeftOrCentredInItsColour)
{
    // An X of -1 means that nothing may be drawn, as for alignment 3 and name type 7. Centred,
    // "Aria" starts at 60 - 28 / 2 = 46 in the 120-pixel window.
    struct FCase
    {
        INT NameType;
        INT Align;
        INT X;
    } Cases[] = {
        {NCNameCtrl::NCT_Plain, NCNameCtrl::NCA_Left, 0},
        {NCNameCtrl::NCT_Plain, NCNameCtrl::NCA_Center, 60 - Measure(TEXT("Aria")) / 2},
        {NCNameCtrl::NCT_Plain, 3, -1},
        {7, NCNameCtrl::NCA_Left, -1},
    };
    for (const FCase& Case : Cases)
    {
        Name->SetNameData(TEXT("Aria"), Case.NameType, Case.Align, 0xFF10E010);
        Paint();
        const TArray<FDrawnText> Drawn = Texts();
        if (Case.X < 0)
        {
            EXPECT_EQ(Drawn.Num(), 0) << Case.NameType << " " << Case.Align;
            continue;
        }
        ASSERT_EQ(Drawn.Num(), 1) << Case.Align;
        EXPECT_TEXT_EQ(Drawn[0].Text, TEXT("Aria"));
        EXPECT_EQ(Drawn[0].X, Case.X) << Case.Align;
        EXPECT_EQ(Drawn[0].Color, 0xFF10E010u);
    }
}

TEST_F(NameCtrlTest, AnItemNameShowsItsEnchantForArmsAndItsStackCount)
{
    // Item types 0 and 3 show an enchant above 0, type 4 does not. A stack count of 0 leaves the
    // count out altogether.
    struct FCase
    {
        const char* Label;
        INT ItemType;
        INT Enchant;
        INT StackCount;
        UBOOL bEnchantShown;
    } Cases[] = {
        {"enchanted weapon", 0, 5, 3, 1},
        {"enchanted type 3", 3, 5, 0, 1},
        {"not enchanted", 0, 0, 3, 0},
        {"type 4 shows no enchant", 4, 5, 3, 0},
    };
    for (const FCase& Case : Cases)
    {
        // Built anew for each case, because SetNameData takes the values off the stack as it reads
        // them.
        QvParamStack Values = ItemStack(TEXT("Sword"), Case.ItemType, Case.Enchant, Case.StackCount);
        Name->SetNameData(Values, NCNameCtrl::NCT_Item, NCNameCtrl::NCA_Left);
        Paint();
        TArray<FString> Drawn;
        for (const FDrawnText& Text : Texts())
            Drawn.AddItem(Text.Text);
        // The parts are expected in drawing order: enchant, name, count. "+5 " carries its own
        // trailing space, so the name needs no extra gap after it.
        TArray<FString> Expected;
        if (Case.bEnchantShown)
            Expected.AddItem(TEXT("+5 "));
        Expected.AddItem(TEXT("Sword"));
        if (Case.StackCount > 0)
            Expected.AddItem(FString::Printf(TEXT("x%d"), Case.StackCount));
        EXPECT_TEXT_EQ(Drawn, Expected) << Case.Label;
    }

    QvParamStack Values = ItemStack(TEXT("Sword"), 0, 5, 3);
    Name->SetNameData(Values, NCNameCtrl::NCT_Item, NCNameCtrl::NCA_Left);
    Paint();
    const TArray<FDrawnText> Drawn = Texts();
    ASSERT_EQ(Drawn.Num(), 3);
    // "+5 " is 21 pixels and "Sword" 35, so the name starts at 21 and the count at 21 + 35 + 2 =
    // 58.
    const INT Enchant = Measure(TEXT("+5 "));
    EXPECT_EQ(Drawn[0].Color, NCNameCtrl::EnchantColor);
    EXPECT_EQ(Drawn[1].X, Enchant);
    EXPECT_EQ(Drawn[2].X, Enchant + Measure(TEXT("Sword")) + 2);
    EXPECT_EQ(Drawn[2].Color, NCNameCtrl::StackColor);

    // A name too long for the window is cut, and the count follows the cut name.
    Name->SetWindowSize(60.f, 16.f);
    // The enchant is 0 here, so just the cut name and the count are drawn.
    QvParamStack LongValues = ItemStack(TEXT("Sword of the Northern Watch"), 0, 0, 3);
    Name->SetNameData(LongValues, NCNameCtrl::NCT_Item, NCNameCtrl::NCA_Left);
    Paint();
    const TArray<FDrawnText> Cut = Texts();
    ASSERT_EQ(Cut.Num(), 2);
    EXPECT_TEXT_EQ(Cut[0].Text.Right(2), TEXT(".."));
    // "x3" takes 14 pixels, so it must start at 46 or earlier: the name gives way, not the count.
    EXPECT_LE(Cut[1].X + Measure(TEXT("x3")), 60);

    // Whatever its argument, SetShowStackNumber hides the count for good.
    for (const INT Argument : {1, 0, 1})
    {
        // The name data is not set again between the rounds, so the setting alone has to remove
        // the count.
        Name->SetShowStackNumber(Argument);
        Paint();
        const TArray<FDrawnText> Drawn = Texts();
        ASSERT_EQ(Drawn.Num(), 1) << Argument;
        // Also rules out that the count was merged into the one text still drawn.
        EXPECT_EQ(Drawn[0].Text.InStr(TEXT("x3")), INDEX_NONE) << Argument;
    }
}

// The options the game data names follow the name, joined by "/"; the grade icon of the crystal
// type (12 or 28 pixels wide) stands between them and the count.
TEST_F(NameCtrlTest, AnItemNameShowsItsSoulCrystalOptionsAndGradeIconBeforeTheCount)
{
    // An icon needs both steps: the texture itself and the symbol name that leads to it.
    RegisterTextures({TEXT("SampleUI.Grade.S84"), TEXT("SampleUI.Grade.R")});
    GQvGameData->SetSymbolTextureName(TEXT("grades84"), TEXT("SampleUI.Grade.S84"));
    GQvGameData->SetSymbolTextureName(TEXT("grader"), TEXT("SampleUI.Grade.R"));
    // Option 12 has data with an empty text, and option 99, used below, gets no data at all.
    // Neither may leave a trace in the joined text.
    GQvGameData->SetEnsoulOptionData(11, FQvEnsoulOptionData{TEXT("Str+1")});
    GQvGameData->SetEnsoulOptionData(12, FQvEnsoulOptionData{});
    GQvGameData->SetEnsoulOptionData(13, FQvEnsoulOptionData{TEXT("Dex+2")});
    // The widest case ends at 146: name 21, gap 2, options 77, gap 2, icon 28, gap 2, count 14. At
    // the usual 120 the parts would not fit uncut.
    Name->SetWindowSize(300.f, 16.f);
    const INT Bow = Measure(TEXT("Bow"));
    const INT Options = Measure(TEXT("Str+1/Dex+2"));
    // Icon is null where no icon may appear: type 2 has no symbol texture set in this test, and
    // type 11 lies beyond the last grade.
    struct FCase
    {
        const char* Label;
        INT CrystalType;
        const TCHAR* Icon;
        INT IconWidth;
    } Cases[] = {
        {"crystal type 7", 7, TEXT("SampleUI.Grade.S84"), 28},
        {"crystal type 8", 8, TEXT("SampleUI.Grade.R"), 12},
        {"a grade without a texture", 2, nullptr, 0},
        {"past the grades", 11, nullptr, 0},
    };
    for (const FCase& Case : Cases)
    {
        QvParamStack Values;
        Values.PushBack(TEXT("Bow"));
        // Class id, item type, enchant, crystal type, count; then the option lists [11, 12], [99, 13].
        for (SQWORD Value : {SQWORD(1), SQWORD(0), SQWORD(0), SQWORD(Case.CrystalType), SQWORD(3), SQWORD(2), SQWORD(11),
                             SQWORD(12), SQWORD(2), SQWORD(99), SQWORD(13)})
            Values.PushBack(Value);
        Name->SetNameData(Values, NCNameCtrl::NCT_Item, NCNameCtrl::NCA_Left);
        // Only 11 and 13 give text, one from each list, and a single "/" joins them across the
        // lists.
        EXPECT_TEXT_EQ(Name->GetSoulCrystalText(), TEXT("Str+1/Dex+2")) << Case.Label;
        Paint();
        const TArray<FDrawnText> Drawn = Texts();
        ASSERT_EQ(Drawn.Num(), 3) << Case.Label;
        EXPECT_EQ(Drawn[1].X, Bow + 2) << Case.Label;
        EXPECT_EQ(Drawn[1].Color, NCNameCtrl::AdditionalNameColor) << Case.Label;
        // 21 + 2 + 77 = 100, the right edge of the options, from which both the icon and the count
        // are placed.
        const INT PartsEnd = Bow + 2 + Options;
        const TArray<FTextureDraw> Icons = TextureDraws(TEXT("SampleUI.Grade."));
        if (Case.Icon)
        {
            // The icon starts 2 pixels after the options and 1 below the control's top at 300. Its
            // source width equals its drawn width, so it is not scaled.
            EXPECT_EQ(Icons, TArray<FTextureDraw>({FTextureDraw{Case.Icon, NameLeft + PartsEnd + 2, 301, Case.IconWidth,
                                                                12, 0, Case.IconWidth, 255}}))
                << Case.Label;
            EXPECT_EQ(Drawn[2].X, PartsEnd + 2 + Case.IconWidth + 2) << Case.Label;
        }
        else
        {
            EXPECT_EQ(Name->GetGradeTexture(), nullptr) << Case.Label;
            EXPECT_EQ(Icons.Num(), 0) << Case.Label;
            // Without an icon its gap goes too, and the count moves up to 102.
            EXPECT_EQ(Drawn[2].X, PartsEnd + 2) << Case.Label;
        }
    }
}

// Stacks that end early must still give the name, with 0 for a count that was not there.
TEST_F(NameCtrlTest, ReadingTheItemFormStopsAtTheEndOfTheStack)
{
    struct FCase
    {
        const char* Label;
        INT Numbers;
        SQWORD Count;
    } Cases[] = {{"name only", 0, 0}, {"no count", 4, 0}, {"count, no lists", 5, 9}};
    for (const FCase& Case : Cases)
    {
        QvParamStack Values;
        Values.PushBack(TEXT("Axe"));
        // The fifth number is the stack count. It gets 9 and the others 1, so a reader that is off
        // by one place shows up in the result.
        for (INT Index = 0; Index < Case.Numbers; ++Index)
            Values.PushBack(SQWORD(Index == 4 ? 9 : 1));
        Name->SetNameData(Values, NCNameCtrl::NCT_Item, NCNameCtrl::NCA_Left);
        EXPECT_TEXT_EQ(Name->GetNameText(), TEXT("Axe")) << Case.Label;
        EXPECT_EQ(Name->GetStackCount(), Case.Count) << Case.Label;
        EXPECT_EQ(Values.Remaining(), 0) << Case.Label;
    }
    // A list count larger than what is left reads no further than the end.
    QvParamStack Values = ItemStack(TEXT("Axe"), 0, 0, 1);
    Values.Clear();
    Values.PushBack(TEXT("Axe"));
    // The sixth number announces 1,000,000 options with nothing behind it.
    for (SQWORD Value : {1, 0, 0, 2, 1, 1000000})
        Values.PushBack(Value);
    Name->SetNameData(Values, NCNameCtrl::NCT_Item, NCNameCtrl::NCA_Left);
    EXPECT_EQ(Values.Remaining(), 0);
}

TEST_F(NameCtrlTest, HandleNativesSetTheNameInGreyInAColourOrFromAnItem)
{
    UWindowHandle* Handle = Name->GetScriptHandle();
    ASSERT_NE(Handle, nullptr);
    ASSERT_TRUE(Handle->IsA(UNameCtrlHandle::StaticClass()));

    // Type 0 and alignment 2. The native takes no colour, so the control falls back to grey.
    RunNative(Handle, TEXT("SetName"), [](FScriptCall& Call) { Call.String(TEXT("Aria")).Int(0).Int(2); });
    EXPECT_EQ(Name->GetTextColor(), 0xFFDCDCDCu);
    EXPECT_EQ(Name->GetAlign(), 2);
    FString Read;
    RunNative(Handle, TEXT("GetName"), [](FScriptCall&) {}, &Read);
    EXPECT_TEXT_EQ(Read, TEXT("Aria"));

    RunNative(Handle, TEXT("SetNameWithColor"),
              [](FScriptCall& Call) { Call.String(TEXT("Bo")).Int(0).Int(1).Struct(FColor(255, 0, 0)); });
    EXPECT_TEXT_EQ(Name->GetNameText(), TEXT("Bo"));
    EXPECT_EQ(Name->GetTextColor(), FColor(255, 0, 0).DWColor());

    // The item carries no stack count, so the control must report 0 for it.
    FItemInfo Item;
    Item.Name = TEXT("Axe");
    Item.ClassID = 5;
    Item.ItemType = 0;
    Item.Enchanted = 3;
    Item.CrystalType = 2;
    RegisterTextures({TEXT("SampleUI.Grade.C")});
    // Crystal type 2 finds its icon through this symbol, the one left unset in the icon test
    // above.
    GQvGameData->SetSymbolTextureName(TEXT("gradec"), TEXT("SampleUI.Grade.C"));
    RunNative(Handle, TEXT("SetNameUsingItem"), [&](FScriptCall& Call) { Call.Struct(Item).Int(1).Int(1); });
    EXPECT_TEXT_EQ(Name->GetNameText(), TEXT("Axe"));
    EXPECT_EQ(Name->GetNameType(), 1);
    EXPECT_EQ(Name->GetEnchantLevel(), 3);
    EXPECT_EQ(Name->GetStackCount(), 0);
    Paint();
    EXPECT_EQ(TextureDraws(TEXT("SampleUI.Grade.")).Num(), 1) << "the grade icon of the item's crystal type";

    // A handle made directly, with no control behind it. GetName must still write its result, and
    // the preset "unwritten" shows whether it did.
    auto* Loose = Cast<UNameCtrlHandle>(UObject::StaticConstructObject(
        UNameCtrlHandle::StaticClass(), UObject::GetTransientPackage(), FName(), 0, nullptr, GError, nullptr));
    ASSERT_NE(Loose, nullptr);
    FString Missing = TEXT("unwritten");
    RunNative(Loose, TEXT("GetName"), [](FScriptCall&) {}, &Missing);
    EXPECT_TEXT_EQ(Missing, TEXT(""));
    delete Loose;
}

// No paint runs between the calls, so it is SetNameData that raises the requests. Four calls give
// three, since name type 2 asks for none.
TEST_F(NameCtrlTest, TheTooltipAsksForTheNameTextOrTheItemAndIsDrawnOverTheControl)
{
    HearTooltipRequests();
    Name->SetNameData(FString(TEXT("Aria")), NCNameCtrl::NCT_Plain, NCNameCtrl::NCA_Left, 0xFFDCDCDC);
    QvParamStack Plain;
    Plain.PushBack(TEXT("Bo"));
    Name->SetNameData(Plain, NCNameCtrl::NCT_Plain, NCNameCtrl::NCA_Left);
    QvParamStack Item = ItemStack(TEXT("Axe"), 1, 5, 7);
    Name->SetNameData(Item, NCNameCtrl::NCT_Item, 0);
    QvParamStack Other;
    Other.PushBack(TEXT("Cy"));
    Name->SetNameData(Other, 2, 0);

    const TArray<FString> Requests = TooltipRequests();
    ASSERT_EQ(Requests.Num(), 3) << "no tooltip for other name types";
    // Each row names a request by its index, a key in its parameter string and the expected value.
    // ClassID 1 and CrystalType 2 are the fixed values of ItemStack.
    const struct
    {
        INT Request;
        const TCHAR* Key;
        const TCHAR* Value;
    } Cases[] = {
        {0, TEXT("TooltipType"), TEXT("Text")}, {0, TEXT("Text"), TEXT("Aria")},
        {1, TEXT("TooltipType"), TEXT("Text")}, {1, TEXT("Text"), TEXT("Bo")},
        {2, TEXT("TooltipType"), TEXT("Inventory")}, {2, TEXT("Name"), TEXT("Axe")},
        {2, TEXT("ClassID"), TEXT("1")}, {2, TEXT("ItemType"), TEXT("1")},
        {2, TEXT("Enchanted"), TEXT("5")}, {2, TEXT("CrystalType"), TEXT("2")},
        {2, TEXT("ItemNum"), TEXT("7")}, {2, TEXT("IsCompareItem"), TEXT("0")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(ParamValue(Requests[Case.Request], Case.Key), Case.Value) << Case.Request << " " << Utf8(FString(Case.Key));

    // The short form, its bottom-left corner at the control's top-left.
    Name->GetTooltipInfo()->SetTooltipInfo(TooltipContent());
    // The box is 30 high and starts at 270, so it ends where the control begins, at 300.
    EXPECT_EQ(PostPaintBox(Name), (FCanvasClip{NameLeft, 300 - 30, 70, 30}));
}
