// Shared set-up of the script event tests: default host settings, no singletons and empty game
// data before and after every test, and objects of script classes that the test deletes.
#pragma once

#include "ExactText.h"
#include "ItemData.h"
#include "Binding/UIScript.h"
#include "Handles/UWindowHandle.h"
#include "Loader/XMLUIManager.h"

#include <gtest/gtest.h>

#include <string>

class FScriptEventsTest : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override
    {
        for (UObject* Object : Objects)
            delete Object;
        Objects.Empty();
        Reset();
    }

    // An object of Class (a script class built as T), deleted after the test.
    template <typename T>
    T* NewObject(UClass* Class)
    {
        UObject* Object = UObject::StaticConstructObject(Class, UObject::GetTransientPackage(), FName(), 0, nullptr,
                                                         GError, nullptr);
        Objects.AddItem(Object);
        return Cast<T>(Object);
    }

private:
    static void Reset()
    {
        appDestroyAllSingletons();
        appResetHostGlobals();
        GQvItemData->Clear();
    }

    TArray<UObject*> Objects;
};
