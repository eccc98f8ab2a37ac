// The fixture of the item grid tests: the gauge fixture's frame window "Gauges" at (100, 100)
// with the journaling script, which also journals the item events, and a grid "Grid" placed at
// (20, 20) inside it (at (120, 120) on the screen) with 33-pixel cells: icons of 32 and gaps of 1.
#pragma once

#include "../Gauges/GaugesTest.h"

#include "Binding/ScriptStructsItem.h"
#include "ItemWindows/NCItem.h"
#include "ItemWindows/NCItemInfo.h"
#include "ItemWindows/NCItemWnd.h"

class ItemGridTest : public GaugesTest
{
protected:
    static constexpr INT GridLeft = 120;
    static constexpr INT GridTop = 120;
    static constexpr INT Pitch = 33;
    static constexpr const TCHAR* Icon = TEXT("SampleUI.Icon.Grid");

    void SetUp() override;
    void TearDown() override;

    // A grid of Col columns and Row rows holding MaxItem cells, of the given type, placed and
    // created; large enough for its rows.
    NCItemWnd* AddGrid(INT Col, INT Row, INT MaxItem = 80, INT WndType = NCItemWnd::ITEMWNDTYPE_ScrollType);
    // Items of these class ids, each with the icon and a stack of one.
    static void Fill(NCItemWnd* Grid, std::initializer_list<INT> ClassIDs);
    static NCItemInfo ItemOf(INT ClassID, SQWORD Count = 1);
    // The class ids of the grid's items in cell order.
    static TArray<INT> ClassIDs(const NCItemWnd* Grid);
    // The screen point in the middle of a cell of the first visible rows.
    static INT CellX(INT Cell, INT Col) { return GridLeft + Cell % Col * Pitch + 16; }
    static INT CellY(INT Cell, INT Col) { return GridTop + Cell / Col * Pitch + 16; }
    void Click(UINT Down, UINT Up, INT X, INT Y);
};
