// Drawers: frame windows that slide out from behind a side of their owner frame window when shown
// and back when hidden, clipped so that they never cover the owner, flipping to the other side
// when the screen has no room.
#include "ControlsTest.h"

#include "Log.h"
#include "Controls/NCDrawerWindowInfo.h"
#include "Window/NWndUtil.h"
#include "Texture.h"

#include <functional>

namespace
{
// Owner and drawer differ in both sizes, so aligning to the wrong edge gives a wrong number. A
// right-hand drawer of an owner at x 300 hides at 300 + 200 - 150 = 350 and opens at 500.
constexpr FLOAT OwnerWidth = 200.f;
constexpr FLOAT OwnerHeight = 150.f;
constexpr FLOAT DrawerWidth = 150.f;
constexpr FLOAT DrawerHeight = 100.f;

class DrawerTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        // Declared before the console starts, which looks the script event names up.
        for (const TCHAR* Name : {TEXT("OnDrawerShowFinished"), TEXT("OnDrawerHideFinished")})
        {
            // The callback runs long after this loop has ended, so it captures its own copy of the
            // event name by value. It writes the bare name to the journal, where the tests look
            // for it.
            const FString Event = Name;
            ControlsScriptClass()->DeclareScriptFunction(
                Name, 0, [Event](UObject*, void*) { Note(Event); });
        }
        ControlsTest::SetUp();
    }

    NCControlsTestFrame* AddOwner(FLOAT X, FLOAT Y)
    {
        // Owners carry this fixed name because one test attaches its drawer by name instead of by
        // pointer.
        return AddFrame(TEXT("Owner"), NewScript(), X, Y, OwnerWidth, OwnerHeight);
    }

    // A hidden frame window under the root window, away from the owner.
    NCControlsTestFrame* AddDrawer()
    {
        NCControlsTestFrame* Drawer = new NCControlsTestFrame(NewScript(), FString());
        Drawer->SetWindowName(TEXT("Drawer"), 0);
        Drawer->SetPosition(0.f, 600.f, DrawerWidth, DrawerHeight);
        // Registered without NCWS_Shown, so the first ShowWindow is a real change from hidden to
        // shown and starts the slide. The check is a non-fatal one because a fatal one cannot be
        // used in a function that returns a value.
        EXPECT_NE(Root()->RegisterChildWindow(Drawer, 0), nullptr);
        return Drawer;
    }

    // Ticks at 10 frames a second (50 pixels a step) until the slide ends.
    void TickUntilStill(NCFrameWnd* Drawer)
    {
        // The longest slide here is 150 pixels, or three steps, so 20 frames are ample. The cap
        // keeps a drawer that never settles from hanging the run, and the check after the loop
        // then reports it.
        for (INT Frame = 0; Frame < 20 && (Drawer->IsDrawerShowing() || Drawer->IsDrawerHiding()); ++Frame)
            Tick(1, 0.1f);
        EXPECT_FALSE(Drawer->IsDrawerShowing() || Drawer->IsDrawerHiding());
    }

    // The two frame backgrounds of a paint, in the order painted.
    TArray<FString> PaintedBackgrounds()
    {
        TArray<FString> Backgrounds;
        for (const FString& Tile : PaintedTiles())
        {
            // A painted tile is one string that begins with the texture name, followed by a space
            // and its numbers. A match at 0 picks the two backgrounds by prefix, and the cut at
            // the first space drops the numbers.
            if (Tile.InStr(TEXT("SampleUI.Frame.Background")) == 0 || Tile.InStr(TEXT("SampleUI.Frame.Chat")) == 0)
                Backgrounds.AddItem(Tile.Left(Tile.InStr(TEXT(" "))));
        }
        return Backgrounds;
    }

    // Returns the direction the drawer has at the moment of the call. After a flip that is the
    // side it opened to, not the one given to SetDrawerWnd. The other values are read only because
    // the getter fills them all.
    static INT Side(NCFrameWnd* Drawer)
    {
        FString Owner;
        INT Direction = 0, OffsetX = 0, OffsetY = 0, bFixed = 0;
        Drawer->GetDrawerWndInfo(Owner, Direction, OffsetX, OffsetY, bFixed);
        return Direction;
    }
};
}

TEST_F(DrawerTest, ADrawerSlidesOutFromBehindItsOwnerClippedAndThenFollowsIt)
{
    NCControlsTestFrame* Owner = AddOwner(300.f, 100.f);
    NCControlsTestFrame* Drawer = AddDrawer();
    Drawer->SetDrawerWnd(Owner, NCDrawerWindowInfo::DIR_Right, 0, 0, 0);
    // Attaching moves the drawer in the tree from the root to its owner, lists it among the
    // owner's drawers and gives the owner the style for children that lie outside it.
    EXPECT_EQ(Drawer->GetParentWnd(), Owner);
    EXPECT_EQ(Owner->GetDrawerChildren(), TArray<NCFrameWnd*>({Drawer}));
    EXPECT_TRUE(Owner->HasWindowStyle(NCWS_ChildrenOutside));

    Drawer->ShowWindow();
    // Hidden behind the owner, right edges together. The clip was cut at the owner's right edge
    // from the place the drawer had before it was put there (y 600).
    EXPECT_EQ(Drawer->GetWindowRect(), (NCRect{350.f, 100.f, DrawerWidth, DrawerHeight}));
    EXPECT_TRUE(Drawer->IsDrawerClipOn());
    EXPECT_EQ(Drawer->GetDrawerClipRect(), (NCRect{500.f, 600.f, 0.f, DrawerHeight}));

    // One tenth of a second moves the drawer 50 pixels, from 350 to 400. Its right edge is then at
    // 550, so the clip starts at the owner's edge, 500, and is 550 - 500 = 50 wide. From this step
    // on the clip also has the drawer's real y of 100.
    Tick(1, 0.1f);
    EXPECT_EQ(Drawer->GetWindowRect().X, 400.f);
    EXPECT_EQ(Drawer->GetDrawerClipRect(), (NCRect{500.f, 100.f, 50.f, DrawerHeight}));

    Journal().Empty();
    // Two more steps bring it to 500, entirely beside the owner. Only then is the clip dropped and
    // the script told that the show has finished.
    TickUntilStill(Drawer);
    EXPECT_EQ(Drawer->GetWindowRect(), (NCRect{500.f, 100.f, DrawerWidth, DrawerHeight}));
    EXPECT_FALSE(Drawer->IsDrawerClipOn());
    EXPECT_TRUE(Journal().ContainsItem(TEXT("OnDrawerShowFinished")));

    // Moving the owner carries the open drawer by the same distance: 500 + 30 = 530 and 100 - 20 =
    // 80.
    Owner->MoveWindow(30.f, -20.f, 0.f);
    EXPECT_EQ(Drawer->GetWindowRect(), (NCRect{530.f, 80.f, DrawerWidth, DrawerHeight}));
}

TEST_F(DrawerTest, WhileItSlidesTheDrawerIsPaintedOnlyBesideItsOwner)
{
    NCControlsTestFrame* Owner = AddOwner(300.f, 100.f);
    NCControlsTestFrame* Drawer = AddDrawer();
    Drawer->SetBackTexture(TEXT("SampleUI.Frame.Background"));
    Drawer->SetDrawerWnd(Owner, NCDrawerWindowInfo::DIR_Right, 0, 0, 0);
    Drawer->ShowWindow();
    Tick(1, 0.1f);

    Paint();
    const FCanvasCall* Background = nullptr;
    for (const FCanvasCall& Call : Canvas()->GetCalls())
    {
        // The cast gives null for a material that is not a texture, so the pointer is tested
        // before its name is read.
        const UTexture* Texture = dynamic_cast<const UTexture*>(Call.Material);
        if (Call.Op == COP_DrawTile && Texture && Texture->GetName().Equals(TEXT("SampleUI.Frame.Background")))
            Background = &Call;
    }
    ASSERT_NE(Background, nullptr);
    // The tile itself is not cut. It is drawn from x 400, partly under the owner, and the clip of
    // 50 pixels from x 500 alone keeps it off the owner.
    EXPECT_EQ(Background->X, 400.f);
    EXPECT_EQ(Background->Clip, (FCanvasClip{500, 100, 50, 100}));
}

TEST_F(DrawerTest, ADrawerOpensToTheOtherSideWhenTheScreenHasNoRoomUnlessItsSideIsFixed)
{
    struct FCase
    {
        const char* Label;
        INT Direction;
        INT bFixed;
        FLOAT OwnerX;
        FLOAT OwnerY;
        // The side expected after the slide, also used as the index into the table of expected
        // rectangles below.
        INT OpensTo;
    };
    // A side lacks room when the open drawer would cross the edge of the screen. Left of an owner
    // at 100 it would start at 100 - 150 = -50, above one at 50 it would start at 50 - 100 = -50,
    // and right of one at 800 it would end at 800 + 200 + 150 = 1150. The fixed case keeps its
    // side although it opens at -50.
    const FCase Cases[] = {
        {"left with room", NCDrawerWindowInfo::DIR_Left, 0, 400.f, 300.f, NCDrawerWindowInfo::DIR_Left},
        {"left near the edge", NCDrawerWindowInfo::DIR_Left, 0, 100.f, 300.f, NCDrawerWindowInfo::DIR_Right},
        {"left fixed", NCDrawerWindowInfo::DIR_Left, 1, 100.f, 300.f, NCDrawerWindowInfo::DIR_Left},
        {"right near the edge", NCDrawerWindowInfo::DIR_Right, 0, 800.f, 300.f, NCDrawerWindowInfo::DIR_Left},
        {"top near the edge", NCDrawerWindowInfo::DIR_Top, 0, 400.f, 50.f, NCDrawerWindowInfo::DIR_Bottom},
        {"bottom near the edge", NCDrawerWindowInfo::DIR_Bottom, 0, 400.f, 600.f, NCDrawerWindowInfo::DIR_Top},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        NCControlsTestFrame* Owner = AddOwner(Case.OwnerX, Case.OwnerY);
        NCControlsTestFrame* Drawer = AddDrawer();
        Drawer->SetDrawerWnd(Owner, Case.Direction, 0, 0, Case.bFixed);
        Drawer->ShowWindow();
        TickUntilStill(Drawer);

        EXPECT_EQ(Side(Drawer), Case.OpensTo);
        const NCRect Placed = Drawer->GetWindowRect();
        // Indexed by direction, in the order left, right, top, bottom. The empty first entry only
        // fills index 0, which is no side, so a change in the order of the direction constants
        // must be followed here.
        const NCRect Expected[] = {
            {},
            {Case.OwnerX - DrawerWidth, Case.OwnerY, DrawerWidth, DrawerHeight},
            {Case.OwnerX + OwnerWidth, Case.OwnerY, DrawerWidth, DrawerHeight},
            {Case.OwnerX, Case.OwnerY - DrawerHeight, DrawerWidth, DrawerHeight},
            {Case.OwnerX, Case.OwnerY + OwnerHeight, DrawerWidth, DrawerHeight},
        };
        EXPECT_EQ(Placed, Expected[Case.OpensTo]);
        // Each case builds its own pair under the same names, so the owner is removed before the
        // next one is added.
        RemoveWnd(Owner);
    }
}

TEST_F(DrawerTest, HidingSlidesBackAndAShowHalfWayTurnsTheSlideAroundWhereTheDrawerIs)
{
    NCControlsTestFrame* Owner = AddOwner(300.f, 100.f);
    NCControlsTestFrame* Drawer = AddDrawer();
    Drawer->SetDrawerWnd(Owner, NCDrawerWindowInfo::DIR_Bottom, 0, 0, 0);
    Drawer->ShowWindow();
    TickUntilStill(Drawer);
    ASSERT_EQ(Drawer->GetWindowRect().Y, 250.f);

    // A hide takes two stages. IsShowWindow turns false at once, but NCWS_Shown stays set while
    // the drawer slides, since it still has to be painted on its way back.
    Drawer->HideWindow();
    EXPECT_FALSE(Drawer->IsShowWindow(0));
    EXPECT_TRUE(Drawer->HasWindowStyle(NCWS_Shown));
    Tick(1, 0.1f);
    EXPECT_EQ(Drawer->GetWindowRect().Y, 200.f);
    // The drawer now covers y 200 to 300 and the owner ends at 250, so the clip starts at 250 and
    // is 200 + 100 - 250 = 50 high.
    EXPECT_EQ(Drawer->GetDrawerClipRect(), (NCRect{300.f, 250.f, DrawerWidth, 50.f}));

    // The slide turns around from y 200. A fresh start would have put the drawer back at its
    // hidden place, 250 - 100 = 150.
    Drawer->ShowWindow();
    EXPECT_TRUE(Drawer->IsShowWindow(0));
    EXPECT_EQ(Drawer->GetWindowRect().Y, 200.f);
    Tick(1, 0.1f);
    EXPECT_EQ(Drawer->GetWindowRect().Y, 250.f);

    // The show has to be over before the journal is emptied; otherwise its finish event could land
    // among the entries of the hide that follows.
    TickUntilStill(Drawer);
    Journal().Empty();
    Drawer->HideWindow();
    // Going from 250 to 150 takes two steps. At the end the shown style and the clip are both
    // gone, and the journal holds the hide event alone.
    TickUntilStill(Drawer);
    EXPECT_FALSE(Drawer->HasWindowStyle(NCWS_Shown));
    EXPECT_FALSE(Drawer->IsDrawerClipOn());
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnDrawerHideFinished")}));
}

TEST_F(DrawerTest, TheStepIsTheSpeedTimesTheFrameTimeWithTheFractionCarried)
{
    NCControlsTestFrame* Owner = AddOwner(300.f, 100.f);
    NCControlsTestFrame* Drawer = AddDrawer();
    Drawer->SetDrawerWnd(Owner, NCDrawerWindowInfo::DIR_Left, 0, 0, 0);
    Drawer->ShowWindow();

    TArray<FLOAT> Steps;
    for (INT Frame = 0; Frame < 3; ++Frame)
    {
        const FLOAT Before = Drawer->GetWindowRect().X;
        Tick(1, 1.f / 60.f);
        Steps.AddItem(Before - Drawer->GetWindowRect().X);
    }
    // At 500 pixels a second a sixtieth of a second is worth 8.33 pixels. The first frame moves 8
    // and keeps 0.33, the second has 8.67, moves 8 and keeps 0.67, and the third reaches 9.
    // Without the carried fraction the drawer would run slower at high frame rates.
    EXPECT_EQ(Steps, TArray<FLOAT>({8.f, 8.f, 9.f}));
}

TEST_F(DrawerTest, AnOwnerNamedForTheDrawerIsFoundAtLoadAndAMissingOneIsReported)
{
    NCControlsTestFrame* Owner = AddOwner(300.f, 100.f);
    NCControlsTestFrame* Found = AddDrawer();
    // Given a name, the drawer only remembers it. The owner is looked up when WM_NC_XMLLOADED
    // arrives, so the order in which the windows are created does not matter.
    Found->SetDrawerWnd(TEXT("Owner"), NCDrawerWindowInfo::DIR_Right, 0, 0, 0);
    NCControlsTestFrame* Lost = AddDrawer();
    // AddDrawer gives each drawer the same name, so this one is renamed to be recognised in the
    // log line.
    Lost->SetWindowName(TEXT("Lost"), 0);
    Lost->SetDrawerWnd(TEXT("Nowhere"), NCDrawerWindowInfo::DIR_Right, 0, 0, 0);

    // The capture starts after the owners' names are set, so what it holds comes from the two load
    // messages.
    FLogCapture Log;
    Found->DispatchWndMsg(WM_NC_XMLLOADED, 0, 0);
    Lost->DispatchWndMsg(WM_NC_XMLLOADED, 0, 0);

    EXPECT_EQ(Found->GetParentWnd(), Owner);
    EXPECT_EQ(Lost->GetParentWnd(), Root());
    UBOOL bReported = 0;
    for (const FLogCapture::FLine& Line : Log.Lines())
        bReported |= Line.Text.InStr(TEXT("Nowhere cannot be drawer owner of Lost")) != INDEX_NONE;
    EXPECT_TRUE(bReported);

    // Without an owner the drawer shows and hides in place.
    Lost->ShowWindow();
    EXPECT_EQ(Lost->GetWindowRect(), (NCRect{0.f, 600.f, DrawerWidth, DrawerHeight}));
    EXPECT_FALSE(Lost->IsDrawerClipOn());
    Lost->HideWindow();
    EXPECT_FALSE(Lost->HasWindowStyle(NCWS_Shown));
}

// Drawers attached to their owners could chain deeper than the tree's walks can recurse: a drawer
// that would lie past the deepest level gets no owner, whether set by window or found by name.
TEST_F(DrawerTest, AChainOfDrawersStopsAtTheDeepestLevel)
{
    // The root is level 1 and Link0 level 2, so link number k lies at level k + 2 once attached.
    // The link numbered Deepest - 2 sits exactly on the deepest level, and the last one, Deepest -
    // 1, would lie one below it.
    constexpr INT Deepest = NWndUtil::MaxPlacedWindowDepth;
    TArray<NCControlsTestFrame*> Chain;
    // The links all start side by side under the root; only the calls further down turn them into
    // a chain.
    for (INT Index = 0; Index < Deepest; ++Index)
        Chain.AddItem(AddFrame(*FString::Printf(TEXT("Link%d"), Index), NewScript(), 0.f, 0.f, 100.f, 100.f));
    FLogCapture Log;
    // Link0 lies at level 2; each drawer goes one level below its owner.
    for (INT Index = 1; Index < Deepest; ++Index)
        Chain[Index]->SetDrawerWnd(Chain[Index - 1], NCDrawerWindowInfo::DIR_Right, 0, 0, 0);
    NCControlsTestFrame* Last = Chain.Last();
    EXPECT_EQ(Chain[Deepest - 2]->GetParentWnd(), Chain[Deepest - 3]);
    // A refused drawer is left wholly unattached: it stays under the root, its drawer information
    // has no owner, and the link above does not list it.
    EXPECT_EQ(Last->GetParentWnd(), Root());
    EXPECT_EQ(Last->GetDrawerInfo()->GetOwnerWnd(), nullptr);
    EXPECT_FALSE(Chain[Deepest - 2]->GetDrawerChildren().ContainsItem(Last));
    EXPECT_TRUE(Log.Contains(*FString::Printf(TEXT("Window 'Link%d' is not placed under 'Link%d': it would lie deeper "
                                                   "than %d levels"),
                                              Deepest - 1, Deepest - 2, Deepest)));
    // Painting and moving the mouse both walk the window tree, here at its greatest permitted
    // depth, so the test also covers the recursion the limit is meant to bound.
    Paint();
    MoveTo(5, 5);

    // By name at load: the deepest link cannot own a drawer, the one above it can.
    Log.Clear();
    NCControlsTestFrame* TooDeep = AddFrame(TEXT("TooDeep"), NewScript(), 0.f, 0.f, 100.f, 100.f);
    // Link number Deepest - 2 is on the deepest level, so a child would go past it. The name is
    // found, yet the placing is refused, and the log gets one line for the depth and one for the
    // missing owner.
    TooDeep->SetDrawerWnd(*FString::Printf(TEXT("Link%d"), Deepest - 2), NCDrawerWindowInfo::DIR_Right, 0, 0, 0);
    TooDeep->DispatchWndMsg(WM_NC_XMLLOADED, 0, 0);
    EXPECT_EQ(TooDeep->GetParentWnd(), Root());
    EXPECT_TRUE(Log.Contains(*FString::Printf(TEXT("Window 'TooDeep' is not placed under 'Link%d'"), Deepest - 2)));
    EXPECT_TRUE(Log.Contains(*FString::Printf(TEXT("Link%d cannot be drawer owner of TooDeep"), Deepest - 2)));
    NCControlsTestFrame* Fits = AddFrame(TEXT("Fits"), NewScript(), 0.f, 0.f, 100.f, 100.f);
    // One link higher there is just room for a level below. That link already owns the next one in
    // the chain, so this also shows an owner taking a second drawer.
    Fits->SetDrawerWnd(*FString::Printf(TEXT("Link%d"), Deepest - 3), NCDrawerWindowInfo::DIR_Right, 0, 0, 0);
    Fits->DispatchWndMsg(WM_NC_XMLLOADED, 0, 0);
    EXPECT_EQ(Fits->GetParentWnd(), Chain[Deepest - 3]);
    EXPECT_TRUE(Chain[Deepest - 3]->GetDrawerChildren().ContainsItem(Fits));
    Paint();
}

TEST_F(DrawerTest, NeitherTheDrawerNorAWindowInsideItCanOwnIt)
{
    NCControlsTestFrame* Drawer = AddDrawer();
    NCControlsTestFrame* Inner = AddFrame(TEXT("Inner"), NewScript(), 0.f, 0.f, 10.f, 10.f, Drawer);
    NCControlsTestFrame* Group = AddFrame(TEXT("Group"), NewScript(), 0.f, 0.f, 500.f, 500.f);
    NCControlsTestFrame* Nested = AddFrame(TEXT("Nested"), NewScript(), 0.f, 0.f, 300.f, 300.f, Group);
    NCControlsTestFrame* Sibling = AddFrame(TEXT("Sibling"), NewScript(), 0.f, 0.f, 10.f, 10.f, Nested);
    // Refusing null, the drawer itself and anything inside it keeps the tree free of loops, in
    // which a window would be its own ancestor. Group is accepted because it is a sibling of the
    // drawer under the root.
    EXPECT_FALSE(Drawer->IsValidForParent(nullptr));
    EXPECT_FALSE(Drawer->IsValidForParent(Drawer));
    EXPECT_FALSE(Drawer->IsValidForParent(Inner));
    EXPECT_TRUE(Drawer->IsValidForParent(Group));

    // Under Nested, its parent and siblings may own it, its grandparent may not.
    NCControlsTestFrame* Deep = AddFrame(TEXT("Deep"), NewScript(), 0.f, 0.f, 10.f, 10.f, Nested);
    EXPECT_TRUE(Deep->IsValidForParent(Nested));
    EXPECT_TRUE(Deep->IsValidForParent(Sibling));
    EXPECT_FALSE(Deep->IsValidForParent(Group));
}

// A drawer is painted before its owner, so that it lies behind it.
TEST_F(DrawerTest, TheDrawerIsPaintedBeforeItsOwner)
{
    // Owner and drawer get different background textures, since the order of those two names is
    // all that PaintedBackgrounds reports.
    NCControlsTestFrame* Owner =
        AddFrame(TEXT("Owner"), NewScript(), 300.f, 100.f, OwnerWidth, OwnerHeight, nullptr, TEXT("SampleUI.Frame.Background"));
    NCControlsTestFrame* Drawer = AddDrawer();
    Drawer->SetBackTexture(TEXT("SampleUI.Frame.Chat"));
    Drawer->SetDrawerWnd(Owner, NCDrawerWindowInfo::DIR_Right, 0, 0, 0);
    Drawer->ShowWindow();
    TickUntilStill(Drawer);

    EXPECT_TEXT_EQ(PaintedBackgrounds(), Lines({TEXT("SampleUI.Frame.Chat"), TEXT("SampleUI.Frame.Background")}));
}

// The frame style's drawer bit alone decides: a frame child whose style gains it, however it got
// there and without the drawer's other settings, is painted before its parent; one that lost it
// after.
TEST_F(DrawerTest, AFrameChildWithTheDrawerBitIsPaintedBeforeItsParent)
{
    const DWORD Drawer = NCFrameWnd::FRAMESTYLE_Drawer;
    // The cases cover both ways to gain the bit and the ways to lack it. The last two add the bit
    // first, so that there is something to lose and a paint order fixed when the bit was added
    // would be caught.
    const struct
    {
        const char* What;
        std::function<void(NCFrameWnd*)> Style;
        bool bBefore;
    } Cases[] = {
        {"bit added", [&](NCFrameWnd* Child) { Child->AddFrameWndStyle(Drawer); }, true},
        {"style set with it", [&](NCFrameWnd* Child) { Child->SetFrameWndStyle(Drawer | 0x2); }, true},
        {"style set without it", [&](NCFrameWnd* Child) { Child->SetFrameWndStyle(0x2); }, false},
        {"bit removed", [&](NCFrameWnd* Child) {
             Child->AddFrameWndStyle(Drawer);
             Child->RemoveFrameWndStyle(Drawer);
         }, false},
        {"style cleared", [&](NCFrameWnd* Child) {
             Child->AddFrameWndStyle(Drawer);
             Child->ClearFrameWndStyle();
         }, false},
    };
    for (const auto& Case : Cases)
    {
        NCControlsTestFrame* Parent = AddFrame(TEXT("Parent"), NewScript(), 300.f, 100.f, OwnerWidth, OwnerHeight,
                                               nullptr, TEXT("SampleUI.Frame.Background"));
        NCControlsTestFrame* Child = AddFrame(TEXT("Child"), NewScript(), 10.f, 10.f, 50.f, 50.f, Parent,
                                              TEXT("SampleUI.Frame.Chat"));
        Case.Style(Child);
        EXPECT_TEXT_EQ(PaintedBackgrounds(),
                       Case.bBefore ? Lines({TEXT("SampleUI.Frame.Chat"), TEXT("SampleUI.Frame.Background")})
                                    : Lines({TEXT("SampleUI.Frame.Background"), TEXT("SampleUI.Frame.Chat")}))
            << Case.What;
        // The parent leaves the root's child list before it is deleted, so the root holds no
        // pointer to a dead window when the next case paints.
        Root()->UnRegisterChildWindow(Parent->GetHandle());
        delete Parent;
    }
}

// A drawer defined inside its owner's definition is its owner's child from the start; it too lies
// behind its owner.
TEST_F(DrawerTest, ADrawerDefinedInsideItsOwnerIsPaintedBeforeIt)
{
    // The inner window names its own parent as owner and starts hidden, so ShowWindow has a slide
    // to run. Being a child already, it must get its place in the paint order without being moved
    // in the tree.
    NCWnd* Owner = CreateFromDefinition(
        "<Window backTex=\"SampleUI.Frame.Background\"><DefaultProperty name=\"DefinedOwner\"><Size>"
        "<AbsoluteSize width=\"200\" height=\"150\"/></Size><Position/></DefaultProperty>"
        "<Window backTex=\"SampleUI.Frame.Chat\" hidden=\"true\"><DefaultProperty name=\"DefinedDrawer\"><Size>"
        "<AbsoluteSize width=\"150\" height=\"100\"/></Size><Position/></DefaultProperty>"
        "<Drawer ownerWindow=\"DefinedOwner\" direction=\"Right\"/></Window></Window>",
        TEXT("DefinedOwner"));
    ASSERT_NE(Owner, nullptr);
    auto* Drawer = Cast<NCFrameWnd>(Owner->GetChildWindow(TEXT("DefinedDrawer")));
    ASSERT_NE(Drawer, nullptr);
    EXPECT_EQ(Drawer->GetParentWnd(), Owner);
    Drawer->ShowWindow();
    TickUntilStill(Drawer);
    // The owner is 200 wide, so an open right-hand drawer starts 200 from the owner's left edge.
    // The check is relative because the definition leaves the position empty.
    EXPECT_EQ(Drawer->GetWindowRect().X, Owner->GetWindowRect().X + 200.f);

    EXPECT_TEXT_EQ(PaintedBackgrounds(), Lines({TEXT("SampleUI.Frame.Chat"), TEXT("SampleUI.Frame.Background")}));
}
