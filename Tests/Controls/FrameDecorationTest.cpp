// The decorations of a window: the frame decoration (its looks, buttons, title, drawing and the
// window drag), the resize grips (the growth they send and the resizing it gives), the icon a
// window minimises into, and the decorations a window definition asks for.
#include "ControlsTest.h"
#include "ExactText.h"

#include "Controls/NCFrameCtrl.h"
#include "TextControls/NCEditBox.h"
#include "Window/NCGDevice.h"
#include "Window/NCIcon.h"
#include "GameData.h"
#include "Texture.h"
#include "TextureRegistry.h"

namespace
{
const TCHAR* const CloseSound = TEXT("PlaySound itemsound.window_close 0");
const TCHAR* const OpenSound = TEXT("PlaySound itemsound.window_open 0");
// The grips' control IDs as INT, the type in which the tests compare them and print them with %d
// into expected journal lines.
constexpr INT GripID = static_cast<INT>(NCResizeFrameControlID);
constexpr INT FreeGripID = static_cast<INT>(NCFreeResizeFrameControlID);

// Textures of the looks and grips, made in memory so that drawing records their names.
void RegisterDecorationTextures()
{
    const TCHAR* Names[] = {
        TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Large_Left"),
        TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Large_Tile"),
        TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Large_Center"),
        TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Large_Right"),
        TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Small_Left"),
        TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Small_Tile"),
        TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Small_Center"),
        TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Small_Right"),
        TEXT("QvUI_CT1.Frames.Frame_DF_VER_SMALL_BOTTOM"),
        TEXT("QvUI_CT1.Frames.Frame_DF_VER_SMALL_Tile"),
        TEXT("QvUI_CT1.Frames.Frame_DF_VER_SMALL_CENTER"),
        TEXT("QvUI_CT1.Frames.Frame_DF_VER_SMALL_Top"),
        TEXT("QvUI_CT1.Frames.Frame_DF_silhouette_left"),
        TEXT("QvUI_CT1.Frames.Frame_DF_silhouette_right"),
        TEXT("QvUI_CH3.PlayerStatusWnd.ps_sizecontrol2"),
        TEXT("QvUI_CH3.ChatWnd.Chatting_sizeControl"),
        TEXT("QvUI_CT1.ChatWindow.sizecontrol_icon"),
        TEXT("Test.Frame.Left"),
        TEXT("Test.Frame.Mid"),
        TEXT("Test.Frame.Right"),
        TEXT("QvUI_CH3.FrameCtrl.FrameCloseBtn"),
        TEXT("QvUI_CH3.FrameCtrl.FrameCloseOnBtn"),
        TEXT("QvUI_CH3.FrameCtrl.FrameMiniBtn"),
        TEXT("QvUI_CH3.FrameCtrl.FrameMiniOnBtn"),
    };
    // SetUp runs this for each test, so a name that is already registered keeps its texture. An
    // image of 4 x 4 is enough, since the drawing tests compare names and screen rectangles and
    // not pixels.
    for (const TCHAR* Name : Names)
    {
        if (!FindEngineTexture(Name))
            RegisterEngineTexture(new UTexture(Name, FImage(4, 4)));
    }
}

// Cuts the package off a texture name: "Test.Frame.Left" becomes "Frame.Left". A name without a
// dot comes back whole.
FString Short(const FString& TextureName)
{
    const INT Dot = TextureName.InStr(TEXT("."));
    return Dot == INDEX_NONE ? TextureName : TextureName.Mid(Dot + 1);
}

// Shared ground for the decoration tests. AddPlainFrame gives windows that really resize when a
// grip sends its growth, while AddDecorated and AddFrame give windows that write the messages they
// get to the journal. Choose the first kind to check rectangles and the second to check what was
// sent.
class FrameDecorationTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        RegisterDecorationTextures();
    }

    // A shown frame window that applies its grips' growths, with extra style bits at its creation.
    NCFrameWnd* AddPlainFrame(const TCHAR* Name, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, DWORD Style = 0)
    {
        NCFrameWnd* Frame = new NCFrameWnd();
        Frame->SetWindowName(Name, 0);
        Frame->SetPosition(X, Y, Width, Height);
        // The style bits go in with the registration because a window registered with
        // NCWS_Iconable has its icon right afterwards, and several tests ask for it at once.
        EXPECT_NE(Root()->RegisterChildWindow(Frame, NCWS_Shown | Style), nullptr);
        return Frame;
    }

    // The journaling frame at (100, 100), 300 x 200, with the style bits, decorated by AddFrame.
    NCFrameCtrl* AddDecorated(INT LeftSide, INT Small, DWORD Style = 0)
    {
        Window = AddFrame(TEXT("Decorated"), NewScript(), 100.f, 100.f, 300.f, 200.f);
        // The styles must be on the window before AddFrame, since the decoration chooses its
        // buttons by the window's iconable and no-exit-button bits.
        Window->AddWindowStyle(Style);
        Window->AddFrame(1, LeftSide, Small);
        // Null when the window has no decoration of this type, so tests that use the result check
        // it first.
        return Cast<NCFrameCtrl>(Window->GetFrame());
    }

    // A whole drag through the pointer routing: move with the button up, press, move with the
    // button held (the last argument 1), release. With equal start and end points it is a click.
    void Drag(INT FromX, INT FromY, INT ToX, INT ToY)
    {
        MoveTo(FromX, FromY);
        Press(FromX, FromY);
        MoveTo(ToX, ToY, 1);
        Release(ToX, ToY);
    }

    // "Group.Name X Y Width Height" of the tiles the last paint drew from textures of the package.
    TArray<FString> DrawnTiles(const TCHAR* Package)
    {
        Paint();
        TArray<FString> Tiles;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            const UTexture* Texture = dynamic_cast<const UTexture*>(Call.Material);
            // The package is compared as a prefix (found at position 0), so a longer prefix
            // narrows the list to one group of textures. The cast gives null for a material that
            // is not a texture, and such calls are skipped.
            if (Call.Op != COP_DrawTile || !Texture || Texture->GetName().InStr(Package) != 0)
                continue;
            // The casts drop fractions, so a tile 140.5 wide is listed as 140.
            Tiles.AddItem(FString::Printf(TEXT("%s %d %d %d %d"), *Short(Texture->GetName()), static_cast<INT>(Call.X),
                                          static_cast<INT>(Call.Y), static_cast<INT>(Call.Width),
                                          static_cast<INT>(Call.Height)));
        }
        return Tiles;
    }

    NCVirtualWndMain* Main() const { return Console->GetVirtualWndMain(); }

    // The journaling window of the current case, set by AddDecorated or by the test itself. In
    // table tests each pass removes it at its end and the next pass sets it anew.
    NCControlsTestFrame* Window = nullptr;
};
}

// The frame decoration.

TEST_F(FrameDecorationTest, AddFrameChoosesTheLookBySideAndSizeAndMakesItOnce)
{
    // Direction is 1 for the left side and 0 for the top; size is 1 for small and 0 for big. For a
    // window of 300 x 200 at (100, 100), a top look takes the full width of 300 with its own
    // height of 15 or 28, and the left look takes the full height of 200 with a width of 15.
    struct FCase
    {
        INT LeftSide;
        INT Small;
        const TCHAR* ClassName;
        INT Direction;
        INT Size;
        NCRect Rect;
        INT MarginX;
        INT MarginY;
    } Cases[] = {
        {1, 1, TEXT("CSmallLeftsideFrameCtrl"), 1, 1, {100.f, 100.f, 15.f, 200.f}, 1, 2},
        {0, 1, TEXT("CSmallTopFrameCtrl"), 0, 1, {100.f, 100.f, 300.f, 15.f}, 2, 1},
        // A left side without the small size is the big top frame.
        {1, 0, TEXT("CBigTopFrameCtrl"), 0, 0, {100.f, 100.f, 300.f, 28.f}, 8, 10},
        {0, -1, TEXT("CBigTopFrameCtrl"), 0, 0, {100.f, 100.f, 300.f, 28.f}, 8, 10},
    };
    // Zero stands for "no case yet", so the first decoration has nothing to be compared with. Each
    // later one must take the ID right after the one before, although that one's window is already
    // gone.
    INT PreviousID = 0;
    for (const FCase& Case : Cases)
    {
        NCFrameCtrl* Frame = AddDecorated(Case.LeftSide, Case.Small);
        ASSERT_NE(Frame, nullptr);
        const FString Context = FString::Printf(TEXT("%d %d"), Case.LeftSide, Case.Small);
        EXPECT_TEXT_EQ(FString(Frame->GetClass()->GetName()), Case.ClassName) << Context.ToUtf8();
        EXPECT_EQ(Frame->GetFrameDirectionType(), Case.Direction) << Context.ToUtf8();
        EXPECT_EQ(Frame->GetFrameSizeType(), Case.Size) << Context.ToUtf8();
        EXPECT_EQ(Frame->GetWindowRect(), Case.Rect) << Context.ToUtf8();
        EXPECT_EQ(Frame->GetMarginX(), Case.MarginX);
        EXPECT_EQ(Frame->GetMarginY(), Case.MarginY);
        EXPECT_TRUE(Window->HasWindowStyle(NCWS_Frame));
        EXPECT_EQ(Frame->GetParentWnd(), Window);
        if (PreviousID)
        {
            EXPECT_EQ(Frame->GetControlID(), PreviousID + 1);
        }
        PreviousID = Frame->GetControlID();

        // Asking again, even for another look, keeps the decoration that exists. To change the
        // look, RemoveFrame has to come first.
        Window->AddFrame(1, 0, 0);
        EXPECT_EQ(Window->GetFrame(), Frame);
        RemoveWnd(Window);
    }
}

TEST_F(FrameDecorationTest, TheDecorationFollowsItsWindowsSizeAndGoesWithRemoveFrame)
{
    NCFrameCtrl* Frame = AddDecorated(1, 1);
    // Only the height follows the window: the 15 pixels across belong to the look and stay.
    Window->SetWindowSize(250.f, 120.f);
    EXPECT_EQ(Frame->GetWindowRect(), (NCRect{100.f, 100.f, 15.f, 120.f}));

    // Removal has to clear three things together: the window's pointer, its NCWS_Frame bit and the
    // entry among its children.
    Window->RemoveFrame();
    EXPECT_EQ(Window->GetFrame(), nullptr);
    EXPECT_FALSE(Window->HasWindowStyle(NCWS_Frame));
    EXPECT_EQ(Window->GetChildWindowWithClassName(TEXT("SmallLeftsideFrameCtrl"), 1), nullptr);
}

TEST_F(FrameDecorationTest, TheButtonsFollowTheWindowsIconableAndNoExitButtonStyles)
{
    // The window's right edge is at 100 + 300 = 400. The close button stands at 400 - 7 - 15 = 378
    // and the minimise button beside it at 400 - 24 - 15 = 361. A MinimizeX of 0 is a filler for
    // rows without that button and is not compared.
    struct FCase
    {
        DWORD Style;
        UBOOL bMinimize;
        UBOOL bClose;
        FLOAT MinimizeX;
    } Cases[] = {
        {0, 0, 1, 0.f},
        {NCWS_Iconable, 1, 1, 400.f - 24.f - 15.f},
        // Alone, the minimise button takes the close button's place.
        {NCWS_Iconable | NCWS_NoExitButton, 1, 0, 400.f - 7.f - 15.f},
        {NCWS_NoExitButton, 0, 0, 0.f},
    };
    for (const FCase& Case : Cases)
    {
        NCFrameCtrl* Frame = AddDecorated(0, 0, Case.Style);
        NCButton* Minimize = Frame->GetMinimizeButton();
        NCButton* Close = Frame->GetCloseButton();
        // Fatal assertions, because the blocks below are skipped for a null button and would hide
        // its absence.
        ASSERT_EQ(Minimize != nullptr, Case.bMinimize) << Case.Style;
        ASSERT_EQ(Close != nullptr, Case.bClose) << Case.Style;
        if (Close)
        {
            EXPECT_EQ(Close->GetWindowRect(), (NCRect{400.f - 7.f - 15.f, 108.f, 15.f, 15.f}));
            EXPECT_EQ(Close->GetControlID(), NCFrameCtrl::CloseButtonID);
        }
        if (Minimize)
        {
            EXPECT_EQ(Minimize->GetWindowRect(), (NCRect{Case.MinimizeX, 108.f, 15.f, 15.f})) << Case.Style;
            EXPECT_EQ(Minimize->GetControlID(), NCFrameCtrl::MinimizeButtonID);
        }
        RemoveWnd(Window);
    }
}

TEST_F(FrameDecorationTest, ButtonTexturesNeedBothNamesAndTheButton)
{
    NCFrameCtrl* Frame = AddDecorated(0, 0);
    // An empty pushed name makes the call change neither texture, so the close button keeps its
    // default pair.
    Frame->SetCloseBtnTextureName(TEXT("Test.Frame.Left"), FString());
    // This window is not iconable, so there is no minimise button to take the names, and they are
    // not kept for later either.
    Frame->SetMinimizeBtnTextureName(TEXT("Test.Frame.Left"), TEXT("Test.Frame.Right"));
    FString Normal, Pushed;
    Frame->GetCloseBtnTextureName(Normal, Pushed);
    EXPECT_TEXT_EQ(Normal, TEXT("QvUI_CH3.FrameCtrl.FrameCloseBtn"));
    // Normal still holds the close button's name here. That it comes back empty shows the getter
    // writes its results even when there is no button.
    Frame->GetMinimizeBtnTextureName(Normal, Pushed);
    EXPECT_TEXT_EQ(Normal, TEXT(""));
    EXPECT_TEXT_EQ(Pushed, TEXT(""));

    Frame->SetCloseBtnTextureName(TEXT("Test.Frame.Left"), TEXT("Test.Frame.Right"));
    Frame->GetCloseBtnTextureName(Normal, Pushed);
    EXPECT_TEXT_EQ(Normal, TEXT("Test.Frame.Left"));
    EXPECT_TEXT_EQ(Pushed, TEXT("Test.Frame.Right"));
}

TEST_F(FrameDecorationTest, TheCloseButtonHidesTheWindowAndTheMinimiseButtonShowsItsIcon)
{
    NCFrameCtrl* Frame = AddDecorated(0, 0);
    Journal().Empty();
    // The rectangle is read before the click. Five pixels in from its corner lies well within the
    // 15 x 15 button.
    const NCRect CloseRect = Frame->GetCloseButton()->GetWindowRect();
    const INT CloseX = static_cast<INT>(CloseRect.X) + 5;
    const INT CloseY = static_cast<INT>(CloseRect.Y) + 5;
    Drag(CloseX, CloseY, CloseX, CloseY);
    EXPECT_FALSE(Window->IsShowWindow(0));
    // The button's own click sound comes first and the window's closing sound after it, which
    // fixes the order of the two steps.
    EXPECT_TEXT_EQ(Sounds(), Lines({TEXT("PlaySound InterfaceSound.click_01 0"), CloseSound}));

    // The iconable style does double duty: it gives the decoration its minimise button and the
    // window the icon to minimise into.
    NCFrameWnd* Iconable = AddPlainFrame(TEXT("Iconable"), 500.f, 100.f, 200.f, 100.f, NCWS_Iconable);
    Iconable->AddFrame(1, 0, 1);
    NCButton* Minimize = Cast<NCFrameCtrl>(Iconable->GetFrame())->GetMinimizeButton();
    ASSERT_NE(Minimize, nullptr);
    const INT MinimizeX = static_cast<INT>(Minimize->GetWindowRect().X) + 5;
    const INT MinimizeY = static_cast<INT>(Minimize->GetWindowRect().Y) + 5;
    Drag(MinimizeX, MinimizeY, MinimizeX, MinimizeY);
    // Hidden alone would also be true after a close; the minimised state is what tells the two
    // buttons apart.
    EXPECT_FALSE(Iconable->IsShowWindow(0));
    EXPECT_TRUE(Iconable->IsMinimizedWindow());
}

TEST_F(FrameDecorationTest, TitlesBySystemStringOrTextReportTheirIdOrText)
{
    ASSERT_NE(GQvGameData, nullptr);
    GQvGameData->SetSystemString(0, TEXT("Zero"));
    GQvGameData->SetSystemString(7, TEXT("Seven"));
    ASSERT_NE(AddDecorated(0, 0), nullptr);
    // A title set by ID is reported as the ID with an empty text, and a title set by text as the
    // text with -1. ID 0 is the exception: its string "Zero" is shown and then reported as if it
    // had been given as text. ID 10000 shows nothing but is still reported, so an empty title does
    // not mean that no ID was set.
    struct FCase
    {
        INT ID;
        const TCHAR* Text;
        const TCHAR* Shown;
        const TCHAR* ReportedText;
        INT ReportedID;
    } Cases[] = {
        {0, nullptr, TEXT("Zero"), TEXT("Zero"), -1},
        {7, nullptr, TEXT("Seven"), TEXT(""), 7},
        {10000, nullptr, TEXT(""), TEXT(""), 10000},
        {0, TEXT("Bag"), TEXT("Bag"), TEXT("Bag"), -1},
    };
    for (const FCase& Case : Cases)
    {
        if (Case.Text)
            EXPECT_TRUE(Window->SetWindowTitle(FString(Case.Text)));
        else
            Window->SetWindowTitle(Case.ID);
        // Start values that no row expects, so a result the getter failed to write would be
        // noticed.
        FString Text = TEXT("previous");
        INT ID = 0;
        Window->GetWindowTitle(Text, ID);
        EXPECT_TEXT_EQ(Window->GetWindowTitle(), Case.Shown) << Case.ID;
        EXPECT_TEXT_EQ(Text, Case.ReportedText) << Case.ID;
        EXPECT_EQ(ID, Case.ReportedID);
    }
    // An empty text changes nothing; without a decoration no text is taken.
    EXPECT_FALSE(Window->SetWindowTitle(FString()));
    // "Bag" is left from the last row of the table, so the order of the rows matters here.
    EXPECT_TEXT_EQ(Window->GetWindowTitle(), TEXT("Bag"));
    NCFrameWnd* Bare = AddPlainFrame(TEXT("Bare"), 0.f, 0.f, 50.f, 50.f);
    EXPECT_FALSE(Bare->SetWindowTitle(FString(TEXT("Bag"))));
}

// Drawing.

TEST_F(FrameDecorationTest, AHorizontalDecorationDrawsEndsTilesAndCentreWithinItsMargins)
{
    // The small top look has margins of 2 across and 1 above, so drawing starts at (98, 99). The
    // left end reaches 106, the first tile 246, the centre 254 and the second tile 394, where the
    // right end begins and runs to 402, 2 beyond the window. The list is in drawing order: both
    // tiles come before the centre.
    AddDecorated(0, 1, NCWS_NoExitButton);
    // 300 wide at (100, 100): tiles of (300 - 16 - 8) / 2 + 0.5 + 2 = 140, one margin out.
    EXPECT_TEXT_EQ(DrawnTiles(TEXT("QvUI_CT1.Frames")), Lines({TEXT("Frames.Frame_DF_Hor_Small_Left 98 99 8 16"),
                                                          TEXT("Frames.Frame_DF_Hor_Small_Tile 106 99 140 16"),
                                                          TEXT("Frames.Frame_DF_Hor_Small_Tile 254 99 140 16"),
                                                          TEXT("Frames.Frame_DF_Hor_Small_Center 246 99 8 16"),
                                                          TEXT("Frames.Frame_DF_Hor_Small_Right 394 99 8 16")}));
}

TEST_F(FrameDecorationTest, ALeftSideDecorationDrawsItsPiecesDownTheSide)
{
    // The same layout turned on its side, with margins of 1 across and 2 along, so it starts at
    // (99, 98). Going down: top end to 106, tile to 196, centre to 204, tile to 294, bottom end to
    // 302, which is 2 below the window. Again the centre is drawn after both tiles.
    AddDecorated(1, 1, NCWS_NoExitButton);
    // 200 high: tiles of (200 - 16 - 8) / 2 + 2 = 90, the top end first.
    EXPECT_TEXT_EQ(DrawnTiles(TEXT("QvUI_CT1.Frames")), Lines({TEXT("Frames.Frame_DF_VER_SMALL_Top 99 98 16 8"),
                                                          TEXT("Frames.Frame_DF_VER_SMALL_Tile 99 106 16 90"),
                                                          TEXT("Frames.Frame_DF_VER_SMALL_Tile 99 204 16 90"),
                                                          TEXT("Frames.Frame_DF_VER_SMALL_CENTER 99 196 16 8"),
                                                          TEXT("Frames.Frame_DF_VER_SMALL_BOTTOM 99 294 16 8")}));
}

TEST_F(FrameDecorationTest, AnEmptyTileNameLeavesTheTilesUndrawnAndAMissingEndIgnoresTheSet)
{
    NCFrameCtrl* Frame = AddDecorated(0, 1, NCWS_NoExitButton);
    // The names run in screen order: left end, first tile, centre, second tile, right end. An
    // empty centre refuses the whole set, and the getter shows that not even the valid left end
    // was taken.
    EXPECT_FALSE(Frame->SetBackTextureName(TEXT("Test.Frame.Left"), TEXT("Test.Frame.Mid"), FString(),
                                           TEXT("Test.Frame.Mid"), TEXT("Test.Frame.Right")));
    FString First, Centre, Last;
    Frame->GetBackTextureName(First, Centre, Last);
    EXPECT_TEXT_EQ(First, TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Small_Left"));

    // Both tiles may be empty. Their pieces then have no texture and are left out, while the ends
    // and the centre keep the places they had with tiles: 98, 246 and 394.
    EXPECT_TRUE(Frame->SetBackTextureName(TEXT("Test.Frame.Left"), FString(), TEXT("Test.Frame.Mid"), FString(),
                                          TEXT("Test.Frame.Right")));
    EXPECT_EQ(Frame->GetPieceTexture(NCFrameCtrl::PIECE_FirstTile), nullptr);
    EXPECT_TEXT_EQ(DrawnTiles(TEXT("Test.Frame")),
              Lines({TEXT("Frame.Left 98 99 8 16"), TEXT("Frame.Mid 246 99 8 16"), TEXT("Frame.Right 394 99 8 16")}));
}

TEST_F(FrameDecorationTest, ABigTitleBarDrawsSilhouettesFrom377PixelsAndItsTitleCentred)
{
    // The two widths stand on either side of the limit. At 377 the right silhouette, 88 wide, ends
    // at the window's right edge: 100 + 377 - 88 = 389.
    for (FLOAT Width : {377.f, 376.f})
    {
        NCFrameCtrl* Frame = AddDecorated(0, 0, NCWS_NoExitButton);
        Window->SetWindowSize(Width, 200.f);
        Window->SetWindowTitle(FString(TEXT("Bag")));
        TArray<FString> Silhouettes;
        // DrawnTiles also paints, and the search for the title below reads the calls of that same
        // paint. Keep this loop even if the silhouettes are no longer compared.
        for (const FString& Tile : DrawnTiles(TEXT("QvUI_CT1.Frames.Frame_DF_silhouette")))
            Silhouettes.AddItem(Tile);
        if (Width >= 377.f)
            EXPECT_TEXT_EQ(Silhouettes, Lines({TEXT("Frames.Frame_DF_silhouette_left 100 100 88 25"),
                                          TEXT("Frames.Frame_DF_silhouette_right 389 100 88 25")}));
        else
            EXPECT_TEXT_EQ(Silhouettes, TArray<FString>());

        FTextSize Size;
        // The text is measured with the decoration's own font, so the expected position holds
        // whatever size the glyphs have.
        NCGDevice::GetTextSizeTTF(TEXT("Bag"), Size, Frame->GetFontDrawInfo(), 0, 0, nullptr, 0);
        const FCanvasCall* Title = nullptr;
        // Goes through the whole list and keeps the last drawing of "Bag".
        for (const FCanvasCall& Call : Canvas()->GetCalls())
            Title = Call.Op == COP_DrawText && Call.Text.Equals(TEXT("Bag")) ? &Call : Title;
        ASSERT_NE(Title, nullptr);
        EXPECT_EQ(Title->Font.Color, NCBigTopFrameCtrl::TitleColor);
        EXPECT_EQ(static_cast<INT>(Title->X), 100 + static_cast<INT>((Width - Size.Width) * 0.5f));
        // 14 is half the bar's height of 28. Half the text's height is cut to a whole number
        // before it is taken off: a text 13 high would give 14 - 6 + 2 = 10 and so a Y of 110.
        EXPECT_EQ(static_cast<INT>(Title->Y),
                  100 + static_cast<INT>(14.f - static_cast<FLOAT>(static_cast<INT>(Size.Height) / 2) + 2.f));
        RemoveWnd(Window);
    }
}

TEST_F(FrameDecorationTest, TheFrameWindowsClipReachesOutByItsDecorationsMargins)
{
    // Big top: 100 - 8 = 92 and 100 - 10 = 90, then 300 + 2 * 8 = 316 wide and 200 + 10 + 7 = 217
    // high. The small left side reaches out unevenly across, 300 + 2 + 1 = 303, and evenly along,
    // 200 + 2 * 2 = 204. If the clip stopped at the window's edge, the pieces drawn in the margins
    // would be cut off.
    struct FCase
    {
        INT LeftSide;
        INT Small;
        NCRect Clip;
    } Cases[] = {
        // Big top: margin max(8, 8) across, 10 above, 7 below.
        {0, 0, {92.f, 90.f, 316.f, 217.f}},
        // Small top: max(2, 2) across, 1 above, 1 below.
        {0, 1, {98.f, 99.f, 304.f, 202.f}},
        // Small left side: 2 beside, max(2, 1) along, 1 beyond.
        {1, 1, {98.f, 98.f, 303.f, 204.f}},
    };
    for (const FCase& Case : Cases)
    {
        NCFrameWnd* Frame = AddPlainFrame(TEXT("Clipped"), 100.f, 100.f, 300.f, 200.f);
        // Without a decoration the clip is the window itself, which makes the difference below the
        // decoration's doing.
        EXPECT_EQ(Frame->GetClipRect(), (NCRect{100.f, 100.f, 300.f, 200.f}));
        Frame->AddFrame(1, Case.LeftSide, Case.Small);
        EXPECT_EQ(Frame->GetClipRect(), Case.Clip) << Case.LeftSide << Case.Small;
        RemoveWnd(Frame);
    }
}

// Dragging by the decoration.

TEST_F(FrameDecorationTest, DraggingTheDecorationMovesItsWindowOnceUnlessItIsNotMovable)
{
    // The pointer goes 30 right and 20 down, from (120, 110) to (150, 130), and the window with
    // it. A draggable window could also follow by its own drag: moved by both, it would end at
    // (160, 140). The press point travels along with the window, so each further move is measured
    // from the last one.
    struct FCase
    {
        UBOOL bMovable;
        DWORD Style;
        NCRect Expected;
        NCPoint PressPoint;
    } Cases[] = {
        {1, 0, {130.f, 120.f, 300.f, 200.f}, {150.f, 130.f}},
        // A draggable window follows the pointer through its decoration only.
        {1, NCWS_Draggable, {130.f, 120.f, 300.f, 200.f}, {150.f, 130.f}},
        // Without a move the press point stays at the press.
        {0, 0, {100.f, 100.f, 300.f, 200.f}, {120.f, 110.f}},
    };
    for (const FCase& Case : Cases)
    {
        NCFrameCtrl* Frame = AddDecorated(0, 0, Case.Style);
        Frame->SetFrameMovable(Case.bMovable);
        // The press at Y 110 falls within the 28 pixels of the big top bar, which ends at 128.
        Drag(120, 110, 150, 130);
        EXPECT_EQ(Window->GetWindowRect(), Case.Expected) << Case.bMovable << " " << Case.Style;
        EXPECT_EQ(Frame->GetWindowRect().X, Case.Expected.X);
        EXPECT_EQ(Frame->GetPressPoint(), Case.PressPoint);
        // Holds for the immovable window too: no drag may leave the cursor locked after the
        // release.
        EXPECT_EQ(GDragCursorLock, 0);
        RemoveWnd(Window);
    }
}

TEST_F(FrameDecorationTest, DraggingTheDecorationOfAnAnchoredWindowMovesItsAnchorTarget)
{
    NCFrameWnd* Target = AddPlainFrame(TEXT("Target"), 100.f, 50.f, 300.f, 40.f);
    NCFrameWnd* Anchored = AddPlainFrame(TEXT("Anchored"), 0.f, 0.f, 300.f, 200.f);
    // Puts the window's top left corner on the target's bottom left one: Y is 50 + 40 = 90,
    // directly below the target.
    Anchored->SetAnchor(1, 7, Target, NCPoint{});
    ASSERT_EQ(Anchored->GetWindowRect().Y, 90.f);
    Anchored->AddFrame(1, 0, 0);

    // The press lands on the decoration of the anchored window, yet the step of (20, 10) goes to
    // the target. The anchored window then follows through its anchor, to 60 + 40 = 100, so the
    // two stay together.
    Drag(120, 100, 140, 110);

    EXPECT_EQ(Target->GetWindowRect(), (NCRect{120.f, 60.f, 300.f, 40.f}));
    EXPECT_EQ(Anchored->GetWindowRect(), (NCRect{120.f, 100.f, 300.f, 200.f}));
}

// Resize grips.

TEST_F(FrameDecorationTest, AGripDraggedAlongItsAxisSendsTheGrowthToItsWindow)
{
    // The value is the growth, positive when the grip is pulled away from the window: 10 pixels
    // left on a left grip gives 10. Movement across the axis, such as the 4 in the second row, is
    // ignored. A free grip packs both growths into one value, 5 * 65536 + 3 = 327683. An ID of 0
    // marks the row with an unknown direction, where no message may come.
    struct FCase
    {
        INT Direction;
        INT Dx;
        INT Dy;
        INT ID;
        INT Value;
    } Cases[] = {
        {RESIZE_Left, -10, 0, GripID, 10},
        {RESIZE_Right, 10, 4, GripID, 10},
        {RESIZE_Top, 3, -7, GripID, 7},
        {RESIZE_Bottom, 0, 7, GripID, 7},
        // The width growth in the high half, the upward height growth in the low half.
        {RESIZE_Free, 5, -3, FreeGripID, 5 * 65536 + 3},
        {9, 5, 5, 0, 0},
    };
    for (const FCase& Case : Cases)
    {
        Window = AddFrame(TEXT("Gripped"), NewScript(), 100.f, 100.f, 300.f, 200.f);
        // The position is relative to the window, so the grip covers 200 to 216 on the screen both
        // ways, and the press at 205 hits it.
        Window->AddResizeFrame(100.f, 100.f, 16.f, 16.f, Case.Direction);
        // Leaves out what the window noted while it and its grip were being made.
        Journal().Empty();
        Drag(205, 205, 205 + Case.Dx, 205 + Case.Dy);
        const TArray<FString> Expected =
            Case.ID ? TArray<FString>{FString::Printf(TEXT("0x501 %d %d"), Case.ID, Case.Value)} : TArray<FString>();
        EXPECT_TEXT_EQ(Journal(), Expected) << Case.Direction;
        RemoveWnd(Window);
    }
}

TEST_F(FrameDecorationTest, ARightGripGrowsTheWindowUpToItsMaximumAndBackToZero)
{
    NCFrameWnd* Frame = AddPlainFrame(TEXT("Resized"), 100.f, 100.f, 300.f, 200.f);
    Frame->AddResizeFrame(284.f, 0.f, 16.f, 16.f, RESIZE_Right);
    NCResizeFrame* Grip = Cast<NCResizeFrame>(Frame->GetResizeFrame());
    ASSERT_NE(Grip, nullptr);
    // The limit is on the growth, not on the window's size: 300 may become at most 320.
    Grip->SetResizeMaxValue(20);
    // Ties the grip's top right corner to the window's, a null target standing for the parent.
    // This is why the grip travels with the right edge.
    Grip->SetAnchor(3, 3, nullptr, NCPoint{});

    // A pull of 30 is cut to the maximum of 20. The grip, 16 wide, follows the new edge: 100 + 320
    // - 16 = 404.
    Drag(390, 105, 420, 105);
    EXPECT_EQ(Frame->GetWindowRect().Width, 320.f);
    EXPECT_EQ(Grip->GetResizeOffset(), 20);
    EXPECT_EQ(Grip->GetWindowRect().X, 404.f);

    // Starts at 410 because the grip now covers 404 to 420. Going back by 30 from a growth of 20
    // would give -10, which is held at 0, so the window does not shrink below its first width.
    Drag(410, 105, 380, 105);
    EXPECT_EQ(Frame->GetWindowRect().Width, 300.f);
    EXPECT_EQ(Grip->GetResizeOffset(), 0);
}

TEST_F(FrameDecorationTest, ALeftGripDraggedLeftMovesAndWidensTheWindow)
{
    NCFrameWnd* Frame = AddPlainFrame(TEXT("Resized"), 100.f, 100.f, 300.f, 200.f);
    Frame->AddResizeFrame(0.f, 50.f, 10.f, 30.f, RESIZE_Left);
    Cast<NCResizeFrame>(Frame->GetResizeFrame())->SetResizeMaxValue(100);

    // Ten pixels to the left move the window from 100 to 90 and widen it to 310, which leaves its
    // right edge at 400. The grip stays on the left edge and moves to 90 with it.
    Drag(105, 160, 95, 160);

    EXPECT_EQ(Frame->GetWindowRect(), (NCRect{90.f, 100.f, 310.f, 200.f}));
    EXPECT_EQ(Frame->GetResizeFrame()->GetWindowRect().X, 90.f);
}

TEST_F(FrameDecorationTest, OverAGripTheCursorIsHeldAndLeavingWithTheButtonUpReleasesIt)
{
    Window = AddFrame(TEXT("Gripped"), NewScript(), 100.f, 100.f, 300.f, 200.f);
    Window->AddResizeFrame(100.f, 100.f, 16.f, 16.f, RESIZE_Bottom);
    NCResizeFrame* Grip = Cast<NCResizeFrame>(Window->GetResizeFrame());

    // No button is down: hovering alone locks the cursor and captures the pointer. The capture is
    // what lets the grip learn that the pointer has left.
    MoveTo(205, 205);
    EXPECT_EQ(GDragCursorLock, 1);
    EXPECT_TRUE(Grip->IsCursorOwned());
    EXPECT_EQ(Main()->GetCapturedWndCnt(), 1);

    // Still inside the window but off the grip. The lock, the ownership and the capture must all
    // be given back together, or another window would find the cursor still held.
    MoveTo(150, 150);
    EXPECT_EQ(GDragCursorLock, 0);
    EXPECT_FALSE(Grip->IsCursorOwned());
    EXPECT_EQ(Main()->GetCapturedWndCnt(), 0);
}

TEST_F(FrameDecorationTest, APressOutsideTheGripStartsNoDragAndFocusLossEndsOne)
{
    Window = AddFrame(TEXT("Gripped"), NewScript(), 100.f, 100.f, 300.f, 200.f);
    Window->AddResizeFrame(100.f, 100.f, 16.f, 16.f, RESIZE_Right);
    NCResizeFrame* Grip = Cast<NCResizeFrame>(Window->GetResizeFrame());

    // The messages go straight to the grip and bypass the routing, so the grip has to judge the
    // point itself: 150 is outside its 200 to 216, while 205 is inside.
    Grip->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(150, 150));
    EXPECT_FALSE(Grip->IsDragging());
    Grip->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(205, 205));
    EXPECT_TRUE(Grip->IsDragging());
    // No button release comes here, so losing the focus has to end the drag by itself.
    Grip->DispatchWndMsg(WM_NC_LOSTFOCUS, 0, 0);
    EXPECT_FALSE(Grip->IsDragging());
}

TEST_F(FrameDecorationTest, AddResizeFrameMakesTheGripOnceByKind)
{
    // The free grip has a class, a control ID and a path name of its own. The four one-way
    // directions share one ID, as the growth test shows, and the grip made here for the bottom
    // gets no path name.
    struct FCase
    {
        INT Kind;
        const TCHAR* ClassName;
        INT ID;
        const TCHAR* FullName;
    } Cases[] = {
        {RESIZE_Free, TEXT("CFreeResizeFrame"), FreeGripID, TEXT("Console.Gripped.FreeResizeFrame")},
        {RESIZE_Bottom, TEXT("CResizeFrame"), GripID, TEXT("")},
    };
    for (const FCase& Case : Cases)
    {
        NCFrameWnd* Frame = AddPlainFrame(TEXT("Gripped"), 100.f, 100.f, 300.f, 200.f);
        // Set before the grip is made, because the free grip's path is the window's path with its
        // own name added.
        Frame->SetFullPathName(TEXT("Console.Gripped"));
        Frame->AddResizeFrame(10.f, 20.f, 16.f, 12.f, Case.Kind);
        NCResizeFrame* Grip = Cast<NCResizeFrame>(Frame->GetResizeFrame());
        ASSERT_NE(Grip, nullptr);
        EXPECT_TEXT_EQ(FString(Grip->GetClass()->GetName()), Case.ClassName);
        EXPECT_EQ(Grip->GetControlID(), Case.ID);
        EXPECT_TEXT_EQ(Grip->GetFullPathNameW(), Case.FullName) << Case.Kind;
        // On the screen the grip stands at 100 + 10 and 100 + 20, while GetResizeFrameRect keeps
        // the rectangle as it was given, relative to the window.
        EXPECT_EQ(Grip->GetWindowRect(), (NCRect{110.f, 120.f, 16.f, 12.f}));
        EXPECT_EQ(Grip->GetResizeFrameRect(), (NCRect{10.f, 20.f, 16.f, 12.f}));
        EXPECT_EQ(Grip->GetWindowStyle() & 0x404002u, 0x404002u);
        EXPECT_TRUE(Frame->HasWindowStyle(NCWS_ResizeGrip));

        // A second call is ignored while a grip exists, so a new size or kind needs
        // RemoveResizeFrame first.
        Frame->AddResizeFrame(0.f, 0.f, 5.f, 5.f, Case.Kind);
        EXPECT_EQ(Frame->GetResizeFrame(), Grip);
        Frame->RemoveResizeFrame();
        EXPECT_EQ(Frame->GetResizeFrame(), nullptr);
        EXPECT_FALSE(Frame->HasWindowStyle(NCWS_ResizeGrip));
        RemoveWnd(Frame);
    }
}

TEST_F(FrameDecorationTest, SetResizeFrameRectResizesTheGripAtOnceAndLeavesTheWindow)
{
    Window = AddFrame(TEXT("Gripped"), NewScript(), 100.f, 100.f, 300.f, 200.f);
    Window->AddResizeFrame(0.f, 0.f, 16.f, 16.f, RESIZE_Right);
    NCResizeFrame* Grip = Cast<NCResizeFrame>(Window->GetResizeFrame());
    Journal().Empty();
    // The grip takes its new size without waiting for a layout or a drag. The window is still
    // told, with one message 0x501 whose value is 0.
    Grip->SetResizeFrameRect(NCRect{0.f, 0.f, 20.f, 30.f});
    EXPECT_EQ(Grip->GetWindowRect(), (NCRect{100.f, 100.f, 20.f, 30.f}));
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("0x501 522133279 0")}));

    // The same step on a window that applies growths: were the change of the grip's size taken as
    // one, this window would no longer be 300 x 200.
    NCFrameWnd* Frame = AddPlainFrame(TEXT("Plain"), 100.f, 100.f, 300.f, 200.f);
    Frame->AddResizeFrame(0.f, 0.f, 16.f, 16.f, RESIZE_Right);
    Cast<NCResizeFrame>(Frame->GetResizeFrame())->SetResizeFrameRect(NCRect{0.f, 0.f, 20.f, 30.f});
    EXPECT_EQ(Frame->GetWindowRect(), (NCRect{100.f, 100.f, 300.f, 200.f}));
}

TEST_F(FrameDecorationTest, SetResizeFrameOffsetSetsOnlyAFreeGripsGrowths)
{
    for (INT Kind : {RESIZE_Free, RESIZE_Right})
    {
        NCFrameWnd* Frame = AddPlainFrame(TEXT("Gripped"), 0.f, 0.f, 300.f, 200.f);
        Frame->AddResizeFrame(0.f, 0.f, 16.f, 16.f, Kind);
        // The arguments are a size, and the growths are what the window has beyond it: 300 - 250 =
        // 50 across and 200 - 180 = 20 down. A one-way grip keeps its 0.
        Frame->SetResizeFrameOffset(250, 180);
        NCResizeFrame* Grip = Cast<NCResizeFrame>(Frame->GetResizeFrame());
        EXPECT_EQ(Grip->GetResizeOffset(), Kind == RESIZE_Free ? 50 : 0);
        // The cast gives null for the one-way grip, which has no second growth to check.
        if (NCFreeResizeFrame* Free = Cast<NCFreeResizeFrame>(Grip))
        {
            EXPECT_EQ(Free->GetResizeOffset2(), 20);
        }
        RemoveWnd(Frame);
    }
}

TEST_F(FrameDecorationTest, GripsDrawTheirIconByDirection)
{
    // The grip stands at (110, 110) and is 30 x 30, but each icon is drawn in its own size. The
    // right icon is shifted by (1, 4), the bottom one by (0, -3), so that it rises above its grip,
    // and the free one not at all.
    struct FCase
    {
        INT Kind;
        TArray<FString> Expected;
    } Cases[] = {
        {RESIZE_Right, Lines({TEXT("PlayerStatusWnd.ps_sizecontrol2 111 114 9 13")})},
        {RESIZE_Bottom, Lines({TEXT("ChatWnd.Chatting_sizeControl 110 107 24 10")})},
        {RESIZE_Free, Lines({TEXT("ChatWindow.sizecontrol_icon 110 110 16 16")})},
    };
    for (const FCase& Case : Cases)
    {
        NCFrameWnd* Frame = AddPlainFrame(TEXT("Gripped"), 100.f, 100.f, 300.f, 200.f);
        Frame->AddResizeFrame(10.f, 10.f, 30.f, 30.f, Case.Kind);
        // The icons come from two packages, so the frame is painted twice and the lists joined. A
        // wrong extra icon from either package would show up as well.
        TArray<FString> Icons = DrawnTiles(TEXT("QvUI_CH3"));
        for (const FString& Tile : DrawnTiles(TEXT("QvUI_CT1.ChatWindow")))
            Icons.AddItem(Tile);
        EXPECT_EQ(Icons, Case.Expected) << Case.Kind;
        RemoveWnd(Frame);
    }
}

// The icon.

TEST_F(FrameDecorationTest, AnIconableWindowGetsAHiddenIconAndMinimisesIntoIt)
{
    // The window starts 20 pixels off the left of the screen so that the icon has to be brought
    // back into view.
    NCFrameWnd* Frame = AddPlainFrame(TEXT("Iconable"), -20.f, 100.f, 200.f, 100.f, NCWS_Iconable);
    NCIcon* Icon = Frame->GetIcon();
    ASSERT_NE(Icon, nullptr);
    EXPECT_EQ(Icon->GetControlID(), 15);
    EXPECT_EQ(Icon->GetWindowRect(), (NCRect{-20.f, 100.f, 32.f, 32.f}));
    // NCWS_Shown is part of the mask but not of the expected value, so this also checks that the
    // icon starts hidden.
    EXPECT_EQ(Icon->GetWindowStyle() & (NCWS_Shown | 0x1001020u), 0x1001020u);
    EXPECT_FALSE(Frame->IsMinimizedWindow());
    // Asking again keeps the icon that exists.
    Frame->AddIcon();
    EXPECT_EQ(Frame->GetIcon(), Icon);

    // Left of the screen by 20, the icon comes 20 to the right.
    Frame->MinimizeWindow();
    EXPECT_TRUE(Frame->IsMinimizedWindow());
    EXPECT_FALSE(Frame->IsShowWindow(0));
    EXPECT_TRUE(Icon->IsShowWindow(1));
    EXPECT_EQ(Icon->GetWindowRect().X, 0.f);

    Frame->MaximizeWindow();
    EXPECT_FALSE(Frame->IsMinimizedWindow());
    EXPECT_TRUE(Frame->IsShowWindow(0));
    // The window comes back where its icon stood, at 0, and not at its old place of -20.
    EXPECT_EQ(Frame->GetWindowRect(), (NCRect{0.f, 100.f, 200.f, 100.f}));
    EXPECT_EQ(Icon->GetWindowRect(), (NCRect{0.f, 100.f, 32.f, 32.f}));
    // Minimising sounds like closing and restoring like opening.
    EXPECT_TEXT_EQ(Sounds(), Lines({CloseSound, OpenSound}));

    Frame->RemoveIcon();
    EXPECT_EQ(Frame->GetIcon(), nullptr);
    EXPECT_FALSE(Frame->HasWindowStyle(NCWS_Iconable));
}

namespace
{
// Whether the first of two top-level windows comes before the second in the root's list, front to
// back.
bool IsInFrontOf(const NCWindowBase* First, const NCWindowBase* Second, const NCWindowBase* Root)
{
    // The list runs from front to back, so whichever window is met first is in front. With neither
    // in the list the answer is false, so a false result alone does not prove that the second one
    // is in front.
    for (const NCChildNode* Node = Root->GetChildHead(); Node; Node = Node->Next)
    {
        if (Node->Handle->Window == First)
            return true;
        if (Node->Handle->Window == Second)
            return false;
    }
    return false;
}
}

// A window restored from its icon is shown and focused, and taking the focus raises it: it comes
// back in front of the windows shown while it was minimised, also when the focus goes on to an
// edit box inside it.
TEST_F(FrameDecorationTest, ARestoredWindowComesBackInFrontOfNewerWindows)
{
    for (const UBOOL bWithEditBox : {0, 1})
    {
        NCFrameWnd* Restored = AddPlainFrame(TEXT("Restored"), 0.f, 100.f, 200.f, 100.f, NCWS_Iconable);
        NCEditBox* Edit = nullptr;
        if (bWithEditBox)
        {
            Edit = new NCEditBox(0, 0, 1, 0, 0, 0);
            Edit->SetPosition(10.f, 40.f, 120.f, 17.f);
            ASSERT_NE(Restored->RegisterChildWindow(Edit, NCWS_Shown), nullptr);
        }
        Restored->MinimizeWindow();
        NCFrameWnd* Newer = AddPlainFrame(TEXT("Newer"), 50.f, 120.f, 200.f, 100.f);
        // The focus raises the newer window. The check after it makes sure that the other one
        // really is behind; otherwise the test could pass without any raise.
        Newer->SetFocus();
        ASSERT_TRUE(IsInFrontOf(Newer, Restored, Root())) << bWithEditBox;

        Restored->MaximizeWindow();
        EXPECT_TRUE(IsInFrontOf(Restored, Newer, Root())) << bWithEditBox;
        // With an edit box inside, the focus ends there and not on the window, yet the window must
        // have been raised all the same.
        if (Edit)
            EXPECT_TRUE(Edit->IsFocused());
        else
            EXPECT_TRUE(Restored->IsFocused());
        RemoveWnd(Newer);
        RemoveWnd(Restored);
    }
}

TEST_F(FrameDecorationTest, OnlyTheIconOfAMinimisedWindowStartsOneAlarm)
{
    NCFrameWnd* Frame = AddPlainFrame(TEXT("Iconable"), 0.f, 0.f, 200.f, 100.f, NCWS_Iconable);
    NCIcon* Icon = Frame->GetIcon();
    // The window is open, so there is no icon on the screen to blink and the alarm is dropped.
    Frame->NotifyAlarm();
    EXPECT_FALSE(Icon->IsAlarming());

    Frame->MinimizeWindow();
    // The second alarm comes while the first is still running and must not add a timer, or the
    // picture would flip twice as often.
    Frame->NotifyAlarm();
    Frame->NotifyAlarm();
    EXPECT_TRUE(Icon->IsAlarming());
    INT AlarmTimers = 0;
    // Killed timers can still be in the list, so they are left out of the count.
    for (const NCTimerInfo& Timer : Console->GetTimers())
        AlarmTimers += Timer.Owner == Icon && !Timer.bKilled;
    EXPECT_EQ(AlarmTimers, 1);
}

TEST_F(FrameDecorationTest, TheIconKeepsItsPictureLabelAndGrabPoint)
{
    ASSERT_NE(GQvGameData, nullptr);
    GQvGameData->SetSystemString(9999, TEXT("Last"));
    NCFrameWnd* Frame = AddPlainFrame(TEXT("Iconable"), 50.f, 60.f, 200.f, 100.f, NCWS_Iconable);
    NCIcon* Icon = Frame->GetIcon();
    // 9999 is the highest ID used here that yields a label. 10000 is kept as given but has no
    // string, and -1 is turned into 10000, so a caller that reads the ID back does not get -1.
    struct FCase
    {
        INT LabelID;
        INT ReportedID;
        const TCHAR* Label;
    } Cases[] = {{9999, 9999, TEXT("Last")}, {10000, 10000, TEXT("")}, {-1, 10000, TEXT("")}};
    for (const FCase& Case : Cases)
    {
        Icon->SetIconEnable(TEXT("Test.Frame.Mid"), Case.LabelID);
        FString Name;
        INT ID = 0;
        Icon->GetIconInfo(Name, ID);
        EXPECT_TEXT_EQ(Name, TEXT("Test.Frame.Mid"));
        EXPECT_EQ(ID, Case.ReportedID);
        EXPECT_TEXT_EQ(Icon->GetLabel(), Case.Label) << Case.LabelID;
    }
    EXPECT_TEXT_EQ(Icon->GetIconTexture()->GetName(), TEXT("Test.Frame.Mid"));
    // The grab point is counted from the icon's corner, which is the window's corner: 60 - 50 = 10
    // and 75 - 60 = 15.
    Icon->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(60, 75));
    EXPECT_EQ(Icon->GetGrabPoint(), (NCPoint{10.f, 15.f}));
}

// A minimised window shows nothing but its icon, which the pointer reaches through the routing:
// dragging the icon moves the window with it and ends without restoring it; a click restores the
// window and ends the blink, leaving the blink phase where it was, so the next alarm shows the
// brightened picture at once.
TEST_F(FrameDecorationTest, TheIconOfAMinimisedWindowIsPaintedDraggedAndClickedThroughTheRouting)
{
    NCFrameWnd* Frame = AddPlainFrame(TEXT("Iconable"), 300.f, 200.f, 200.f, 100.f, NCWS_Iconable);
    NCIcon* Icon = Frame->GetIcon();
    // With -1 there is no label.
    Icon->SetIconEnable(TEXT("Test.Frame.Mid"), -1);
    const auto IconTiles = [this] {
        TArray<FString> Tiles;
        for (const FString& Tile : PaintedTiles())
        {
            if (Tile.InStr(TEXT("Test.Frame.Mid")) == 0)
                Tiles.AddItem(Tile);
        }
        return Tiles;
    };
    // The icon is still hidden while its window is open, so its picture must not be painted.
    EXPECT_TEXT_EQ(IconTiles(), TArray<FString>());
    Frame->MinimizeWindow();
    ASSERT_TRUE(Icon->IsShowWindow(1));
    EXPECT_TEXT_EQ(IconTiles(), Lines({TEXT("Test.Frame.Mid 300 200 32 32 255")}));

    MoveTo(310, 210);
    // The press gives the icon the focus and grabs it 10 pixels in from its corner each way.
    Press(310, 210);
    EXPECT_TRUE(Icon->IsFocused());
    // A step of (20, 15) takes the icon from (300, 200) to (320, 215). The hidden window moves
    // along, so a later restore opens it at the icon's new place.
    MoveTo(330, 225, 1);
    EXPECT_TRUE(Icon->IsDragging());
    EXPECT_EQ(Frame->GetWindowRect().X, 320.f);
    EXPECT_EQ(Frame->GetWindowRect().Y, 215.f);
    EXPECT_EQ(Icon->GetWindowRect().X, 320.f);
    // The release ends a drag and not a click, so the window stays minimised and the cursor lock
    // is given back.
    Release(330, 225);
    EXPECT_FALSE(Icon->IsDragging());
    EXPECT_EQ(GDragCursorLock, 0);
    EXPECT_TRUE(Frame->IsMinimizedWindow());

    // An alarm blinks the picture every timer step until the click.
    const auto BrightenedTiles = [this] {
        Paint();
        INT Brightened = 0;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
            Brightened += Call.Op == COP_DrawBrightenTile;
        return Brightened;
    };
    // The blink starts in its dark phase, so nothing is brightened until the first timer step.
    Frame->NotifyAlarm();
    EXPECT_EQ(BrightenedTiles(), 0);
    // Each tick of 0.6 seconds passes exactly one timer step: on, off, on. The test stops in the
    // bright phase on purpose, to see what the click does with it.
    Tick(1, 0.6f);
    EXPECT_TRUE(Icon->IsBlinkOn());
    EXPECT_EQ(BrightenedTiles(), 1);
    Tick(1, 0.6f);
    EXPECT_FALSE(Icon->IsBlinkOn());
    Tick(1, 0.6f);
    ASSERT_TRUE(Icon->IsBlinkOn());

    // The icon now covers (320, 215) to (352, 247), so this point hits it. With no move between
    // press and release it counts as a click.
    Press(330, 225);
    Release(330, 225);
    EXPECT_FALSE(Frame->IsMinimizedWindow());
    EXPECT_TRUE(Frame->IsShowWindow(0));
    EXPECT_FALSE(Icon->IsAlarming());
    EXPECT_TRUE(Icon->IsBlinkOn());
    EXPECT_TEXT_EQ(IconTiles(), TArray<FString>());

    Frame->MinimizeWindow();
    // No tick comes between this alarm and the paint, so the brightened tile can come only from
    // the phase that was kept.
    Frame->NotifyAlarm();
    EXPECT_EQ(BrightenedTiles(), 1);
}

// Hiding a minimised window takes its icon with it; showing it again removes the icon, unless a
// cut-scene refuses the show.
TEST_F(FrameDecorationTest, APlainWindowsIconFollowsTheWindowsHideAndShow)
{
    // A plain window and not a frame window, so the icon has to work in the base class alone. The
    // local variable hides the fixture's member of the same name.
    NCWnd* Window = new NCWnd;
    Window->SetPosition(50.f, 60.f, 200.f, 100.f);
    ASSERT_NE(Root()->RegisterChildWindow(Window, NCWS_Shown | NCWS_Iconable), nullptr);
    NCIcon* Icon = Window->GetIcon();
    ASSERT_NE(Icon, nullptr);
    Window->MinimizeWindow();
    ASSERT_TRUE(Icon->IsShowWindow(1));
    // Hiding also ends the minimised state, so the window is now just hidden and not waiting in an
    // icon.
    Window->HideWindow();
    EXPECT_FALSE(Icon->IsShowWindow(0));
    EXPECT_FALSE(Window->IsMinimizedWindow());

    Window->MinimizeWindow();
    // While a scene plays, the show is refused before anything changes: the window stays
    // minimised. Had the state been cleared first, the window could be left with neither itself
    // nor its icon on the screen.
    Engine.bPlayingScene = 1;
    Window->ShowWindow();
    EXPECT_FALSE(Window->IsShowWindow(0));
    EXPECT_TRUE(Window->IsMinimizedWindow());
    Engine.bPlayingScene = 0;
    Window->ShowWindow();
    EXPECT_FALSE(Icon->IsShowWindow(0));
    EXPECT_TRUE(Window->IsShowWindow(0));
    // The test made this window and frees it. It is unregistered first, so that the root does not
    // keep an entry for a deleted window.
    Root()->UnRegisterChildWindow(Window->GetHandle());
    delete Window;
}

// Decorations from a window definition.

namespace
{
// Builds windows from XML text instead of calls, to check that the elements and attributes lead to
// the same decorations. It takes its textures and helpers from the base fixture.
class DecorationDefinitionTest : public FrameDecorationTest
{
protected:
    // Creates a window of its own name, 300 x 200, from a document of one window element.
    NCWnd* Create(const std::string& Attributes, const std::string& Content)
    {
        // The counter makes Defined0, Defined1 and so on, so that looking a window up by name
        // finds the new one even while earlier ones still exist.
        const std::string Name = "Defined" + std::to_string(Created++);
        // Attributes are put directly behind the tag's name, so they must begin with a space, as
        // in " frame=\"true\"". Content follows the closed DefaultProperty element and may be
        // empty.
        return CreateFromDefinition("<Window" + Attributes + "><DefaultProperty name=\"" + Name +
                                        "\"><Size><AbsoluteSize width=\"300\" height=\"200\"/></Size><Position/>"
                                        "</DefaultProperty>" +
                                        Content + "</Window>",
                                    FString::FromUtf8(Name));
    }

    // Null for no window, no decoration or one of another type, so callers need a single check.
    static NCFrameCtrl* FrameOf(NCWnd* Window) { return Window ? Cast<NCFrameCtrl>(Window->GetFrame()) : nullptr; }

    INT Created = 0;
};
}

TEST_F(DecorationDefinitionTest, TheFrameElementChoosesTheLookAndTheExitButton)
{
    // The frame attribute alone is enough for a decoration; the element then refines it. Without a
    // direction the decoration goes on top, and without a size it is the big one.
    struct FCase
    {
        const char* Name;
        const char* Frame;
        const TCHAR* ClassName;
        UBOOL bNoExitButton;
    } Cases[] = {
        {"no frame element", "", TEXT("CBigTopFrameCtrl"), 0},
        {"left and small", "<frame direction=\"Left\" size=\"Small\"/>", TEXT("CSmallLeftsideFrameCtrl"), 0},
        {"small without direction", "<frame size=\"Small\"/>", TEXT("CSmallTopFrameCtrl"), 0},
        {"no exit button", "<frame exitbutton=\"false\"/>", TEXT("CBigTopFrameCtrl"), 1},
    };
    for (const FCase& Case : Cases)
    {
        NCWnd* Window = Create(" frame=\"true\"", Case.Frame);
        NCFrameCtrl* Frame = FrameOf(Window);
        ASSERT_NE(Frame, nullptr) << Case.Name;
        EXPECT_TEXT_EQ(FString(Frame->GetClass()->GetName()), Case.ClassName) << Case.Name;
        // The exit button setting is checked twice, as a style on the window and as the button's
        // absence, because the second follows from the first when the decoration is made.
        EXPECT_EQ(Window->HasWindowStyle(NCWS_NoExitButton), Case.bNoExitButton) << Case.Name;
        EXPECT_EQ(Frame->GetCloseButton() == nullptr, Case.bNoExitButton) << Case.Name;
    }
}

TEST_F(DecorationDefinitionTest, TheFrameElementsOwnValuesGoToTheDecoration)
{
    // A number as the title is taken as the ID of a system string, which is why the last check
    // reads an ID and not a text.
    NCWnd* Window = Create(" frame=\"true\" title=\"7\"",
                           "<frame size=\"Small\" movable=\"false\" LeftTextureName=\"Test.Frame.Left\" "
                           "MidTextureName=\"Test.Frame.Mid\" RightTextureName=\"Test.Frame.Right\" "
                           "CloseBtnTextureNormal=\"Test.Frame.Mid\" CloseBtnTexturePushed=\"Test.Frame.Left\" "
                           "LeftBackTextureWidth=\"20\" MidBackTextureWidth=\"50\"/>");
    NCFrameCtrl* Frame = FrameOf(Window);
    ASSERT_NE(Frame, nullptr);
    EXPECT_FALSE(Frame->GetFrameMovable());
    FString First, Centre, Last;
    Frame->GetBackTextureName(First, Centre, Last);
    EXPECT_TEXT_EQ(First, TEXT("Test.Frame.Left"));
    EXPECT_TEXT_EQ(Centre, TEXT("Test.Frame.Mid"));
    EXPECT_TEXT_EQ(Last, TEXT("Test.Frame.Right"));
    // The definition names three textures for five pieces: the middle one serves the centre and is
    // used for the second tile as well.
    EXPECT_TEXT_EQ(Frame->GetPieceTexture(NCFrameCtrl::PIECE_SecondTile)->GetName(), TEXT("Test.Frame.Mid"));
    INT EndWidth = 0, CentreWidth = 0;
    // The end and centre widths are set apart from each other, 20 and 50, so a swap of the two
    // would be noticed.
    Frame->GetBackTextureWidth(EndWidth, CentreWidth);
    EXPECT_EQ(EndWidth, 20);
    EXPECT_EQ(CentreWidth, 50);
    FString Normal, Pushed;
    // The definition gives both the normal and the pushed name, since one without the other would
    // be ignored.
    Frame->GetCloseBtnTextureName(Normal, Pushed);
    EXPECT_TEXT_EQ(Normal, TEXT("Test.Frame.Mid"));
    FString Title;
    INT TitleID = 0;
    Window->GetWindowTitle(Title, TitleID);
    EXPECT_EQ(TitleID, 7);
}

TEST_F(DecorationDefinitionTest, AResizeFrameIsAnchoredToTheWindowsEdgeByItsDirection)
{
    // The offset keeps the grip at the x it was defined with while tying it to an edge. For Right
    // and Free, right corner to right corner: 0 + 16 - 300 = -284. For Top, the grip's left corner
    // to the window's right one: 0 - 300 = -300. A grip tied this way moves along when the
    // window's right edge moves. Bottom has points of 0 and no offset, so it is not anchored.
    struct FCase
    {
        const char* Direction;
        INT OwnPoint;
        INT TargetPoint;
        NCPoint Offset;
    } Cases[] = {
        {"Right", 3, 3, {-284.f, 0.f}},
        {"Free", 3, 3, {-284.f, 0.f}},
        {"Top", 1, 3, {-300.f, 0.f}},
        {"Bottom", 0, 0, {}},
    };
    for (const FCase& Case : Cases)
    {
        NCWnd* Window =
            Create(" resizeframe=\"true\"", std::string("<ResizeFrame x=\"0\" y=\"0\" width=\"16\" height=\"16\" "
                                                        "maxIncrease=\"100\" direction=\"") +
                                                Case.Direction + "\"/>");
        ASSERT_NE(Window, nullptr);
        NCResizeFrame* Grip = Cast<NCResizeFrame>(Window->GetResizeFrame());
        ASSERT_NE(Grip, nullptr) << Case.Direction;
        EXPECT_EQ(Grip->GetResizeMaxValue(), 100);
        EXPECT_EQ(Grip->GetAnchor().GetOwnPoint(), Case.OwnPoint) << Case.Direction;
        EXPECT_EQ(Grip->GetAnchor().GetTargetPoint(), Case.TargetPoint) << Case.Direction;
        EXPECT_EQ(Grip->GetAnchorOffset(), Case.Offset) << Case.Direction;
        EXPECT_TRUE(Window->HasWindowStyle(NCWS_ResizeGrip));
    }
}

TEST_F(DecorationDefinitionTest, AnIconElementGivesAnIconEvenWhenIconableIsFalse)
{
    // The element wins over the attribute: the window gets the iconable style and an icon although
    // the attribute says false.
    NCWnd* Window = Create(" iconable=\"false\"", "<Iconable IconName=\"Test.Frame.Mid\" TooltipIdx=\"5\"/>");
    ASSERT_NE(Window, nullptr);
    EXPECT_TRUE(Window->HasWindowStyle(NCWS_Iconable));
    ASSERT_NE(Window->GetIcon(), nullptr);
    FString Name;
    INT Label = 0;
    Window->GetIcon()->GetIconInfo(Name, Label);
    EXPECT_TEXT_EQ(Name, TEXT("Test.Frame.Mid"));
    // TooltipIdx ends up as the ID of the icon's label.
    EXPECT_EQ(Label, 5);

    // The opposite case: with no attributes and no elements, the window gets none of the three
    // decorations.
    Window = Create(std::string(), std::string());
    EXPECT_EQ(Window->GetIcon(), nullptr);
    EXPECT_EQ(FrameOf(Window), nullptr);
    EXPECT_EQ(Window->GetResizeFrame(), nullptr);
}
