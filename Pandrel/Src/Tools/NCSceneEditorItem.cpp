/*
 * Holds a scene being edited as an ordered list of steps, each with one camera, screen and music
 * group and lists of NPC and PC actions. A step owns these parts and its getters create them on
 * first use, so reading can change a step. Action lists grow when the position just past their end
 * is asked for, while steps are inserted and removed explicitly. The scene can also list its
 * values as named parameters and escape text for script source.
 */
#include "Tools/NCSceneEditorItem.h"

#include "Window/NCParam.h"

namespace
{
// The item at Index; Index equal to the count appends a new default one; else none.
template <typename T>
T* SceneListItem(std::vector<std::unique_ptr<T>>& List, INT Index)
{
    // With 3 items, indexes 0 to 2 return existing ones, 3 appends and 4 gives null, so the list
    // never gets gaps.
    if (Index < 0 || Index > static_cast<INT>(List.size()))
        return nullptr;
    if (Index == static_cast<INT>(List.size()))
    {
        List.push_back(std::make_unique<T>());
        List.back()->Init();
    }
    // The list holds pointers, so an item's address survives later growth of the list.
    return List[Index].get();
}

template <typename T>
void RemoveSceneListItem(std::vector<std::unique_ptr<T>>& List, INT Index)
{
    if (Index >= 0 && Index < static_cast<INT>(List.size()))
        List.erase(List.begin() + Index);
}

// Releases the items from the last to the first.
template <typename T>
void ReleaseSceneList(std::vector<std::unique_ptr<T>>& List)
{
    while (!List.empty())
        List.pop_back();
}

template <typename T>
T* SceneGroup(std::unique_ptr<T>& Group)
{
    if (!Group)
    {
        Group = std::make_unique<T>();
        Group->Init();
    }
    return Group.get();
}
}

// Returns everything but the two texts to its initial value by assigning a fresh object; the texts
// are saved first because that assignment overwrites them.
void NCSceneScreenItem::Init()
{
    const FString KeptMsgText = MsgText;
    const FString KeptSlideTexName = SlideTexName;
    *this = NCSceneScreenItem();
    MsgText = KeptMsgText;
    SlideTexName = KeptSlideTexName;
}

void NCSceneMusicItem::Init()
{
    const FString KeptName = MusicName;
    *this = NCSceneMusicItem();
    MusicName = KeptName;
}

void NCSceneNpcItem::Init()
{
    const FString KeptDesc = NpcDesc;
    const FString KeptAnimName = AnimName;
    *this = NCSceneNpcItem();
    NpcDesc = KeptDesc;
    AnimName = KeptAnimName;
}

void NCScenePcItem::Init()
{
    const FString KeptDesc = PcDesc;
    const FString KeptAnimName = AnimName;
    PcItemType = Index = TargetIndex = IsSelfPawn = Race = IsMage = Sex = 0;
    LocX = LocY = LocZ = Yaw = SkillID = SetItemName = SetItemType = 0;
    IsRun = IsLoop = UseSpirit = ImmInsight = 0;
    // An item slot starts at -1, unlike the other numbers, which start at 0.
    for (INT& Slot : Items)
        Slot = -1;
    PcDesc = KeptDesc;
    AnimName = KeptAnimName;
}

// Resets only the step's own values; the groups and action lists stay until Destroy.
void NCSceneItem::Init()
{
    Time = 0;
    Desc.Empty();
    SceneItemPlayRate = 1.f;
}

void NCSceneItem::Destroy()
{
    m_pCameraItem.reset();
    m_pScreenItem.reset();
    m_pMusicItem.reset();
    ReleaseSceneList(m_NpcItems);
    ReleaseSceneList(m_PcItems);
}

NCSceneCameraItem* NCSceneItem::GetCameraItem()
{
    return SceneGroup(m_pCameraItem);
}

NCSceneScreenItem* NCSceneItem::GetScreenItem()
{
    return SceneGroup(m_pScreenItem);
}

NCSceneMusicItem* NCSceneItem::GetMusicItem()
{
    return SceneGroup(m_pMusicItem);
}

NCSceneNpcItem* NCSceneItem::GetNpcItem(INT Index)
{
    return SceneListItem(m_NpcItems, Index);
}

NCScenePcItem* NCSceneItem::GetPcItem(INT Index)
{
    return SceneListItem(m_PcItems, Index);
}

void NCSceneItem::RemoveNpcItem(INT Index)
{
    RemoveSceneListItem(m_NpcItems, Index);
}

void NCSceneItem::RemovePcItem(INT Index)
{
    RemoveSceneListItem(m_PcItems, Index);
}

void NCSceneItem::CopyFrom(NCSceneItem* Other)
{
    // Copying a step onto itself must stop here, as Destroy below would empty the source too.
    if (!Other || Other == this)
        return;
    Destroy();
    Time = Other->Time;
    Desc = Other->Desc;
    SceneItemPlayRate = Other->SceneItemPlayRate;
    *GetCameraItem() = *Other->GetCameraItem();
    *GetScreenItem() = *Other->GetScreenItem();
    *GetMusicItem() = *Other->GetMusicItem();
    // Destroy emptied the lists, so Index equals the count at each pass and the getter appends:
    // position 0, then 1, and so on.
    for (INT Index = 0; Index < Other->GetNpcItemCount(); ++Index)
        *GetNpcItem(Index) = *Other->GetNpcItem(Index);
    for (INT Index = 0; Index < Other->GetPcItemCount(); ++Index)
        *GetPcItem(Index) = *Other->GetPcItem(Index);
}

const TCHAR* const NCSceneEditorItem::ScenePackage = TEXT("QuorvaneSceneInfo");
const TCHAR* const NCSceneEditorItem::SceneSourceFolder = TEXT("..\\QuorvaneSceneInfo");

void NCSceneEditorItem::Init()
{
    IsForceToPlay = 0;
    IsEscapable = 1;
    IsShowMyPC = 0;
    IsShowOtherPCs = 1;
    PlayRate = 1.f;
    NearClippingPlane = -1.f;
    FarClippingPlane = -1.f;
}

void NCSceneEditorItem::Destroy()
{
    for (std::unique_ptr<NCSceneItem>& Item : m_Items)
        Item->Destroy();
    m_Items.clear();
}

void NCSceneEditorItem::AddItem()
{
    AddItem(GetCount());
}

void NCSceneEditorItem::AddItem(INT Index)
{
    // An index equal to the count is allowed and appends. With 3 steps, inserting at 1 moves the
    // old steps 1 and 2 to 2 and 3.
    if (Index < 0 || Index > GetCount())
        return;
    auto Item = std::make_unique<NCSceneItem>();
    Item->Init();
    m_Items.insert(m_Items.begin() + Index, std::move(Item));
}

void NCSceneEditorItem::RemoveItem(INT Index)
{
    if (Index < 0 || Index >= GetCount())
        return;
    m_Items[Index]->Destroy();
    m_Items.erase(m_Items.begin() + Index);
}

NCSceneItem* NCSceneEditorItem::GetItem(INT Index) const
{
    // Unlike the action getters, this one gives null at the count and does not append.
    return Index >= 0 && Index < GetCount() ? m_Items[Index].get() : nullptr;
}

UBOOL NCSceneEditorItem::GetSceneItemUpdateParam(NCParam& Param, UBOOL bNew) const
{
    Param.AddParam(TEXT("IsNew"), bNew ? 1 : 0);
    // Scene-wide values go in only for a new scene, while the step list below is written in full
    // each time.
    if (bNew)
    {
        Param.AddParam(TEXT("IsEscapable"), IsEscapable);
        Param.AddParam(TEXT("IsShowMyPC"), IsShowMyPC);
        Param.AddParam(TEXT("IsShowOtherPCs"), IsShowOtherPCs);
        Param.AddParam(TEXT("IsForceToPlay"), IsForceToPlay);
        Param.AddParam(TEXT("PlayRate"), PlayRate);
        Param.AddParam(TEXT("NearClippingPlane"), NearClippingPlane);
        Param.AddParam(TEXT("FarClippingPlane"), FarClippingPlane);
    }
    Param.AddParam(TEXT("TotalCount"), GetCount());
    for (INT Index = 0; Index < GetCount(); ++Index)
    {
        const NCSceneItem& Item = *m_Items[Index];
        // The step number is part of the name, so two steps give Time0 and Time1.
        Param.AddParam(*FString::Printf(TEXT("Time%d"), Index), Item.Time);
        Param.AddParam(*FString::Printf(TEXT("Desc%d"), Index), Item.Desc);
        Param.AddParam(*FString::Printf(TEXT("SceneItemPlayRate%d"), Index), Item.SceneItemPlayRate);
    }
    return 1;
}

FString NCSceneEditorItem::EscapeSourceText(const FString& Text)
{
    FString Escaped;
    for (INT Index = 0; Index < Text.Len(); ++Index)
    {
        const TCHAR Ch = Text[Index];
        // The text a"b\c becomes a\"b\\c, so a quote cannot end the string literal early.
        if (Ch == '\\' || Ch == '"')
            Escaped += TEXT('\\');
        // Characters below 0x20 become spaces one for one, so a CR LF pair gives two spaces and
        // the literal stays on one line.
        Escaped += Ch < 0x20 ? TEXT(' ') : Ch;
    }
    return Escaped;
}
