// One script handle per window name, with the class rules of the registry.
#include "ExactText.h"
#include "Loader/WindowHandleManager.h"

#include "Log.h"
#include "Handles/UWindowHandle.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCWnd.h"

#include <gtest/gtest.h>

namespace
{
// Handle classes: Button derives from the window handle, Toggle from Button, Text is Button's sibling.
UClass* HandleClass(const TCHAR* Name, UClass* Super)
{
    // The classes are declared at run time, so the tests get a small class tree without any native
    // handle types behind it.
    return UClass::DeclareScriptClass(TEXT("UIManagerTests"), Name, Super);
}

UClass* ButtonClass()
{
    // Declared on first use and kept for the process, so all tests compare against the same class
    // object.
    static UClass* Class = HandleClass(TEXT("TestButtonHandle"), UWindowHandle::StaticClass());
    return Class;
}

UClass* ToggleClass()
{
    // Asking for ButtonClass() here makes sure that the base class is declared before the class
    // derived from it.
    static UClass* Class = HandleClass(TEXT("TestToggleHandle"), ButtonClass());
    return Class;
}

UClass* TextClass()
{
    static UClass* Class = HandleClass(TEXT("TestTextHandle"), UWindowHandle::StaticClass());
    return Class;
}

class WindowHandleManagerTest : public ::testing::Test
{
protected:
    // Destroying the singletons drops the registry, so each test starts without handles from the
    // one before.
    void TearDown() override
    {
        appDestroyAllSingletons();
        appResetHostGlobals();
    }

    static WindowHandleManager* Handles() { return WindowHandleManager::GetObj(); }
};
}

TEST_F(WindowHandleManagerTest, ANameKeepsOneHandleWhateverItsLetterCase)
{
    UWindowHandle* Handle = Handles()->GetHandle(TEXT("Inventory.ItemWnd"), ButtonClass());
    ASSERT_NE(Handle, nullptr);
    EXPECT_EQ(Handle->GetClass(), ButtonClass());
    EXPECT_TEXT_EQ(Handle->GetWindowNameWithFullPath(), FString(TEXT("Inventory.ItemWnd")));
    EXPECT_EQ(Handle->GetTargetWnd(), nullptr);
    EXPECT_EQ(Handle->GetOuter(), UObject::GetTransientPackage());
    EXPECT_NE(Handle->GetFlags() & WindowHandleManager::HandleObjectFlags, 0u);

    EXPECT_EQ(Handles()->GetHandle(TEXT("inventory.itemwnd"), ButtonClass()), Handle);
    // The whole path is the key: "Inventory" and "Inventory.ItemWnd" are two names with two
    // handles.
    EXPECT_NE(Handles()->GetHandle(TEXT("Inventory"), ButtonClass()), Handle);

    // Without a requested class, a new handle gets the plain window handle class.
    UWindowHandle* Plain = Handles()->GetHandle(TEXT("Status"), nullptr);
    ASSERT_NE(Plain, nullptr);
    EXPECT_EQ(Plain->GetClass(), UWindowHandle::StaticClass());
}

TEST_F(WindowHandleManagerTest, AnExistingHandleServesItsOwnClassAndItsBases)
{
    struct FCase
    {
        const char* What;
        UClass* Requested;
        UBOOL bServed;
    };
    // The registered handle is a Button. It is served when its class is the requested one or
    // derives from it; a Button is not a Toggle, so that request gets null and one error line.
    const FCase Cases[] = {
        {"the same class", ButtonClass(), 1},
        {"a base class", UWindowHandle::StaticClass(), 1},
        {"no class", nullptr, 1},
        {"a derived class", ToggleClass(), 0},
        {"an unrelated class", TextClass(), 0},
    };
    UWindowHandle* Handle = Handles()->GetHandle(TEXT("Chat.Send"), ButtonClass());
    for (const FCase& Case : Cases)
    {
        // A new capture for each case, so the count covers a single request.
        FLogCapture Log;
        EXPECT_EQ(Handles()->GetHandle(TEXT("Chat.Send"), Case.Requested), Case.bServed ? Handle : nullptr) << Case.What;
        EXPECT_EQ(Log.Count(NAME_XMLUI), Case.bServed ? 0 : 1) << Case.What;
    }
    FLogCapture Log;
    // The error names the window as the caller wrote it, "chat.send", and not as it was
    // registered.
    Handles()->GetHandle(TEXT("chat.send"), TextClass());
    EXPECT_TRUE(Log.Contains(TEXT("XMLUI ERROR - GetWindowHanle(chat.send) : TestTextHandle Fail!!! It's "
                                  "'TestButtonHandle' type. ")));
    EXPECT_EQ(Handles()->GetHandle(TEXT("Chat.Send"), ButtonClass()), Handle); // still registered
}

TEST_F(WindowHandleManagerTest, AfterDestroyingAllHandlesANewOneIsMade)
{
    UWindowHandle* Old = Handles()->GetHandle(TEXT("Party"), ButtonClass());
    NCWnd* Window = new NCWnd;
    Old->SetTargetWnd(Window);
    Handles()->DestroyAllHandles();
    // The name is free again, so a Text handle can be made where the registered Button would have
    // made the request fail. Old is destroyed by now and must not be used.
    UWindowHandle* Fresh = Handles()->GetHandle(TEXT("Party"), TextClass());
    ASSERT_NE(Fresh, nullptr);
    EXPECT_EQ(Fresh->GetClass(), TextClass());
    EXPECT_EQ(Fresh->GetTargetWnd(), nullptr);
    delete Window; // no handle is bound to it any longer
}

TEST_F(WindowHandleManagerTest, CreatingReplacesTheHandleOfTheName)
{
    UWindowHandle* First = Handles()->GetHandle(TEXT("Map"), ButtonClass());
    // Creating does not look at the class of the handle it replaces, unlike GetHandle, and it
    // matches the name in any letter case. The replaced handle is not deleted by the registry, so
    // the caller has to do it.
    UWindowHandle* Second = Handles()->CreateHandle(TEXT("MAP"), TextClass());
    EXPECT_NE(First, Second);
    EXPECT_EQ(Handles()->GetHandle(TEXT("Map"), nullptr), Second);
    delete First; // no longer the registry's
}
