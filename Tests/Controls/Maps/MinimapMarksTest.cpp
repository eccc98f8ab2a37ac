// What the minimap draws over its map: the player's mark and its margins, grid icons, quest icons
// in priority order, the builder's quest circles, direction arrows on the rail, region markers,
// the world tiles cut to the window and the order of the paint passes.
#include "MinimapTest.h"
#include "GameData/NCDataManager.h"

#include "Binding/ScriptStructsContent.h"
#include "Controls/NCButton.h"
#include "GameData/NDynamicQuestManager.h"
#include "GameDataRecords.h"
#include "Overlays/NCRegionInfoCtrl.h"
#include "TextControls/NCTextBox.h"
#include "Texture.h"
#include "WinInput.h"
#include "Window/NCGDevice.h"
#include "Window/UIEventIDs.h"

TEST_F(MinimapTest, TheWorldTilesAreCutToTheWindow)
{
    // A window 300 wide at scroll 900 on continent 0: tile column 1 from source 900 for 124
    // pixels, then tile column 2 from source 0 for 176.
    Minimap->SetScroll(900, 0);
    const TArray<FString> Drawn = PaintedRegions();
    ASSERT_GE(Drawn.Num(), 2);
    EXPECT_TEXT_EQ(Drawn[0], FString(TEXT("QvFont.Minimap.worldmap2 0 0 124 200 900 0")));
    EXPECT_TEXT_EQ(Drawn[1], FString(TEXT("QvFont.Minimap.worldmap3 124 0 176 200 0 0")));

    // A town map shows its texture from the scroll.
    Minimap->OnBtnClick(NCMinimapWnd::TownButtonBaseID);
    Minimap->SetScroll(30, 40);
    EXPECT_TEXT_EQ(PaintedRegions()[0], FString(TEXT("QvFont.TownMap.Town10 0 0 300 200 30 40")));
}

// Every grid line starts below (columns) or beside (rows) its label, also where the label is too
// near the edge to be drawn.
TEST_F(MinimapTest, GridLinesStartPastTheirLabelsAlsoWhereTheLabelIsNotDrawn)
{
    // Labels of the fixed font measure 10 x 12 pixels a character; at scroll 50 the first column
    // and row lines lie at 11, too near the edge for their labels, the next ones at 72.
    Engine.GetFontManager()->CreateFixedFont(TEXT("Fixed"), 10, 12);
    Engine.GetFontManager()->SetDefault(TEXT("Fixed"), 0xFFFFFFFF);
    Minimap->SetScroll(50, 50);
    Paint();
    TArray<FString> Lines;
    for (const FCanvasCall& Call : Canvas()->GetCalls())
    {
        if (Call.Op == COP_DrawLine && (Call.X == 11.f || Call.X == 72.f || Call.Y == 11.f || Call.Y == 72.f))
            Lines.AddItem(FString::Printf(TEXT("(%g, %g)-(%g, %g)"), Call.X, Call.Y, Call.X2, Call.Y2));
    }
    EXPECT_TEXT_EQ(Lines, (TArray<FString>{TEXT("(11, 12)-(11, 200)"), TEXT("(72, 12)-(72, 200)"),
                                           TEXT("(10, 11)-(300, 11)"), TEXT("(10, 72)-(300, 72)")}));
}

TEST_F(MinimapTest, TheMyLocationMarkNeedsTwelvePixelsToDrawButElevenToHover)
{
    const struct
    {
        INT MarkX;
        UBOOL bDrawn, bHovered;
    } Cases[] = {{13, 1, 1}, {12, 0, 1}, {11, 0, 0}};
    for (const auto& Case : Cases)
    {
        Player.Location = FVector{static_cast<FLOAT>(WorldX(Case.MarkX)), static_cast<FLOAT>(WorldY(50)), 0.f};
        Canvas()->ClearSpecialCalls();
        Paint();
        INT Marks = 0;
        for (const FCanvasSpecialCall& Call : Canvas()->GetSpecialCalls())
            Marks += Call.Op == CSOP_DrawMinimapLoc;
        EXPECT_EQ(Marks, Case.bDrawn) << Case.MarkX;
        EXPECT_EQ(Minimap->GetMyLocationMark().X, static_cast<FLOAT>(Case.MarkX));
        PointerAt(Case.MarkX + 5, 50);
        EXPECT_EQ(Minimap->IsPointerOverMyLocation(), Case.bHovered) << Case.MarkX;
    }
}

TEST_F(MinimapTest, AGridIconReplacesTheCellsIconWithTheOverlapPicture)
{
    const FVector InCell{static_cast<FLOAT>(WorldX(130)), static_cast<FLOAT>(WorldY(70)), 0.f};
    const FVector SameCell{static_cast<FLOAT>(WorldX(170)), static_cast<FLOAT>(WorldY(100)), 0.f};
    Minimap->DrawGridIcon(TEXT("Grid.Icon"), TEXT("Grid.Overlap"), InCell, 0, 5, 5, TEXT("Cursed"));
    ASSERT_EQ(Minimap->GetGridIcons().Num(), 1);
    const MinimapIconInfo& First = Minimap->GetGridIcons()[0];
    EXPECT_EQ(First.Column, 2);
    EXPECT_EQ(First.Row, 1);
    EXPECT_EQ(First.X, 127);
    EXPECT_EQ(First.Y, 66);
    EXPECT_EQ(First.Width, 51);
    EXPECT_EQ(First.Height, 51);
    EXPECT_TRUE(Minimap->IsOverlapped(static_cast<INT>(InCell.X), static_cast<INT>(InCell.Y),
                                      static_cast<INT>(SameCell.X), static_cast<INT>(SameCell.Y)));

    Minimap->DrawGridIcon(TEXT("Grid.Icon"), TEXT("Grid.Overlap"), SameCell, 0, 0, 0, TEXT(""));
    ASSERT_EQ(Minimap->GetGridIcons().Num(), 1);
    EXPECT_TEXT_EQ(Minimap->GetGridIcons()[0].Texture->GetName(), FString(TEXT("Grid.Overlap")));
    // A picture that does not load adds nothing, though the cell's icon is gone.
    Minimap->DrawGridIcon(TEXT("Grid.None"), TEXT("Grid.None"), SameCell, 0, 0, 0, TEXT(""));
    EXPECT_EQ(Minimap->GetGridIcons().Num(), 0);

    // Up to 61 pixels beyond an edge an icon is still drawn.
    const struct
    {
        INT ScrollX;
        UBOOL bDrawn;
    } Cases[] = {{122 + 61, 1}, {122 + 62, 0}};
    Minimap->DrawGridIcon(TEXT("Grid.Icon"), TEXT("Grid.Overlap"), InCell, 1, 0, 0, TEXT(""));
    for (const auto& Case : Cases)
    {
        Minimap->SetScroll(Case.ScrollX, 0);
        UBOOL bDrawn = 0;
        for (const FString& Region : PaintedRegions())
            bDrawn |= Region.InStr(TEXT("Grid.Icon")) == 0;
        EXPECT_EQ(bDrawn, Case.bDrawn) << Case.ScrollX;
    }
}

TEST_F(MinimapTest, QuestIconsStayInDescendingPriority)
{
    minimap::IconTypeDesc Type;
    Type.NormalTexName = Type.OverTexName = TEXT("Grid.Icon");
    Type.TypeID = minimap::ICON_QuestTarget;
    Type.Priority = 7;
    Minimap->AddIconType(Type);
    Type.TypeID = minimap::ICON_QuestTutorial;
    Type.Priority = 5;
    Minimap->AddIconType(Type);
    const FVector At{1.f, 2.f, 3.f};
    Minimap->RegisterQuestIcon(101, At, TEXT("QuestTutorial"));
    Minimap->RegisterQuestIcon(102, At, TEXT("QuestTarget"));
    Minimap->RegisterQuestIcon(103, At, TEXT("QuestTutorial"));
    Minimap->RegisterQuestIcon(104, At, TEXT("default"));
    Minimap->RegisterQuestIcon(105, At, TEXT("Quest"));
    auto Order = [this] {
        TArray<INT> Ids;
        for (const auto& Icon : Minimap->GetQuestIcons())
            Ids.AddItem(Icon->GetQuestID());
        return Ids;
    };
    // The quest target icon (quest -1) came first, with the default type's priority -1.
    EXPECT_EQ(Order(), (TArray<INT>{102, 101, 103, -1, 104}));

    // Registering a quest again moves its icon by its new type.
    Minimap->RegisterQuestIcon(103, At, TEXT("QuestTarget"));
    EXPECT_EQ(Order(), (TArray<INT>{102, 103, 101, -1, 104}));
    // The quest target icon is never erased.
    Minimap->EraseQuestIcon(-1);
    Minimap->EraseQuestIcon(101);
    EXPECT_EQ(Order(), (TArray<INT>{102, 103, -1, 104}));
}

// Icon type names compare as host strings do, whatever their letter case.
TEST_F(MinimapTest, QuestIconTypeNamesMatchInAnyLetterCase)
{
    minimap::IconTypeDesc Type;
    Type.NormalTexName = Type.OverTexName = TEXT("Grid.Icon");
    Type.TypeID = minimap::ICON_QuestTarget;
    Minimap->AddIconType(Type);
    Type.TypeID = minimap::ICON_QuestTutorial;
    Minimap->AddIconType(Type);
    const struct
    {
        const TCHAR* Name;
        INT TypeID;
    } Cases[] = {{TEXT("questtarget"), minimap::ICON_QuestTarget},
                 {TEXT("QUESTTUTORIAL"), minimap::ICON_QuestTutorial},
                 {TEXT("Default"), minimap::ICON_Default},
                 {TEXT("quest"), minimap::ICON_Invalid}};
    INT QuestID = 200;
    for (const auto& Case : Cases)
    {
        Minimap->RegisterQuestIcon(++QuestID, FVector{1.f, 2.f, 3.f}, Case.Name);
        const minimap::QuestIcon* Found = nullptr;
        for (const auto& Icon : Minimap->GetQuestIcons())
            if (Icon->GetQuestID() == QuestID)
                Found = Icon.get();
        if (Case.TypeID == minimap::ICON_Invalid)
        {
            EXPECT_EQ(Found, nullptr) << Utf8(Case.Name);
            continue;
        }
        ASSERT_NE(Found, nullptr) << Utf8(Case.Name);
        EXPECT_EQ(Found->GetIconType(), Case.TypeID) << Utf8(Case.Name);
    }
}

TEST_F(MinimapTest, BuilderCirclesAreDrawnAtThePlayerAndAtEachPlaceAdded)
{
    Minimap->SetScroll(0, 0);
    Player.Location = FVector{static_cast<FLOAT>(WorldX(160)), static_cast<FLOAT>(WorldY(120)), 0.f};
    auto Circles = [this] {
        TArray<FString> Drawn;
        for (const FString& Region : PaintedRegions())
        {
            if (Region.InStr(TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Destination_")) == 0)
                Drawn.AddItem(Region);
        }
        return Drawn;
    };
    Minimap->ShowBuilderQuestCircle(1, 0, FVector{});
    Minimap->ShowBuilderQuestCircle(1, 1, FVector{static_cast<FLOAT>(WorldX(200)), static_cast<FLOAT>(WorldY(100)), 0.f});
    // The medium circle, 74 pixels, centred on the player and on the place.
    EXPECT_TEXT_EQ(Circles(), Lines({TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Destination_M 123 83 74 74 0 0"),
                                     TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Destination_M 163 63 74 74 0 0")}));
    // A size beyond the large circle draws nothing.
    Minimap->ShowBuilderQuestCircle(3, 1, FVector{});
    EXPECT_TEXT_EQ(Circles(), Lines({}));
    Minimap->HideBuilderQuestCircle();
    Minimap->ShowBuilderQuestCircle(1, 1, FVector{static_cast<FLOAT>(WorldX(200)), static_cast<FLOAT>(WorldY(100)), 0.f});
    EXPECT_TEXT_EQ(Circles(), Lines({TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Destination_M 163 63 74 74 0 0")}));
}

TEST_F(MinimapTest, QuestIconsHoverUpToTwentyPixelsRightAndAbove)
{
    Minimap->SetQuestOn(1);
    const FVector At{static_cast<FLOAT>(WorldX(100)), static_cast<FLOAT>(WorldY(100)), 0.f};
    Minimap->RegisterQuestIcon(7, At, TEXT("default"));
    const struct
    {
        INT X, Y;
        INT Hovered;
    } Cases[] = {{100, 100, 1}, {120, 80, 1}, {121, 80, -1}, {120, 79, -1}, {99, 100, -1}};
    for (const auto& Case : Cases)
    {
        PointerAt(Case.X, Case.Y);
        EXPECT_EQ(Minimap->GetHoveredQuestIcon(), Case.Hovered) << Case.X << " " << Case.Y;
    }
    // Switched off, the target icon loses its place and nothing hovers.
    GConsoleWnd->GetDataManager()->TargetPos = FVector{1.f, 1.f, 1.f};
    Minimap->SetQuestOn(0);
    EXPECT_EQ(GConsoleWnd->GetDataManager()->TargetPos, FVector{});
    PointerAt(100, 100);
    EXPECT_EQ(Minimap->GetHoveredQuestIcon(), -1);
}

TEST_F(MinimapTest, AnArrowSitsWhereTheLineToItsDestinationCrossesTheRail)
{
    // The rail of a 300 x 200 window runs from (17, 45) to (283, 145); the centre is (150, 100).
    const struct
    {
        INT MapX, MapY;
        UBOOL bDrawn;
        FLOAT Angle, CentreX, CentreY;
    } Cases[] = {
        {400, 100, 1, 0.f, 283.f, 100.f},
        {150, 300, 1, 90.f, 150.f, 145.f},
        {13, 13, 0, 0.f, 0.f, 0.f},
        {12, 100, 1, 180.f, 17.f, 100.f},
    };
    for (const auto& Case : Cases)
    {
        Minimap->SetDirIconDest(0, FVector{static_cast<FLOAT>(WorldX(Case.MapX)), static_cast<FLOAT>(WorldY(Case.MapY)), 0.f},
                                TEXT("Quest"));
        Tick(1, SixtiethSecond);
        Paint();
        TArray<const FCanvasCall*> Turns;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            if (Call.Op == COP_SetRotation)
                Turns.AddItem(&Call);
        }
        ASSERT_EQ(Turns.Num(), Case.bDrawn ? 1 : 0) << Case.MapX << " " << Case.MapY;
        if (!Case.bDrawn)
            continue;
        EXPECT_NEAR(Turns[0]->ExtraFloat, Case.Angle, 0.001f);
        EXPECT_EQ(Turns[0]->X, Case.CentreX);
        EXPECT_EQ(Turns[0]->Y, Case.CentreY);
    }
    // Clicking the arrow reports its destination; a disabled arrow neither draws nor clicks.
    Minimap->OnLButtonDown(0, static_cast<LPARAM>((100 << 16) | 17));
    ASSERT_EQ(Events.Count(MinimapArrowClickEvent), 1);
    EXPECT_TEXT_EQ(ChatParam(Events.Params(MinimapArrowClickEvent)[0], TEXT("LocX")),
                   FString::Printf(TEXT("%d"), WorldX(12)));
    Minimap->DisableDirIcon(0);
    Minimap->DisableDirIcon(5);
    Minimap->OnLButtonDown(0, static_cast<LPARAM>((100 << 16) | 17));
    EXPECT_EQ(Events.Count(MinimapArrowClickEvent), 1);
}

TEST_F(MinimapTest, AShiftControlClickTravelsByTeleportOutsideTheGame)
{
    User Self;
    Engine.GetWorldView()->Users.Set(5, &Self);
    Engine.GetWorldView()->PlayerID = 5;
    Player.ObjectID = 5;
    const struct
    {
        UBOOL bShift, bControl, bLoggedIn;
        INT Teleports, Events;
    } Cases[] = {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {1, 1, 0, 1, 0}, {1, 1, 1, 1, 1}};
    for (const auto& Case : Cases)
    {
        Win32Stub_SetKeyDown(VK_SHIFT, Case.bShift);
        Win32Stub_SetKeyDown(VK_CONTROL, Case.bControl);
        GIsDaDerIzive = Case.bLoggedIn;
        Minimap->OnLButtonDown(0, static_cast<LPARAM>((50 << 16) | 40));
        Minimap->OnLButtonUp(0, static_cast<LPARAM>((50 << 16) | 40));
        EXPECT_EQ(Engine.TeleportCalls.Num(), Case.Teleports);
        EXPECT_EQ(Events.Count(MinimapTravelEvent), Case.Events);
    }
    INT X = 40, Y = 50;
    Minimap->MinimapPos2WorldPos(X, Y, 0);
    EXPECT_TEXT_EQ(Engine.TeleportCalls[0], FString::Printf(TEXT("%d.0 %d.0 2000.0 0 1 0"), X, Y));
    EXPECT_EQ(Player.Location.Z, 2000.f);
    Win32Stub_ResetInput();
    Engine.GetWorldView()->Users.Empty();
}

TEST_F(MinimapTest, RegionMarkersFollowTheMapAndHideByType)
{
    FMinimapRegionInfo Region;
    Region.RegionType = 2;
    Region.Index = 9;
    Region.Tooltip = TEXT("Gate");
    Region.IconData.WorldX = WorldX(200);
    Region.IconData.WorldY = WorldY(150);
    Region.IconData.BtnTexNormal = Region.IconData.BtnTexPushed = Region.IconData.BtnTexOver = TEXT("Grid.Icon");
    Region.IconData.BtnWidth = 20;
    Region.IconData.BtnHeight = 10;
    Minimap->AddRegionInfo(Region);
    Minimap->AddRegionInfo(TEXT("RegionType=2 Index=9 Description=North DescFontColor=255,128,0"));
    Minimap->AddRegionInfo(TEXT("RegionType=9 Index=1"));
    ASSERT_EQ(Minimap->GetRegionInfos().Num(), 2);
    NCRegionInfoCtrl* Gate = Minimap->GetRegionInfos()[0];
    EXPECT_EQ(Gate->GetWindowRect().X, 200.f);
    EXPECT_EQ(Gate->GetWindowRect().Width, 20.f);
    EXPECT_TEXT_EQ(Gate->GetTooltipText(), FString(TEXT("Gate")));
    EXPECT_EQ(Minimap->GetRegionInfos()[1]->GetTextBox()->GetFontDrawInfo()->Color, 0xFFFF8000u);
    Minimap->SetScroll(50, 20);
    EXPECT_EQ(Gate->GetWindowRect().X, 150.f);
    EXPECT_EQ(Gate->GetWindowRect().Y, 130.f);

    // Hiding a type hides its markers, also those added later.
    Minimap->SetShowRegionInfoByType(2, 0);
    Minimap->AddRegionInfo(Region);
    EXPECT_FALSE(Minimap->GetRegionInfos()[2]->IsShowWindow(1));
    EXPECT_FALSE(Gate->IsShowWindow(1));
    Minimap->SetShowRegionInfoByType(2, 1);
    EXPECT_TRUE(Gate->IsShowWindow(1));

    // An update with only a tooltip keeps the picture; erasing by index takes the first only.
    Minimap->UpdateRegionInfo(9, TEXT("RegionType=2 Tooltip=Door"));
    EXPECT_TEXT_EQ(Gate->GetTooltipText(), FString(TEXT("Door")));
    EXPECT_EQ(Gate->GetWindowRect().Width, 20.f);
    Minimap->EraseRegionInfo(9);
    EXPECT_EQ(Minimap->GetRegionInfos().Num(), 2);
    Minimap->EraseRegionInfoByType(2);
    EXPECT_EQ(Minimap->GetRegionInfos().Num(), 0);
}

TEST_F(MinimapTest, TheThousandAndFirstMarkerIsAddedAndTheNextRefused)
{
    FMinimapRegionInfo Region;
    for (INT Index = 0; Index < 1002; ++Index)
    {
        Region.Index = Index;
        Minimap->AddRegionInfo(Region);
    }
    EXPECT_EQ(Minimap->GetRegionInfos().Num(), 1001);
    Minimap->EraseAllRegionInfo();
    EXPECT_EQ(Minimap->GetRegionInfos().Num(), 0);
}

TEST_F(MinimapTest, MarksArePaintedInTheirOrderAndTooltipsOnlyInTheGame)
{
    Minimap->SetScroll(0, 0);
    Player.Location = FVector{static_cast<FLOAT>(WorldX(60)), static_cast<FLOAT>(WorldY(60)), 0.f};
    Minimap->DrawGridIcon(TEXT("Grid.Icon"), TEXT("Grid.Overlap"),
                          FVector{static_cast<FLOAT>(WorldX(70)), static_cast<FLOAT>(WorldY(70)), 0.f}, 0, 0, 0,
                          TEXT("Cursed"));
    Minimap->AddTargetLoc(WorldX(80), WorldY(80), 5);
    Minimap->SetQuestOn(1);
    Minimap->RegisterQuestIcon(3, FVector{static_cast<FLOAT>(WorldX(90)), static_cast<FLOAT>(WorldY(90)), 0.f},
                               TEXT("default"));
    Minimap->SetDirIconDest(1, FVector{static_cast<FLOAT>(WorldX(900)), static_cast<FLOAT>(WorldY(100)), 0.f},
                            TEXT("Me"));
    Tick(1, SixtiethSecond);
    Canvas()->ClearSpecialCalls();
    Paint();
    // The plain calls before each special call place the player's mark among the tiles.
    TArray<FString> Order;
    INT Special = 0;
    const TArray<FCanvasSpecialCall>& Specials = Canvas()->GetSpecialCalls();
    const TArray<FCanvasCall>& Calls = Canvas()->GetCalls();
    for (INT Index = 0; Index <= Calls.Num(); ++Index)
    {
        for (; Special < Specials.Num() && Specials[Special].PlainCallsBefore == Index; ++Special)
        {
            if (Specials[Special].Op == CSOP_DrawMinimapLoc)
                Order.AddItem(TEXT("me"));
        }
        if (Index == Calls.Num())
            break;
        const FCanvasCall& Call = Calls[Index];
        const UTexture* Texture = dynamic_cast<const UTexture*>(Call.Material);
        FString Name = Texture ? Texture->GetName() : FString();
        if (Call.Op == COP_DrawLine)
            Name = TEXT("grid");
        // The world tiles and the buttons' pictures come before the marks.
        const UBOOL bBefore = Name.InStr(TEXT("QvFont.Minimap.worldmap")) == 0 || Name.InStr(TEXT("Default.")) == 0;
        if (bBefore || Name.IsEmpty() || (Order.Num() && Order[Order.Num() - 1] == Name))
            continue;
        Order.AddItem(Name);
    }
    EXPECT_EQ(Order, (TArray<FString>{TEXT("me"), TEXT("Grid.Icon"), TEXT("grid"), TEXT("QvUI.MinimapWnd.TargetPos"),
                                      TEXT("QvUI_CH3.Minimap.MapIcon_Mark"), TEXT("QvUI_CT1.Minimap_DF_Arrow_Me")}));

    // The grid icon's tooltip shows only while logged in.
    MoveTo(75, 75);
    EXPECT_TRUE(Minimap->IsGridTooltipShown());
    Paint();
    const INT Outside = Canvas()->GetCalls().Num();
    GIsDaDerIzive = 1;
    Paint();
    EXPECT_GT(Canvas()->GetCalls().Num(), Outside);
}

// A running campaign marks its content's places: a pin on every map, areas on the world map only.
// The pin under the pointer marks its campaign hovered, whose marks then use their over pictures,
// and shows the content's name when the tooltip kind asks for it.
TEST_F(MinimapTest, CampaignPinsAndAreasDrawAndThePinShowsItsTooltip)
{
    for (const TCHAR* Name : {TEXT("QvUI_CT1.Minimap_DF_Icon_Pin_Campaign"), TEXT("QvUI_CT1.Minimap_DF_Icon_Pin_Campaign_Over"),
                              TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Campaign_L"),
                              TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Campaign_L_Over")})
        RegisterEngineTexture(new UTexture(Name, FImage(4, 4)));
    FQvDynamicContentData Record;
    Record.Name = TEXT("Siege of Aster");
    Record.TooltipKind = 2;
    Record.Positions.AddItem(FQvDynamicContentPosition{WorldX(100), WorldY(80), 0});
    Record.Positions.AddItem(FQvDynamicContentPosition{WorldX(150), WorldY(100), 3});
    Record.Positions.AddItem(FQvDynamicContentPosition{WorldX(200), WorldY(100), 4});
    GQvGameData->SetDynamicContentData(5, 2, Record);
    GQvGameData->SetDynamicContentData(6, 1, Record);
    auto* Running = new CampaignContent;
    Running->ID = 5;
    Running->Step = 2;
    Running->State = 1;
    auto* Finished = new CampaignContent;
    Finished->ID = 6;
    Finished->Step = 1;
    Finished->State = DynamicQuest::FinishedState;
    NDynamicQuestManager::GetObj()->AddDynamicQuest(Running);
    NDynamicQuestManager::GetObj()->AddDynamicQuest(Finished);
    Minimap->SetScroll(0, 0);
    const auto CampaignRegions = [this] {
        TArray<FString> Marks;
        for (const FString& Region : PaintedRegions())
        {
            if (Region.InStr(TEXT("Campaign")) != INDEX_NONE)
                Marks.AddItem(Region);
        }
        return Marks;
    };
    const auto NameShown = [this] {
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            if (Call.Op == COP_DrawText && Call.Text == TEXT("Siege of Aster"))
                return true;
        }
        return false;
    };

    EXPECT_TEXT_EQ(CampaignRegions(), Lines({TEXT("QvUI_CT1.Minimap_DF_Icon_Pin_Campaign 96 63 22 23 0 0"),
                                             TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Campaign_L 97 47 106 106 0 0")}));
    GIsDaDerIzive = 1;
    MoveTo(103, 77);
    Paint();
    EXPECT_EQ(Minimap->GetHoveredCampaignID(), 5);
    EXPECT_EQ(Minimap->GetHoveredCampaignStep(), 2);
    EXPECT_TRUE(NameShown());
    {
        // The name sits in its box: 8 pixels in from the top-left corner piece, and the bottom-right
        // corner piece begins where the text ends.
        const FCanvasCall* Text = nullptr;
        const FCanvasCall* TopLeft = nullptr;
        const FCanvasCall* BottomRight = nullptr;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            const UTexture* Piece = dynamic_cast<const UTexture*>(Call.Material);
            if (Call.Op == COP_DrawText && Call.Text == TEXT("Siege of Aster"))
                Text = &Call;
            else if (Piece && FString(Piece->GetName()) == TEXT("QvUI_CH3.Tooltip.Tooltip1"))
                TopLeft = &Call;
            else if (Piece && FString(Piece->GetName()) == TEXT("QvUI_CH3.Tooltip.Tooltip9"))
                BottomRight = &Call;
        }
        ASSERT_TRUE(Text && TopLeft && BottomRight);
        FTextSize Size;
        Canvas()->GetTextSizeTTF(Size, *Text->Text, &Text->Font, 0, 0, nullptr, 0);
        EXPECT_EQ(Text->X, TopLeft->X + 8.f);
        EXPECT_EQ(Text->Y, TopLeft->Y + 8.f);
        EXPECT_EQ(BottomRight->X, Text->X + static_cast<FLOAT>(static_cast<INT>(Size.Width)));
        EXPECT_EQ(BottomRight->Y, Text->Y + static_cast<FLOAT>(static_cast<INT>(Size.Height)));
    }
    EXPECT_TEXT_EQ(CampaignRegions(),
                   Lines({TEXT("QvUI_CT1.Minimap_DF_Icon_Pin_Campaign_Over 96 63 22 23 0 0"),
                          TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Campaign_L_Over 97 47 106 106 0 0")}));

    // Ten pixels from the pin's head is too far.
    MoveTo(103, 87);
    Paint();
    EXPECT_EQ(Minimap->GetHoveredCampaignID(), -1);
    EXPECT_FALSE(NameShown());

    // Tooltip kinds 0 and 1 show no name, though the pin is hovered.
    Record.TooltipKind = 1;
    GQvGameData->SetDynamicContentData(5, 2, Record);
    MoveTo(103, 77);
    Paint();
    EXPECT_EQ(Minimap->GetHoveredCampaignID(), 5);
    EXPECT_FALSE(NameShown());

    // A zone map shows no area.
    Minimap->OnBtnClick(NCMinimapWnd::TownButtonBaseID);
    for (const FString& Region : CampaignRegions())
        EXPECT_EQ(Region.InStr(TEXT("Area_Campaign")), INDEX_NONE) << Utf8(Region);
    NDynamicQuestManager::GetObj()->clearContents();
}

// A campaign place that the world map shows on the other continent gets no pin, no area and no
// tooltip; one shown on this continent is marked where its exception record puts it.
TEST_F(MinimapTest, CampaignMarksOnTheOtherContinentAreNotDrawn)
{
    for (const TCHAR* Name : {TEXT("QvUI_CT1.Minimap_DF_Icon_Pin_Campaign"), TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Campaign_S")})
        RegisterEngineTexture(new UTexture(Name, FImage(4, 4)));
    const auto AddPlace = [](INT Min, INT Continent, INT MapX, INT MapY) {
        FQvExceptLocData Place;
        Place.MinX = Place.MinY = Min;
        Place.MaxX = Place.MaxY = Min + 200;
        Place.Continent = Continent;
        Place.MinimapX = MapX;
        Place.MinimapY = MapY;
        GQvGameData->GetZoneMapTable().AddExceptLoc(Place);
    };
    AddPlace(0, 1, 100, 80);
    AddPlace(1000, 0, 200, 120);
    FQvDynamicContentData Record;
    Record.Name = TEXT("Island raid");
    Record.TooltipKind = 2;
    for (const INT Min : {0, 1000})
    {
        Record.Positions.AddItem(FQvDynamicContentPosition{Min + 10, Min + 10, 0});
        Record.Positions.AddItem(FQvDynamicContentPosition{Min + 50, Min + 50, 1});
    }
    GQvGameData->SetDynamicContentData(9, 1, Record);
    auto* Running = new CampaignContent;
    Running->ID = 9;
    Running->Step = 1;
    Running->State = 1;
    NDynamicQuestManager::GetObj()->AddDynamicQuest(Running);
    Minimap->SetScroll(0, 0);
    GIsDaDerIzive = 1;

    MoveTo(103, 77);
    TArray<FString> Marks;
    for (const FString& Region : PaintedRegions())
    {
        if (Region.InStr(TEXT("Campaign")) != INDEX_NONE)
            Marks.AddItem(Region);
    }
    EXPECT_TEXT_EQ(Marks, Lines({TEXT("QvUI_CT1.Minimap_DF_Icon_Pin_Campaign 196 103 22 23 0 0"),
                                 TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Campaign_S 179 99 42 42 0 0")}));
    EXPECT_EQ(Minimap->GetHoveredCampaignID(), -1) << "the other continent's pin is not under the pointer";
    MoveTo(203, 117);
    Paint();
    EXPECT_EQ(Minimap->GetHoveredCampaignID(), 9);
    NDynamicQuestManager::GetObj()->clearContents();
}

// A quest icon's tooltip: the quest target's name above the quest's name; a registered icon has no
// target name, and its quest's name keeps its place below the missing line.
TEST_F(MinimapTest, AQuestIconsTooltipPutsTheQuestNameBelowTheTargetNameLine)
{
    GIsDaDerIzive = 1;
    // A quest's name is that of its step's usable row in the quest-name table.
    const auto AddQuestName = [](INT QuestID, INT Step, const TCHAR* Name) {
        FQvQuestNameData Row;
        Row.bUsed = 1;
        Row.QuestID = QuestID;
        Row.Level = Step;
        Row.Name = Name;
        GQvGameData->AddQuestNameData(Row);
    };
    AddQuestName(7, 0, TEXT("Find the well"));
    AddQuestName(8, 2, TEXT("Bring water"));
    const auto TextAt = [this](const TCHAR* Text) {
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            if (Call.Op == COP_DrawText && Call.Text == Text)
                return FString::Printf(TEXT("%g %g"), Call.X, Call.Y);
        }
        return FString();
    };
    Minimap->SetScroll(0, 0);
    Minimap->SetQuestOn(1);
    Minimap->RegisterQuestIcon(7, FVector{static_cast<FLOAT>(WorldX(100)), static_cast<FLOAT>(WorldY(100)), 0.f},
                               TEXT("default"));
    MoveTo(100, 100);
    Paint();
    // The box sits at (95, 105); its text starts 8 pixels in, the missing line's gap 2 below that.
    EXPECT_TEXT_EQ(TextAt(TEXT("Find the well")), TEXT("103 115"));

    Minimap->EraseQuestIcon(7);
    NCDataManager* Target = GConsoleWnd->GetDataManager();
    Target->TargetPos = FVector{static_cast<FLOAT>(WorldX(100)), static_cast<FLOAT>(WorldY(100)), 0.f};
    Target->QuestID = 8;
    Target->QuestLevel = 2;
    Target->TargetName = TEXT("Well");
    // The quest target icon takes its place from the console when it is painted.
    Paint();
    MoveTo(101, 100);
    Paint();
    FTextSize Line;
    NCGDevice::GetTextSizeTTF(TEXT("Well"), Line, Minimap->GetFontDrawInfo(), 0, 0, nullptr, 0);
    EXPECT_TEXT_EQ(TextAt(TEXT("Well")), TEXT("103 113"));
    EXPECT_TEXT_EQ(TextAt(TEXT("Bring water")), FString::Printf(TEXT("103 %g"), 115 + Line.Height));
    Target->TargetPos = FVector{};
}

// The map's tooltip pass narrows the device's clip to the map; the windows painted in the frames
// after the pointer rested on the map (its empty part, the player's mark) are still painted whole.
TEST_F(MinimapTest, RestingOnTheMapLeavesTheOtherWindowsPainted)
{
    const FColor Red(200, 0, 0, 255);
    RegisterEngineTexture(new UTexture(TEXT("Test.OpaqueBack"), FImage(4, 4, Red)));
    AddFrame(TEXT("Beside"), NewScript(), 400.f, 300.f, 100.f, 80.f, nullptr, TEXT("Test.OpaqueBack"));
    GIsDaDerIzive = 1;
    Minimap->SetScroll(0, 0);
    Canvas()->SetRasterize(1);
    for (const NCPoint& Pointer : {NCPoint{40.f, 150.f}, NCPoint{160.f, 120.f}})
    {
        MoveTo(static_cast<INT>(Pointer.X), static_cast<INT>(Pointer.Y));
        Paint();
        Canvas()->ClearImage(FColor(0, 0, 0, 0));
        Paint();
        EXPECT_EQ(Canvas()->GetImage().At(450, 340), Red) << Pointer.X;
        EXPECT_EQ(Canvas()->GetImage().At(490, 370), Red) << Pointer.X;
    }
    EXPECT_TRUE(Minimap->IsPointerOverMyLocation());
}
