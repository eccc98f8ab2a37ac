/*
 * Lets scripts read and set the text of a name control through a handle. Each native takes its
 * parameters off the script stack in declared order, ends the list, and then resolves the handle
 * to its control; if that gives null, the setters do nothing and the getter returns an empty
 * string. The setters differ in where the name's look comes from: a fixed colour, a colour from
 * the script, or values taken from an item.
 */
#include "Handles/UNameCtrlHandle.h"

#include "Binding/ScriptNative.h"
#include "Binding/ScriptStructsItem.h"
#include "Controls/NCNameCtrl.h"
#include "GameData/NItemDataManager.h"
#include "ParamStack.h"

IMPLEMENT_SCRIPT_CLASS(UNameCtrlHandle)
IMPLEMENT_SCRIPT_NATIVE(UNameCtrlHandle, GetName)
IMPLEMENT_SCRIPT_NATIVE(UNameCtrlHandle, SetName)
IMPLEMENT_SCRIPT_NATIVE(UNameCtrlHandle, SetNameUsingItem)
IMPLEMENT_SCRIPT_NATIVE(UNameCtrlHandle, SetNameWithColor)

namespace
{
// Alpha is FF, fully opaque, and red, green and blue are DC, 220 each.
constexpr DWORD NameLightGrey = 0xFFDCDCDC;
}

void UNameCtrlHandle::execGetName(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UNameCtrlHandle::execGetName);
    NCNameCtrl* Name = ResolveTarget<NCNameCtrl>();
    ReturnValue<FString>(Result, Name ? Name->GetNameText() : FString());
    unguard;
}

void UNameCtrlHandle::execSetName(FFrame& Stack, void* const)
{
    const FString Text = ReadParam<FString>(Stack);
    const INT Type = ReadParam<INT>(Stack);
    const INT Align = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(UNameCtrlHandle::execSetName);
    if (NCNameCtrl* Name = ResolveTarget<NCNameCtrl>())
        Name->SetNameData(Text, Type, Align, NameLightGrey);
    unguard;
}

void UNameCtrlHandle::execSetNameWithColor(FFrame& Stack, void* const)
{
    const FString Text = ReadParam<FString>(Stack);
    const INT Type = ReadParam<INT>(Stack);
    const INT Align = ReadParam<INT>(Stack);
    const FColor Color = ReadParam<FColor>(Stack);
    FinishParams(Stack);
    guard(UNameCtrlHandle::execSetNameWithColor);
    if (NCNameCtrl* Name = ResolveTarget<NCNameCtrl>())
        Name->SetNameData(Text, Type, Align, Color.DWColor());
    unguard;
}

// The stack carries what the item gives; the control's further reads find its end.
void UNameCtrlHandle::execSetNameUsingItem(FFrame& Stack, void* const)
{
    const FItemInfo Item = ReadParam<FItemInfo>(Stack);
    const INT Type = ReadParam<INT>(Stack);
    const INT Align = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(UNameCtrlHandle::execSetNameUsingItem);
    NCNameCtrl* Name = ResolveTarget<NCNameCtrl>();
    // Leaving here skips the item data lookup; the parameters are already consumed, so the script
    // carries on correctly.
    if (!Name)
        return;
    // The values are pushed in a fixed order, name first, then class id, item type, enchant and
    // crystal type. They carry no labels, so a change of order here must be matched in the control
    // that reads them. The numbers are widened to SQWORD, so that they all go in as one type.
    QvParamStack Values;
    Values.PushBack(NItemDataManager::GetObj()->GetRefineryItemName(Item.Name, Item.RefineryOp1, Item.RefineryOp2));
    Values.PushBack(static_cast<SQWORD>(Item.ClassID));
    Values.PushBack(static_cast<SQWORD>(Item.ItemType));
    Values.PushBack(static_cast<SQWORD>(Item.Enchanted));
    Values.PushBack(static_cast<SQWORD>(Item.CrystalType));
    Name->SetNameData(Values, Type, Align);
    unguard;
}
