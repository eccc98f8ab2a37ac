// UListCtrlHandle and UUIAPI_LISTCTRL natives.
#include "Handles/UListCtrlHandle.h"

#include "TextControls/NCListCtrl.h"
#include "WindowNatives.h"

// Gives UI script control over a list control: its records, selection, columns, header, tooltips
// and scroll bar. Operations that both script classes offer live in the ListNative templates,
// which take the window lookup as a callable; UListCtrlHandle passes its handle's window and
// UUIAPI_LISTCTRL passes an FNamedWindow built from the first script parameter. Parameters are
// read in script order and finished before the lookup, so a window that is missing or of another
// type costs the script nothing but the effect of the call. Operations that belong to the handle
// class alone are written out in its own methods.
IMPLEMENT_SCRIPT_CLASS(UListCtrlHandle)
IMPLEMENT_SCRIPT_CLASS(UUIAPI_LISTCTRL)

IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, AdjustColumnWidth)
IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, DeleteAllItem)
IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, DeleteRecord)
IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, EnablePageBrowser)
IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, GetRec)
IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, GetRecordCount)
IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, GetSelectedIndex)
IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, GetSelectedRec)
IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, InitListCtrl)
IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, InsertRecord)
IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, ModifyRecord)
IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, SetAppearTooltipAtMouseX)
IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, SetColumnMinimumWidth)
IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, SetColumnString)
IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, SetColumnWidth)
IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, SetHeaderAlignment)
IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, SetHeaderTextOffset)
IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, SetResizable)
IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, SetSelectedIndex)
IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, SetSelectedSelTooltip)
IMPLEMENT_SCRIPT_NATIVE(UListCtrlHandle, ShowScrollBar)

IMPLEMENT_SCRIPT_NATIVE(UUIAPI_LISTCTRL, DeleteAllItem)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_LISTCTRL, DeleteRecord)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_LISTCTRL, GetRecordCount)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_LISTCTRL, GetSelectedIndex)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_LISTCTRL, InsertRecord)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_LISTCTRL, ModifyRecord)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_LISTCTRL, SetSelectedIndex)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_LISTCTRL, ShowScrollBar)

using namespace WindowNatives;

// The steps shared by a handle native and the API native of the same name.
namespace
{
// Action runs at most once, and before this returns, so a caller may pass a short-lived lambda.
template <typename TFind, typename TAction>
void ListNativeWithInts(FFrame& Stack, const TFind& Find, TAction Action)
{
    // The two reads are separate statements because C++ leaves the order of evaluation among the
    // arguments of one call open, and First has to come off the frame before Second.
    const INT First = ReadParam<INT>(Stack);
    const INT Second = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (NCListCtrl* List = Cast<NCListCtrl>(Find()))
        Action(List, First, Second);
}

// TFind can be whatever returns a window when called without arguments, which is how one body
// serves both the handle and the named window.
template <typename TFind>
void ListNativeDeleteAll(FFrame& Stack, const TFind& Find)
{
    RunOnControl<NCListCtrl>(Stack, Find, [](NCListCtrl* List) { List->DeleteAllItems(); });
}

template <typename TFind>
void ListNativeDeleteRecord(FFrame& Stack, const TFind& Find)
{
    // The index reaches DeleteItem just as the script gave it; no range test is made on this side.
    RunOnControlWith<NCListCtrl, INT>(Stack, Find, [](NCListCtrl* List, INT Index) { List->DeleteItem(Index); });
}

template <typename TFind>
void ListNativeRecordCount(FFrame& Stack, const TFind& Find, void* const Result)
{
    // Result is passed along with the frame, so the lookup and the writing of the count are both
    // left to QueryControl.
    QueryControl<NCListCtrl, INT>(Stack, Find, Result, [](NCListCtrl* List) { return List->GetRecordCount(); });
}

template <typename TFind>
void ListNativeSelectedIndex(FFrame& Stack, const TFind& Find, void* const Result)
{
    FinishParams(Stack);
    const NCListCtrl* List = Cast<NCListCtrl>(Find());
    // The fallback is written out as -1 because 0 could be mistaken for a real index. It is also
    // the value execInitListCtrl hands to SetSelectedNum.
    ReturnValue<INT>(Result, List ? List->GetSelectedNum() : -1);
}

template <typename TFind>
void ListNativeInsert(FFrame& Stack, const TFind& Find)
{
    FLVDataRecord Record = ReadParam<FLVDataRecord>(Stack);
    // The whole record has been read by now, so when the lookup fails it is simply dropped and the
    // frame is still in step.
    FinishParams(Stack);
    if (NCListCtrl* List = Cast<NCListCtrl>(Find()))
        List->InsertData(Record);
}

template <typename TFind>
void ListNativeModify(FFrame& Stack, const TFind& Find, void* const Result)
{
    const INT Index = ReadParam<INT>(Stack);
    const FLVDataRecord Record = ReadParam<FLVDataRecord>(Stack);
    FinishParams(Stack);
    NCListCtrl* List = Cast<NCListCtrl>(Find());
    // The && stops at a null list, so the script gets false both when there is no list control and
    // when ModifyRecord itself reports failure.
    ReturnBool(Result, List && List->ModifyRecord(Index, Record));
}

template <typename TFind>
void ListNativeSelect(FFrame& Stack, const TFind& Find)
{
    const INT Index = ReadParam<INT>(Stack);
    // Must be read after the index and before FinishParams, even though it matters only if a list
    // control is found.
    const UBOOL bScroll = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    if (NCListCtrl* List = Cast<NCListCtrl>(Find()))
        List->SetSelectedNum(Index, bScroll);
}

template <typename TFind>
void ListNativeShowScrollBar(FFrame& Stack, const TFind& Find)
{
    // The control has a separate method for each state, so the script's flag picks the call:
    // nonzero shows the bar, 0 hides it.
    RunOnControlWith<NCListCtrl, UBOOL>(Stack, Find, [](NCListCtrl* List, UBOOL bShow) {
        if (bShow)
            List->ShowScrollBar();
        else
            List->HideScrollBar();
    });
}
}

// UListCtrlHandle.

void UListCtrlHandle::execAdjustColumnWidth(FFrame& Stack, void* const)
{
    guard(UListCtrlHandle::execAdjustColumnWidth);
    // The script gives a column and no width here, so the width is left to the control.
    // execSetColumnWidth is the native that takes one.
    RunOnControlWith<NCListCtrl, INT>(Stack, HandleWindow(this),
                                      [](NCListCtrl* List, INT Column) { List->SetColumnWidthOfList(Column); });
    unguard;
}

void UListCtrlHandle::execDeleteAllItem(FFrame& Stack, void* const)
{
    guard(UListCtrlHandle::execDeleteAllItem);
    ListNativeDeleteAll(Stack, HandleWindow(this));
    unguard;
}

void UListCtrlHandle::execDeleteRecord(FFrame& Stack, void* const)
{
    guard(UListCtrlHandle::execDeleteRecord);
    ListNativeDeleteRecord(Stack, HandleWindow(this));
    unguard;
}

void UListCtrlHandle::execEnablePageBrowser(FFrame& Stack, void* const)
{
    guard(UListCtrlHandle::execEnablePageBrowser);
    // The flag is forwarded unchanged, so the same native turns the page browser on and off.
    RunOnControlWith<NCListCtrl, UBOOL>(Stack, HandleWindow(this),
                                        [](NCListCtrl* List, UBOOL bEnable) { List->EnablePageBrowser(bEnable); });
    unguard;
}

void UListCtrlHandle::execGetRec(FFrame& Stack, void* const)
{
    const INT Index = ReadParam<INT>(Stack);
    // An out parameter wraps the script's own variable, so it is built at its place in the
    // parameter order, after the index and before FinishParams.
    TOutParam<FLVDataRecord> Record(Stack);
    FinishParams(Stack);
    guard(UListCtrlHandle::execGetRec);
    // No fallback record is written here: without a list control GetRecord isn't called, and the
    // script receives no sign of that.
    if (NCListCtrl* List = ResolveTarget<NCListCtrl>())
        List->GetRecord(Index, *Record);
    unguard;
}

void UListCtrlHandle::execGetRecordCount(FFrame& Stack, void* const Result)
{
    guard(UListCtrlHandle::execGetRecordCount);
    ListNativeRecordCount(Stack, HandleWindow(this), Result);
    unguard;
}

void UListCtrlHandle::execGetSelectedIndex(FFrame& Stack, void* const Result)
{
    guard(UListCtrlHandle::execGetSelectedIndex);
    ListNativeSelectedIndex(Stack, HandleWindow(this), Result);
    unguard;
}

void UListCtrlHandle::execGetSelectedRec(FFrame& Stack, void* const)
{
    // The only parameter is the record to fill. There is no return value, so a script that must
    // know whether a row is selected has to ask execGetSelectedIndex.
    TOutParam<FLVDataRecord> Record(Stack);
    FinishParams(Stack);
    guard(UListCtrlHandle::execGetSelectedRec);
    if (NCListCtrl* List = ResolveTarget<NCListCtrl>())
        List->GetSelectedRecord(*Record);
    unguard;
}

void UListCtrlHandle::execInitListCtrl(FFrame& Stack, void* const)
{
    guard(UListCtrlHandle::execInitListCtrl);
    // Sets the selected number to -1 with the scroll flag off. Records and columns aren't touched
    // by this call; execDeleteAllItem is the native for removing records.
    RunOnControl<NCListCtrl>(Stack, HandleWindow(this), [](NCListCtrl* List) { List->SetSelectedNum(-1, 0); });
    unguard;
}

void UListCtrlHandle::execInsertRecord(FFrame& Stack, void* const)
{
    guard(UListCtrlHandle::execInsertRecord);
    ListNativeInsert(Stack, HandleWindow(this));
    unguard;
}

void UListCtrlHandle::execModifyRecord(FFrame& Stack, void* const Result)
{
    guard(UListCtrlHandle::execModifyRecord);
    // Result goes down to the template, which writes it on every path, including the one without a
    // list control.
    ListNativeModify(Stack, HandleWindow(this), Result);
    unguard;
}

void UListCtrlHandle::execSetAppearTooltipAtMouseX(FFrame& Stack, void* const)
{
    guard(UListCtrlHandle::execSetAppearTooltipAtMouseX);
    RunOnControlWith<NCListCtrl, UBOOL>(Stack, HandleWindow(this),
                                        [](NCListCtrl* List, UBOOL bOn) { List->SetAppearTooltipAtMouseX(bOn); });
    unguard;
}

void UListCtrlHandle::execSetColumnMinimumWidth(FFrame& Stack, void* const)
{
    guard(UListCtrlHandle::execSetColumnMinimumWidth);
    // One width without a column number, so the minimum isn't set per column, unlike the width in
    // execSetColumnWidth.
    RunOnControlWith<NCListCtrl, INT>(Stack, HandleWindow(this),
                                      [](NCListCtrl* List, INT Width) { List->SetColumnMinimumWidth(Width); });
    unguard;
}

void UListCtrlHandle::execSetColumnString(FFrame& Stack, void* const)
{
    guard(UListCtrlHandle::execSetColumnString);
    // String is an integer that is passed on as a number; this native takes no text for the
    // header.
    ListNativeWithInts(Stack, HandleWindow(this),
                       [](NCListCtrl* List, INT Column, INT String) { List->SetColumnString(Column, String); });
    unguard;
}

void UListCtrlHandle::execSetColumnWidth(FFrame& Stack, void* const)
{
    guard(UListCtrlHandle::execSetColumnWidth);
    // ListNativeWithInts reads the column first and the width second, so swapping the lambda's
    // parameters would swap their meaning for the script.
    ListNativeWithInts(Stack, HandleWindow(this),
                       [](NCListCtrl* List, INT Column, INT Width) { List->SetColumnWidth(Column, Width); });
    unguard;
}

void UListCtrlHandle::execSetHeaderAlignment(FFrame& Stack, void* const)
{
    guard(UListCtrlHandle::execSetHeaderAlignment);
    // Script alignments are one higher than the control's: 1 arrives as 0 and 3 as 2. A script
    // value of 0 arrives as -1, so script has to count from 1.
    ListNativeWithInts(Stack, HandleWindow(this), [](NCListCtrl* List, INT Column, INT Alignment) {
        List->SetHeaderAlignment(Column, Alignment - 1);
    });
    unguard;
}

void UListCtrlHandle::execSetHeaderTextOffset(FFrame& Stack, void* const)
{
    guard(UListCtrlHandle::execSetHeaderTextOffset);
    // The offset belongs to one column's header text, so a script that wants to shift several
    // headers calls this once for each.
    ListNativeWithInts(Stack, HandleWindow(this),
                       [](NCListCtrl* List, INT Column, INT Offset) { List->SetHeaderTextOffset(Column, Offset); });
    unguard;
}

void UListCtrlHandle::execSetResizable(FFrame& Stack, void* const)
{
    guard(UListCtrlHandle::execSetResizable);
    RunOnControlWith<NCListCtrl, UBOOL>(Stack, HandleWindow(this),
                                        [](NCListCtrl* List, UBOOL bOn) { List->SetResizable(bOn); });
    unguard;
}

void UListCtrlHandle::execSetSelectedIndex(FFrame& Stack, void* const)
{
    guard(UListCtrlHandle::execSetSelectedIndex);
    // The same steps as the API native, so a change to how index and scroll flag are read affects
    // both script classes.
    ListNativeSelect(Stack, HandleWindow(this));
    unguard;
}

void UListCtrlHandle::execSetSelectedSelTooltip(FFrame& Stack, void* const)
{
    guard(UListCtrlHandle::execSetSelectedSelTooltip);
    RunOnControlWith<NCListCtrl, UBOOL>(Stack, HandleWindow(this),
                                        [](NCListCtrl* List, UBOOL bOn) { List->SetSelectedSelTooltip(bOn); });
    unguard;
}

void UListCtrlHandle::execShowScrollBar(FFrame& Stack, void* const)
{
    guard(UListCtrlHandle::execShowScrollBar);
    ListNativeShowScrollBar(Stack, HandleWindow(this));
    unguard;
}

// UUIAPI_LISTCTRL.

void UUIAPI_LISTCTRL::execDeleteAllItem(FFrame& Stack, void* const)
{
    guard(UUIAPI_LISTCTRL::execDeleteAllItem);
    // The temporary is built before the template's body starts, so the window is read first, and
    // it lives until the whole call has ended, which covers the later Find().
    ListNativeDeleteAll(Stack, FNamedWindow(Stack));
    unguard;
}

void UUIAPI_LISTCTRL::execDeleteRecord(FFrame& Stack, void* const)
{
    guard(UUIAPI_LISTCTRL::execDeleteRecord);
    // On the frame the window comes first and the record index second; the template reads the
    // index after this argument has been built.
    ListNativeDeleteRecord(Stack, FNamedWindow(Stack));
    unguard;
}

void UUIAPI_LISTCTRL::execGetRecordCount(FFrame& Stack, void* const Result)
{
    guard(UUIAPI_LISTCTRL::execGetRecordCount);
    ListNativeRecordCount(Stack, FNamedWindow(Stack), Result);
    unguard;
}

void UUIAPI_LISTCTRL::execGetSelectedIndex(FFrame& Stack, void* const Result)
{
    guard(UUIAPI_LISTCTRL::execGetSelectedIndex);
    // A window that can't be found, or that isn't a list control, gives -1 here just as it does
    // for the handle.
    ListNativeSelectedIndex(Stack, FNamedWindow(Stack), Result);
    unguard;
}

void UUIAPI_LISTCTRL::execInsertRecord(FFrame& Stack, void* const)
{
    guard(UUIAPI_LISTCTRL::execInsertRecord);
    ListNativeInsert(Stack, FNamedWindow(Stack));
    unguard;
}

void UUIAPI_LISTCTRL::execModifyRecord(FFrame& Stack, void* const Result)
{
    guard(UUIAPI_LISTCTRL::execModifyRecord);
    // Three parameters in all: the window read here, then the index and the record read by the
    // template. A wrong window makes the result false.
    ListNativeModify(Stack, FNamedWindow(Stack), Result);
    unguard;
}

void UUIAPI_LISTCTRL::execSetSelectedIndex(FFrame& Stack, void* const)
{
    guard(UUIAPI_LISTCTRL::execSetSelectedIndex);
    ListNativeSelect(Stack, FNamedWindow(Stack));
    unguard;
}

void UUIAPI_LISTCTRL::execShowScrollBar(FFrame& Stack, void* const)
{
    guard(UUIAPI_LISTCTRL::execShowScrollBar);
    // Reads the window here and the show flag inside the template, in that order.
    ListNativeShowScrollBar(Stack, FNamedWindow(Stack));
    unguard;
}
