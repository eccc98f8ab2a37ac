// XMLUIManager: the table of control types, their element names and their script handle classes.
#include "Loader/XMLUIManager.h"

namespace
{
// Element names by control type number, from 1; their lengths known, so that a lookup compares
// letters only where the lengths agree, and a name spelled as in the table in one block.
constexpr std::u16string_view ControlElementNames[] = {
    TEXT("Window"),          TEXT("Button"),           TEXT("TextBox"),           TEXT("EditBox"),
    TEXT("Texture"),         TEXT("ChatWindow"),       TEXT("Tab"),               TEXT("ItemWindow"),
    TEXT("CheckBox"),        TEXT("ComboBox"),         TEXT("Progress"),          TEXT("MultiEdit"),
    TEXT("ListCtrl"),        TEXT("ListBox"),          TEXT("StatusBar"),         TEXT("NameCtrl"),
    TEXT("MinimapCtrl"),     TEXT("ShortcutItemWindow"), TEXT("TreeCtrl"),        TEXT("SliderCtrl"),
    TEXT("EffectButton"),    TEXT("TextListBox"),      TEXT("Radar"),             TEXT("HtmlCtrl"),
    TEXT("RadioButton"),     TEXT("InvenWeight"),      TEXT("StatusIconCtrl"),    TEXT("BarCtrl"),
    TEXT("ScrollArea"),      TEXT("FishViewportWindow"), TEXT("MultiSellItemInfo"), TEXT("MultiSellNeededItem"),
    TEXT("DrawPanel"),       TEXT("RadarMapCtrl"),     TEXT("PropertyController"), TEXT("FlashCtrl"),
    TEXT("CharacterViewportWindow"), TEXT("SceneCameraCtrl"), TEXT("SceneNpcCtrl"), TEXT("ScenePcCtrl"),
    TEXT("SceneScreenCtrl"), TEXT("SceneMusicCtrl"),
};
constexpr INT ControlTypeCount = static_cast<INT>(std::size(ControlElementNames));

// Whether the module registers a script class of that name.
UBOOL IsHandleClass(const FString& ClassName)
{
    const FString Path = FString::Printf(TEXT("Pandrel.%s"), *ClassName);
    return UObject::StaticLoadObject(UObject::StaticClass(), nullptr, *Path, nullptr, 0, nullptr) != nullptr;
}
}

INT XMLUIManager::GetXMLControlIndex(const FString& ElementName)
{
    for (INT Index = 0; Index < ControlTypeCount; ++Index)
    {
        if (FFoldedNameEqual()(ElementName.View(), ControlElementNames[Index]))
            return Index + 1;
    }
    return 0;
}

FString XMLUIManager::GetXMLControlString(INT ControlType)
{
    return ControlType >= 1 && ControlType <= ControlTypeCount ? FString(ControlElementNames[ControlType - 1])
                                                                : FString();
}

FString XMLUIManager::GetXMLControlHandleName(INT ControlType)
{
    guard(XMLUIManager::GetXMLControlHandleName);
    const FString Element = GetXMLControlString(ControlType);
    if (Element.Len() == 0)
        return FString();
    const FString Direct = FString::Printf(TEXT("%sHandle"), *Element);
    if (IsHandleClass(Direct))
        return Direct;
    const FString WithoutCtrl = FString::Printf(TEXT("%sHandle"), *Element.Substitute(TEXT("Ctrl"), TEXT(""), 1));
    return IsHandleClass(WithoutCtrl) ? WithoutCtrl : FString();
    unguard;
}
