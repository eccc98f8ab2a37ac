// The pawn viewer's hair page: its style, colour and face lists (base values and the game data's
// extras), the changes they make to the selected character and its pawn, and the placement of the
// hair accessory or of the rider.
#include "ViewerTest.h"

#include "Canvas.h"
#include "MeshContainer.h"
#include "Controls/NCCheckBox.h"
#include "Controls/NCComboBox.h"
#include "TextControls/NCEditBox.h"
#include "Tools/NCPawnViewerHairChangeWnd.h"
#include "Window/NCGDevice.h"

namespace
{
// The page with the selected records given by the test in place of the viewer's roster (a window
// of a script class keeps its class's size: the records are the test's, not the window's).
class FTestHairChangeWnd : public NCPawnViewer_HairChangeWnd
{
public:
    // Static so that MakePage can set it before the page is constructed, and shared by every page
    // a test makes. TearDown clears it, because it points into the fixture object.
    static inline User* Record = nullptr;
    // Kept apart from Record so that a test can drop one and keep the other: the look goes to
    // Record, the accessory priority goes here.
    static inline User* RosterRecord = nullptr;

protected:
    User* GetSelectedRecord() override { return Record; }
    User* GetSelectedRosterRecord() override { return RosterRecord; }
};

TArray<FString> HairNumbers(std::initializer_list<INT> Values)
{
    TArray<FString> Texts;
    for (const INT Value : Values)
        Texts.AddItem(FString::Printf(TEXT("%d"), Value));
    return Texts;
}

// Left is taken by value and grown, so expected lists can be chained in display order without
// changing the operands.
TArray<FString> operator+(TArray<FString> Left, const TArray<FString>& Right)
{
    for (const FString& Text : Right)
        Left.AddItem(Text);
    return Left;
}

TArray<FString> BaseValues()
{
    return HairNumbers({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
}
}

// Drives the page in two ways, by sending a control's notification through DispatchWndMsg or by
// calling the handler directly, then reads the result from the record, the pawn's components or
// the controls. The page, the record and the player's pawn are shared by all steps of a test, so
// later steps build on earlier choices.
class PawnViewerHairChangeTest : public ViewerTest
{
protected:
    static constexpr INT Race = 3;

    void SetUp() override
    {
        ViewerTest::SetUp();
        FQvGameData::FRaceAppearance Lists;
        // A face in a group of its package is listed by its name after the last full stop.
        Lists.FaceTextureNames = {TEXT("Faces.Group.FaceA"), TEXT("FaceB")};
        Lists.ExtraFaceIDs = {20000, 20001, 20002};
        Lists.ExtraHairStyleIDs = {10001, 10002, 10003};
        GQvGameData->SetRaceAppearance(Race, Lists);
        // Extra colours are kept by hair style: 10003 has five and 10002 has one, so a list built
        // for the wrong style has the wrong length.
        GQvGameData->SetExtraHairColorList(10003, {101, 102, 103, 104, 105});
        GQvGameData->SetExtraHairColorList(10002, {120});
        PlayerPawn.Race = Race;
        PlayerPawn.HairStyle = 10003;
        PlayerPawn.MeshContainer = &Container;
        // Has to come after the lists and the pawn's race and style are set, since the page fills
        // its style and colour lists from them while it is being created.
        Page = MakePage();
        ASSERT_NE(Page, nullptr);
    }
    void TearDown() override
    {
        FTestHairChangeWnd::Record = nullptr;
        FTestHairChangeWnd::RosterRecord = nullptr;
        // The pawn comes from the base fixture and the container from this one, so the pawn lets
        // go of it before the base is torn down.
        PlayerPawn.MeshContainer = nullptr;
        ViewerTest::TearDown();
    }
    // Selects the fixture's record again before building the page, so a test that had cleared the
    // selection gets it back. It leaves Page alone, which lets a test make a second page under
    // other conditions.
    FTestHairChangeWnd* MakePage()
    {
        FTestHairChangeWnd::Record = &Record;
        FTestHairChangeWnd::RosterRecord = &Record;
        return AddToolPage(new FTestHairChangeWnd);
    }
    // Enter in the X box.
    void PressEnterInPlacement()
    {
        Page->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewer_HairChangeWnd::FirstPlacementID, 1);
    }
    // Fills the boxes from the first one on: X, Y, Z and then the three angles. A shorter list
    // leaves the remaining boxes as they were.
    void SetPlacement(std::initializer_list<const TCHAR*> Texts)
    {
        INT Box = 0;
        for (const TCHAR* Text : Texts)
            Page->GetPlacementBox(Box++)->SetString(Text);
    }
    TArray<FString> Placement() const
    {
        TArray<FString> Texts;
        for (INT Box = 0; Box < NCPawnViewer_HairChangeWnd::PlacementBoxCount; ++Box)
            Texts.AddItem(FString(Page->GetPlacementBox(Box)->GetBuffer()));
        return Texts;
    }

    User Record;
    UMeshContainer Container;
    FTestHairChangeWnd* Page = nullptr;
};

TEST_F(PawnViewerHairChangeTest, CreationListsBaseValuesAndTheExtrasOfTheRaceAndStyle)
{
    // Creation gives both lists 24 entries and pads what the game data does not fill with -1: 10
    // base values, 3 styles and 11 fillers here, 10 base values, 5 colours and 9 fillers for the
    // colours.
    const TArray<FString> Unknown = HairNumbers({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    EXPECT_TEXT_EQ(ComboTexts(Page->GetStyleCombo()), BaseValues() + HairNumbers({10001, 10002, 10003}) + Unknown);
    EXPECT_TEXT_EQ(ComboTexts(Page->GetColorCombo()), BaseValues() + HairNumbers({101, 102, 103, 104, 105}) +
                                                          HairNumbers({-1, -1, -1, -1, -1, -1, -1, -1, -1}));
    // Faces are not listed at creation; the list is filled by LoadUserAppearance.
    EXPECT_EQ(Page->GetFaceCombo()->GetNumOfItems(), 0);
    EXPECT_TRUE(Page->GetAccessoryModeCheck()->IsChecked());
    EXPECT_TRUE(Page->GetPriorityCheck()->IsChecked());

    // Before the player has a pawn there is no race or style to read.
    RemovePlayer();
    FTestHairChangeWnd* Early = MakePage();
    ASSERT_NE(Early, nullptr);
    // With no race to look up, the three extra styles turn into fillers too, and the list keeps
    // its 24 entries.
    EXPECT_TEXT_EQ(ComboTexts(Early->GetStyleCombo()), BaseValues() + Unknown + HairNumbers({-1, -1, -1}));
}

TEST_F(PawnViewerHairChangeTest, LoadingSelectsTheStoredValuesEntries)
{
    Record.HairStyle = 10003;
    Record.HairColor = 105;
    Record.FaceStyle = 20002;
    Record.HairAccessoryPriority = 0;
    Page->LoadUserAppearance();
    // Loading rebuilds the lists without the -1 fillers that creation left, so 13 styles remain.
    EXPECT_TEXT_EQ(ComboTexts(Page->GetStyleCombo()), BaseValues() + HairNumbers({10001, 10002, 10003}));
    // The extras follow the 10 base values, so 10003, the third extra, sits at index 12. In the
    // same way colour 105, the fifth extra, sits at 14.
    EXPECT_EQ(Page->GetStyleCombo()->GetSelectedNum(), 12);
    EXPECT_TEXT_EQ(ComboTexts(Page->GetColorCombo()), BaseValues() + HairNumbers({101, 102, 103, 104, 105}));
    EXPECT_EQ(Page->GetColorCombo()->GetSelectedNum(), 14);
    EXPECT_TEXT_EQ(ComboTexts(Page->GetFaceCombo()),
                   Lines({TEXT("FaceA"), TEXT("FaceB"), TEXT("20000"), TEXT("20001"), TEXT("20002")}));
    // Two named faces come before the three extra IDs, so 20002 is entry 4, while the record keeps
    // the ID and not the index.
    EXPECT_EQ(Page->GetFaceCombo()->GetSelectedNum(), 4);
    EXPECT_EQ(Record.FaceStyle, 20002);
    EXPECT_EQ(Record.Pawn, &PlayerPawn);
    EXPECT_TEXT_EQ(Record.EngineCalls, Lines({TEXT("SetPawnResource 0")}));
    EXPECT_FALSE(Page->GetPriorityCheck()->IsChecked());

    // A base face keeps its index as its value.
    Record.FaceStyle = 1;
    Page->LoadUserAppearance();
    EXPECT_EQ(Page->GetFaceCombo()->GetSelectedNum(), 1);
    EXPECT_EQ(Record.FaceStyle, 1);
}

TEST_F(PawnViewerHairChangeTest, TheServerTypeWithoutExtrasListsBaseValuesOnly)
{
    // Must be set before the page is made, because the lists are first filled during creation.
    GQvServerType = 2;
    FTestHairChangeWnd* Plain = MakePage();
    ASSERT_NE(Plain, nullptr);
    EXPECT_TEXT_EQ(ComboTexts(Plain->GetStyleCombo()), BaseValues());
    EXPECT_TEXT_EQ(ComboTexts(Plain->GetColorCombo()), BaseValues());
    Record.HairStyle = 10003;
    Plain->LoadUserAppearance();
    EXPECT_TEXT_EQ(ComboTexts(Plain->GetStyleCombo()), BaseValues());
    EXPECT_TEXT_EQ(ComboTexts(Plain->GetColorCombo()), BaseValues());
    EXPECT_TEXT_EQ(ComboTexts(Plain->GetFaceCombo()), Lines({TEXT("FaceA"), TEXT("FaceB")}));
}

TEST_F(PawnViewerHairChangeTest, ChoicesGoToTheRecordAndTheColourListFollowsTheStyle)
{
    // Entry 11 is the second extra: 10 base values, then 10001 at 10 and 10002 at 11.
    Page->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewer_HairChangeWnd::StyleComboID, 11);
    EXPECT_EQ(Record.HairStyle, 10002);
    EXPECT_EQ(Record.Pawn, &PlayerPawn);
    EXPECT_TEXT_EQ(ComboTexts(Page->GetColorCombo()), BaseValues() + HairNumbers({120}));
    Page->OnStyleNoCombo(4);
    EXPECT_EQ(Record.HairStyle, 4);
    EXPECT_TEXT_EQ(ComboTexts(Page->GetColorCombo()), BaseValues());
    // An entry past the extras passes -1 on.
    Page->OnStyleNoCombo(20);
    EXPECT_EQ(Record.HairStyle, -1);

    // Colours are looked up for the style the pawn wears.
    Page->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewer_HairChangeWnd::ColorComboID, 12);
    // The pawn still wears 10003 although the record's style is now -1, so entry 12 is the third
    // colour of 10003: 12 - 10 = 2, which gives 103.
    EXPECT_EQ(Record.HairColor, 103);
    Page->OnColorNoCombo(7);
    EXPECT_EQ(Record.HairColor, 7);

    // A face entry without a face takes face 0.
    Page->GetFaceCombo()->SetSelectedNum(3);
    Page->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewer_HairChangeWnd::FaceComboID, 3);
    EXPECT_EQ(Record.FaceStyle, 0);
    EXPECT_EQ(Page->GetFaceCombo()->GetSelectedNum(), 0);
    // Three styles, two colours and one face were chosen, and each was applied once, even the
    // style that came out as -1.
    EXPECT_EQ(Record.EngineCalls.Num(), 6);
}

TEST_F(PawnViewerHairChangeTest, ALockedLookOrNoSelectionChangesNothing)
{
    // Each case has one reason to refuse: first a pawn flag with a record selected, then no record
    // with the flag cleared.
    const struct
    {
        DWORD PawnFlags;
        UBOOL bRecord;
    } Cases[] = {{0x200, 1}, {0, 0}};
    for (const auto& Case : Cases)
    {
        PlayerPawn.PawnFlags = Case.PawnFlags;
        FTestHairChangeWnd::Record = Case.bRecord ? &Record : nullptr;
        Page->OnStyleNoCombo(3);
        Page->OnColorNoCombo(3);
        Page->OnFaceTexCombo(0);
        EXPECT_EQ(Record.HairStyle, 0);
        EXPECT_EQ(Record.HairColor, 0);
        EXPECT_EQ(Record.EngineCalls.Num(), 0);
        // The pawn link is still empty, so the handlers stop before they touch the record at all.
        EXPECT_EQ(Record.Pawn, nullptr);
    }
}

TEST_F(PawnViewerHairChangeTest, ThePriorityBoxGoesToTheSelectedRosterRecord)
{
    Page->GetPriorityCheck()->SetChecked(0);
    Record.HairAccessoryPriority = 1;
    Page->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewer_HairChangeWnd::PriorityCheckID, 0);
    EXPECT_EQ(Record.HairAccessoryPriority, 0);
    Page->GetPriorityCheck()->SetChecked(1);
    // Record is still the selected one for the look, but without a roster record the checked box
    // has nowhere to go, so the priority stays 0.
    FTestHairChangeWnd::RosterRecord = nullptr;
    Page->OnHairAccePriorityCheckBox();
    EXPECT_EQ(Record.HairAccessoryPriority, 0);
}

TEST_F(PawnViewerHairChangeTest, InfoShowsTheAccessorysPlacementAndEnterMovesIt)
{
    ULodMesh* Mesh = new ULodMesh;
    Mesh->Origin = FVector{1.f, 2.5f, -3.f};
    Mesh->RotOrigin = FRotator{4, 5, 6};
    UMeshComponent Accessory;
    Accessory.Mesh = Mesh;
    // A full turn is no turn in the 16-bit angle units.
    Accessory.Rotation = FRotator{65536, 0, 0};
    Container.ComponentGroups.Set(37, {&Accessory});

    Page->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewer_HairChangeWnd::InfoButtonID, 0);
    // The component has no offset and no effective turn yet, so the boxes show the mesh's own
    // origin and rotation.
    EXPECT_TEXT_EQ(Placement(),
                   Lines({TEXT("1.000000"), TEXT("2.500000"), TEXT("-3.000000"), TEXT("4"), TEXT("5"), TEXT("6")}));

    // Text that is no number, like "x" or an empty box, counts as 0, and an angle loses its
    // fraction: "12.9" becomes 12.
    SetPlacement({TEXT("7.5"), TEXT("x"), TEXT(""), TEXT("100"), TEXT("-200"), TEXT("12.9")});
    PressEnterInPlacement();
    EXPECT_EQ(Accessory.Offset, (FVector{7.5f, 0.f, 0.f}));
    EXPECT_EQ(Accessory.Rotation, (FRotator{100, -200, 12}));
    Page->OnHairAcceInfoBtnClick();
    // Once the component has been moved, its own values are shown. Y reads 0 and not the mesh's
    // 2.5, so the offset is taken as a whole and not axis by axis.
    EXPECT_TEXT_EQ(Placement(), Lines({TEXT("7.500000"), TEXT("0.000000"), TEXT("0.000000"), TEXT("100"), TEXT("-200"),
                                       TEXT("12")}));

    // Without the first accessory group the second one moves.
    UMeshComponent Second;
    // An empty list is enough for the group to count as absent.
    Container.ComponentGroups.Set(37, {});
    Container.ComponentGroups.Set(38, {&Second});
    SetPlacement({TEXT("1"), TEXT("2"), TEXT("3"), TEXT("4"), TEXT("5"), TEXT("6")});
    PressEnterInPlacement();
    EXPECT_EQ(Second.Offset, (FVector{1.f, 2.f, 3.f}));
    EXPECT_EQ(Second.Rotation, (FRotator{4, 5, 6}));
    delete Mesh;
}

TEST_F(PawnViewerHairChangeTest, OutsideAccessoryModeEnterMovesTheRiderOfARidingPawn)
{
    // Present through the whole test, so a move that went to the accessory and not to the rider
    // would be noticed.
    UMeshComponent Accessory;
    Container.ComponentGroups.Set(37, {&Accessory});
    APawn Rider;
    PlayerPawn.CharPawn = &Rider;
    Page->GetAccessoryModeCheck()->SetChecked(0);
    SetPlacement({TEXT("1"), TEXT("2"), TEXT("3"), TEXT("4"), TEXT("5"), TEXT("6")});

    // On foot nothing moves.
    PressEnterInPlacement();
    EXPECT_EQ(Rider.RidePlacementOffset, (FVector{}));
    EXPECT_EQ(Accessory.Offset, (FVector{}));

    // A pawn in CharPawn was not enough above; the ride type is what makes the move reach the
    // rider.
    PlayerPawn.RideType = 1;
    PressEnterInPlacement();
    EXPECT_EQ(Rider.RidePlacementOffset, (FVector{1.f, 2.f, 3.f}));
    EXPECT_EQ(Rider.RidePlacementRotation, (FRotator{4, 5, 6}));
    EXPECT_EQ(Accessory.Offset, (FVector{}));
    // Info shows nothing outside accessory mode.
    Page->OnHairAcceInfoBtnClick();
    // The box keeps the typed text: info leaves the boxes alone here and does not clear them.
    EXPECT_TEXT_EQ(Placement()[0], TEXT("1"));
    // Rider is a local, so the pawn must let go of it before the test returns.
    PlayerPawn.CharPawn = nullptr;
}

TEST_F(PawnViewerHairChangeTest, PaintingShowsTheHairMeshNames)
{
    UMeshComponent Hair;
    Hair.ComponentName = FName(TEXT("HairMain"));
    Hair.Names = {FName(TEXT("HairMainLod"))};
    UMeshComponent Back;
    Back.ComponentName = FName(TEXT("HairBack"));
    Container.ComponentGroups.Set(42, {&Back});
    Container.ComponentGroups.Set(41, {&Hair});
    UCanvas* Canvas = Engine.GetFirstViewport()->GetCanvas();
    Canvas->SetRasterize(0);
    auto* Device = new NCGDevice;
    Device->RegisterDevice(Canvas);
    // The container was filled after the page was made, so the names cannot come from creation;
    // they are read after this paint.
    Page->OnPaint(Device);
    Device->UnRegisterDevice();
    delete Device;
    // The names come in pairs, a component's own name and then its first further name, with group
    // 42 ahead of group 41. HairBack has no further name, so the second place is an empty name.
    const FName Expected[] = {FName(TEXT("HairBack")), FName(), FName(TEXT("HairMain")), FName(TEXT("HairMainLod"))};
    for (INT Name = 0; Name < 4; ++Name)
        EXPECT_EQ(Page->GetHairMeshName(Name), Expected[Name]) << Name;
}
