// The pawn viewer's force and offset pages on a simulated cape: the force grid, its axes and the
// values written back; the offset kept per chest mesh, its steps, the components it moves, the
// package it loads and saves, and what the pages paint.
#include "ViewerTest.h"

#include "Log.h"
#include "MeshContainer.h"
#include "SimulationMesh.h"
#include "Controls/NCButton.h"
#include "Controls/NCComboBox.h"
#include "TextControls/NCEditBox.h"
#include "Tools/NCPawnViewerSimulationMeshPages.h"
#include "Window/WindowMessages.h"

namespace
{
// Both colours are ARGB, top byte first, so Yellow prints as FFFFFF00 through the %08X in Painted
// and PaintedTexts. The tests expect yellow for a name or record that was found and red for what
// is missing.
constexpr DWORD Yellow = 0xFFFFFF00;
constexpr DWORD Red = 0xFFFF0000;
// Where the viewer puts its tool pages.
constexpr FLOAT PageX = 0.f;
// CreatePage puts the page here and the helpers subtract it again, so the expected rectangles are
// relative to the page. A grid box whose window rectangle starts at y 68 is reported as 15.
constexpr FLOAT PageY = 53.f;

// The fixture builds a pawn wearing one simulated cape and one chest mesh. A test opens a page,
// sends it notifications, then reads the page's getters, the mesh data behind it and the calls the
// engine doubles recorded.
class PawnViewerSimulationPagesTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        Package = UObject::CreatePackage(nullptr, TEXT("ClothTest"));
        // The mesh is made inside Package under a name of its own. Both names matter later: the
        // page paints "CapeMesh", and the load and save calls carry "ClothTest" and a file path
        // made from it.
        Mesh = new (Package, TEXT("CapeMesh")) USimulationMesh;
        Data = new (Package, TEXT("CapeData")) USimulationData;
        // The force page reads and writes the Forces of this data object, so the tests check edits
        // directly on Data.
        Mesh->DataList.AddItem(Data);
        Instance = new USimulationMeshInstance;
        Chest = new (Package, TEXT("PlateChest")) UMesh;
        Plain = new (Package, TEXT("PlainMesh")) UMesh;
        // The simulated group starts with a mesh that simulates nothing.
        PlainComponent.Mesh = Plain;
        SimComponent.Mesh = Mesh;
        SimComponent.MeshInstance = Instance;
        ChestComponent.Mesh = Chest;
        // The group's order matters. A page that looked at the first component and no further
        // would find PlainMesh and never reach CapeMesh.
        Container.ComponentGroups.FindOrAdd(UMeshContainer::SimulationComponentGroup).AddItem(&PlainComponent);
        Container.ComponentGroups.FindOrAdd(UMeshContainer::SimulationComponentGroup).AddItem(&SimComponent);
        // The name of this group's mesh, PlateChest, is the key under which the offset page looks
        // up and stores its offsets.
        Container.ComponentGroups.FindOrAdd(UMeshContainer::ChestComponentGroup).AddItem(&ChestComponent);
        PlayerPawn.MeshContainer = &Container;
        Parent = new NCWnd;
        Parent->SetPosition(0.f, 0.f, 300.f, 300.f);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // parent window that was not registered.
        ASSERT_NE(Console->GetConsole()->RegisterChildWindow(Parent, NCWS_Shown), nullptr);
        // Only the pages' package loads and saves count.
        UObject::PackageFileCalls.Empty();
    }

    // This also runs after a SetUp that failed half way. The object pointers start as null, and
    // deleting null does nothing.
    void TearDown() override
    {
        // The pawn holds a plain pointer to the fixture's Container, so it is detached before the
        // base teardown and before the container goes away.
        PlayerPawn.MeshContainer = nullptr;
        ViewerTest::TearDown();
        // The casts give the braced list a single element type. The objects are deleted after the
        // base teardown because the pages keep pointers to the mesh and its instance.
        for (UObject* Object : {static_cast<UObject*>(Mesh), static_cast<UObject*>(Data),
                                static_cast<UObject*>(Instance), static_cast<UObject*>(Chest),
                                static_cast<UObject*>(Plain)})
            delete Object;
    }

    // Places a new page under Parent at the viewer's tool page position and registers it as shown.
    // The check is an EXPECT because ASSERT can't be used in a function that returns a value.
    template <typename T>
    T* CreatePage()
    {
        T* Page = new T;
        Page->SetPosition(PageX, PageY, 290.f, 236.f);
        EXPECT_NE(Parent->RegisterChildWindow(Page, NCWS_Shown), nullptr);
        return Page;
    }

    // Ten forces (i, 10 + i, 20 + i) over a grid of the column count.
    void SetForces(INT Count, INT Columns, INT Vertices)
    {
        // Forces and Columns are emptied first, so a test may call this again to swap in a grid of
        // another size.
        Data->Forces.Empty();
        for (INT Index = 0; Index < Count; ++Index)
        {
            // Index and axis can both be read from a value: force 2 is (2, 12, 22), so a box
            // showing 12.0 holds its Y.
            const FLOAT Value = static_cast<FLOAT>(Index);
            Data->Forces.AddItem(FVector{Value, 10.f + Value, 20.f + Value});
        }
        Data->Columns.Empty();
        Data->Columns.AddItem(Columns);
        // The column count is the first entry. The 99 is a decoy: taken as the count, it would put
        // every grid of these tests into a single row.
        Data->Columns.AddItem(99);
        // The vertex count is a second limit on the grid's size besides the number of forces.
        Mesh->LODModel.NumVertices = Vertices;
    }

    // Sends the page what a child control would send. Value carries the chosen row for the combo
    // box or the notification code for an edit box, and the page's own result comes back.
    static INT Notify(NCWnd* Page, INT ControlID, LPARAM Value = 0)
    {
        return Page->DispatchWndMsg(WM_NC_NOTIFY, static_cast<WPARAM>(ControlID), Value);
    }

    // Each child of the page: "id caption x y width height" (the rectangle inside the page).
    static TArray<FString> Controls(NCWnd* Page)
    {
        TArray<FString> Lines;
        for (NCChildNode* Node = Page->GetChildHead(); Node; Node = Node->Next)
        {
            // The cast is unchecked, so this helper is for pages whose children are all controls.
            NControl* Child = static_cast<NControl*>(Node->Handle->Window);
            const NCRect Rect = Child->GetWindowRect();
            // Cast gives null for a child that is not a button, and such a child is printed with
            // "-" in place of a caption.
            const NCButton* Button = Cast<NCButton>(Child);
            Lines.AddItem(FString::Printf(TEXT("%d %s %g %g %g %g"), Child->GetControlID(),
                                          Button ? *Button->GetButtonName() : TEXT("-"), Rect.X - PageX,
                                          Rect.Y - PageY, Rect.Width, Rect.Height));
        }
        return Lines;
    }

    // Reads the boxes in the order given, so the result can be compared with the forces index by
    // index.
    static TArray<FString> BoxTexts(const TArray<NCEditBox*>& Boxes)
    {
        TArray<FString> Texts;
        for (NCEditBox* Box : Boxes)
        {
            // GetBuffer may return null for an empty box. Null and an empty text both become "",
            // so a cleared box compares equal to one that was never filled.
            const TCHAR* Text = Box->GetBuffer();
            Texts.AddItem(Text ? Text : TEXT(""));
        }
        return Texts;
    }

    // The texts painted in the last pass, "x y colour text" (inside the page).
    TArray<FString> PaintedTexts()
    {
        // Calls of earlier passes are dropped first, so the result belongs to this one pass. The
        // texts keep the order in which they were drawn.
        UCanvas* Canvas = Engine.GetFirstViewport()->GetCanvas();
        Canvas->ClearCalls();
        // Painting is not free of side effects: during it the offset page compares its mesh with
        // the pawn's and may forget it. Calling this helper can therefore change what the page's
        // getters return.
        Console->ConsolePostRender(Canvas);
        TArray<FString> Texts;
        for (const FCanvasCall& Call : Canvas->GetCalls())
        {
            if (Call.Op == COP_DrawText)
                Texts.AddItem(FString::Printf(TEXT("%g %g %08X %s"), Call.X - PageX, Call.Y - PageY,
                                              static_cast<unsigned>(Call.Color.DWColor()), *Call.Text));
        }
        return Texts;
    }

    // Builds a line in the format of PaintedTexts. It prints whole numbers with %d where the other
    // uses %g; both write 10 as "10", so the strings match.
    static FString Painted(INT X, INT Y, DWORD Color, const TCHAR* Text)
    {
        return FString::Printf(TEXT("%d %d %08X %s"), X, Y, static_cast<unsigned>(Color), Text);
    }

    UPackage* Package = nullptr;
    USimulationMesh* Mesh = nullptr;
    USimulationData* Data = nullptr;
    USimulationMeshInstance* Instance = nullptr;
    UMesh* Chest = nullptr;
    UMesh* Plain = nullptr;
    // The components are plain members and the container stores their addresses. A test changes
    // what the pawn wears by assigning to them, with no need to touch the groups again.
    UMeshComponent PlainComponent;
    UMeshComponent SimComponent;
    UMeshComponent ChestComponent;
    UMeshContainer Container;
    NCWnd* Parent = nullptr;
};
}

TEST_F(PawnViewerSimulationPagesTest, TheForcePageHasItsAxisListAndButtons)
{
    auto* Page = CreatePage<NCPawnViewer_SimulationMeshForce>();
    // The comparison covers the order of the children as well as their ids, captions and places.
    // The first line, id 308, is the axis combo box, which has no caption.
    EXPECT_EQ(Controls(Page), Lines({TEXT("308 - 170 220 45 16"), TEXT("304 LOAD 10 220 62 16"),
                                     TEXT("307 RESET 80 220 62 16"), TEXT("305 UPDATE 220 220 62 16")}));
    ASSERT_EQ(Page->GetAxisCombo()->GetNumOfItems(), 3);
    FString Axis;
    Page->GetAxisCombo()->GetString(2, Axis);
    // The combo's row number doubles as the axis number: 0 is X, 1 is Y and 2 is Z.
    EXPECT_TEXT_EQ(Axis, TEXT("Z"));
    // The grid boxes come with a load, not with the page.
    EXPECT_EQ(Page->GetGridBoxes().Num(), 0);
}

TEST_F(PawnViewerSimulationPagesTest, LoadLaysTheForcesOutInAGridChainedForTabShowingX)
{
    // Ten forces in four columns make rows of 4, 4 and 2, so the last row is left unfinished.
    SetForces(10, 4, 10);
    auto* Page = CreatePage<NCPawnViewer_SimulationMeshForce>();
    EXPECT_EQ(Notify(Page, NCPawnViewer_SimulationMeshForce::LoadButtonID), 1);

    EXPECT_EQ(Page->GetSimulationMesh(), Mesh);
    EXPECT_EQ(Page->GetSimulationInstance(), Instance);
    const TArray<NCEditBox*>& Boxes = Page->GetGridBoxes();
    ASSERT_EQ(Boxes.Num(), 10);
    TArray<FString> Places;
    for (NCEditBox* Box : Boxes)
    {
        const NCRect Rect = Box->GetWindowRect();
        // The boxes share one control id, so a notification from the grid doesn't tell which box
        // sent it.
        EXPECT_EQ(Box->GetControlID(), NCPawnViewer_SimulationMeshForce::GridBoxID);
        Places.AddItem(FString::Printf(TEXT("%g,%g %gx%g"), Rect.X - PageX, Rect.Y - PageY, Rect.Width, Rect.Height));
    }
    // Boxes are 30 by 16 with a gap of 1, which gives steps of 31 across and 17 down from (5, 15).
    // Box 9 is in column 9 % 4 = 1 and row 9 / 4 = 2, so it stands at 5 + 31 = 36 and 15 + 34 =
    // 49.
    EXPECT_EQ(Places, Lines({TEXT("5,15 30x16"), TEXT("36,15 30x16"), TEXT("67,15 30x16"), TEXT("98,15 30x16"),
                             TEXT("5,32 30x16"), TEXT("36,32 30x16"), TEXT("67,32 30x16"), TEXT("98,32 30x16"),
                             TEXT("5,49 30x16"), TEXT("36,49 30x16")}));
    for (INT Index = 0; Index < 10; ++Index)
        EXPECT_EQ(Boxes(Index)->GetNextOrder(), Boxes((Index + 1) % 10)) << Index;
    // Row 0 is selected after a load, so the texts below are the X values, shown with one decimal.
    EXPECT_EQ(Page->GetAxisCombo()->GetSelectedNum(), 0);
    EXPECT_EQ(BoxTexts(Boxes), Lines({TEXT("0.0"), TEXT("1.0"), TEXT("2.0"), TEXT("3.0"), TEXT("4.0"), TEXT("5.0"),
                                      TEXT("6.0"), TEXT("7.0"), TEXT("8.0"), TEXT("9.0")}));

    // A second load builds the grid anew.
    SetForces(3, 4, 3);
    Notify(Page, NCPawnViewer_SimulationMeshForce::LoadButtonID);
    EXPECT_EQ(Page->GetGridBoxes().Num(), 3);
    INT Children = 0;
    for (NCChildNode* Node = Page->GetChildHead(); Node; Node = Node->Next)
        ++Children;
    // The page's four fixed controls remain beside the three new boxes, so the ten old boxes have
    // left the child list too and not just the page's own array.
    EXPECT_EQ(Children, 4 + 3);
}

TEST_F(PawnViewerSimulationPagesTest, TheGridKeepsToTheForcesThereAreAndToOneColumnAtLeast)
{
    // The number of boxes is the smaller of Forces and Vertices, and a column count below 1 works
    // as 1. With nine forces, three columns and four vertices there are four boxes, and the last,
    // index 3, starts the second row at (5, 32).
    const struct
    {
        INT Forces;
        INT Columns;
        INT Vertices;
        INT Boxes;
        FLOAT LastX;
        FLOAT LastY;
    } Cases[] = {
        {4, 2, 9, 4, 36.f, 32.f},
        {9, 3, 4, 4, 5.f, 32.f},
        {3, 0, 3, 3, 5.f, 49.f},
        {3, -2, 3, 3, 5.f, 49.f},
        {2, 5, 0, 0, 0.f, 0.f},
    };
    // One page serves the whole table, so each load also has to replace the grid of the case
    // before it.
    auto* Page = CreatePage<NCPawnViewer_SimulationMeshForce>();
    for (const auto& Case : Cases)
    {
        SetForces(Case.Forces, Case.Columns, Case.Vertices);
        Notify(Page, NCPawnViewer_SimulationMeshForce::LoadButtonID);
        // This has to be fatal, because Last below needs a box to return.
        ASSERT_EQ(Page->GetGridBoxes().Num(), Case.Boxes) << Case.Forces << " " << Case.Columns;
        if (Case.Boxes == 0)
            continue;
        const NCRect Rect = Page->GetGridBoxes().Last()->GetWindowRect();
        EXPECT_EQ(Rect.X - PageX, Case.LastX) << Case.Forces << " " << Case.Columns;
        EXPECT_EQ(Rect.Y - PageY, Case.LastY) << Case.Forces << " " << Case.Columns;
    }
}

TEST_F(PawnViewerSimulationPagesTest, TheAxisChosenIsShownAndUpdateWritesOnlyThatAxis)
{
    SetForces(3, 4, 3);
    auto* Page = CreatePage<NCPawnViewer_SimulationMeshForce>();
    Notify(Page, NCPawnViewer_SimulationMeshForce::LoadButtonID);
    // The selection is set on the combo box and then announced to the page, as a user's choice
    // would do both.
    Page->GetAxisCombo()->SetSelectedNum(1);
    Notify(Page, NCPawnViewer_SimulationMeshForce::AxisComboID, 1);
    EXPECT_EQ(BoxTexts(Page->GetGridBoxes()), Lines({TEXT("10.0"), TEXT("11.0"), TEXT("12.0")}));

    // One number, one text that is no number and one empty text. The last two are both written as
    // 0.
    const TCHAR* Typed[] = {TEXT("-2.5"), TEXT("abc"), TEXT("")};
    for (INT Index = 0; Index < 3; ++Index)
        Page->GetGridBoxes()(Index)->SetString(Typed[Index]);
    Notify(Page, NCPawnViewer_SimulationMeshForce::UpdateButtonID);
    // The update sets the chosen Y alone. X and Z keep the values SetForces gave them, here 0 and
    // 20.
    EXPECT_EQ(Data->Forces(0), (FVector{0.f, -2.5f, 20.f}));
    EXPECT_EQ(Data->Forces(1), (FVector{1.f, 0.f, 21.f}));
    EXPECT_EQ(Data->Forces(2), (FVector{2.f, 0.f, 22.f}));

    // Enter in a grid box writes the grid as well; other box notifications do not.
    Page->GetGridBoxes()(2)->SetString(TEXT("7.25"));
    // Leaving the box is not enough to write the typed 7.25, so Y is still the 0 of the update
    // above.
    Notify(Page, NCPawnViewer_SimulationMeshForce::GridBoxID, NCEditBox::NOTIFY_FocusLost);
    EXPECT_EQ(Data->Forces(2).Y, 0.f);
    Notify(Page, NCPawnViewer_SimulationMeshForce::GridBoxID, NCEditBox::NOTIFY_Complete);
    EXPECT_EQ(Data->Forces(2).Y, 7.25f);

    // An axis outside X, Y and Z empties the boxes and writes nothing.
    Page->GetAxisCombo()->SetSelectedNum(3);
    // Row 3 lies beyond the combo's three rows and stands for an axis that does not exist.
    Notify(Page, NCPawnViewer_SimulationMeshForce::AxisComboID, 3);
    EXPECT_EQ(BoxTexts(Page->GetGridBoxes()), Lines({TEXT(""), TEXT(""), TEXT("")}));
    Notify(Page, NCPawnViewer_SimulationMeshForce::UpdateButtonID);
    // Empty boxes would be written as 0, so the -2.5 still being there shows that the update did
    // not run over the forces.
    EXPECT_EQ(Data->Forces(0), (FVector{0.f, -2.5f, 20.f}));
}

TEST_F(PawnViewerSimulationPagesTest, WithoutASimulationMeshTheForcePageStaysEmptyAndAsksForALoad)
{
    auto* Page = CreatePage<NCPawnViewer_SimulationMeshForce>();
    const FString Hint = Painted(10, 0, Red, TEXT("No SimulationMesh, Press LOAD button"));
    // The hint is there before any load was tried, and it stays after a load that finds nothing.
    EXPECT_TRUE(PaintedTexts().ContainsItem(Hint));

    SetForces(3, 4, 3);
    UMeshComponent Stray;
    // The stray component carries a real simulation mesh but sits in the chest group, while the
    // simulated group is left with plain meshes. A search through all groups would wrongly find
    // CapeMesh.
    Stray.Mesh = Mesh;
    Container.ComponentGroups.FindOrAdd(UMeshContainer::ChestComponentGroup).AddItem(&Stray);
    SimComponent.Mesh = Plain;
    // The button counts as handled, with result 1, even though no mesh was found. The offset page
    // answers a failed load with 0 instead.
    EXPECT_EQ(Notify(Page, NCPawnViewer_SimulationMeshForce::LoadButtonID), 1);
    EXPECT_EQ(Page->GetSimulationMesh(), nullptr) << "only the simulated group counts";
    EXPECT_EQ(Page->GetGridBoxes().Num(), 0);
    EXPECT_EQ(Notify(Page, NCPawnViewer_SimulationMeshForce::UpdateButtonID), 1);
    EXPECT_EQ(Notify(Page, NCPawnViewer_SimulationMeshForce::ResetButtonID), 1);
    // SimComponent still has its instance, so an empty list shows that Reset goes through the mesh
    // the page has loaded and not straight to the component.
    EXPECT_EQ(Instance->Calls.Num(), 0);
    EXPECT_TRUE(PaintedTexts().ContainsItem(Hint));

    SimComponent.Mesh = Mesh;
    Notify(Page, NCPawnViewer_SimulationMeshForce::LoadButtonID);
    EXPECT_TRUE(PaintedTexts().ContainsItem(Painted(10, 0, Yellow, TEXT("CapeMesh"))));
    Notify(Page, NCPawnViewer_SimulationMeshForce::ResetButtonID);
    // Exactly one call is recorded, so the load itself does not start the simulation anew; Reset
    // does.
    EXPECT_EQ(Instance->Calls, Lines({TEXT("InitSimulationMeshInstance")}));

    // Without a player pawn, loading and updating change nothing.
    RemovePlayer();
    // The grid of the last load is still on the page, so a value can be typed even though the pawn
    // is gone.
    Page->GetGridBoxes()(0)->SetString(TEXT("5"));
    Notify(Page, NCPawnViewer_SimulationMeshForce::UpdateButtonID);
    EXPECT_EQ(Data->Forces(0).X, 0.f);
    Notify(Page, NCPawnViewer_SimulationMeshForce::LoadButtonID);
    // The failed load keeps the old three boxes; it doesn't clear them.
    EXPECT_EQ(Page->GetGridBoxes().Num(), 3);
}

TEST_F(PawnViewerSimulationPagesTest, ClearForgetsTheMeshAndGridAndTheNextLoadHasItsAxesAgain)
{
    SetForces(3, 4, 3);
    auto* Page = CreatePage<NCPawnViewer_SimulationMeshForce>();
    Notify(Page, NCPawnViewer_SimulationMeshForce::LoadButtonID);
    Page->Clear();
    EXPECT_EQ(Page->GetSimulationMesh(), nullptr);
    EXPECT_EQ(Page->GetGridBoxes().Num(), 0);
    // Clear empties the axis list along with the grid, so a load has to put the three rows back
    // for the page to be usable again.
    EXPECT_EQ(Page->GetAxisCombo()->GetNumOfItems(), 0);
    // The four fixed controls survive; what goes is the content a load brings.
    EXPECT_EQ(Controls(Page).Num(), 4);

    Notify(Page, NCPawnViewer_SimulationMeshForce::LoadButtonID);
    EXPECT_EQ(Page->GetAxisCombo()->GetNumOfItems(), 3);
    EXPECT_EQ(Page->GetGridBoxes().Num(), 3);
}

TEST_F(PawnViewerSimulationPagesTest, TheOffsetPageHasItsStepButtonsValueBoxesAndLoadAndSave)
{
    auto* Page = CreatePage<NCPawnViewer_SimulationMeshOffset>();
    // Per axis the order is minus, value box, plus. A "-" may be a button's caption or the mark
    // for a child that is no button, so 335 and 340 are told apart by id and size.
    EXPECT_EQ(Controls(Page),
              Lines({TEXT("335 - 20 30 20 20"), TEXT("340 - 40 30 50 16"), TEXT("334 + 90 30 20 20"),
                     TEXT("337 - 20 50 20 20"), TEXT("341 - 40 50 50 16"), TEXT("336 + 90 50 20 20"),
                     TEXT("339 - 20 70 20 20"), TEXT("342 - 40 70 50 16"), TEXT("338 + 90 70 20 20"),
                     TEXT("331 Load 20 90 40 20"), TEXT("332 Save 70 90 40 20")}));
}

TEST_F(PawnViewerSimulationPagesTest, LoadShowsAndAppliesTheOffsetKeptForTheChestMeshAndLoadsThePackage)
{
    // The entry for another chest comes first, so the lookup has to go by name and not take the
    // first offset it finds.
    Mesh->Offsets.AddItem(USimulationMesh::FMeshOffset{FName(TEXT("OtherChest")), 9.f, 9.f, 9.f});
    Mesh->Offsets.AddItem(USimulationMesh::FMeshOffset{FName(TEXT("PlateChest")), 1.5f, -2.f, 12.25f});
    auto* Page = CreatePage<NCPawnViewer_SimulationMeshOffset>();
    FLogCapture Log;
    // This test loads with the WM_NC_LOAD message; the other offset tests send the Load button's
    // notification.
    EXPECT_EQ(Page->DispatchWndMsg(WM_NC_LOAD, 0, 0), 1);

    EXPECT_TEXT_EQ(*Page->GetChestMeshName(), TEXT("PlateChest"));
    EXPECT_EQ(Page->HasOffset(), 1);
    EXPECT_TEXT_EQ(Page->GetValueBox(0)->GetBuffer(), TEXT("1.5"));
    EXPECT_TEXT_EQ(Page->GetValueBox(1)->GetBuffer(), TEXT("-2.0"));
    // The box shows one decimal, and 12.25 is an exact tie that comes out as 12.2.
    EXPECT_TEXT_EQ(Page->GetValueBox(2)->GetBuffer(), TEXT("12.2"));
    // The offset as shown is what is stored and applied to every simulated component.
    EXPECT_EQ(Mesh->Offsets.Num(), 2);
    // Loading writes the shown text back, so the stored 12.25 becomes 12.2. The values 1.5 and -2
    // fit one decimal and stay as they were.
    EXPECT_EQ(Mesh->Offsets(1).Z, 12.2f);
    EXPECT_EQ(SimComponent.Offset, (FVector{1.5f, -2.f, 12.2f}));
    // The offset goes to the whole simulated group, including the component whose mesh simulates
    // nothing. The chest component keeps its zero offset.
    EXPECT_EQ(PlainComponent.Offset, (FVector{1.5f, -2.f, 12.2f}));
    EXPECT_EQ(ChestComponent.Offset, FVector());
    EXPECT_EQ(UObject::PackageFileCalls, Lines({TEXT("LoadPackage ClothTest ../Animations/ClothTest.uix 1")}));

    // The page's own texts come before its controls'.
    const TArray<FString> Texts = PaintedTexts();
    // Fatal because the checks below read texts 0 to 5.
    ASSERT_GE(Texts.Num(), 6);
    // Just the position and the last letter of the axis labels are compared; their colour and the
    // rest of the text are left open.
    const TCHAR* Labels[] = {TEXT("10 30 "), TEXT("10 50 "), TEXT("10 70 ")};
    const TCHAR* Axes[] = {TEXT("X"), TEXT("Y"), TEXT("Z")};
    for (INT Index = 0; Index < 3; ++Index)
    {
        EXPECT_TEXT_EQ(Texts(Index).Left(6), Labels[Index]);
        EXPECT_TEXT_EQ(Texts(Index).Right(2), FString(TEXT(" ")) + Axes[Index]);
    }
    EXPECT_EQ(Texts(3), Painted(10, 0, Yellow, TEXT("CapeMesh")));
    EXPECT_EQ(Texts(4), Painted(10, 15, Yellow, TEXT("PlateChest")));
    EXPECT_EQ(Texts(5), Painted(150, 15, Yellow, TEXT("OffsetData")));
}

TEST_F(PawnViewerSimulationPagesTest, StepsWithoutAStoredOffsetAddOneAndMoveTheSimulatedComponents)
{
    auto* Page = CreatePage<NCPawnViewer_SimulationMeshOffset>();
    // A chest without a stored offset is no failure: the load returns 1 and the boxes start at
    // 0.0.
    EXPECT_EQ(Notify(Page, NCPawnViewer_SimulationMeshOffset::LoadButtonID), 1);
    EXPECT_EQ(Page->HasOffset(), 0);
    EXPECT_TEXT_EQ(Page->GetValueBox(0)->GetBuffer(), TEXT("0.0"));
    EXPECT_TRUE(PaintedTexts().ContainsItem(Painted(150, 15, Red, TEXT("No OffsetData"))));

    // The capture starts after the load, so the logged line belongs to the step that follows.
    FLogCapture Log;
    Notify(Page, NCPawnViewer_SimulationMeshOffset::XPlusID);
    // The first step turns 0.0 into 0.5 and stores it under the chest's name, which creates the
    // missing entry.
    ASSERT_EQ(Mesh->Offsets.Num(), 1);
    EXPECT_EQ(Mesh->Offsets(0).ChestMesh, FName(TEXT("PlateChest")));
    EXPECT_EQ(Mesh->Offsets(0).X, 0.5f);
    EXPECT_TRUE(Log.Contains(TEXT("Add new MeshOffset")));

    // The rows depend on each other: every step starts from the offset the one before it left. X
    // is 0.5 on entry, so plus gives 1.0 and two minus steps lead back to 0.0.
    const struct
    {
        INT Button;
        INT Axis;
        const TCHAR* Shown;
        FVector Offset;
    } Steps[] = {
        {NCPawnViewer_SimulationMeshOffset::XPlusID, 0, TEXT("1.0"), {1.f, 0.f, 0.f}},
        {NCPawnViewer_SimulationMeshOffset::XMinusID, 0, TEXT("0.5"), {0.5f, 0.f, 0.f}},
        {NCPawnViewer_SimulationMeshOffset::XMinusID, 0, TEXT("0.0"), {0.f, 0.f, 0.f}},
        {NCPawnViewer_SimulationMeshOffset::YMinusID, 1, TEXT("-0.5"), {0.f, -0.5f, 0.f}},
        {NCPawnViewer_SimulationMeshOffset::YPlusID, 1, TEXT("0.0"), {0.f, 0.f, 0.f}},
        {NCPawnViewer_SimulationMeshOffset::ZPlusID, 2, TEXT("0.5"), {0.f, 0.f, 0.5f}},
        {NCPawnViewer_SimulationMeshOffset::ZMinusID, 2, TEXT("0.0"), {0.f, 0.f, 0.f}},
    };
    for (const auto& Step : Steps)
    {
        Notify(Page, Step.Button);
        // After a step the value box, the component and the mesh's stored offset have to agree.
        EXPECT_TEXT_EQ(Page->GetValueBox(Step.Axis)->GetBuffer(), Step.Shown) << Step.Button;
        EXPECT_EQ(SimComponent.Offset, Step.Offset) << Step.Button;
        EXPECT_EQ((FVector{Mesh->Offsets(0).X, Mesh->Offsets(0).Y, Mesh->Offsets(0).Z}), Step.Offset) << Step.Button;
    }
    // Later steps change the one entry made by the first step and do not append more.
    EXPECT_EQ(Mesh->Offsets.Num(), 1);

    // Typed values apply on Enter only.
    Page->GetValueBox(1)->SetString(TEXT("4"));
    Notify(Page, NCPawnViewer_SimulationMeshOffset::YBoxID, NCEditBox::NOTIFY_FocusLost);
    EXPECT_EQ(SimComponent.Offset.Y, 0.f);
    Notify(Page, NCPawnViewer_SimulationMeshOffset::YBoxID, NCEditBox::NOTIFY_Complete);
    EXPECT_EQ(SimComponent.Offset.Y, 4.f);
    EXPECT_EQ(Mesh->Offsets(0).Y, 4.f);
}

TEST_F(PawnViewerSimulationPagesTest, WithoutAChestMeshLoadFailsAndStepsStoreNothing)
{
    auto* Page = CreatePage<NCPawnViewer_SimulationMeshOffset>();
    // The chest component stays in its group but has no mesh, so there is no name to serve as a
    // key.
    ChestComponent.Mesh = nullptr;
    FLogCapture Log;
    EXPECT_EQ(Notify(Page, NCPawnViewer_SimulationMeshOffset::LoadButtonID), 0);
    EXPECT_TRUE(Log.Contains(TEXT("    Err : Failed to find chest mesh")));
    // The failure leaves the page half loaded: the simulation mesh is kept while the chest name
    // stays None.
    EXPECT_EQ(Page->GetSimulationMesh(), Mesh);
    EXPECT_TRUE(Page->GetChestMeshName().IsNone());

    Notify(Page, NCPawnViewer_SimulationMeshOffset::XPlusID);
    // The step still changes the number in the box, but without a chest name it is neither stored
    // nor applied to the component.
    EXPECT_TEXT_EQ(Page->GetValueBox(0)->GetBuffer(), TEXT("0.5"));
    EXPECT_EQ(Mesh->Offsets.Num(), 0);
    EXPECT_EQ(SimComponent.Offset, FVector());
    const TArray<FString> Texts = PaintedTexts();
    EXPECT_TRUE(Texts.ContainsItem(Painted(10, 0, Yellow, TEXT("CapeMesh"))));
    EXPECT_TRUE(Texts.ContainsItem(Painted(10, 15, Red, TEXT("No Chest"))));

    // A missing instance fails the load as well; without a pawn the load does nothing.
    ChestComponent.Mesh = Chest;
    // The chest is back, so the missing instance is now the one reason for the load to fail.
    SimComponent.MeshInstance = nullptr;
    EXPECT_EQ(Notify(Page, NCPawnViewer_SimulationMeshOffset::LoadButtonID), 0);
    RemovePlayer();
    EXPECT_EQ(Notify(Page, NCPawnViewer_SimulationMeshOffset::LoadButtonID), 1);
    EXPECT_EQ(Page->GetSimulationMesh(), nullptr);
    // SetUp emptied the list, so none of the three loads in this test got as far as the package
    // file.
    EXPECT_EQ(UObject::PackageFileCalls.Num(), 0);
}

TEST_F(PawnViewerSimulationPagesTest, AFailedSaveIsLoggedShownAndWrittenToTheSpareFile)
{
    auto* Page = CreatePage<NCPawnViewer_SimulationMeshOffset>();
    // Saving before a load is answered with 1 like a handled button, yet it touches no file and is
    // not marked as a failure.
    EXPECT_EQ(Notify(Page, NCPawnViewer_SimulationMeshOffset::SaveButtonID), 1);
    EXPECT_EQ(UObject::PackageFileCalls.Num(), 0) << "nothing loaded, nothing saved";

    Notify(Page, NCPawnViewer_SimulationMeshOffset::LoadButtonID);
    // The load has recorded a call of its own, which must go before the save is compared.
    UObject::PackageFileCalls.Empty();
    Notify(Page, NCPawnViewer_SimulationMeshOffset::SaveButtonID);
    EXPECT_EQ(UObject::PackageFileCalls, Lines({TEXT("SavePackage ClothTest ../Animations/ClothTest.uix 0x80000 1")}));
    EXPECT_EQ(Page->HasSaveFailed(), 0);

    UObject::PackageFileCalls.Empty();
    // The list names the one path whose save is to fail. The spare path ends in "_tmp" and is not
    // listed, so the second attempt succeeds.
    UObject::FailingPackageSaves.AddItem(TEXT("../Animations/ClothTest.uix"));
    FLogCapture Log;
    Notify(Page, NCPawnViewer_SimulationMeshOffset::SaveButtonID);
    EXPECT_TRUE(Log.Contains(TEXT("    Err : Failed to save Package [ ClothTest ].")));
    // The last number of a save line is its result: 0 for the failed first attempt, 1 for the
    // spare file. The order shows that the spare file is written as a fallback.
    EXPECT_EQ(UObject::PackageFileCalls, Lines({TEXT("SavePackage ClothTest ../Animations/ClothTest.uix 0x80000 0"),
                                                TEXT("SavePackage ClothTest ../Animations/ClothTest.uix_tmp 0x80000 1")}));
    // The mark is set although the spare file was written, because the package's own file was not.
    EXPECT_EQ(Page->HasSaveFailed(), 1);
    const TArray<FString> Texts = PaintedTexts();
    EXPECT_TRUE(Texts.ContainsItem(Painted(10, 130, Red, TEXT("uix Save Failed."))));
    EXPECT_TRUE(Texts.ContainsItem(Painted(10, 150, Red, TEXT("Instead saved data to uix_tmp"))));

    // The next change clears the mark.
    Notify(Page, NCPawnViewer_SimulationMeshOffset::ZPlusID);
    EXPECT_EQ(Page->HasSaveFailed(), 0);
}

TEST_F(PawnViewerSimulationPagesTest, WhenThePawnsSimulatedMeshChangesThePageForgetsItAtTheNextPaint)
{
    auto* Page = CreatePage<NCPawnViewer_SimulationMeshOffset>();
    Notify(Page, NCPawnViewer_SimulationMeshOffset::LoadButtonID);
    // A paint with nothing changed must keep the mesh. Without this check, a page that dropped its
    // mesh at every paint would pass the rest of the test.
    PaintedTexts();
    EXPECT_EQ(Page->GetSimulationMesh(), Mesh);

    SimComponent.Mesh = Plain;
    // The comparison with the pawn happens while painting, so this pass has to come before the
    // getters are checked. The same pass already paints the red texts.
    const TArray<FString> Texts = PaintedTexts();
    EXPECT_EQ(Page->GetSimulationMesh(), nullptr);
    EXPECT_TRUE(Page->GetChestMeshName().IsNone());
    EXPECT_TRUE(Texts.ContainsItem(Painted(10, 0, Red, TEXT("No SimulationMesh, Press LOAD button"))));
    EXPECT_TRUE(Texts.ContainsItem(Painted(10, 15, Red, TEXT("No Chest"))));
    // With its mesh forgotten, the page must not move the component that now wears a plain mesh.
    Notify(Page, NCPawnViewer_SimulationMeshOffset::XPlusID);
    EXPECT_EQ(SimComponent.Offset, FVector());

    // Without a pawn only the axis labels are painted.
    RemovePlayer();
    // The check goes by position and not by text, so neither the yellow name nor the red hint may
    // appear on those two lines.
    for (const FString& Text : PaintedTexts())
    {
        EXPECT_NE(Text.Left(5), FString(TEXT("10 0 "))) << Utf8(Text);
        EXPECT_NE(Text.Left(6), FString(TEXT("10 15 "))) << Utf8(Text);
    }
}
