/*
 * Answers Flash script calls for items, skills, classes, crests, the player's inventory and rows
 * of the game's data tables. A delegate reads its arguments, looks the record up in a global table
 * or a console manager, and replies with a text, a number or an object. What a failed lookup gives
 * depends on the delegate: some reply with an empty text or object, others send no reply, and
 * scripts can tell the two apart. Item names and icons share FindItemRow, table queries go through
 * SelectByField, and FindPlayerItem is offered to other code through the GlobalDelegate namespace.
 */
#include "GlobalDelegateSupport.h"

#include "GameData.h"
#include "GameDatabase.h"
#include "ItemData.h"
#include "Binding/ScriptStructsItem.h"
#include "Binding/ScriptStructsSkill.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxGameDataValue.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"
#include "ItemWindows/NCItem.h"
#include "Window/NWndUtil.h"

#include <cmath>
#include <optional>

using namespace GlobalDelegate;
using Scaleform::GFx::Value;

namespace
{
// The two negative values must stay distinct: -1 switches the category check in FindItemRow off,
// while -2 leaves it on with a value that none of the three item categories has.
constexpr INT AnyCategory = -1;
constexpr INT NoCategory = -2;
constexpr INT FirstClassWithOwnIndex = 2;

// The category of an item-table argument: an int as it is, "weapon", "armor" or "etc" (any letter
// case) as 0, 1 or 2, another text as none.
INT ReadCategory(const Value& Argument)
{
    if (Argument.GetType() == Value::VT_Int || Argument.GetType() == Value::VT_UInt || Argument.IsNumber())
    {
        INT Category = NoCategory;
        return GFxValueToInt(Argument, Category) ? Category : NoCategory;
    }
    FString Name;
    if (!GFxValueToFString(Argument, Name))
        return NoCategory;
    // The position in this array is the category number, so the order has to follow the QVITEM
    // values that the loop runs through.
    const TCHAR* const Names[] = {TEXT("weapon"), TEXT("armor"), TEXT("etc")};
    for (INT Category = QVITEM_Weapon; Category <= QVITEM_Etc; ++Category)
    {
        if (Name == Names[Category])
            return Category;
    }
    return AnyCategory;
}

// The item row of a class id in the table of the call's category (any table without one).
const FQvItemDataBase* FindItemRow(const FxDelegateArgs& Params)
{
    INT ClassID = 0;
    if (!ReadArgs(Params, ClassID) || ClassID < 0 || !GQvItemData)
        return nullptr;
    const INT Category = Params.GetArgCount() >= 2 ? ReadCategory(Params[1]) : AnyCategory;
    const FQvItemDataBase* Row = GQvItemData->GetItemData(ClassID);
    // The row is found by class id alone and the category can only reject it. For a row of kind 0,
    // "weapon" gives 0 and keeps the row, while "armor" gives 1 and drops it.
    if (!Row || (Category != AnyCategory && Category != Row->ItemKind))
        return nullptr;
    return Row;
}

// A number argument that is neither NaN nor infinite, as a 32-bit float.
bool ReadSelectNumber(const Value& Argument, FLOAT& Out)
{
    DOUBLE Number = 0.0;
    if (!GFxValueToDouble(Argument, Number) || !std::isfinite(Number))
        return false;
    Out = static_cast<FLOAT>(Number);
    return true;
}

// The rows whose field holds the call's value (third argument; for a number field a fourth
// number gives a range); none for an unknown field, a list field or a value that does not convert.
std::optional<QvGDB::Rows> SelectByField(const QvGDB::TableBase& Table, const FString& FieldName,
                                         const FxDelegateArgs& Params)
{
    const INT FieldIndex = Table.GetFieldIndex(*FieldName);
    if (FieldIndex < 0 || Params.GetArgCount() < 3)
        return std::nullopt;
    const Value& Match = Params[2];
    switch (Table.GetField(FieldIndex, 0)->Type)
    {
    case QvGDB::FT_Int:
    {
        INT Number = 0;
        // Wrapping the rows in std::optional gives both branches of the conditional a common type;
        // a bare row set and std::nullopt have none.
        return GFxValueToInt(Match, Number) ? std::optional(Table.Select(FieldIndex, Number)) : std::nullopt;
    }
    case QvGDB::FT_Float:
    {
        FLOAT Low = 0.f, High = 0.f;
        if (!ReadSelectNumber(Match, Low))
            return std::nullopt;
        // A fourth argument that is not a finite number is ignored, and the call becomes a match
        // on Low alone. With 1.5 and 3 the call selects by the pair, with 1.5 and a text by 1.5
        // only.
        if (Params.GetArgCount() >= 4 && ReadSelectNumber(Params[3], High))
            return Table.Select(FieldIndex, Low, High);
        return Table.Select(FieldIndex, Low);
    }
    case QvGDB::FT_Int64:
    {
        // The 64-bit value is taken as text, since a script number would lose digits above 2^53.
        FString Digits;
        if (!GFxValueToFString(Match, Digits))
            return std::nullopt;
        return Table.Select(FieldIndex, static_cast<SQWORD>(appAtoI64(*Digits)));
    }
    case QvGDB::FT_String:
    {
        FString Text;
        return GFxValueToFString(Match, Text) ? std::optional(Table.Select(FieldIndex, Text)) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// The name of the texture, or an empty text.
Value TextureName(const UTexture* Texture)
{
    return Value(*(Texture ? NWndUtil::GetTextureName(Texture) : FString()));
}
}

void GlobalGFxDelegate::GetItemName(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetItemName);
    const FQvItemDataBase* Row = FindItemRow(Params);
    Reply(Params, Value(*(Row ? Row->Name : FString())), GLOBAL_DELEGATE_NAME(GetItemRef));
    unguard;
}

void GlobalGFxDelegate::GetItemIcon(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetItemIcon);
    const FQvItemDataBase* Row = FindItemRow(Params);
    Reply(Params, Value(*(Row ? Row->IconName : FString())), GLOBAL_DELEGATE_NAME(GetItemRef));
    unguard;
}

void GlobalGFxDelegate::GetItemInfo(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetItemInfo);
    INT ClassID = 0;
    FItemInfo Info;
    // The empty object is made up front and filled only when both the argument and the item lookup
    // succeed, so the script gets an object in either case.
    Value Answer = NewObject(Params);
    if (ReadExactArgs(Params, ClassID) && NWndUtil::GetFItemInfo(ClassID, Info))
        NCItem::Convert(Info, Answer);
    Reply(Params, Answer, GLOBAL_DELEGATE_NAME(GetItemInfo));
    unguard;
}

void GlobalGFxDelegate::GetSkillInfo(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetSkillInfo);
    INT SkillID = 0, Level = 0, SubLevel = 0;
    Value Answer = NewObject(Params);
    const FQvMagicSkillData* Data =
        ReadArgs(Params, SkillID, Level, SubLevel) && GQvGameData ? GQvGameData->GetMSData(SkillID, Level, SubLevel) : nullptr;
    FSkillInfo Info;
    if (Data && NWndUtil::MagicSkillData2FSkillInfo(Data, &Info))
        NWndUtil::FSkillInfoToGFxValue(&Info, &Answer);
    Reply(Params, Answer, GLOBAL_DELEGATE_NAME(GetSkillInfo));
    unguard;
}

void GlobalGFxDelegate::GetInventoryItemCount(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetInventoryItemCount);
    INT ClassID = 0;
    if (!ReadArgs(Params, ClassID))
        return;
    const SQWORD Count = NCInventoryManager::GetItemCount(ClassID);
    // The count is 64 bits wide and goes out as decimal text, so scripts must convert it before
    // doing arithmetic with it.
    Reply(Params, Value(*FString::Printf(TEXT("%lld"), static_cast<long long>(Count))),
          GLOBAL_DELEGATE_NAME(GetInventoryItemCount));
    unguard;
}

void GlobalGFxDelegate::GetClassType(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetClassType);
    INT ClassID = 0;
    const TCHAR* Name = ReadArgs(Params, ClassID) && GConsoleWnd ? GConsoleWnd->GetClassType(ClassID) : nullptr;
    Reply(Params, Value(Name ? Name : TEXT("")), GLOBAL_DELEGATE_NAME(GetClassType));
    unguard;
}

void GlobalGFxDelegate::GetClassIndex(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetClassIndex);
    INT ClassID = 0;
    // Class 2 is answered with 0 here, without asking NConsoleWnd::GetClassIndex. An argument that
    // cannot be read gets no reply.
    if (ReadArgs(Params, ClassID))
        Reply(Params, Value(ClassID == FirstClassWithOwnIndex ? 0 : NConsoleWnd::GetClassIndex(ClassID)),
              GLOBAL_DELEGATE_NAME(GetClassIndex));
    unguard;
}

void GlobalGFxDelegate::GetClassnameSysstringIndexByClassIndex(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetClassnameSysstringIndexByClassIndex);
    INT ClassIndex = 0;
    NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    // Without a data manager there is no reply at all, as any number sent instead could be taken
    // for a real string index.
    if (ReadExactArgs(Params, ClassIndex) && Data)
        Reply(Params, Value(Data->GetClassNameSysStringIndexByClassIndex(ClassIndex)),
              GLOBAL_DELEGATE_NAME(GetClassnameSysstringIndexByClassIndex));
    unguard;
}

void GlobalGFxDelegate::GetPledgeCrestTex(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetPledgeCrestTex);
    INT ClanID = 0;
    // An unreadable id, a missing console and a clan without a texture all end as null, which
    // TextureName turns into an empty text.
    const UTexture* Texture = ReadExactArgs(Params, ClanID) && GConsoleWnd ? GConsoleWnd->GetPledgeCrestTex(ClanID) : nullptr;
    Reply(Params, TextureName(Texture), GLOBAL_DELEGATE_NAME(GetPledgeCrestTex));
    unguard;
}

void GlobalGFxDelegate::GetAllianceCrestTex(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetAllianceCrestTex);
    INT AllianceID = 0;
    const UTexture* Texture = ReadExactArgs(Params, AllianceID) && GConsoleWnd ? GConsoleWnd->GetAllyCrestTex(AllianceID) : nullptr;
    Reply(Params, TextureName(Texture), GLOBAL_DELEGATE_NAME(GetAllianceCrestTex));
    unguard;
}

void GlobalGFxDelegate::GetClassTransferDegree(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetClassTransferDegree);
    INT ClassID = 0;
    const TMap<INT, FQvClassInfoData>* Classes = GQvGameData ? GQvGameData->GetClassInfoTable() : nullptr;
    const FQvClassInfoData* Info = ReadArgs(Params, ClassID) && Classes ? Classes->Find(ClassID) : nullptr;
    // A class missing from the table gets no reply, so the script is not handed a degree that was
    // never looked up.
    if (Info)
        Reply(Params, Value(static_cast<INT>(Info->TransferDegree)), GLOBAL_DELEGATE_NAME(GetClassTransferDegree));
    unguard;
}

void GlobalGFxDelegate::GetInventoryItemInfo(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetInventoryItemInfo);
    INT ServerID = 0;
    ItemSlotRecord Record;
    Value Answer = NewObject(Params);
    if (ReadExactArgs(Params, ServerID) && FindPlayerItem(ServerID, Record))
        NCItem(Record).Copy(Answer);
    Reply(Params, Answer, GLOBAL_DELEGATE_NAME(GetInventoryItemInfo));
    unguard;
}

void GlobalGFxDelegate::GetGameData(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetGameData);
    FString TableName;
    // The table name alone is not enough: a call with fewer than two arguments gets no reply, even
    // though the second is not read when there are exactly two.
    if (Params.GetArgCount() < 2 || !ReadArgs(Params, TableName))
        return;
    const QvGDB::TableBase* Table = QvGDB::GetGameDataBase().GetTable(*TableName);
    if (!Table)
        return;
    FString FieldName;
    // Two arguments select the whole table, and so does a field argument that is not text.
    // SelectByField is therefore reached only with three or more arguments.
    const std::optional<QvGDB::Rows> Rows = Params.GetArgCount() == 2 || !GFxValueToFString(Params[1], FieldName)
                                                ? std::optional(Table->Select())
                                                : SelectByField(*Table, FieldName, Params);
    if (!Rows)
        return;
    Value Answer;
    QvGDBRowsToGFxValue(Answer, Params.GetMovie(), *Rows);
    Reply(Params, Answer, GLOBAL_DELEGATE_NAME(GetGameData));
    unguard;
}

namespace GlobalDelegate
{
// Searches the carried items, then the equipped ones, then the quest items. The first list that
// knows the server id decides the result: if reading the record from it fails, the later lists are
// not tried. Out is meaningful only when the result is true.
bool FindPlayerItem(INT ServerID, ItemSlotRecord& Out)
{
    const NCInventoryManager* Inventory = GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
    if (!Inventory)
        return false;
    const INT InInventory = Inventory->FindInvenItem(ServerID);
    if (InInventory != INDEX_NONE)
        return Inventory->GetInvenItem(InInventory, Out);
    const INT Equipped = Inventory->FindEquipItem(ServerID);
    if (Equipped != INDEX_NONE)
        return Inventory->GetEquipItem(Equipped, Out);
    const INT Quest = Inventory->FindQuestItem(ServerID);
    return Quest != INDEX_NONE && Inventory->GetQuestItem(Quest, Out);
}
}
