// Key names from the engine's enumeration EInputKey, and the classes of virtual keys.
#include "ExactText.h"
#include "Interactions.h"
#include "Window/NWndUtil.h"
#include "ObjectEnum.h"
#include "WinInput.h"

#include <gtest/gtest.h>

// The enumeration has 255 names at indices 0 to 254, so 255 and -1 are the first indices outside
// either end and must give the None name instead of reading past the array.
TEST(ObjectEnumTest, TheEngineDeclaresEInputKeyInsideInteractions)
{
    const UEnum* Keys = static_cast<UEnum*>(
        UObject::StaticFindObject(UEnum::StaticClass(), UInteractions::StaticClass(), TEXT("EInputKey"), 1));
    ASSERT_NE(Keys, nullptr);
    EXPECT_EQ(Keys->NumEnums(), 255);
    EXPECT_TEXT_EQ(FString(*Keys->GetEnum(0)), FString(TEXT("IK_None")));
    EXPECT_TRUE(Keys->GetEnum(255).IsNone());
    EXPECT_TRUE(Keys->GetEnum(-1).IsNone());
    // FName compares without regard to case, so "ik_a" finds the entry at 0x41 (65), which is also
    // the virtual-key code of the letter A.
    EXPECT_EQ(Keys->FindEnumIndex(FName(TEXT("ik_a"))), 0x41);
    EXPECT_EQ(Keys->FindEnumIndex(FName(TEXT("IK_NoSuchKey"))), INDEX_NONE);
    EXPECT_EQ(Keys->GetOuter(), UInteractions::StaticClass());
}

TEST(KeyNameTest, KeyNumbersAndNamesConvertBothWays)
{
    const struct
    {
        INT Key;
        const TCHAR* Name;
    } Cases[] = {
        {0x00, TEXT("NONE")},  {0x09, TEXT("TAB")},    {0x0D, TEXT("ENTER")}, {0x10, TEXT("SHIFT")},
        {0x11, TEXT("CTRL")},  {0x12, TEXT("ALT")},    {0x30, TEXT("0")},     {0x41, TEXT("A")},
        {0x5A, TEXT("Z")},     {0x70, TEXT("F1")},     {0x60, TEXT("NUMPAD0")}, {0xEC, TEXT("MOUSEWHEELUP")},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(NWndUtil::GetKeyStringFromInputKey(Case.Key), FString(Case.Name)) << Case.Key;
        // The name is lowercased first, so the reverse lookup has to ignore case: "mousewheelup"
        // must still give 0xEC.
        EXPECT_EQ(NWndUtil::GetInputKeyFromKeyString(FString(Case.Name).Locs()), Case.Key) << Case.Key;
    }
    EXPECT_EQ(NWndUtil::GetKeyStringFromInputKey(255).Len(), 0);
    EXPECT_EQ(NWndUtil::GetKeyStringFromInputKey(-1).Len(), 0);
    // An unknown or empty name gives 0, the same number as "NONE", so a caller cannot tell the two
    // apart by the result.
    EXPECT_EQ(NWndUtil::GetInputKeyFromKeyString(TEXT("NoSuchKey")), 0);
    EXPECT_EQ(NWndUtil::GetInputKeyFromKeyString(TEXT("")), 0);
    EXPECT_TEXT_EQ(NWndUtil::GetKeyStringFromInputAction(3), FString(TEXT("RELEASE")));
    EXPECT_TEXT_EQ(NWndUtil::GetKeyStringFromInputAction(1), FString(TEXT("PRESS")));
}

TEST(VirtualKeyTest, KeysFallIntoTheirClasses)
{
    // The rows sit on both sides of the range limits: 34 and 41 lie just outside the chatting keys
    // sampled at 35 and 40, and 111/112, 192/193 and 229/230 bracket ends of the typing ranges.
    // The classes may overlap, as 13 is both a typing and a hook key, while 27 is a hook key only.
    const struct
    {
        INT Key;
        INT bChatting, bTyping, bHook;
    } Cases[] = {
        {8, 0, 1, 0},   {13, 0, 1, 1},  {27, 0, 0, 1},  {32, 0, 1, 0},  {34, 0, 0, 0},  {35, 1, 0, 0},
        {40, 1, 0, 0},  {41, 0, 0, 0},  {48, 0, 1, 0},  {65, 0, 1, 0},  {90, 0, 1, 0},  {96, 0, 1, 0},
        {111, 0, 1, 0}, {112, 0, 0, 0}, {186, 0, 1, 0}, {192, 0, 1, 0}, {193, 0, 0, 0}, {219, 0, 1, 0},
        {222, 0, 1, 0}, {229, 0, 1, 0}, {230, 0, 0, 0},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(NWndUtil::IsChattingKey(Case.Key), Case.bChatting) << Case.Key;
        EXPECT_EQ(NWndUtil::IsTypingKey(Case.Key), Case.bTyping) << Case.Key;
        EXPECT_EQ(NWndUtil::IsHookKey(Case.Key), Case.bHook) << Case.Key;
    }
}

TEST(VirtualKeyTest, IsKeyDownFollowsTheKeyState)
{
    // The key state is global to the stub, so it is cleared before the first check and again at
    // the end, or Shift would stay down for later tests.
    Win32Stub_ResetInput();
    EXPECT_EQ(NWndUtil::IsKeyDown(VK_SHIFT), 0);
    Win32Stub_SetKeyDown(VK_SHIFT, 1);
    EXPECT_EQ(NWndUtil::IsKeyDown(VK_SHIFT), 1);
    Win32Stub_ResetInput();
}
