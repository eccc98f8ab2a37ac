/*
 * Holds the data behind the minimap's icons: names and IDs of the built-in types, the textures of
 * a type, and the quest icons. A quest icon takes its type and priority from an IconTypeInfo, and
 * Update then copies the target's place, quest and level from the data manager, keeping the old
 * values when there is none.
 */
#include "Overlays/MinimapIcons.h"

#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "Window/NCObject.h"

namespace minimap
{
namespace
{
// Indexed by type ID, so the order must match the ICON_ values below ICON_Invalid.
const TCHAR* const IconTypeNames[] = {TEXT("default"), TEXT("QuestTarget"), TEXT("QuestTutorial")};
}

INT DefaultIconTypeInfo::ConvertStringToIconType(const FString& Name)
{
    for (INT TypeID = 0; TypeID < ICON_Invalid; ++TypeID)
    {
        if (Name == IconTypeNames[TypeID])
            return TypeID;
    }
    return ICON_Invalid;
}

FString DefaultIconTypeInfo::ConvertIconTypeToString(INT TypeID)
{
    return TypeID >= 0 && TypeID < ICON_Invalid ? FString(IconTypeNames[TypeID]) : FString();
}

IconTypeInfo::IconTypeInfo(const IconTypeDesc& Desc) : IconTypeDesc(Desc)
{
    NotifyChange();
}

// Must run again after a texture name changes, since the pointers are looked up here.
void IconTypeInfo::NotifyChange()
{
    m_pNormal = NCObject::LoadTexture(NormalTexName, 0);
    m_pPushed = NCObject::LoadTexture(PushedTexName, 0);
    m_pOver = NCObject::LoadTexture(OverTexName, 0);
}

void QuestDefaultIcon::Initialize(const IconTypeInfo& Type)
{
    m_nIconType = Type.TypeID;
    m_nPriority = Type.Priority;
}

void QuestTargetIcon::Update()
{
    const NCDataManager* Target = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    if (!Target)
        return;
    m_Location = Target->TargetPos;
    m_nQuestID = Target->QuestID;
    m_nQuestLevel = Target->QuestLevel;
}

FString QuestTargetIcon::GetTargetName() const
{
    return GConsoleWnd ? GConsoleWnd->GetTargetName() : FString();
}

UBOOL QuestTargetIcon::IsInvalid() const
{
    return m_Location == FVector{};
}
}
