#include "GlobalDelegateSupport.h"

#include "GameData.h"
#include "ItemData.h"
#include "Binding/ScriptStructsItem.h"
#include "Binding/ScriptStructsSkill.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"
#include "ItemWindows/NCItem.h"
#include "Window/NWndUtil.h"

using namespace GlobalDelegate;
using Scaleform::GFx::Value;

namespace
{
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
    if (!Row || (Category != AnyCategory && Category != Row->ItemKind))
        return nullptr;
    return Row;
}

// The name of the texture, or an empty text.
Value TextureName(const UTexture* Texture)
{
    return Value(*(Texture ? NWndUtil::GetTextureName(Texture) : FString()));
}
}

void GlobalGFxDelegate::GetItemName(const FxDelegateArgs& Params)
{
    const FQvItemDataBase* Row = FindItemRow(Params);
    Reply(Params, Value(*(Row ? Row->Name : FString())), GLOBAL_DELEGATE_NAME(GetItemRef));
}

void GlobalGFxDelegate::GetItemIcon(const FxDelegateArgs& Params)
{
    const FQvItemDataBase* Row = FindItemRow(Params);
    Reply(Params, Value(*(Row ? Row->IconName : FString())), GLOBAL_DELEGATE_NAME(GetItemRef));
}

void GlobalGFxDelegate::GetItemInfo(const FxDelegateArgs& Params)
{
    INT ClassID = 0;
    FItemInfo Info;
    Value Answer = NewObject(Params);
    if (ReadExactArgs(Params, ClassID) && NWndUtil::GetFItemInfo(ClassID, Info))
        NCItem::Convert(Info, Answer);
    Reply(Params, Answer, GLOBAL_DELEGATE_NAME(GetItemInfo));
}

void GlobalGFxDelegate::GetSkillInfo(const FxDelegateArgs& Params)
{
    INT SkillID = 0, Level = 0, SubLevel = 0;
    Value Answer = NewObject(Params);
    const FQvMagicSkillData* Data =
        ReadArgs(Params, SkillID, Level, SubLevel) && GQvGameData ? GQvGameData->GetMSData(SkillID, Level, SubLevel) : nullptr;
    FSkillInfo Info;
    if (Data && NWndUtil::MagicSkillData2FSkillInfo(Data, &Info))
        NWndUtil::FSkillInfoToGFxValue(&Info, &Answer);
    Reply(Params, Answer, GLOBAL_DELEGATE_NAME(GetSkillInfo));
}

void GlobalGFxDelegate::GetInventoryItemCount(const FxDelegateArgs& Params)
{
    INT ClassID = 0;
    if (!ReadArgs(Params, ClassID))
        return;
    const SQWORD Count = NCInventoryManager::GetItemCount(ClassID);
    Reply(Params, Value(*FString::Printf(TEXT("%lld"), static_cast<long long>(Count))),
          GLOBAL_DELEGATE_NAME(GetInventoryItemCount));
}

void GlobalGFxDelegate::GetClassType(const FxDelegateArgs& Params)
{
    INT ClassID = 0;
    const TCHAR* Name = ReadArgs(Params, ClassID) && GConsoleWnd ? GConsoleWnd->GetClassType(ClassID) : nullptr;
    Reply(Params, Value(Name ? Name : TEXT("")), GLOBAL_DELEGATE_NAME(GetClassType));
}

void GlobalGFxDelegate::GetClassIndex(const FxDelegateArgs& Params)
{
    INT ClassID = 0;
    if (ReadArgs(Params, ClassID))
        Reply(Params, Value(ClassID == FirstClassWithOwnIndex ? 0 : NConsoleWnd::GetClassIndex(ClassID)),
              GLOBAL_DELEGATE_NAME(GetClassIndex));
}

void GlobalGFxDelegate::GetClassnameSysstringIndexByClassIndex(const FxDelegateArgs& Params)
{
    INT ClassIndex = 0;
    NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    if (ReadExactArgs(Params, ClassIndex) && Data)
        Reply(Params, Value(Data->GetClassNameSysStringIndexByClassIndex(ClassIndex)),
              GLOBAL_DELEGATE_NAME(GetClassnameSysstringIndexByClassIndex));
}

void GlobalGFxDelegate::GetPledgeCrestTex(const FxDelegateArgs& Params)
{
    INT ClanID = 0;
    const UTexture* Texture = ReadExactArgs(Params, ClanID) && GConsoleWnd ? GConsoleWnd->GetPledgeCrestTex(ClanID) : nullptr;
    Reply(Params, TextureName(Texture), GLOBAL_DELEGATE_NAME(GetPledgeCrestTex));
}

void GlobalGFxDelegate::GetAllianceCrestTex(const FxDelegateArgs& Params)
{
    INT AllianceID = 0;
    const UTexture* Texture = ReadExactArgs(Params, AllianceID) && GConsoleWnd ? GConsoleWnd->GetAllyCrestTex(AllianceID) : nullptr;
    Reply(Params, TextureName(Texture), GLOBAL_DELEGATE_NAME(GetAllianceCrestTex));
}
