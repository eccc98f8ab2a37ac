// The status icon grid: layout and alignment, the countdown with its digits, the blink, the
// Alt-click, row deletion, and the natives of its handle and its API.
#include "GaugesTest.h"

#include "GameData.h"
#include "Binding/ScriptStructsControl.h"
#include "Controls/NCStatusIconCtrl.h"
#include "Handles/UStatusIconHandle.h"
#include "Window/NCDrawItem.h"
#include "Window/NCTooltipManager.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCGDevice.h"

namespace
{
// The three icons and the back share the prefix "SampleUI.Icon.", by which IconDraws picks them
// from the paint. A texture named otherwise would be missing from its result.
const TCHAR* const IconA = TEXT("SampleUI.Icon.A");
const TCHAR* const IconB = TEXT("SampleUI.Icon.B");
const TCHAR* const IconC = TEXT("SampleUI.Icon.C");
const TCHAR* const IconBack = TEXT("SampleUI.Icon.Back");
// The grid at (20, 150) in the frame, at (120, 250) on the canvas.
constexpr INT GridLeft = 120;
// These must follow the position given in AddGrid: expected draws, hit points and tooltip boxes
// are all worked out from them.
constexpr INT GridTop = 250;

// The parameter block of the OnClickItem script event. The handler in SetUp reads the raw memory
// as this struct, so the order and types of the fields must match what the grid sends.
struct FClickItemParms
{
    FString WindowName;
    INT Index;
};

// Describes a visible icon of size 24. The default 100 seconds lie above both the minute below
// which digits show and the thirty seconds in which an icon blinks, so layout tests see plain
// icons. With bBack the cell grows by one pixel on each side: 24 becomes 26.
FStatusIconInfo IconInfo(const TCHAR* Icon, INT Remain = 100, UBOOL bBack = 0)
{
    FStatusIconInfo Info;
    Info.IconID = 3;
    Info.Name = Icon;
    Info.IconName = Icon;
    Info.IconValue = 24;
    Info.RemainValue = Remain;
    // Set, the icon is drawn; cleared, it is skipped but its cell stays in the row.
    Info.bIconFlag2 = 1;
    // Set, this hides the remaining seconds, even where bIconFlag1 asks for them.
    Info.bIconFlag5 = 0;
    if (bBack)
        Info.BackTexName = IconBack;
    return Info;
}

class StatusIconTest : public GaugesTest
{
protected:
    void SetUp() override
    {
        // The event is turned into a line of the journal, so a test can compare the window name
        // and index as text, and an empty journal means that no event came.
        ControlsScriptClass()->DeclareScriptFunction(TEXT("OnClickItem"), sizeof(FClickItemParms), [](UObject*, void* Parms) {
            const FClickItemParms& Click = ParmsAs<FClickItemParms>(Parms);
            Note(FString::Printf(TEXT("OnClickItem %s %d"), *Click.WindowName, Click.Index));
        });
        GaugesTest::SetUp();
        RegisterTextures({IconA, IconB, IconC, IconBack});
    }

    void TearDown() override
    {
        // The Alt-click test leaves the key down. Its state is held by the Win32 stub, not by the
        // fixture, so it would carry over into the next test.
        Win32Stub_SetKeyDown(0x12, 0);
        GaugesTest::TearDown();
    }

    // The 10 by 10 size is only a start, as the grid resizes itself when rows and icons are added.
    // The name "Icons" comes back in the click event and in the path "Gauges.Icons" that the API
    // natives use.
    NCStatusIconCtrl* AddGrid(UBOOL bNoClip = 0, INT Align = NCStatusIconCtrl::AlignLeft)
    {
        return Place(new NCStatusIconCtrl(bNoClip, 0, Align, 0), TEXT("Icons"), 12, 20.f, 150.f, 10.f, 10.f);
    }

    // Where the icons were drawn at the last paint, relative to the grid.
    TArray<FTextureDraw> IconDraws() const
    {
        TArray<FTextureDraw> Draws = TextureDraws(TEXT("SampleUI.Icon."));
        for (FTextureDraw& Draw : Draws)
        {
            Draw.X -= GridLeft;
            Draw.Y -= GridTop;
            // The part of the texture used is dropped from the comparison: At builds its draws
            // with zeros here too.
            Draw.U = Draw.UL = 0;
        }
        return Draws;
    }

    // Builds an expected draw of a square icon, relative to the grid like those of IconDraws. The
    // values are in the order of the struct's fields.
    static FTextureDraw At(const TCHAR* Texture, INT X, INT Y, INT Size, BYTE Alpha = 255)
    {
        return FTextureDraw{Texture, X, Y, Size, Size, 0, 0, Alpha};
    }
};
}

TEST_F(StatusIconTest, RowsAreLaidOutFromTheTopAndHiddenIconsKeepTheirPlace)
{
    NCStatusIconCtrl* Grid = AddGrid();
    // A row index of -1 appends.
    Grid->AddRow(-1);
    Grid->AddRow(-1);
    FStatusIconInfo Hidden = IconInfo(IconB);
    Hidden.bIconFlag2 = 0;
    Grid->AddCol(0, IconInfo(IconA));
    Grid->AddCol(0, Hidden);
    Grid->AddCol(0, IconInfo(IconC));
    Grid->AddCol(1, IconInfo(IconA, 100, 1));
    // Row 0 has three cells of 24, the hidden one included, so the width is 72. The height is 24
    // for row 0 plus 26 for row 1, whose icon has a back.
    EXPECT_EQ(Grid->GetWindowRect(), (NCRect{120.f, 250.f, 72.f, 50.f}));
    Paint();
    // The back is drawn before its icon, which sits one pixel inside it: the back at (0, 24), the
    // icon at (1, 25).
    EXPECT_EQ(IconDraws(), TArray<FTextureDraw>({At(IconA, 0, 0, 24), At(IconC, 48, 0, 24), At(IconBack, 0, 24, 26),
                                                 At(IconA, 1, 25, 24)}));

    // A larger icon moves nothing until the next layout.
    FStatusIconInfo Larger = IconInfo(IconA);
    Larger.IconValue = 30;
    Grid->SetItem(0, 0, Larger);
    EXPECT_EQ(Grid->GetStatusIconItem(0, 2)->m_CellRect.X, 48.f);
    // Sets the size of every icon, the one just made 30 included, and lays the grid out again. The
    // third cell then starts at 2 * 20 = 40, and the cell with a back measures 20 + 2 = 22.
    Grid->SetIconSize(20);
    EXPECT_EQ(Grid->GetStatusIconItem(0, 2)->m_CellRect.X, 40.f);
    EXPECT_EQ(Grid->GetStatusIconItem(1, 0)->m_nCellSize, 22);

    // Clearing keeps the window's size.
    Grid->Clear();
    EXPECT_EQ(Grid->GetRowCount(), 0);
    // The width is still that of the three cells of 20 in the row that was cleared.
    EXPECT_EQ(Grid->GetWindowRect().Width, 60.f);
}

// In a right-aligned grid the first column is the rightmost. With three cells of 26 the grid is 78
// wide: column 0 starts at 52, column 1 at 26 and column 2 at 0, and each icon is drawn one pixel
// further in.
TEST_F(StatusIconTest, ARightAlignedRowStartsAtTheRightEdge)
{
    NCStatusIconCtrl* Grid = AddGrid(0, NCStatusIconCtrl::AlignRight);
    Grid->AddRow(-1);
    for (const TCHAR* Icon : {IconA, IconB, IconC})
        Grid->AddCol(0, IconInfo(Icon, 100, 1));
    Grid->AddRow(-1);
    Grid->AddCol(1, IconInfo(IconA, 100, 1));
    Paint();
    TArray<FTextureDraw> Backs;
    for (const FTextureDraw& Draw : IconDraws())
    {
        // Only the icons are kept, so the comparison shows the column order without the backs in
        // between.
        if (!Draw.Texture.Equals(IconBack))
            Backs.AddItem(Draw);
    }
    EXPECT_EQ(Backs, TArray<FTextureDraw>({At(IconA, 53, 1, 24), At(IconB, 27, 1, 24), At(IconC, 1, 1, 24),
                                           At(IconA, 53, 27, 24)}));
    // The hit area follows the row to the right edge.
    const INT ScreenX = GridLeft, ScreenY = GridTop;
    // Row 1 covers y 26 to 52 and its single cell x 52 to 78, so (77, 30) hits and (10, 30) falls
    // on the empty left part. At (10, 10) the third cell of row 0 is hit.
    EXPECT_TRUE(Grid->IsFocus(ScreenX + 77, ScreenY + 30));
    EXPECT_FALSE(Grid->IsFocus(ScreenX + 10, ScreenY + 30));
    EXPECT_TRUE(Grid->IsFocus(ScreenX + 10, ScreenY + 10));
}

TEST_F(StatusIconTest, TheRemainingSecondsShowBelowAMinuteWhereAllowed)
{
    // The width of "20" depends on the device's font, so it is measured here and the centred case
    // derives its offset from it: half the icon, 12, less half the text.
    FTextSize Twenty;
    NCGDevice::GetTextSize(TEXT("20"), Twenty, 0);
    struct FCase
    {
        const char* Label;
        INT Remain;
        UBOOL bNoClip, bAlwaysShow, bHide, bBounce;
        const TCHAR* Text;
        INT Dx, Dy;
    } Cases[] = {
        {"45 seconds", 45, 0, 0, 0, 0, TEXT("45"), 2, 10},
        {"one digit moves right", 9, 0, 0, 0, 0, TEXT("9"), 7, 10},
        {"zero", 0, 0, 0, 0, 0, TEXT("0"), 7, 10},
        {"a minute", 60, 0, 0, 0, 0, nullptr, 0, 0},
        {"no clip", 20, 1, 0, 0, 0, nullptr, 0, 0},
        {"no clip, always shown", 20, 1, 1, 0, 0, TEXT("20"), 2, 10},
        {"hidden time", 20, 0, 1, 1, 0, nullptr, 0, 0},
        {"bounce blink centres", 20, 0, 0, 0, 1, TEXT("20"), 12 - static_cast<INT>(Twenty.Width) / 2, 8},
    };
    for (const FCase& Case : Cases)
    {
        NCStatusIconCtrl* Grid = AddGrid(Case.bNoClip);
        Grid->AddRow(-1);
        FStatusIconInfo Info = IconInfo(IconA, Case.Remain);
        // bIconFlag1 shows the seconds even without clip, bIconFlag5 hides them, and bIconFlag3
        // selects the bounce blink. The "hidden time" case sets the first two together to show
        // that hiding wins.
        Info.bIconFlag1 = Case.bAlwaysShow;
        Info.bIconFlag5 = Case.bHide;
        Info.bIconFlag3 = Case.bBounce;
        Grid->AddCol(0, Info);
        PaintAgain();
        const TArray<FCanvasSpecialCall> Digits = DigitStrings();
        if (!Case.Text)
        {
            EXPECT_EQ(Digits.Num(), 0) << Case.Label;
        }
        else if (Digits.Num() == 1)
        {
            // A wrong count is reported by the last branch instead of an ASSERT, which would leave
            // the test and skip the remaining cases.
            EXPECT_TEXT_EQ(Digits[0].Text, Case.Text) << Case.Label;
            EXPECT_EQ(Digits[0].X, static_cast<FLOAT>(GridLeft + Case.Dx)) << Case.Label;
            EXPECT_EQ(Digits[0].Y, static_cast<FLOAT>(GridTop + Case.Dy)) << Case.Label;
            EXPECT_EQ(Digits[0].Height, 14.f) << Case.Label;
            EXPECT_EQ(Digits[0].Alpha, 204) << Case.Label;
        }
        else
        {
            ADD_FAILURE() << Case.Label << ": " << Digits.Num() << " digit strings";
        }
        // Without this the next case would paint on top of this grid and find its digits as well.
        RemoveWnd(Grid);
    }
}

TEST_F(StatusIconTest, TheGridCountsDownEverySecondAndBlinksInTheLastThirtySeconds)
{
    NCStatusIconCtrl* Grid = AddGrid();
    Grid->AddRow(-1);
    Grid->AddCol(0, IconInfo(IconA, 45));
    // One countdown takes 31 to 30, the first value that blinks, while the 45 of the first icon
    // becomes 44 and stays at full alpha.
    Grid->AddCol(0, IconInfo(IconB, 31));
    FStatusIconInfo Bouncing = IconInfo(IconC, 2);
    Bouncing.bIconFlag3 = 1;
    Grid->AddCol(0, Bouncing);
    NCStatusIconItem* Long = Grid->GetStatusIconItem(0, 0);
    NCStatusIconItem* Short = Grid->GetStatusIconItem(0, 1);
    NCStatusIconItem* Bounce = Grid->GetStatusIconItem(0, 2);

    // Ten frames of 0.1 s: the countdown fires once, the blink every frame.
    Tick(10, 0.1f);
    EXPECT_EQ(Long->m_nRemainTime, 44);
    EXPECT_EQ(Short->m_nRemainTime, 30);
    EXPECT_EQ(Long->m_nBlinkAlpha, 255);
    EXPECT_LT(Short->m_nBlinkAlpha, 255);
    Tick(30, 0.1f);
    // About four seconds have passed for an icon that had two: the countdown stops at 0 and does
    // not go negative.
    EXPECT_EQ(Bounce->m_nRemainTime, 0);

    // From 255 the alpha runs down by 25 to 0, turns, and back up to 255.
    TArray<INT> Alphas;
    // The blink state is set by hand and the timer called directly, so each step is exactly one
    // blink whatever the frames did before.
    Short->m_nBlinkAlpha = 255;
    Short->m_bBlinkFalling = 1;
    for (INT Step = 0; Step < 22; ++Step)
    {
        Grid->OnTimer(NCStatusIconCtrl::BlinkTimerID);
        Alphas.AddItem(Short->m_nBlinkAlpha);
    }
    // Both ends are clamped: 5 - 25 gives 0 and 250 + 25 gives 255. That makes eleven steps down
    // and eleven up, the 22 of the loop.
    EXPECT_EQ(Alphas, TArray<INT>({230, 205, 180, 155, 130, 105, 80, 55, 30, 5, 0, 25, 50, 75, 100, 125, 150, 175,
                                   200, 225, 250, 255}));

    // Without clip nothing blinks.
    Grid->SetNoClip(1);
    const INT Before = Short->m_nBlinkAlpha;
    Grid->OnTimer(NCStatusIconCtrl::BlinkTimerID);
    EXPECT_EQ(Short->m_nBlinkAlpha, Before);

    // The timers die with the grid.
    RemoveWnd(Grid);
    // Nothing is compared here. A timer still aimed at the removed grid would fire within these
    // two seconds and call into it.
    Tick(20, 0.1f);
}

TEST_F(StatusIconTest, AnAltClickReportsRowPlusTenTimesTheColumn)
{
    NCStatusIconCtrl* Grid = AddGrid();
    Grid->AddRow(-1);
    for (const TCHAR* Icon : {IconA, IconB, IconC})
        Grid->AddCol(0, IconInfo(Icon, 100, 1));
    // Makes sure that the single row is 26 high, so the clicks at y 5 land in it.
    ASSERT_EQ(Grid->GetWindowRect().Height, 26.f);

    // x 60 lies in the third cell, 52 to 78, so the event carries row 0 + 10 * column 2 = 20. The
    // first click, made without Alt, must report nothing.
    auto Click = [this] {
        MoveTo(GridLeft + 60, GridTop + 5);
        Press(GridLeft + 60, GridTop + 5);
        Release(GridLeft + 60, GridTop + 5);
    };
    Click();
    EXPECT_TEXT_EQ(Journal(), TArray<FString>());
    Win32Stub_SetKeyDown(0x12, 1);
    Click();
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnClickItem Icons 20")}));

    // Left of the grid, past the last column, or on a grid without rows: nothing.
    Journal().Empty();
    // Alt is still down, so the silence comes from the place and not from the key. The handler is
    // called directly because these points need not reach the grid through the window's own hit
    // test.
    Grid->OnLButtonUp(0, MakePointLParam(GridLeft - 5, GridTop + 5));
    // Three cells of 26 end at 78, so x 80 is just past the last column.
    Grid->OnLButtonUp(0, MakePointLParam(GridLeft + 80, GridTop + 5));
    Grid->Clear();
    Grid->OnLButtonUp(0, MakePointLParam(GridLeft + 5, GridTop + 5));
    EXPECT_TEXT_EQ(Journal(), TArray<FString>());
}

TEST_F(StatusIconTest, DeletingTheLastIconOfARowTakesAnEmptyRowBelowWithIt)
{
    NCStatusIconCtrl* Grid = AddGrid();
    for (INT Row = 0; Row < 3; ++Row)
        Grid->AddRow(-1);
    Grid->AddCol(0, IconInfo(IconA));
    Grid->AddCol(2, IconInfo(IconC));
    // Row 0 loses its only icon and goes, and the empty row 1 goes with it. The former row 2
    // becomes row 0 with its icon C.
    Grid->DelItem(0, 0);
    EXPECT_EQ(Grid->GetRowCount(), 1);
    EXPECT_EQ(Grid->GetColCount(0), 1);
    // -1 tells a row that does not exist from an empty one, which counts 0 columns.
    EXPECT_EQ(Grid->GetColCount(1), -1);
    EXPECT_TEXT_EQ(Grid->GetStatusIconItem(0, 0)->IconName, IconC);

    // Places the table refuses add nothing.
    Grid->AddCol(5, IconInfo(IconA));
    // The row exists but holds one icon, so column 3 would leave a gap. Below, -2 is refused
    // although -1 appends.
    Grid->AddCol(0, 3, IconInfo(IconA));
    Grid->AddCol(0, -2, IconInfo(IconA));
    EXPECT_EQ(Grid->GetColCount(0), 1);
    Grid->AddRow(4);
    EXPECT_EQ(Grid->GetRowCount(), 1);
}

TEST_F(StatusIconTest, HandleAndApiNativesFillAndReadTheGrid)
{
    NCStatusIconCtrl* Grid = AddGrid();
    UWindowHandle* Handle = Grid->GetScriptHandle();
    ASSERT_NE(Handle, nullptr);
    ASSERT_TRUE(Handle->IsA(UStatusIconHandle::StaticClass()));
    auto NoArguments = [](FScriptCall&) {};

    // The natives build the rows in steps: A in row 0, then an appended row with B, then C
    // inserted before B. The last InsertRow puts an empty row in front, which leaves row 0 empty,
    // A in row 1, and C and B in row 2.
    RunNative(Handle, TEXT("AddRow"), NoArguments);
    RunNative(Handle, TEXT("AddCol"), [](FScriptCall& Call) { Call.Int(0).Struct(IconInfo(IconA, 40, 1)); });
    RunNative(Handle, TEXT("InsertRow"), [](FScriptCall& Call) { Call.Int(-1); });
    RunNative(Handle, TEXT("InsertCol"), [](FScriptCall& Call) { Call.Int(1).Int(-1).Struct(IconInfo(IconB)); });
    RunNative(Handle, TEXT("InsertCol"), [](FScriptCall& Call) { Call.Int(1).Int(0).Struct(IconInfo(IconC)); });
    RunNative(Handle, TEXT("InsertRow"), [](FScriptCall& Call) { Call.Int(0); });
    INT Rows = 0, Cols = 0;
    RunNative(Handle, TEXT("GetRowCount"), NoArguments, &Rows);
    RunNative(Handle, TEXT("GetColCount"), [](FScriptCall& Call) { Call.Int(2); }, &Cols);
    EXPECT_EQ(Rows, 3);
    EXPECT_EQ(Cols, 2);
    EXPECT_EQ(Grid->GetColCount(0), 0);
    EXPECT_TEXT_EQ(Grid->GetStatusIconItem(2, 0)->IconName, IconC);

    FStatusIconInfo Read;
    // A marker that GetItem must overwrite. The back texture is read back by its last name part,
    // "Back", while IconName keeps the full path.
    Read.BackTexName = TEXT("kept");
    RunNative(Handle, TEXT("GetItem"), [&](FScriptCall& Call) { Call.Int(1).Int(0).Variable(Read); });
    EXPECT_TEXT_EQ(Read.IconName, IconA);
    EXPECT_TEXT_EQ(Read.BackTexName, TEXT("Back"));
    EXPECT_EQ(Read.RemainValue, 40);
    EXPECT_EQ(Read.IconValue, 24);
    EXPECT_EQ(Read.bIconFlag2, 1u);

    FStatusIconInfo Refill = IconInfo(IconC, 7);
    RunNative(Handle, TEXT("SetItem"), [&](FScriptCall& Call) { Call.Int(1).Int(0).Struct(Refill); });
    EXPECT_EQ(Grid->GetStatusIconItem(1, 0)->m_nRemainTime, 7);
    RunNative(Handle, TEXT("SetIconSize"), [](FScriptCall& Call) { Call.Int(16); });
    EXPECT_EQ(Grid->GetStatusIconItem(2, 1)->m_nIconSize, 16);
    // Row 1 held only this icon, so it goes too. The empty row above it stays, and so does the
    // filled one below: three rows become two.
    RunNative(Handle, TEXT("DelItem"), [](FScriptCall& Call) { Call.Int(1).Int(0); });
    EXPECT_EQ(Grid->GetRowCount(), 2);

    // The API natives find a control by its path, so the frame has to be registered as "Gauges"
    // before "Gauges.Icons" can be resolved. It is taken out again at the end of the test.
    XMLUIManager::GetObj()->AddWindow(Frame, TEXT("Gauges"));
    auto* Api = Cast<UUIAPI_STATUSICONCTRL>(UObject::StaticConstructObject(
        UUIAPI_STATUSICONCTRL::StaticClass(), UObject::GetTransientPackage(), FName(), 0, nullptr, GError, nullptr));
    ASSERT_NE(Api, nullptr);
    RunNative(Api, TEXT("GetRowCount"), [](FScriptCall& Call) { Call.String(TEXT("Gauges.Icons")); }, &Rows);
    EXPECT_EQ(Rows, 2);
    // The API clears the record first, also for a missing window; the handle does not.
    FStatusIconInfo Missing = IconInfo(IconA, 9, 1);
    Missing.bIconFlag1 = 1;
    RunNative(Api, TEXT("GetItem"),
              [&](FScriptCall& Call) { Call.String(TEXT("Gauges.None")).Int(0).Int(0).Variable(Missing); });
    EXPECT_TEXT_EQ(TArray<FString>({Missing.Name, Missing.IconName, Missing.BackTexName}), Lines({TEXT(""), TEXT(""), TEXT("")}));
    EXPECT_EQ(Missing.RemainValue, 0);
    // The clearing is partial: IconID and bIconFlag1 keep what the caller put there, while the
    // names, the remaining time and bIconFlag2 are reset.
    EXPECT_EQ(Missing.IconID, 3);
    EXPECT_EQ(Missing.bIconFlag1, 1u);
    EXPECT_EQ(Missing.bIconFlag2, 0u);
    RunNative(Api, TEXT("Clear"), [](FScriptCall& Call) { Call.String(TEXT("Gauges.Icons")); });
    EXPECT_EQ(Grid->GetRowCount(), 0);
    XMLUIManager::GetObj()->RemoveWindow(TEXT("Gauges"));
    delete Api;
}

TEST_F(StatusIconTest, ThePointedIconsTooltipIsAskedWithTheGridsTypeAndDrawnAtItsCell)
{
    HearTooltipRequests();
    NCStatusIconCtrl* Grid = AddGrid();
    Grid->SetTooltipType(FString(TEXT("Buff")));
    Grid->AddRow(-1);
    Grid->AddCol(0, IconInfo(IconA));
    Grid->AddCol(0, IconInfo(IconB));
    EXPECT_EQ(PostPaintBox(Grid), FCanvasClip()) << "nothing pointed";

    // x 30 lies in the second cell, 24 to 48, so icon B is the pointed one.
    MoveTo(GridLeft + 30, GridTop + 5);
    Paint();
    ASSERT_EQ(Grid->GetPointedItem(), Grid->GetStatusIconItem(0, 1));
    Journal().Empty();
    // Content together with the manager's current language version stands for a tooltip that is
    // already built, so the post paint draws it without asking the scripts.
    Grid->GetPointedItem()->Tooltip.SetTooltipInfo(TooltipContent());
    Grid->GetPointedItem()->Tooltip.SetLanguageVer(Console->GetTooltipManager()->GetLanguageVer());
    // The cell starts at x 24, so the box starts at 25. Its height of 30 is taken off the top,
    // which places it above the point one pixel below the cell's upper edge.
    EXPECT_EQ(PostPaintBox(Grid), (FCanvasClip{GridLeft + 25, GridTop + 1 - 30, 70, 30}))
        << "the box's bottom-left corner one pixel into the cell";
    EXPECT_EQ(TooltipRequests(), Lines({})) << "a built tooltip is kept";

    // With the content gone, the next post paint has to ask again, exactly once.
    Grid->GetPointedItem()->Tooltip.Clear();
    PostPaintBox(Grid);
    const TArray<FString> Requests = TooltipRequests();
    ASSERT_EQ(Requests.Num(), 1);
    EXPECT_TEXT_EQ(ParamValue(Requests[0], TEXT("TooltipType")), TEXT("Buff"));
    EXPECT_TEXT_EQ(ParamValue(Requests[0], TEXT("Name")), TEXT("SampleUI.Icon.B"));
    EXPECT_TEXT_EQ(ParamValue(Requests[0], TEXT("IsCompareItem")), TEXT("0"));

    Grid->SetNoTooltip(1);
    Paint();
    EXPECT_EQ(Grid->GetPointedItem(), nullptr);
}

// The tooltip request of an icon carries the seconds it has left: those it was filled with, then
// one less after every second of the countdown.
TEST_F(StatusIconTest, ATooltipRequestCarriesTheIconsRemainingTime)
{
    HearTooltipRequests();
    NCStatusIconCtrl* Grid = AddGrid();
    Grid->AddRow(-1);
    Grid->AddCol(0, IconInfo(IconA, 45));
    MoveTo(GridLeft + 5, GridTop + 5);
    Paint();
    ASSERT_EQ(Grid->GetPointedItem(), Grid->GetStatusIconItem(0, 0));
    // Clears the built tooltip first, as no request would be made otherwise, and empties the
    // journal so that only the new request counts. Without exactly one request it returns a text
    // that no expected number matches.
    const auto AskedRemain = [&] {
        Grid->GetPointedItem()->Tooltip.Clear();
        Journal().Empty();
        PostPaintBox(Grid);
        const TArray<FString> Requests = TooltipRequests();
        return Requests.Num() == 1 ? ParamValue(Requests[0], TEXT("CurrentPeriod")) : FString(TEXT("no request"));
    };
    EXPECT_TEXT_EQ(AskedRemain(), TEXT("45"));
    // Each frame is a little longer than a second, so each fires the countdown once: 45, 44, 43.
    Tick(1, 1.1f);
    Tick(1, 1.1f);
    EXPECT_TEXT_EQ(AskedRemain(), TEXT("43"));
    Grid->SetItem(0, 0, IconInfo(IconA, 7));
    EXPECT_TEXT_EQ(AskedRemain(), TEXT("7"));
}

TEST_F(StatusIconTest, TheCountdownRewritesTheTimePiecesOfAnIconsTooltip)
{
    NCStatusIconCtrl* Grid = AddGrid();
    Grid->AddRow(-1);
    Grid->AddCol(0, IconInfo(IconA, 45));
    // This icon has no time left, so the countdown must pass over it and leave its tooltip alone.
    Grid->AddCol(0, IconInfo(IconB, 0));
    FCustomTooltip Content = TooltipContent(*TypedValue(TEXT("RemainTime"), 45));
    // Takes the single piece out of a freshly built tooltip, to get three pieces with the same
    // number but different types.
    Content.DrawItems.AddItem(TooltipContent(*TypedValue(TEXT("ToppingRemainTime"), 45)).DrawItems[0]);
    Content.DrawItems.AddItem(TooltipContent(*TypedValue(TEXT("Other"), 45)).DrawItems[0]);
    for (INT Col = 0; Col < 2; ++Col)
        Grid->GetStatusIconItem(0, Col)->Tooltip.SetTooltipInfo(Content);

    Grid->OnTimer(NCStatusIconCtrl::CountdownTimerID);
    const auto Conditions = [&](INT Col) {
        TArray<FString> Texts;
        for (const NCDrawItem* Piece : *Grid->GetStatusIconItem(0, Col)->Tooltip.GetDrawList())
            Texts.AddItem(Piece->Condition);
        return Texts;
    };
    // The type decides, not the value: "Other" also holds 45 and keeps it.
    EXPECT_EQ(Conditions(0), TArray<FString>({TypedValue(TEXT("RemainTime"), 44), TypedValue(TEXT("ToppingRemainTime"), 44),
                                              TypedValue(TEXT("Other"), 45)}));
    EXPECT_EQ(Conditions(1), TArray<FString>({TypedValue(TEXT("RemainTime"), 45), TypedValue(TEXT("ToppingRemainTime"), 45),
                                              TypedValue(TEXT("Other"), 45)}))
        << "an expired icon stays as it is";
}

// An icon of a skill the game data knows takes the skill's name and description, the enchant name
// of an enchanted skill, and the skill's debuff type: a debuff shows its frame and its seconds,
// even where the grid hides the digits. The scripts read the debuff type back.
TEST_F(StatusIconTest, ASkillOfTheGameDataNamesTheIconAndADebuffShowsItsFrame)
{
    HearTooltipRequests();
    RegisterTextures({TEXT("QvUI_CH3.PlayerStatusWnd.debuff")});
    FQvMagicSkillData Skill;
    Skill.SkillID = 4401;
    Skill.SkillLevel = 2;
    Skill.SkillSubLevel = 101;
    Skill.Debuff = 1;
    Skill.Name = TEXT("Slow");
    Skill.Description = TEXT("Moves slower.");
    Skill.EnchantName = TEXT("Duration");
    // The icon is matched by skill ID, level and sublevel, so the three values set in Info below
    // must equal those of this record.
    GQvGameData->SetMagicSkillData(Skill);

    NCStatusIconCtrl* Grid = AddGrid(1);
    Grid->AddRow(-1);
    FStatusIconInfo Info = IconInfo(IconA, 20);
    Info.ClassID = 4401;
    Info.Level = 2;
    Info.SubLevel = 101;
    Grid->AddCol(0, Info);
    // Has the same 20 seconds but no skill: it keeps its own name, gets debuff type -1 and,
    // without clip, shows no digits.
    Grid->AddCol(0, IconInfo(IconB, 20));
    const NCStatusIconItem* Debuff = Grid->GetStatusIconItem(0, 0);
    EXPECT_TEXT_EQ(TArray<FString>({Debuff->Name, Debuff->Description, Debuff->AdditionalName}),
                   Lines({TEXT("Slow"), TEXT("Moves slower."), TEXT("Duration")}));
    EXPECT_EQ(Debuff->m_nDebuffType, 1);
    EXPECT_EQ(Grid->GetStatusIconItem(0, 1)->m_nDebuffType, -1) << "a skill the game data lacks";
    EXPECT_TEXT_EQ(Grid->GetStatusIconItem(0, 1)->Name, IconB);

    PaintAgain();
    EXPECT_EQ(TextureDraws(TEXT("QvUI_CH3.PlayerStatusWnd.debuff")),
              TArray<FTextureDraw>({FTextureDraw{TEXT("QvUI_CH3.PlayerStatusWnd.debuff"), GridLeft, GridTop, 24, 24, 0,
                                                 26, 255}}));
    const TArray<FCanvasSpecialCall> Digits = DigitStrings();
    ASSERT_EQ(Digits.Num(), 1) << "only the debuff shows its seconds under no clip";
    EXPECT_EQ(Digits[0].X, static_cast<FLOAT>(GridLeft + 2));

    // Refilled with the skill not enchanted: the enchant name goes.
    Skill.SkillSubLevel = 0;
    GQvGameData->SetMagicSkillData(Skill);
    Info.SubLevel = 0;
    Grid->SetItem(0, 0, Info);
    EXPECT_TRUE(Grid->GetStatusIconItem(0, 0)->AdditionalName.IsEmpty());
    FStatusIconInfo Read;
    RunNative(Grid->GetScriptHandle(), TEXT("GetItem"), [&](FScriptCall& Call) { Call.Int(0).Int(0).Variable(Read); });
    // SkillValue carries the debuff type back to the scripts.
    EXPECT_EQ(Read.SkillValue, 1);

    MoveTo(GridLeft + 5, GridTop + 5);
    Paint();
    ASSERT_EQ(Grid->GetPointedItem(), Grid->GetStatusIconItem(0, 0));
    Journal().Empty();
    PostPaintBox(Grid);
    const TArray<FString> Requests = TooltipRequests();
    ASSERT_EQ(Requests.Num(), 1);
    // The request carries the skill's name from the game data, not the icon name that Info was
    // filled with.
    EXPECT_TEXT_EQ(ParamValue(Requests[0], TEXT("Name")), TEXT("Slow"));
    EXPECT_TEXT_EQ(ParamValue(Requests[0], TEXT("Description")), TEXT("Moves slower."));
}
