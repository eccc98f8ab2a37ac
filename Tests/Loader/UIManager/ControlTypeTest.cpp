// The control type numbers, element names and script handle class names.
#include "ExactText.h"
#include "Handles/UWindowHandle.h"
#include "Loader/XMLUIManager.h"

#include <gtest/gtest.h>

// 1 and 42 are the ends of the valid range: 0 and 43 already give an empty name. Going the other
// way, 0 is the answer for an unknown element name, so it can never stand for a real type.
TEST(ControlTypeTest, NumbersAndElementNamesMapBothWays)
{
    struct FCase
    {
        INT Type;
        const TCHAR* Element;
    };
    const FCase Cases[] = {{1, TEXT("Window")}, {11, TEXT("Progress")}, {19, TEXT("TreeCtrl")}, {42, TEXT("SceneMusicCtrl")}};
    for (const FCase& Case : Cases)
    {
        EXPECT_TEXT_EQ(XMLUIManager::GetXMLControlString(Case.Type), FString(Case.Element)) << Case.Type;
        EXPECT_EQ(XMLUIManager::GetXMLControlIndex(Case.Element), Case.Type) << Case.Type;
    }
    // The lookup by name ignores letter case.
    EXPECT_EQ(XMLUIManager::GetXMLControlIndex(TEXT("treectrl")), 19);
    EXPECT_EQ(XMLUIManager::GetXMLControlIndex(TEXT("WebBrowserCtrl")), 0);
    for (const INT Outside : {-1, 0, 43})
        EXPECT_EQ(XMLUIManager::GetXMLControlString(Outside).Len(), 0) << Outside;
}

TEST(ControlTypeTest, TheHandleClassIsTheOneTheModuleRegisters)
{
    // A handle class registered without "Ctrl" in its name, as the tree handle is.
    if (!UObject::StaticFindObject(UClass::StaticClass(), nullptr, TEXT("Pandrel.TreeHandle")))
        UClass::DeclareScriptClass(TEXT("Pandrel"), TEXT("TreeHandle"), UWindowHandle::StaticClass());
    struct FCase
    {
        INT Type;
        const TCHAR* HandleName;
    };
    // Type 19 is the element "TreeCtrl" but its handle is "TreeHandle", without the "Ctrl". Type
    // 11 has an element name, "Progress", and still gives an empty handle name, as the invalid
    // type 0 does.
    const FCase Cases[] = {{1, TEXT("WindowHandle")}, {19, TEXT("TreeHandle")}, {11, TEXT("")}, {0, TEXT("")}};
    for (const FCase& Case : Cases)
        EXPECT_TEXT_EQ(XMLUIManager::GetXMLControlHandleName(Case.Type), FString(Case.HandleName)) << Case.Type;
}
