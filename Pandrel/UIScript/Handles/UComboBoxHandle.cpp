// UComboBoxHandle and UUIAPI_COMBOBOX natives: both run the same steps on their combo box, found
// through the handle or by the name given first.
#include "Handles/UComboBoxHandle.h"

#include "Controls/NCComboBox.h"
#include "WindowNatives.h"

// Both classes are registered here, but UUIAPI_COMBOBOX binds 11 natives to the handle's 19: the
// file extension, gap, icon and additional string functions are bound for the handle alone.
IMPLEMENT_SCRIPT_CLASS(UComboBoxHandle)
IMPLEMENT_SCRIPT_CLASS(UUIAPI_COMBOBOX)

IMPLEMENT_SCRIPT_NATIVE(UComboBoxHandle, AddString)
IMPLEMENT_SCRIPT_NATIVE(UComboBoxHandle, AddStringWithColor)
IMPLEMENT_SCRIPT_NATIVE(UComboBoxHandle, AddStringWithFileExt)
IMPLEMENT_SCRIPT_NATIVE(UComboBoxHandle, AddStringWithGap)
IMPLEMENT_SCRIPT_NATIVE(UComboBoxHandle, AddStringWithIcon)
IMPLEMENT_SCRIPT_NATIVE(UComboBoxHandle, AddStringWithIconWithGap)
IMPLEMENT_SCRIPT_NATIVE(UComboBoxHandle, AddStringWithIconWithGapWithStr)
IMPLEMENT_SCRIPT_NATIVE(UComboBoxHandle, AddStringWithIconWithStr)
IMPLEMENT_SCRIPT_NATIVE(UComboBoxHandle, AddStringWithReserved)
IMPLEMENT_SCRIPT_NATIVE(UComboBoxHandle, Clear)
IMPLEMENT_SCRIPT_NATIVE(UComboBoxHandle, GetAdditionalString)
IMPLEMENT_SCRIPT_NATIVE(UComboBoxHandle, GetFileExtInfo)
IMPLEMENT_SCRIPT_NATIVE(UComboBoxHandle, GetNumOfItems)
IMPLEMENT_SCRIPT_NATIVE(UComboBoxHandle, GetReserved)
IMPLEMENT_SCRIPT_NATIVE(UComboBoxHandle, GetSelectedNum)
IMPLEMENT_SCRIPT_NATIVE(UComboBoxHandle, GetString)
IMPLEMENT_SCRIPT_NATIVE(UComboBoxHandle, SYS_AddString)
IMPLEMENT_SCRIPT_NATIVE(UComboBoxHandle, SYS_AddStringWithReserved)
IMPLEMENT_SCRIPT_NATIVE(UComboBoxHandle, SetSelectedNum)

IMPLEMENT_SCRIPT_NATIVE(UUIAPI_COMBOBOX, AddString)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_COMBOBOX, AddStringWithColor)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_COMBOBOX, AddStringWithReserved)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_COMBOBOX, Clear)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_COMBOBOX, GetNumOfItems)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_COMBOBOX, GetReserved)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_COMBOBOX, GetSelectedNum)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_COMBOBOX, GetString)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_COMBOBOX, SYS_AddString)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_COMBOBOX, SYS_AddStringWithReserved)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_COMBOBOX, SetSelectedNum)

using namespace WindowNatives;

namespace
{
// Find is a callable that returns the window: HandleWindow(this) or an FNamedWindow. As a template
// parameter it can be either one without a common base class. The result is null when no window is
// found or the window is not a combo box, so callers test it.
template <typename TFind>
NCComboBox* FoundCombo(const TFind& Find)
{
    return Cast<NCComboBox>(Find());
}

// The unnamed last parameter is the result slot, which adding text has no use for; it lets the
// exec methods call all these steps in the same way. A single parameter fits RunOnControlWith,
// which reads the text and finds the box.
template <typename TFind>
void ComboAddString(FFrame& Stack, const TFind& Find, void* const)
{
    RunOnControlWith<NCComboBox, FString>(Stack, Find, [](NCComboBox* Combo, const FString& Text) {
        Combo->AddString(*Text);
    });
}

// RunOnControlWith is used for one parameter, so two are read by hand: in script order, then
// FinishParams, then the lookup. The steps below with two or more parameters keep this order.
template <typename TFind>
void ComboAddStringWithColor(FFrame& Stack, const TFind& Find, void* const)
{
    const FString Text = ReadParam<FString>(Stack);
    const FColor Color = ReadParam<FColor>(Stack);
    FinishParams(Stack);
    // DWColor packs the color into one number, the form in which it is handed to the combo box.
    if (NCComboBox* Combo = FoundCombo(Find))
        Combo->AddStringWithColor(*Text, Color.DWColor());
}

// Extensions is bound to the script's own array through TOutParam instead of being read with
// ReadParam, so no copy of the list is made on this side. The script function must declare it as
// an out parameter.
template <typename TFind>
void ComboAddStringWithFileExt(FFrame& Stack, const TFind& Find, void* const)
{
    const FString Text = ReadParam<FString>(Stack);
    TOutParam<TArray<FString>> Extensions(Stack);
    FinishParams(Stack);
    if (NCComboBox* Combo = FoundCombo(Find))
        Combo->AddStringWithFileExt(*Text, *Extensions);
}

// Gap is passed on untested, so zero and negative numbers reach the combo box.
template <typename TFind>
void ComboAddStringWithGap(FFrame& Stack, const TFind& Find, void* const)
{
    const FString Text = ReadParam<FString>(Stack);
    const INT Gap = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (NCComboBox* Combo = FoundCombo(Find))
        Combo->AddStringWithGap(*Text, Gap);
}

// The * on each FString gives its raw characters. Both strings live until the function ends, so
// the pointers stay valid during the call.
template <typename TFind>
void ComboAddStringWithIcon(FFrame& Stack, const TFind& Find, void* const)
{
    const FString Text = ReadParam<FString>(Stack);
    const FString Icon = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (NCComboBox* Combo = FoundCombo(Find))
        Combo->AddStringWithIcon(*Text, *Icon);
}

// The read order is text, icon, gap; swapping two reads would take the values from the wrong
// script parameters.
template <typename TFind>
void ComboAddStringWithIconWithGap(FFrame& Stack, const TFind& Find, void* const)
{
    const FString Text = ReadParam<FString>(Stack);
    const FString Icon = ReadParam<FString>(Stack);
    const INT Gap = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (NCComboBox* Combo = FoundCombo(Find))
        Combo->AddStringWithIconWithGap(*Text, *Icon, Gap);
}

// Additional is read last, after Gap, and goes over as an FString, whereas text and icon go as raw
// character pointers.
template <typename TFind>
void ComboAddStringWithIconWithGapWithStr(FFrame& Stack, const TFind& Find, void* const)
{
    const FString Text = ReadParam<FString>(Stack);
    const FString Icon = ReadParam<FString>(Stack);
    const INT Gap = ReadParam<INT>(Stack);
    const FString Additional = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (NCComboBox* Combo = FoundCombo(Find))
        Combo->AddStringWithIconWithGapWithStr(*Text, *Icon, Gap, Additional);
}

// Here Additional is the third parameter; in the variant with a gap it is the fourth.
template <typename TFind>
void ComboAddStringWithIconWithStr(FFrame& Stack, const TFind& Find, void* const)
{
    const FString Text = ReadParam<FString>(Stack);
    const FString Icon = ReadParam<FString>(Stack);
    const FString Additional = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (NCComboBox* Combo = FoundCombo(Find))
        Combo->AddStringWithIconWithStr(*Text, *Icon, Additional);
}

// Ends in the AddString overload that takes a second number, where ComboAddString leaves that
// number out.
template <typename TFind>
void ComboAddStringWithReserved(FFrame& Stack, const TFind& Find, void* const)
{
    const FString Text = ReadParam<FString>(Stack);
    const INT Reserved = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (NCComboBox* Combo = FoundCombo(Find))
        Combo->AddString(*Text, Reserved);
}

template <typename TFind>
void ComboClear(FFrame& Stack, const TFind& Find, void* const)
{
    RunOnControl<NCComboBox>(Stack, Find, [](NCComboBox* Combo) { Combo->Clear(); });
}

// An index without an item gives an empty string. Result is written only when a combo box was
// found; without one this step leaves it alone.
template <typename TFind>
void ComboGetAdditionalString(FFrame& Stack, const TFind& Find, void* const Result)
{
    const INT Index = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (NCComboBox* Combo = FoundCombo(Find))
    {
        const ComboElem* Item = Combo->GetItem(Index);
        ReturnValue<FString>(Result, Item ? Item->m_strAdditional : FString());
    }
}

// Unlike ComboGetAdditionalString, this writes Result in every case: no combo box and no item at
// Index both give an empty array. The script gets a copy, so changing it leaves the item's own
// list as it is.
template <typename TFind>
void ComboGetFileExtInfo(FFrame& Stack, const TFind& Find, void* const Result)
{
    const INT Index = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const NCComboBox* Combo = FoundCombo(Find);
    const ComboElem* Item = Combo ? Combo->GetItem(Index) : nullptr;
    ReturnValue<TArray<FString>>(Result, Item ? Item->m_FileExts : TArray<FString>());
}

// There is no further parameter to read, so QueryControl covers it: it finishes the call, runs the
// lambda on the combo box and puts the INT it returns in Result.
template <typename TFind>
void ComboGetNumOfItems(FFrame& Stack, const TFind& Find, void* const Result)
{
    QueryControl<NCComboBox, INT>(Stack, Find, Result, [](NCComboBox* Combo) { return Combo->GetNumOfItems(); });
}

// This both takes a parameter and returns a value, a pairing for which neither RunOnControlWith
// nor QueryControl is used, so the steps are written out.
template <typename TFind>
void ComboGetReserved(FFrame& Stack, const TFind& Find, void* const Result)
{
    const INT Index = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (NCComboBox* Combo = FoundCombo(Find))
        ReturnValue<INT>(Result, Combo->GetReserved(Index));
}

template <typename TFind>
void ComboGetSelectedNum(FFrame& Stack, const TFind& Find, void* const Result)
{
    QueryControl<NCComboBox, INT>(Stack, Find, Result, [](NCComboBox* Combo) { return Combo->GetSelectedNum(); });
}

template <typename TFind>
void ComboGetString(FFrame& Stack, const TFind& Find, void* const Result)
{
    const INT Index = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (NCComboBox* Combo = FoundCombo(Find))
    {
        // Text starts empty, so if GetString leaves it alone for some Index, the script gets an
        // empty string.
        FString Text;
        Combo->GetString(Index, Text);
        ReturnValue<FString>(Result, Text);
    }
}

// The INT parameter picks the AddString overload that takes a number; the character pointer in
// ComboAddString picks the one that takes text.
template <typename TFind>
void ComboSYS_AddString(FFrame& Stack, const TFind& Find, void* const)
{
    RunOnControlWith<NCComboBox, INT>(Stack, Find, [](NCComboBox* Combo, INT ID) { Combo->AddString(ID); });
}

// Both parameters are INT, so a swapped read would still compile: ID comes first, Reserved second.
template <typename TFind>
void ComboSYS_AddStringWithReserved(FFrame& Stack, const TFind& Find, void* const)
{
    const INT ID = ReadParam<INT>(Stack);
    const INT Reserved = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (NCComboBox* Combo = FoundCombo(Find))
        Combo->AddString(ID, Reserved);
}

// The index reaches SetSelectedNum just as script gave it, negative numbers included.
template <typename TFind>
void ComboSetSelectedNum(FFrame& Stack, const TFind& Find, void* const)
{
    RunOnControlWith<NCComboBox, INT>(Stack, Find, [](NCComboBox* Combo, INT Index) { Combo->SetSelectedNum(Index); });
}
}

// The exec methods of this class add just the way to find the combo box: HandleWindow(this) stands
// for the handle's window, and the shared template does the parameter reads, FinishParams and the
// result.
void UComboBoxHandle::execAddString(FFrame& Stack, void* const Result)
{
    guard(UComboBoxHandle::execAddString);
    ComboAddString(Stack, HandleWindow(this), Result);
    unguard;
}

void UComboBoxHandle::execAddStringWithColor(FFrame& Stack, void* const Result)
{
    guard(UComboBoxHandle::execAddStringWithColor);
    ComboAddStringWithColor(Stack, HandleWindow(this), Result);
    unguard;
}

void UComboBoxHandle::execAddStringWithFileExt(FFrame& Stack, void* const Result)
{
    guard(UComboBoxHandle::execAddStringWithFileExt);
    ComboAddStringWithFileExt(Stack, HandleWindow(this), Result);
    unguard;
}

void UComboBoxHandle::execAddStringWithGap(FFrame& Stack, void* const Result)
{
    guard(UComboBoxHandle::execAddStringWithGap);
    ComboAddStringWithGap(Stack, HandleWindow(this), Result);
    unguard;
}

void UComboBoxHandle::execAddStringWithIcon(FFrame& Stack, void* const Result)
{
    guard(UComboBoxHandle::execAddStringWithIcon);
    ComboAddStringWithIcon(Stack, HandleWindow(this), Result);
    unguard;
}

void UComboBoxHandle::execAddStringWithIconWithGap(FFrame& Stack, void* const Result)
{
    guard(UComboBoxHandle::execAddStringWithIconWithGap);
    ComboAddStringWithIconWithGap(Stack, HandleWindow(this), Result);
    unguard;
}

void UComboBoxHandle::execAddStringWithIconWithGapWithStr(FFrame& Stack, void* const Result)
{
    guard(UComboBoxHandle::execAddStringWithIconWithGapWithStr);
    ComboAddStringWithIconWithGapWithStr(Stack, HandleWindow(this), Result);
    unguard;
}

void UComboBoxHandle::execAddStringWithIconWithStr(FFrame& Stack, void* const Result)
{
    guard(UComboBoxHandle::execAddStringWithIconWithStr);
    ComboAddStringWithIconWithStr(Stack, HandleWindow(this), Result);
    unguard;
}

void UComboBoxHandle::execAddStringWithReserved(FFrame& Stack, void* const Result)
{
    guard(UComboBoxHandle::execAddStringWithReserved);
    ComboAddStringWithReserved(Stack, HandleWindow(this), Result);
    unguard;
}

void UComboBoxHandle::execClear(FFrame& Stack, void* const Result)
{
    guard(UComboBoxHandle::execClear);
    ComboClear(Stack, HandleWindow(this), Result);
    unguard;
}

// Result matters here, since the shared step writes the answer to it. The adding and clearing
// natives pass it along too, but their steps ignore it.
void UComboBoxHandle::execGetAdditionalString(FFrame& Stack, void* const Result)
{
    guard(UComboBoxHandle::execGetAdditionalString);
    ComboGetAdditionalString(Stack, HandleWindow(this), Result);
    unguard;
}

void UComboBoxHandle::execGetFileExtInfo(FFrame& Stack, void* const Result)
{
    guard(UComboBoxHandle::execGetFileExtInfo);
    ComboGetFileExtInfo(Stack, HandleWindow(this), Result);
    unguard;
}

void UComboBoxHandle::execGetNumOfItems(FFrame& Stack, void* const Result)
{
    guard(UComboBoxHandle::execGetNumOfItems);
    ComboGetNumOfItems(Stack, HandleWindow(this), Result);
    unguard;
}

void UComboBoxHandle::execGetReserved(FFrame& Stack, void* const Result)
{
    guard(UComboBoxHandle::execGetReserved);
    ComboGetReserved(Stack, HandleWindow(this), Result);
    unguard;
}

void UComboBoxHandle::execGetSelectedNum(FFrame& Stack, void* const Result)
{
    guard(UComboBoxHandle::execGetSelectedNum);
    ComboGetSelectedNum(Stack, HandleWindow(this), Result);
    unguard;
}

void UComboBoxHandle::execGetString(FFrame& Stack, void* const Result)
{
    guard(UComboBoxHandle::execGetString);
    ComboGetString(Stack, HandleWindow(this), Result);
    unguard;
}

void UComboBoxHandle::execSYS_AddString(FFrame& Stack, void* const Result)
{
    guard(UComboBoxHandle::execSYS_AddString);
    ComboSYS_AddString(Stack, HandleWindow(this), Result);
    unguard;
}

void UComboBoxHandle::execSYS_AddStringWithReserved(FFrame& Stack, void* const Result)
{
    guard(UComboBoxHandle::execSYS_AddStringWithReserved);
    ComboSYS_AddStringWithReserved(Stack, HandleWindow(this), Result);
    unguard;
}

void UComboBoxHandle::execSetSelectedNum(FFrame& Stack, void* const Result)
{
    guard(UComboBoxHandle::execSetSelectedNum);
    ComboSetSelectedNum(Stack, HandleWindow(this), Result);
    unguard;
}

// The named form: script passes the window's name first, then the same parameters as for the
// handle's native.
void UUIAPI_COMBOBOX::execAddString(FFrame& Stack, void* const Result)
{
    // The constructor takes the name from Stack, so it has to run before the shared step reads the
    // rest; otherwise the name would be taken as the text.
    FNamedWindow Find(Stack);
    guard(UUIAPI_COMBOBOX::execAddString);
    ComboAddString(Stack, Find, Result);
    unguard;
}

// The script order is name, text, color: Find takes the first, ComboAddStringWithColor the other
// two.
void UUIAPI_COMBOBOX::execAddStringWithColor(FFrame& Stack, void* const Result)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_COMBOBOX::execAddStringWithColor);
    ComboAddStringWithColor(Stack, Find, Result);
    unguard;
}

void UUIAPI_COMBOBOX::execAddStringWithReserved(FFrame& Stack, void* const Result)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_COMBOBOX::execAddStringWithReserved);
    ComboAddStringWithReserved(Stack, Find, Result);
    unguard;
}

void UUIAPI_COMBOBOX::execClear(FFrame& Stack, void* const Result)
{
    // Clear needs nothing but the name, which still has to be read before ComboClear finishes the
    // parameters.
    FNamedWindow Find(Stack);
    guard(UUIAPI_COMBOBOX::execClear);
    ComboClear(Stack, Find, Result);
    unguard;
}

void UUIAPI_COMBOBOX::execGetNumOfItems(FFrame& Stack, void* const Result)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_COMBOBOX::execGetNumOfItems);
    ComboGetNumOfItems(Stack, Find, Result);
    unguard;
}

void UUIAPI_COMBOBOX::execGetReserved(FFrame& Stack, void* const Result)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_COMBOBOX::execGetReserved);
    ComboGetReserved(Stack, Find, Result);
    unguard;
}

void UUIAPI_COMBOBOX::execGetSelectedNum(FFrame& Stack, void* const Result)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_COMBOBOX::execGetSelectedNum);
    ComboGetSelectedNum(Stack, Find, Result);
    unguard;
}

// With a name that leads to no combo box, ComboGetString returns without writing Result.
void UUIAPI_COMBOBOX::execGetString(FFrame& Stack, void* const Result)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_COMBOBOX::execGetString);
    ComboGetString(Stack, Find, Result);
    unguard;
}

void UUIAPI_COMBOBOX::execSYS_AddString(FFrame& Stack, void* const Result)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_COMBOBOX::execSYS_AddString);
    ComboSYS_AddString(Stack, Find, Result);
    unguard;
}

// Three script parameters in all: the name, then ID and Reserved.
void UUIAPI_COMBOBOX::execSYS_AddStringWithReserved(FFrame& Stack, void* const Result)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_COMBOBOX::execSYS_AddStringWithReserved);
    ComboSYS_AddStringWithReserved(Stack, Find, Result);
    unguard;
}

// One INT follows the name; RunOnControlWith, called in the shared step, reads it.
void UUIAPI_COMBOBOX::execSetSelectedNum(FFrame& Stack, void* const Result)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_COMBOBOX::execSetSelectedNum);
    ComboSetSelectedNum(Stack, Find, Result);
    unguard;
}
