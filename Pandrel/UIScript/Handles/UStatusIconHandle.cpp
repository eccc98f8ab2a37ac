/*
 * Lets script fill and query a grid of status icons, addressed by row and column, through a handle
 * object or through an API class that names the window in each call. Most operations are templates
 * in GridSteps shared by both classes; they read the parameters and leave closing the list,
 * finding the grid and running the action to RunOnGrid. Natives that return a count write Result
 * themselves, so that they can give 0 when there is no grid. GetItem is written separately for
 * each class because only the API version clears the output first.
 */
#include "Handles/UStatusIconHandle.h"

#include "Binding/ScriptStructsControl.h"
#include "Controls/NCStatusIconCtrl.h"
#include "WindowNatives.h"

IMPLEMENT_SCRIPT_CLASS(UStatusIconHandle)
IMPLEMENT_SCRIPT_CLASS(UUIAPI_STATUSICONCTRL)
IMPLEMENT_SCRIPT_NATIVE(UStatusIconHandle, AddCol)
IMPLEMENT_SCRIPT_NATIVE(UStatusIconHandle, AddRow)
IMPLEMENT_SCRIPT_NATIVE(UStatusIconHandle, Clear)
IMPLEMENT_SCRIPT_NATIVE(UStatusIconHandle, DelItem)
IMPLEMENT_SCRIPT_NATIVE(UStatusIconHandle, GetColCount)
IMPLEMENT_SCRIPT_NATIVE(UStatusIconHandle, GetItem)
IMPLEMENT_SCRIPT_NATIVE(UStatusIconHandle, GetRowCount)
IMPLEMENT_SCRIPT_NATIVE(UStatusIconHandle, InsertCol)
IMPLEMENT_SCRIPT_NATIVE(UStatusIconHandle, InsertRow)
IMPLEMENT_SCRIPT_NATIVE(UStatusIconHandle, SetIconSize)
IMPLEMENT_SCRIPT_NATIVE(UStatusIconHandle, SetItem)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_STATUSICONCTRL, AddCol)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_STATUSICONCTRL, AddRow)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_STATUSICONCTRL, Clear)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_STATUSICONCTRL, DelItem)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_STATUSICONCTRL, GetColCount)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_STATUSICONCTRL, GetItem)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_STATUSICONCTRL, GetRowCount)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_STATUSICONCTRL, InsertCol)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_STATUSICONCTRL, InsertRow)

using namespace WindowNatives;

// The steps a handle native and the API native of the same name share; Find gives the window.
namespace GridSteps
{
// The window can be of a different control type than the script expects, so callers must test the
// result for null before they use it.
template <typename TFind>
NCStatusIconCtrl* FindGrid(const TFind& Find)
{
    return Cast<NCStatusIconCtrl>(Find());
}

// Since the parameter list is closed here, all ReadParam calls must come before this call. Action
// runs at most once and before the return, which is why the callers' lambdas may capture locals by
// reference.
template <typename TFind, typename TAction>
void RunOnGrid(FFrame& Stack, const TFind& Find, TAction Action)
{
    FinishParams(Stack);
    if (NCStatusIconCtrl* Grid = FindGrid(Find))
        Action(Grid);
}

template <typename TFind>
void AddCol(FFrame& Stack, const TFind& Find)
{
    const INT Row = ReadParam<INT>(Stack);
    const FStatusIconInfo Info = ReadParam<FStatusIconInfo>(Stack);
    // Without a column argument this picks the two-parameter overload of AddCol; InsertCol below
    // uses the one that also takes a column.
    RunOnGrid(Stack, Find, [&](NCStatusIconCtrl* Grid) { Grid->AddCol(Row, Info); });
}

template <typename TFind>
void AddRow(FFrame& Stack, const TFind& Find)
{
    // The script gives no row, so -1 is passed in its place. InsertRow goes through the same
    // control method, so a script calling InsertRow with -1 makes exactly this call.
    RunOnGrid(Stack, Find, [](NCStatusIconCtrl* Grid) { Grid->AddRow(-1); });
}

template <typename TFind>
void Clear(FFrame& Stack, const TFind& Find)
{
    RunOnGrid(Stack, Find, [](NCStatusIconCtrl* Grid) { Grid->Clear(); });
}

template <typename TFind>
void DelItem(FFrame& Stack, const TFind& Find)
{
    // Row is read before Col here and in the other natives that take both. As both are INT, a swap
    // would compile and address another cell: row 1, column 3 would become row 3, column 1.
    const INT Row = ReadParam<INT>(Stack);
    const INT Col = ReadParam<INT>(Stack);
    RunOnGrid(Stack, Find, [&](NCStatusIconCtrl* Grid) { Grid->DelItem(Row, Col); });
}

template <typename TFind>
void GetColCount(FFrame& Stack, const TFind& Find, void* const Result)
{
    // Row must be read before the list is closed, even though it goes unused when no grid is
    // found.
    const INT Row = ReadParam<INT>(Stack);
    FinishParams(Stack);
    NCStatusIconCtrl* Grid = FindGrid(Find);
    // A result of 0 can mean that there is no grid or that the grid itself reports 0.
    ReturnValue<INT>(Result, Grid ? Grid->GetColCount(Row) : 0);
}

template <typename TFind>
void GetRowCount(FFrame& Stack, const TFind& Find, void* const Result)
{
    FinishParams(Stack);
    NCStatusIconCtrl* Grid = FindGrid(Find);
    ReturnValue<INT>(Result, Grid ? Grid->GetRowCount() : 0);
}

template <typename TFind>
void InsertCol(FFrame& Stack, const TFind& Find)
{
    const INT Row = ReadParam<INT>(Stack);
    const INT Col = ReadParam<INT>(Stack);
    const FStatusIconInfo Info = ReadParam<FStatusIconInfo>(Stack);
    // There is no separate insert method on the control: the extra Col argument selects another
    // overload of AddCol.
    RunOnGrid(Stack, Find, [&](NCStatusIconCtrl* Grid) { Grid->AddCol(Row, Col, Info); });
}

template <typename TFind>
void InsertRow(FFrame& Stack, const TFind& Find)
{
    const INT Row = ReadParam<INT>(Stack);
    RunOnGrid(Stack, Find, [&](NCStatusIconCtrl* Grid) { Grid->AddRow(Row); });
}

// What the API's GetItem clears before it reads the icon.
void ClearReadBack(FStatusIconInfo& Info)
{
    // Only the fields listed here are reset. Any other field of FStatusIconInfo keeps the value
    // the script passed in, so a new field that must not carry old data over has to be added to
    // this list.
    Info.Name.Empty();
    Info.IconName.Empty();
    Info.Description.Empty();
    Info.BackTexName.Empty();
    Info.IconValue = 0;
    Info.RemainValue = 0;
    Info.ClassID = 0;
    Info.Reserved = 0;
    Info.Level = 0;
    Info.bIconFlag2 = 0;
    Info.bIconFlag3 = 0;
    Info.bIconFlag4 = 0;
    Info.SkillValue = 0;
}
}

void UStatusIconHandle::execAddCol(FFrame& Stack, void* const)
{
    guard(UStatusIconHandle::execAddCol);
    GridSteps::AddCol(Stack, HandleWindow(this));
    unguard;
}

void UStatusIconHandle::execAddRow(FFrame& Stack, void* const)
{
    guard(UStatusIconHandle::execAddRow);
    GridSteps::AddRow(Stack, HandleWindow(this));
    unguard;
}

void UStatusIconHandle::execClear(FFrame& Stack, void* const)
{
    guard(UStatusIconHandle::execClear);
    GridSteps::Clear(Stack, HandleWindow(this));
    unguard;
}

void UStatusIconHandle::execDelItem(FFrame& Stack, void* const)
{
    guard(UStatusIconHandle::execDelItem);
    GridSteps::DelItem(Stack, HandleWindow(this));
    unguard;
}

void UStatusIconHandle::execGetColCount(FFrame& Stack, void* const Result)
{
    guard(UStatusIconHandle::execGetColCount);
    GridSteps::GetColCount(Stack, HandleWindow(this), Result);
    unguard;
}

// Unlike the API version, this one does not clear Info first. If no grid is resolved, the struct
// is left as the script passed it.
void UStatusIconHandle::execGetItem(FFrame& Stack, void* const)
{
    const INT Row = ReadParam<INT>(Stack);
    const INT Col = ReadParam<INT>(Stack);
    // The output struct is a parameter like the others: it must be taken from Stack after Row and
    // Col and before FinishParams.
    TOutParam<FStatusIconInfo> Info(Stack);
    FinishParams(Stack);
    guard(UStatusIconHandle::execGetItem);
    if (NCStatusIconCtrl* Grid = ResolveTarget<NCStatusIconCtrl>())
        Grid->GetItem(Row, Col, *Info);
    unguard;
}

void UStatusIconHandle::execGetRowCount(FFrame& Stack, void* const Result)
{
    guard(UStatusIconHandle::execGetRowCount);
    GridSteps::GetRowCount(Stack, HandleWindow(this), Result);
    unguard;
}

void UStatusIconHandle::execInsertCol(FFrame& Stack, void* const)
{
    guard(UStatusIconHandle::execInsertCol);
    GridSteps::InsertCol(Stack, HandleWindow(this));
    unguard;
}

void UStatusIconHandle::execInsertRow(FFrame& Stack, void* const)
{
    guard(UStatusIconHandle::execInsertRow);
    GridSteps::InsertRow(Stack, HandleWindow(this));
    unguard;
}

void UStatusIconHandle::execSetIconSize(FFrame& Stack, void* const)
{
    // Size is read here, but the list is closed inside RunOnGrid, so FinishParams must not be
    // added to this method.
    const INT Size = ReadParam<INT>(Stack);
    guard(UStatusIconHandle::execSetIconSize);
    GridSteps::RunOnGrid(Stack, HandleWindow(this), [Size](NCStatusIconCtrl* Grid) { Grid->SetIconSize(Size); });
    unguard;
}

void UStatusIconHandle::execSetItem(FFrame& Stack, void* const)
{
    const INT Row = ReadParam<INT>(Stack);
    const INT Col = ReadParam<INT>(Stack);
    // The whole icon description is read into a local, which the lambda refers to until SetItem
    // returns. Closing the list is again left to RunOnGrid.
    const FStatusIconInfo Info = ReadParam<FStatusIconInfo>(Stack);
    guard(UStatusIconHandle::execSetItem);
    GridSteps::RunOnGrid(Stack, HandleWindow(this), [&](NCStatusIconCtrl* Grid) { Grid->SetItem(Row, Col, Info); });
    unguard;
}

void UUIAPI_STATUSICONCTRL::execAddCol(FFrame& Stack, void* const)
{
    guard(UUIAPI_STATUSICONCTRL::execAddCol);
    // The window name is read while the argument is built, before AddCol reads Row and Info.
    GridSteps::AddCol(Stack, FNamedWindow(Stack));
    unguard;
}

void UUIAPI_STATUSICONCTRL::execAddRow(FFrame& Stack, void* const)
{
    guard(UUIAPI_STATUSICONCTRL::execAddRow);
    GridSteps::AddRow(Stack, FNamedWindow(Stack));
    unguard;
}

void UUIAPI_STATUSICONCTRL::execClear(FFrame& Stack, void* const)
{
    guard(UUIAPI_STATUSICONCTRL::execClear);
    GridSteps::Clear(Stack, FNamedWindow(Stack));
    unguard;
}

void UUIAPI_STATUSICONCTRL::execDelItem(FFrame& Stack, void* const)
{
    guard(UUIAPI_STATUSICONCTRL::execDelItem);
    GridSteps::DelItem(Stack, FNamedWindow(Stack));
    unguard;
}

void UUIAPI_STATUSICONCTRL::execGetColCount(FFrame& Stack, void* const Result)
{
    guard(UUIAPI_STATUSICONCTRL::execGetColCount);
    GridSteps::GetColCount(Stack, FNamedWindow(Stack), Result);
    unguard;
}

void UUIAPI_STATUSICONCTRL::execGetItem(FFrame& Stack, void* const)
{
    // Window is a named local here because this native reads its own parameters. It must stay the
    // first declaration, since its constructor takes its part of Stack ahead of Row and Col.
    const FNamedWindow Window(Stack);
    const INT Row = ReadParam<INT>(Stack);
    const INT Col = ReadParam<INT>(Stack);
    TOutParam<FStatusIconInfo> Info(Stack);
    FinishParams(Stack);
    guard(UUIAPI_STATUSICONCTRL::execGetItem);
    // Clearing comes before the lookup, so a script that reuses one struct for several calls does
    // not find the previous icon's name or class ID in it when the grid is missing.
    GridSteps::ClearReadBack(*Info);
    if (NCStatusIconCtrl* Grid = GridSteps::FindGrid(Window))
        Grid->GetItem(Row, Col, *Info);
    unguard;
}

void UUIAPI_STATUSICONCTRL::execGetRowCount(FFrame& Stack, void* const Result)
{
    guard(UUIAPI_STATUSICONCTRL::execGetRowCount);
    GridSteps::GetRowCount(Stack, FNamedWindow(Stack), Result);
    unguard;
}

void UUIAPI_STATUSICONCTRL::execInsertCol(FFrame& Stack, void* const)
{
    guard(UUIAPI_STATUSICONCTRL::execInsertCol);
    GridSteps::InsertCol(Stack, FNamedWindow(Stack));
    unguard;
}

void UUIAPI_STATUSICONCTRL::execInsertRow(FFrame& Stack, void* const)
{
    guard(UUIAPI_STATUSICONCTRL::execInsertRow);
    GridSteps::InsertRow(Stack, FNamedWindow(Stack));
    unguard;
}
