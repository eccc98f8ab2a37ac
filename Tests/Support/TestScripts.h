// Script objects that tests make for their windows and listeners, of script classes the suites
// declare. The fixture keeps them in an FTestScripts and deletes them with DeleteAll when its
// console is gone.
#pragma once

#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"

#include <gtest/gtest.h>

// A script object of Class as the script package makes it, named Name; the caller owns it.
inline UUIScript* NewScriptObject(UClass* Class, FName Name = FName())
{
    auto* Script = Cast<UUIScript>(
        UObject::StaticConstructObject(Class, UObject::GetTransientPackage(), Name, 0, nullptr, GError, nullptr));
    EXPECT_NE(Script, nullptr);
    // The script event names are made from the names the script package knows, as CreateWindows does.
    XMLUIManager::GetObj()->InitializeAllUIScript();
    return Script;
}

// The parameter block of a script function as the type its handler reads.
template <typename T>
const T& ParmsAs(void* Parms)
{
    return *static_cast<const T*>(Parms);
}

class FTestScripts
{
public:
    // A script object of Class named Name, kept until DeleteAll.
    UUIScript* Add(UClass* Class, FName Name = FName())
    {
        UUIScript* Script = NewScriptObject(Class, Name);
        Scripts.AddItem(Script);
        return Script;
    }

    // Gives a test window (one with a Script member) a script object of Class named after it.
    template <typename TWindow>
    void Give(TWindow* Window, UClass* Class)
    {
        Window->Script = Add(Class, FName(*Window->GetWindowName()));
    }

    // Takes the scripts off the UI events they listen to and deletes them.
    void DeleteAll()
    {
        for (UUIScript* Script : Scripts)
        {
            XMLUIManager::GetObj()->UnregisterUIEvent(Script);
            delete Script;
        }
        Scripts.Empty();
    }

private:
    TArray<UUIScript*> Scripts;
};
