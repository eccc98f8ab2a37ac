/*
 * Makes UI definition objects by element name, finds them by dotted path, and deletes them.
 * CreateUIData picks a class from a fixed table and marks the result with its type; GetData later
 * relies on that type to decide whether a step of a path may look for children. The window
 * definitions sit in a list, through which they are deleted, and in a map by name that must be
 * emptied along with it. The UI editor has its own list and map, and GQvIsUIEditor selects which
 * pair lookups and DestroyUIData work on.
 */
#include "Loader/XMLDataManager.h"

#include "Binding/UIScript.h"
#include "Elements/XMLButtonData.h"
#include "Elements/XMLCharacterViewportWindowData.h"
#include "Elements/XMLChatChannelDefinition.h"
#include "Elements/XMLChatWindowData.h"
#include "Elements/XMLCheckBoxData.h"
#include "Elements/XMLConstantData.h"
#include "Elements/XMLDefaultPositionData.h"
#include "Elements/XMLEditBoxData.h"
#include "Elements/XMLEffectButtonData.h"
#include "Elements/XMLFlashCtrlData.h"
#include "Elements/XMLFontDefinition.h"
#include "Elements/XMLGaugeData.h"
#include "Elements/XMLPropertyControllerData.h"
#include "Elements/XMLHeadDisplayDefinition.h"
#include "Elements/XMLShortcutData.h"
#include "Elements/XMLStyleData.h"
#include "Elements/XMLTextBoxData.h"
#include "Elements/XMLTextureCtrlData.h"
#include "Loader/XMLManager.h"
#include "Loader/XMLUIManager.h"
#include "Elements/XMLWindowData.h"
// Tabs, sliders and scroll areas.
#include "Elements/XMLScrollAreaData.h"
#include "Elements/XMLSliderCtrlData.h"
#include "Elements/XMLTabCtrlData.h"
// List boxes.
#include "Elements/XMLListBoxData.h"
// Multi-line edits.
#include "Elements/XMLMultiEditData.h"
// Report lists.
#include "Elements/XMLListData.h"
#include "Elements/XMLComboBoxData.h"
#include "Elements/XMLTreeCtrlData.h"
#include "Elements/XMLHtmlCtrlData.h"
#include "Elements/XMLShortcutItemWindowData.h"
#include "Elements/XMLInvenWeightData.h"
#include "Elements/XMLMultiSellData.h"
#include "Elements/XMLMinimapCtrlData.h"
#include "Elements/XMLRadarMapCtrlData.h"
#include "Elements/XMLItemWindowData.h"
#include "Elements/XMLSceneCtrlData.h"
#include "Elements/XMLWebBrowserWndData.h"

namespace
{
template <typename T>
XMLUIData* MakeElementData()
{
    return new T;
}

// The element names whose definitions have a class of their own, the most common first.
struct FElementMaker
{
    const TCHAR* Name;
    XMLUIData* (*Make)();
};
// CreateUIData scans this from the top and stops at the first match. The names differ from one
// another, so their order affects only the number of comparisons.
constexpr FElementMaker ElementMakers[] = {
    {TEXT("Button"), &MakeElementData<XMLButtonData>},
    {TEXT("TextBox"), &MakeElementData<XMLTextBoxData>},
    {TEXT("CheckBox"), &MakeElementData<XMLCheckBoxData>},
    {TEXT("Window"), &MakeElementData<XMLWindowData>},
    {TEXT("EffectButton"), &MakeElementData<XMLEffectButtonData>},
    {TEXT("RadioButton"), &MakeElementData<XMLRadioButtonData>},
    {TEXT("EditBox"), &MakeElementData<XMLEditBoxData>},
    {TEXT("Tab"), &MakeElementData<XMLTabCtrlData>},
    {TEXT("SliderCtrl"), &MakeElementData<XMLSliderCtrlData>},
    {TEXT("ScrollArea"), &MakeElementData<XMLScrollAreaData>},
    {TEXT("ListBox"), &MakeElementData<XMLListBoxData>},
    {TEXT("TextListBox"), &MakeElementData<XMLTextListBoxData>},
    {TEXT("MultiEdit"), &MakeElementData<XMLMultiEditData>},
    {TEXT("ListCtrl"), &MakeElementData<XMLListData>},
    {TEXT("TreeCtrl"), &MakeElementData<XMLTreeCtrlData>},
    {TEXT("ComboBox"), &MakeElementData<XMLComboBoxData>},
    {TEXT("Texture"), &MakeElementData<XMLTextureCtrlData>},
    {TEXT("DrawPanel"), &MakeElementData<XMLDrawPanelData>},
    {TEXT("FlashCtrl"), &MakeElementData<XMLFlashCtrlData>},
    {TEXT("PropertyController"), &MakeElementData<XMLPropertyControllerData>},
    {TEXT("WebBrowserCtrl"), &MakeElementData<XMLWebBrowserWndData>},
    {TEXT("ChatWindow"), &MakeElementData<XMLChatWindowData>},
    {TEXT("HtmlCtrl"), &MakeElementData<XMLHtmlCtrlData>},
    {TEXT("ShortcutItemWindow"), &MakeElementData<XMLShortcutItemWindowData>},
    {TEXT("ItemWindow"), &MakeElementData<XMLItemWindowData>},
    {TEXT("InvenWeight"), &MakeElementData<XMLInvenWeightData>},
    {TEXT("CharacterViewportWindow"), &MakeElementData<XMLCharacterViewportWindowData>},
    {TEXT("FishViewportWindow"), &MakeElementData<XMLFishViewportWindowData>},
    {TEXT("MultiSellItemInfo"), &MakeElementData<XMLMultiSellItemInfo>},
    {TEXT("MultiSellNeededItem"), &MakeElementData<XMLMultiSellNeededItem>},
    {TEXT("MinimapCtrl"), &MakeElementData<XMLMinimapCtrlData>},
    {TEXT("Radar"), &MakeElementData<XMLRadarData>},
    {TEXT("RadarMapCtrl"), &MakeElementData<XMLRadarMapCtrlData>},
    {TEXT("SceneCameraCtrl"), &MakeElementData<XMLSceneCameraCtrlData>},
    {TEXT("SceneNpcCtrl"), &MakeElementData<XMLSceneNpcCtrlData>},
    {TEXT("ScenePcCtrl"), &MakeElementData<XMLScenePcCtrlData>},
    {TEXT("SceneMusicCtrl"), &MakeElementData<XMLSceneMusicCtrlData>},
    {TEXT("SceneScreenCtrl"), &MakeElementData<XMLSceneScreenCtrlData>},
    {TEXT("HeadDisplayDefinition"), &MakeElementData<XMLHeadDisplayDefinition>},
};

// The list owns its items. Emptying it after the deletes leaves no dangling pointers and makes a
// second call do nothing.
template <typename T>
void DeleteAll(TArray<T*>& List)
{
    for (T* Item : List)
        delete Item;
    List.Empty();
}
}

XMLDataManager::XMLDataManager() = default;

// Both the editor's and the loaded window lists go here whatever GQvIsUIEditor says, since
// DestroyUIData frees just one of them.
XMLDataManager::~XMLDataManager()
{
    DestroyWindowDataListForUIEditor();
    DestroyWindowDataList();
    DestroyDefaultPositionDataList();
    DestroyData();
}

void XMLDataManager::Init()
{
    m_pCreatingData = nullptr;
    m_XMLFontDefinition = nullptr;
}

XMLUIData* XMLDataManager::CreateUIData(const FString& ElementName)
{
    // Element names compare as host strings do, letter case ignored.
    XMLUIData* Data = nullptr;
    for (const FElementMaker& Maker : ElementMakers)
    {
        if (ElementName == Maker.Name)
        {
            Data = Maker.Make();
            break;
        }
    }
    // Names missing from the table get a second chance as gauges; if that gives null too, the
    // caller receives null.
    if (!Data)
        Data = NewGaugeElementData(ElementName);
    if (Data)
        Data->SetType(ElementName);
    return Data;
}

// Walks the path one name at a time. For A.B the first pass takes A and leaves B; the second finds
// no dot, takes B and leaves nothing, which ends the loop. An empty path gives null without a
// message; a failed step prints the whole path and gives null.
XMLUIData* XMLDataManager::GetData(const FString& Path, XMLUIData* Parent)
{
    if (Path.IsEmpty())
        return nullptr;
    FString Rest = Path;
    XMLUIData* Found = nullptr;
    while (!Rest.IsEmpty())
    {
        // Only a window can have a next step. FindChildOrWindow would refuse it too, but this test
        // gives the case its own message.
        if (Found && !Found->GetType().Equals(TEXT("Window")))
        {
            XMLUIManager::GetObj()->PrintErrorMsg(TEXT("mismatched window name : %s"), *Path);
            return nullptr;
        }
        const INT Dot = Rest.InStr(TEXT("."));
        // A dot in first place does not split, so .A is looked up whole; a trailing dot leaves an
        // empty rest, so A. finds the same as A does.
        const FString Segment = Dot > 0 ? Rest.Left(Dot) : Rest;
        Rest = Dot > 0 ? Rest.Mid(Dot + 1) : FString();
        // Parent matters for the first name only; later names are sought in what the step before
        // found. With no Parent the first name must be one that FindWindowData knows.
        Found = FindChildOrWindow(Segment, Found ? Found : Parent);
        if (!Found)
        {
            XMLUIManager::GetObj()->PrintErrorMsg(TEXT("mismatched window data : %s"), *Path);
            return nullptr;
        }
    }
    return Found;
}

XMLUIData* XMLDataManager::FindChildOrWindow(const FString& Name, XMLUIData* Parent) const
{
    if (!Parent)
        return FindWindowData(Name);
    // The type test guards the cast: a parent of another type is never treated as XMLWindowData
    // and simply has no such child.
    return Parent->GetType().Equals(TEXT("Window")) ? static_cast<XMLWindowData*>(Parent)->GetChildData(Name) : nullptr;
}

// Every definition's script stops hearing UI events. The script of a window never made belongs
// to its definition and goes with it; a made window's frame owns its script and deletes it when
// the window goes (it then tells the store, see ForgetScriptObject).
void XMLDataManager::DestroyWindowDataList()
{
    guard(XMLDataManager::DestroyWindowDataList);
    for (XMLWindowData* Data : m_WindowDataList)
    {
        UUIScript* Script = Data->GetScriptObject();
        // While the UI manager itself goes, its registry has gone before its store.
        if (Script && XMLUIManager::Exists())
            XMLUIManager::GetObj()->UnregisterUIEvent(Script);
        if (Script && !Data->IsCreated())
        {
            Script->RemoveFromRoot();
            delete Script;
        }
        delete Data;
    }
    m_WindowDataList.Empty();
    // The map points at the definitions just deleted, and m_pCreatingData may too, so both are
    // reset.
    m_WindowDataMap.Empty();
    m_pCreatingData = nullptr;
    unguard;
}

void XMLDataManager::ForgetScriptObject(const UUIScript* Script)
{
    if (!Script)
        return;
    // A definition left pointing at the script would have DestroyWindowDataList use it after it
    // was deleted. The loop runs on after a match, so each definition that shares the script is
    // cleared.
    for (XMLWindowData* Data : m_WindowDataList)
    {
        if (Data->GetScriptObject() == Script)
            Data->SetScriptObject(nullptr);
    }
}

void XMLDataManager::DestroyDefaultPositionDataList()
{
    DeleteAll(m_DefaultPositionList);
}

void XMLDataManager::DestroyShortcutUIData()
{
    DeleteAll(m_ShortcutList);
}

void XMLDataManager::DestroyData()
{
    DestroyShortcutUIData();
    DestroyOptions();
    DeleteAll(m_ConstantList);
    DestroyStyles();
    DestroyFontDefinition();
    DestroyChatChannelDefinition();
    DestroyHeadDisplayDefinition();
}

// In the editor the other window list and the default positions survive this call and go in the
// destructor; DestroyData runs in both cases.
void XMLDataManager::DestroyUIData()
{
    if (GQvIsUIEditor)
        DestroyWindowDataListForUIEditor();
    else
    {
        DestroyWindowDataList();
        DestroyDefaultPositionDataList();
    }
    DestroyData();
}

void XMLDataManager::DestroyWindowDataListForUIEditor()
{
    DeleteAll(m_EditorWindowDataList);
    m_EditorWindowDataMap.Empty();
}

// In the UI editor only the editor's definitions are looked in.
XMLWindowData* XMLDataManager::FindWindowData(const FString& Name) const
{
    // FindRef gives null for an unknown name, which GetData turns into its error message.
    return GQvIsUIEditor ? m_EditorWindowDataMap.FindRef(Name) : m_WindowDataMap.FindRef(Name);
}
