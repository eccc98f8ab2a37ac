/*
 * Builds item grids for the tests and turns the item events raised on the script class into
 * journal lines. SetUp declares those events before the base fixture starts, then registers the
 * icon that ItemOf gives its items. AddGrid creates and places a grid, Fill and ClassIDs write and
 * read its items, and Click drives it with mouse messages.
 */
#include "ItemGridTest.h"

#include "Handles/UWindowHandle.h"
#include "WinInput.h"

namespace
{
// The handlers read the raw parameter block through this struct, so the order and types of its
// fields must match the event's arguments.
struct FItemEventParms
{
    FString WindowName;
    INT Index;
};

struct FItemHandleEventParms
{
    UWindowHandle* Handle;
    INT Index;
};

void DeclareItemEvents()
{
    UClass* Class = ControlsScriptClass();
    for (const TCHAR* Name : {TEXT("OnClickItem"), TEXT("OnRClickItem"), TEXT("OnDBClickItem"), TEXT("OnRDBClickItem")})
    {
        const FString Event = Name;
        Class->DeclareScriptFunction(Name, sizeof(FItemEventParms), [Event](UObject*, void* Parms) {
            const auto& Item = ParmsAs<FItemEventParms>(Parms);
            Note(FString::Printf(TEXT("%s %s %d"), *Event, *Item.WindowName, Item.Index));
        });
    }
    for (const TCHAR* Name :
         {TEXT("OnSelectItemWithHandle"), TEXT("OnRClickItemWithHandle"), TEXT("OnDBClickItemWithHandle")})
    {
        const FString Event = Name;
        Class->DeclareScriptFunction(Name, sizeof(FItemHandleEventParms), [Event](UObject*, void* Parms) {
            const auto& Item = ParmsAs<FItemHandleEventParms>(Parms);
            // An event without a handle or target window is journaled as "null" instead of
            // crashing the test.
            NCWnd* Target = Item.Handle ? Item.Handle->GetTargetWnd() : nullptr;
            Note(FString::Printf(TEXT("%s %s %d"), *Event, Target ? *Target->GetWindowName() : TEXT("null"),
                                 Item.Index));
        });
    }
}
}

void ItemGridTest::SetUp()
{
    DeclareItemEvents();
    GaugesTest::SetUp();
    RegisterTextures({Icon});
}

void ItemGridTest::TearDown()
{
    Win32Stub_SetKeyDown(0x12, 0);
    GaugesTest::TearDown();
}

NCItemWnd* ItemGridTest::AddGrid(INT Col, INT Row, INT MaxItem, INT WndType)
{
    auto* Grid = new NCItemWnd(Col, Row, MaxItem, 32, 32, 1, 1, 0, 0, 0, 0, 1, 0);
    Grid->SetWndType(WndType);
    NameAsLoaded(Grid, TEXT("Grid"), Frame);
    // Four columns and three rows give 4 * 33 + 20 = 152 by 99 pixels.
    Grid->SetPosition(20.f, 20.f, static_cast<FLOAT>(Col * Pitch + 20), static_cast<FLOAT>(Row * Pitch));
    // EXPECT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_NE(Frame->RegisterChildWindow(Grid, NCWS_Shown), nullptr);
    return Grid;
}

NCItemInfo ItemGridTest::ItemOf(INT ClassID, SQWORD Count)
{
    NCItemInfo Info;
    Info.ClassID = ClassID;
    // Class 3 gets server id 1003, so a mix-up of the two ids shows.
    Info.ServerID = ClassID + 1000;
    Info.ItemNum = Count;
    Info.IconName = Icon;
    return Info;
}

void ItemGridTest::Fill(NCItemWnd* Grid, std::initializer_list<INT> ClassIDs)
{
    for (const INT ClassID : ClassIDs)
        Grid->AddItem(ItemOf(ClassID));
}

TArray<INT> ItemGridTest::ClassIDs(const NCItemWnd* Grid)
{
    TArray<INT> IDs;
    for (INT Index = 0; Index < Grid->GetItemNum(); ++Index)
        IDs.AddItem(Grid->GetItem(Index)->ClassID);
    return IDs;
}

void ItemGridTest::Click(UINT Down, UINT Up, INT X, INT Y)
{
    MoveTo(X, Y);
    // Only a plain left press carries the button flag; other down messages, double clicks
    // included, send 0.
    Send(Down, Down == WM_LBUTTONDOWN ? static_cast<WPARAM>(MK_LBUTTON) : 0, MakePointLParam(X, Y));
    Send(Up, 0, MakePointLParam(X, Y));
}
