// The UI editor's property rows of a window's font ("DefaultProperty.UseFont") and decorations:
// frame, resize grip, icon, drawer and show and hide animations, on a live window.
#include "PropertyRowsTest.h"

#include "Controls/NCFrameCtrl.h"
#include "Controls/NCFrameWnd.h"
#include "Elements/XMLWindowData.h"
#include "Image.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "Window/NCEditorInfo.h"
#include "Window/NCIcon.h"
#include "Window/NStyleManager.h"

namespace
{
// Gives each test a live NCFrameWnd named Inner and the rows that edit it. The textures go in
// before the window is made, so names that the tests or the frame ask for can be found. Tests
// write through Rows and then look at Inner itself, so a row that merely remembers its value
// without reaching the window fails.
class WindowPropertyRowsTest : public PropertyRowsTest
{
protected:
    void SetUp() override
    {
        PropertyRowsTest::SetUp();
        for (const TCHAR* Name : {TEXT("Test.FrameL"), TEXT("Test.FrameM"), TEXT("Test.FrameR"), TEXT("Test.Close"),
                                  TEXT("Test.Mini"), TEXT("Test.Icon"), TEXT("QvUI_CH3.FrameCtrl.FrameMiniBtn"),
                                  TEXT("QvUI_CH3.FrameCtrl.FrameMiniOnBtn")})
            RegisterEngineTexture(new UTexture(Name, FImage(8, 8)));
        // Three sets of three pieces, which match the three frame kinds the tests build: Left
        // Small, Top Small and Top Big.
        for (const TCHAR* Name :
             {TEXT("QvUI_CT1.Frames.Frame_DF_VER_SMALL_BOTTOM"), TEXT("QvUI_CT1.Frames.Frame_DF_VER_SMALL_CENTER"),
              TEXT("QvUI_CT1.Frames.Frame_DF_VER_SMALL_Top"), TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Small_Left"),
              TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Small_Center"), TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Small_Right"),
              TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Large_Left"), TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Large_Center"),
              TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Large_Right")})
            RegisterEngineTexture(new UTexture(Name, FImage(8, 8)));
        // The definition has to exist before Created can make a control from it by name.
        Define(Element("Window", "Inner", ""));
        Inner = Created<NCFrameWnd>(TEXT("Inner"));
        // A fatal failure in SetUp keeps the test body from running, which matters because
        // FullPath dereferences Wnd on every call.
        ASSERT_NE(Inner, nullptr);
        Rows = FRows{Definition<XMLWindowData>(TEXT("Inner")), Inner};
    }

    // Asks the window each time instead of keeping a pointer, because writes to the "frame",
    // "frame.*" and "iconable" rows can remove or replace the frame object.
    NCFrameCtrl* Frame() const { return Cast<NCFrameCtrl>(Inner->GetFrame()); }

    NCFrameWnd* Inner = nullptr;
    FRows Rows;
};
}

// The group paths themselves hold no value, so a read of one is not handled, while Check tells
// whether the window has a font setting of its own. Writing one colour byte must leave the other
// two alone and make the colour opaque.
TEST_F(WindowPropertyRowsTest, FontGroupsAnswerOnlyChecksAndAColourByteIsReplacedWithFullAlpha)
{
    UBOOL Answer = 1;
    Rows.Read(TEXT("DefaultProperty.UseFont"), &Answer);
    EXPECT_FALSE(Answer);
    // With opaque black and no style, both groups count as unset.
    Inner->SetFontColor(FColor::FromDWORD(0xFF000000u));
    EXPECT_FALSE(Rows.Check(TEXT("DefaultProperty.UseFont")));
    EXPECT_FALSE(Rows.Check(TEXT("DefaultProperty.UseFont.Color")));

    // Alpha starts at 0, so the FF in the result can only come from the write. Writing 128, which
    // is 0x80, to G turns 0x00112233 into 0xFF118033: 11 and 33 stay, 22 is replaced.
    Inner->SetFontColor(FColor::FromDWORD(0x00112233u));
    EXPECT_TRUE(Rows.Write(TEXT("DefaultProperty.UseFont.Color.G"), 128));
    EXPECT_EQ(Inner->GetFontDrawInfo()->Color, 0xFF118033u);
    EXPECT_TRUE(Rows.Check(TEXT("DefaultProperty.UseFont")));
    EXPECT_TRUE(Rows.Check(TEXT("DefaultProperty.UseFont.Color")));
    // Each row gives its own byte of 0xFF118033 and not the whole colour. None is marked default,
    // since the colour was set on the window.
    const struct
    {
        const TCHAR* Path;
        INT Byte;
    } Channels[] = {{TEXT("DefaultProperty.UseFont.Color.R"), 0x11},
                    {TEXT("DefaultProperty.UseFont.Color.G"), 0x80},
                    {TEXT("DefaultProperty.UseFont.Color.B"), 0x33}};
    for (const auto& Channel : Channels)
    {
        const NUIEditorPropertyValue Value = Rows.Read(Channel.Path);
        EXPECT_EQ(Value.Number, Channel.Byte);
        EXPECT_FALSE(Value.bDefault);
    }

    // Without a style, the font manager's default colour is the default.
    Inner->SetFontColor(FColor::FromDWORD(Engine.GetFontManager()->GetDefaultColor()));
    // The default flag follows from comparing values, not from whether the colour was ever set:
    // SetFontColor was called just above, yet the row reads as default and the group as unset.
    EXPECT_TRUE(Rows.Read(TEXT("DefaultProperty.UseFont.Color.R")).bDefault);
    EXPECT_FALSE(Rows.Check(TEXT("DefaultProperty.UseFont.Color")));
}

// A style supplies the values that the font rows then call default. A row written afterwards
// overrides only its own part of the style, and clearing the style name drops the overrides with
// it.
TEST_F(WindowPropertyRowsTest, AStyleGivesTheDefaultsAndFontAndLineChangeOnTopOfIt)
{
    UFontManager* Fonts = Engine.GetFontManager();
    auto* Style = new FontDrawInfo(Fonts->CreateFixedFont(TEXT("Fixed"), 7, 12), 0xFF102030u, 0, FLT_UnderLine, 0.f, 0);
    NStyleManager::GetObj()->AddStyleData(TEXT("Plain"), Style);
    // The returned font is not needed here; the fontName row below refers to it by its name.
    Fonts->CreateFixedFont(TEXT("Wide"), 9, 12);

    EXPECT_TRUE(Rows.Write(TEXT("DefaultProperty.UseFont.styleName"), 0, TEXT("Plain")));
    EXPECT_TEXT_EQ(Inner->GetEditorInfo()->FontStyle, TEXT("Plain"));
    EXPECT_TEXT_EQ(Rows.Read(TEXT("DefaultProperty.UseFont.styleName")).Text, TEXT("Plain"));
    EXPECT_TRUE(Rows.Check(TEXT("DefaultProperty.UseFont")));
    // A null Text means that only the default flag is checked, as the colour row carries a number
    // and no text.
    const struct
    {
        const TCHAR* Path;
        const TCHAR* Text;
    } Defaults[] = {{TEXT("DefaultProperty.UseFont.fontName"), TEXT("Fixed")},
                    {TEXT("DefaultProperty.UseFont.line"), TEXT("underline")},
                    {TEXT("DefaultProperty.UseFont.Color.R"), nullptr}};
    for (const auto& Row : Defaults)
    {
        SCOPED_TRACE(FString(Row.Path).ToUtf8());
        const NUIEditorPropertyValue Value = Rows.Read(Row.Path);
        EXPECT_TRUE(Value.bDefault);
        if (Row.Text)
        {
            EXPECT_TEXT_EQ(Value.Text, Row.Text);
        }
    }

    // Both new values differ from the style's "Fixed" and underline, so the default flag must go.
    // The colour checked below is still the style's 0xFF102030, which shows that the rest of the
    // style was kept.
    EXPECT_TRUE(Rows.Write(TEXT("DefaultProperty.UseFont.fontName"), 0, TEXT("Wide")));
    EXPECT_TRUE(Rows.Write(TEXT("DefaultProperty.UseFont.line"), 0, TEXT("line-through")));
    for (const TCHAR* Path : {TEXT("DefaultProperty.UseFont.fontName"), TEXT("DefaultProperty.UseFont.line")})
        EXPECT_FALSE(Rows.Read(Path).bDefault);
    EXPECT_TEXT_EQ(Rows.Read(TEXT("DefaultProperty.UseFont.fontName")).Text, TEXT("Wide"));
    EXPECT_EQ(Inner->GetFontDrawInfo()->LineType, FLT_LineThrough);
    EXPECT_EQ(Inner->GetFontDrawInfo()->Color, 0xFF102030u);

    // An empty name is a valid write that clears the font: even "Wide", set on top of the style,
    // is gone afterwards.
    EXPECT_TRUE(Rows.Write(TEXT("DefaultProperty.UseFont.styleName"), 0, TEXT("")));
    EXPECT_FALSE(Inner->GetFontDrawInfo()->Font.IsValid());
    EXPECT_FALSE(Rows.Check(TEXT("DefaultProperty.UseFont")));
}

TEST_F(WindowPropertyRowsTest, FrameRowsRebuildTheDecorationKeepingTheTitle)
{
    UBOOL Answer = 1;
    // Without a frame the "frame" row still answers, with 0, but the rows below it are not
    // handled.
    EXPECT_FALSE(Rows.Check(TEXT("frame")));
    EXPECT_EQ(Rows.Read(TEXT("frame")).Number, 0);
    Rows.Read(TEXT("frame.size"), &Answer);
    EXPECT_FALSE(Answer);

    EXPECT_TRUE(Rows.Write(TEXT("frame"), 1));
    ASSERT_NE(Frame(), nullptr);
    EXPECT_TRUE(Frame()->HasWindowStyle(NCWS_Editable));
    EXPECT_TRUE(Rows.Check(TEXT("frame")));
    EXPECT_EQ(Rows.Read(TEXT("frame")).Number, 1);
    // The title can only be lost by a later rebuild, so it is set once here and compared after
    // every write in the loop.
    Inner->SetWindowTitle(FString(TEXT("Title")));

    // The cases build on each other, so their order matters. Side is 0 for Top and 1 for Left;
    // Size is 0 for Big and 1 for Small. "Bottom" ends as side 0 and reads back as "Top". "Big" on
    // a left frame leaves Size at 1, and only after the return to "Top" does the same word give 0.
    const struct
    {
        const TCHAR* Path;
        const TCHAR* Text;
        INT Side;
        INT Size;
    } Cases[] = {
        {TEXT("frame.size"), TEXT("Small"), 0, 1},     {TEXT("frame.direction"), TEXT("Bottom"), 0, 1},
        {TEXT("frame.direction"), TEXT("Left"), 1, 1}, {TEXT("frame.size"), TEXT("Big"), 1, 1},
        {TEXT("frame.direction"), TEXT("Top"), 0, 1},  {TEXT("frame.size"), TEXT("Big"), 0, 0},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Path).ToUtf8() + " " + FString(Case.Text).ToUtf8());
        EXPECT_TRUE(Rows.Write(Case.Path, 0, Case.Text));
        // Checked in every round because each write may have put a new frame in place, and the
        // next lines dereference it.
        ASSERT_NE(Frame(), nullptr);
        EXPECT_EQ(Frame()->GetFrameDirectionType(), Case.Side);
        EXPECT_EQ(Frame()->GetFrameSizeType(), Case.Size);
        EXPECT_TEXT_EQ(Rows.Read(TEXT("frame.direction")).Text, Case.Side ? TEXT("Left") : TEXT("Top"));
        EXPECT_TEXT_EQ(Rows.Read(TEXT("frame.size")).Text, Case.Size ? TEXT("Small") : TEXT("Big"));
        EXPECT_TEXT_EQ(Inner->GetWindowTitle(), TEXT("Title"));
    }

    // The row is the reverse of the window style: writing 0 sets NCWS_NoExitButton on the window,
    // not on the frame, and the close button disappears.
    EXPECT_TRUE(Rows.Write(TEXT("frame.exitbutton"), 0));
    EXPECT_TRUE(Inner->HasWindowStyle(NCWS_NoExitButton));
    EXPECT_EQ(Frame()->GetCloseButton(), nullptr);
    EXPECT_EQ(Rows.Read(TEXT("frame.exitbutton")).Number, 0);
    EXPECT_TRUE(Rows.Write(TEXT("frame.exitbutton"), 1));
    EXPECT_NE(Frame()->GetCloseButton(), nullptr);

    EXPECT_TRUE(Rows.Write(TEXT("frame"), 0));
    EXPECT_EQ(Inner->GetFrame(), nullptr);
}

TEST_F(WindowPropertyRowsTest, FrameLookRowsReadBackAndMarkTheKindsDefaultWidths)
{
    ASSERT_TRUE(Rows.Write(TEXT("frame"), 1));
    // Widths holds the left and the middle width, in the order of Paths below. There is no Left
    // with Big, since a left frame stays small.
    const struct
    {
        const TCHAR* Direction;
        const TCHAR* Size;
        INT Widths[2];
    } Kinds[] = {{TEXT("Left"), TEXT("Small"), {16, 16}},
                 {TEXT("Top"), TEXT("Small"), {8, 8}},
                 {TEXT("Top"), TEXT("Big"), {32, 128}}};
    for (const auto& Kind : Kinds)
    {
        SCOPED_TRACE(FString(Kind.Direction).ToUtf8() + " " + FString(Kind.Size).ToUtf8());
        // Direction goes before size because "Big" has no effect while the frame is on the left.
        ASSERT_TRUE(Rows.Write(TEXT("frame.direction"), 0, Kind.Direction));
        ASSERT_TRUE(Rows.Write(TEXT("frame.size"), 0, Kind.Size));
        const TCHAR* const Paths[] = {TEXT("frame.LeftBackTextureWidth"), TEXT("frame.MidBackTextureWidth")};
        for (INT Index = 0; Index < 2; ++Index)
        {
            const NUIEditorPropertyValue Value = Rows.Read(Paths[Index]);
            EXPECT_EQ(Value.Number, Kind.Widths[Index]);
            EXPECT_TRUE(Value.bDefault);
        }
        for (const TCHAR* Path :
             {TEXT("frame.LeftTextureName"), TEXT("frame.MidTextureName"), TEXT("frame.RightTextureName")})
            EXPECT_TRUE(Rows.Read(Path).bDefault) << FString(Path).ToUtf8();
    }
    // These are written on the last kind, Top Big, whose default widths are 32 and 128. The new 20
    // and 40 differ from both, so the default flag must be off afterwards.
    const FRowCase Cases[] = {
        {TEXT("frame.LeftTextureName"), 0, TEXT("Test.FrameL")},
        {TEXT("frame.MidTextureName"), 0, TEXT("Test.FrameM")},
        {TEXT("frame.RightTextureName"), 0, TEXT("Test.FrameR")},
        {TEXT("frame.CloseBtnTextureNormal"), 0, TEXT("Test.Close")},
        {TEXT("frame.CloseBtnTexturePushed"), 0, TEXT("Test.Mini")},
        {TEXT("frame.LeftBackTextureWidth"), 20},
        {TEXT("frame.MidBackTextureWidth"), 40},
    };
    ExpectRoundTrips(Rows, Cases);
    EXPECT_FALSE(Rows.Read(TEXT("frame.LeftBackTextureWidth")).bDefault);
    EXPECT_FALSE(Rows.Read(TEXT("frame.LeftTextureName")).bDefault);
    // ExpectRoundTrips reads each row straight after its own write. This second read shows that
    // the later writes left the first name alone.
    EXPECT_TEXT_EQ(Rows.Read(TEXT("frame.LeftTextureName")).Text, TEXT("Test.FrameL"));
}

// The middle name is the centre piece alone; the ends keep theirs and both tiles take the
// centre's name from before.
TEST_F(WindowPropertyRowsTest, EachFrameTextureNameSetsItsOwnPieceOfTheFive)
{
    ASSERT_TRUE(Rows.Write(TEXT("frame"), 1));
    ASSERT_TRUE(Rows.Write(TEXT("frame.LeftTextureName"), 0, TEXT("Test.FrameL")));
    ASSERT_TRUE(Rows.Write(TEXT("frame.RightTextureName"), 0, TEXT("Test.FrameR")));
    // Taken after the ends are written and before the middle is, because the two tiles are
    // expected to keep exactly this texture.
    UTexture* const OldCentre = Frame()->GetPieceTexture(NCFrameCtrl::PIECE_Centre);
    ASSERT_NE(OldCentre, nullptr);

    ASSERT_TRUE(Rows.Write(TEXT("frame.MidTextureName"), 0, TEXT("Test.FrameM")));
    // In piece order from one end to the other: end, tile, centre, tile, end. Texture pointers are
    // compared, so the pieces must use the registered objects themselves.
    UTexture* const Expected[] = {FindEngineTexture(TEXT("Test.FrameL")), OldCentre,
                                  FindEngineTexture(TEXT("Test.FrameM")), OldCentre,
                                  FindEngineTexture(TEXT("Test.FrameR"))};
    for (INT Piece = 0; Piece < NCFrameCtrl::PIECE_Count; ++Piece)
        EXPECT_EQ(Frame()->GetPieceTexture(Piece), Expected[Piece]) << "piece " << Piece;
}

TEST_F(WindowPropertyRowsTest, AResizeGripIsAddedAtTheRightEdgeAndItsRowsReadBack)
{
    Inner->SetWindowSize(200.f, 100.f);
    UBOOL Answer = 1;
    Rows.Read(TEXT("resizeframe.x"), &Answer);
    EXPECT_FALSE(Answer);
    EXPECT_FALSE(Rows.Check(TEXT("resizeframe")));

    EXPECT_TRUE(Rows.Write(TEXT("resizeframe"), 1));
    EXPECT_TRUE(Rows.Check(TEXT("resizeframe")));
    EXPECT_EQ(Rows.Read(TEXT("resizeframe")).Number, 1);
    // A new grip is 10 wide, as high as the window and flush with its right edge: 200 - 10 = 190
    // for x, and 100 for the height.
    const NCRect Expected{190.f, 0.f, 10.f, 100.f};
    const struct
    {
        const TCHAR* Path;
        FLOAT Expected;
    } Placed[] = {{TEXT("resizeframe.x"), Expected.X},
                  {TEXT("resizeframe.y"), Expected.Y},
                  {TEXT("resizeframe.width"), Expected.Width},
                  {TEXT("resizeframe.height"), Expected.Height}};
    for (const auto& Member : Placed)
        EXPECT_EQ(Rows.Read(Member.Path).Number, static_cast<INT>(Member.Expected)) << FString(Member.Path).ToUtf8();
    EXPECT_TEXT_EQ(Rows.Read(TEXT("resizeframe.direction")).Text, TEXT("Right"));

    // "Right" is left out because it is what a new grip has, so writing it would prove nothing.
    const FRowCase Cases[] = {
        {TEXT("resizeframe.x"), 5},
        {TEXT("resizeframe.y"), 6},
        {TEXT("resizeframe.width"), 7},
        {TEXT("resizeframe.height"), 8},
        {TEXT("resizeframe.maxIncrease"), 50},
        {TEXT("resizeframe.direction"), 0, TEXT("Left")},
        {TEXT("resizeframe.direction"), 0, TEXT("Top")},
        {TEXT("resizeframe.direction"), 0, TEXT("Bottom")},
    };
    ExpectRoundTrips(Rows, Cases);
    // An unknown word is accepted and means Right. The direction was "Bottom" just before, so the
    // write is seen to change it and not to be ignored.
    EXPECT_TRUE(Rows.Write(TEXT("resizeframe.direction"), 0, TEXT("Sideways")));
    EXPECT_EQ(Cast<NCResizeFrame>(Inner->GetResizeFrame())->GetResizeFrameDirection(), RESIZE_Right);

    EXPECT_TRUE(Rows.Write(TEXT("resizeframe"), 0));
    EXPECT_EQ(Inner->GetResizeFrame(), nullptr);
    EXPECT_EQ(Rows.Read(TEXT("resizeframe")).Number, 0);
}

// The minimise button exists only while the window has an icon, so switching the icon rebuilds the
// frame. The look is given non-default values first; otherwise a rebuild that lost them would go
// unnoticed.
TEST_F(WindowPropertyRowsTest, AnIconRebuildsTheFrameWithItsMinimiseButtonKeepingTheLook)
{
    ASSERT_TRUE(Rows.Write(TEXT("frame"), 1));
    ASSERT_TRUE(Rows.Write(TEXT("frame.LeftTextureName"), 0, TEXT("Test.FrameL")));
    ASSERT_TRUE(Rows.Write(TEXT("frame.LeftBackTextureWidth"), 20));
    EXPECT_EQ(Frame()->GetMinimizeButton(), nullptr);

    EXPECT_TRUE(Rows.Write(TEXT("iconable"), 1));
    EXPECT_TRUE(Rows.Check(TEXT("iconable")));
    ASSERT_NE(Inner->GetIcon(), nullptr);
    // The frame is fetched and checked again, since the icon's write replaced the one used above.
    ASSERT_NE(Frame(), nullptr);
    EXPECT_NE(Frame()->GetMinimizeButton(), nullptr);
    EXPECT_TEXT_EQ(Rows.Read(TEXT("frame.LeftTextureName")).Text, TEXT("Test.FrameL"));
    EXPECT_EQ(Rows.Read(TEXT("frame.LeftBackTextureWidth")).Number, 20);
    for (const TCHAR* Path : {TEXT("frame.MinimizeBtnTextureNormal"), TEXT("frame.MinimizeBtnTexturePushed")})
        EXPECT_TRUE(Rows.Read(Path).bDefault) << FString(Path).ToUtf8();

    const FRowCase Cases[] = {
        {TEXT("iconable.IconName"), 0, TEXT("Test.Icon")},
        {TEXT("iconable.TooltipIdx"), 12},
        {TEXT("frame.MinimizeBtnTextureNormal"), 0, TEXT("Test.Mini")},
        {TEXT("frame.MinimizeBtnTexturePushed"), 0, TEXT("Test.Close")},
    };
    ExpectRoundTrips(Rows, Cases);
    EXPECT_TEXT_EQ(Rows.Read(TEXT("iconable.IconName")).Text, TEXT("Test.Icon"));

    // Removing the icon takes the minimise button away but leaves the frame, and the icon's own
    // rows are no longer handled.
    EXPECT_TRUE(Rows.Write(TEXT("iconable"), 0));
    EXPECT_EQ(Inner->GetIcon(), nullptr);
    EXPECT_EQ(Frame()->GetMinimizeButton(), nullptr);
    UBOOL Answer = 1;
    Rows.Read(TEXT("iconable.IconName"), &Answer);
    EXPECT_FALSE(Answer);
}

// Being a drawer and having an owner are separate: any drawer setting makes the window a drawer,
// but Check answers yes only once an owner is named. Changing one setting must carry the others
// over.
TEST_F(WindowPropertyRowsTest, DrawerRowsSetTheDrawerAnew)
{
    EXPECT_FALSE(Rows.Check(TEXT("Drawer")));
    // A setting on a window that is no drawer makes it one, still without an owner.
    EXPECT_TRUE(Rows.Write(TEXT("Drawer.offsetX"), 4));
    EXPECT_TRUE(Inner->IsDrawerWindow());
    EXPECT_EQ(Rows.Read(TEXT("Drawer.offsetX")).Number, 4);
    EXPECT_FALSE(Rows.Check(TEXT("Drawer")));

    EXPECT_TRUE(Rows.Write(TEXT("Drawer.ownerWindow"), 0, TEXT("Main")));
    EXPECT_TRUE(Inner->IsDrawerWindow());
    EXPECT_TRUE(Rows.Check(TEXT("Drawer")));
    const FRowCase Cases[] = {
        {TEXT("Drawer.direction"), 0, TEXT("Left")}, {TEXT("Drawer.direction"), 0, TEXT("Top")},
        {TEXT("Drawer.direction"), 0, TEXT("Bottom")}, {TEXT("Drawer.offsetX"), 4},
        {TEXT("Drawer.offsetY"), 5},                 {TEXT("Drawer.directionFixed"), 1},
        {TEXT("Drawer.ownerWindow"), 0, TEXT("Main")},
    };
    ExpectRoundTrips(Rows, Cases);
    // An unknown direction falls back to "Right", here from "Bottom", while the offset of 5
    // written earlier survives.
    EXPECT_TRUE(Rows.Write(TEXT("Drawer.direction"), 0, TEXT("Sideways")));
    EXPECT_TEXT_EQ(Rows.Read(TEXT("Drawer.direction")).Text, TEXT("Right"));
    EXPECT_EQ(Rows.Read(TEXT("Drawer.offsetY")).Number, 5);

    // An empty owner keeps a drawer that has none to slide from: it shows and hides in place.
    EXPECT_TRUE(Rows.Write(TEXT("Drawer.ownerWindow"), 0, TEXT("")));
    EXPECT_TRUE(Inner->IsDrawerWindow());
    EXPECT_FALSE(Rows.Check(TEXT("Drawer")));
    EXPECT_EQ(Rows.Read(TEXT("Drawer.offsetY")).Number, 5);
    // The ticks give a show or hide time to run before the window is asked; without an owner it
    // must still end up shown, then hidden.
    Inner->ShowWindow();
    Inner->Tick(0.5f);
    EXPECT_TRUE(Inner->IsShowWindow(0));
    Inner->HideWindow();
    Inner->Tick(0.5f);
    EXPECT_FALSE(Inner->IsShowWindow(0));
}

// Type and information are kept apart: Check goes by the type, while direction and seconds belong
// to the information. Writing one must not disturb the other, and the show and hide sides are
// independent.
TEST_F(WindowPropertyRowsTest, AnimationRowsSetTheTypeAloneOrResetTheInformation)
{
    EXPECT_FALSE(Rows.Check(TEXT("ShowHideAnim")));
    // Without information a direction is set with one second.
    EXPECT_TRUE(Rows.Write(TEXT("ShowHideAnim.ShowAnim.direction"), 0, TEXT("Left")));
    ASSERT_NE(Inner->GetShowAnimInfo(), nullptr);
    EXPECT_FLOAT_EQ(Inner->GetShowAnimInfo()->Time, 1.f);
    EXPECT_EQ(Inner->GetShowAnimInfo()->Direction, 1);
    // Information alone does not count as an animation; the group stays unset until a type is
    // written.
    EXPECT_FALSE(Rows.Check(TEXT("ShowHideAnim.ShowAnim")));

    EXPECT_TRUE(Rows.Write(TEXT("ShowHideAnim.ShowAnim.type"), 0, TEXT("AlphaTransition")));
    EXPECT_EQ(Inner->GetShowAnimType(), NCFrameWnd::ANIM_Alpha);
    EXPECT_TRUE(Rows.Check(TEXT("ShowHideAnim")));
    EXPECT_TRUE(Rows.Check(TEXT("ShowHideAnim.ShowAnim")));
    EXPECT_FALSE(Rows.Check(TEXT("ShowHideAnim.HideAnim")));
    // Even though Check now says yes, the group path has no value to read.
    UBOOL Answer = 1;
    Rows.Read(TEXT("ShowHideAnim"), &Answer);
    EXPECT_FALSE(Answer);

    EXPECT_TRUE(Rows.Write(TEXT("ShowHideAnim.ShowAnim.seconds"), 2));
    EXPECT_EQ(Inner->GetShowAnimType(), NCFrameWnd::ANIM_Alpha);
    EXPECT_EQ(Rows.Read(TEXT("ShowHideAnim.ShowAnim.seconds")).Number, 2);
    EXPECT_TEXT_EQ(Rows.Read(TEXT("ShowHideAnim.ShowAnim.direction")).Text, TEXT("Left"));
    EXPECT_TEXT_EQ(Rows.Read(TEXT("ShowHideAnim.ShowAnim.type")).Text, TEXT("AlphaTransition"));

    const FRowCase Cases[] = {
        {TEXT("ShowHideAnim.HideAnim.type"), 0, TEXT("PositionTransition")},
        {TEXT("ShowHideAnim.HideAnim.direction"), 0, TEXT("Right")},
        {TEXT("ShowHideAnim.HideAnim.direction"), 0, TEXT("Bottom")},
        {TEXT("ShowHideAnim.HideAnim.seconds"), 3},
    };
    ExpectRoundTrips(Rows, Cases);
    // An unknown direction becomes "Top", unlike the drawer and the grip, where it becomes
    // "Right".
    EXPECT_TRUE(Rows.Write(TEXT("ShowHideAnim.HideAnim.direction"), 0, TEXT("Sideways")));
    EXPECT_TEXT_EQ(Rows.Read(TEXT("ShowHideAnim.HideAnim.direction")).Text, TEXT("Top"));
    // An unknown type clears the animation: the type becomes 0, which reads back as empty text.
    EXPECT_TRUE(Rows.Write(TEXT("ShowHideAnim.HideAnim.type"), 0, TEXT("Other")));
    EXPECT_EQ(Inner->GetHideAnimType(), 0);
    EXPECT_TRUE(Rows.Read(TEXT("ShowHideAnim.HideAnim.type")).Text.IsEmpty());
}
