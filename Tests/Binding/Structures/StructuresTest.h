// Shared set-up of the structure and converter tests: no singletons, default host settings, empty
// item data and the stand-in's drives before and after every test; host objects that the test
// deletes; and the texts of the host strings.
#pragma once

#include "ItemData.h"
#include "WinDrive.h"
#include "Printers.h"

#include <gtest/gtest.h>

#include <string>

inline std::string Utf8(const FString& Text) { return Text.ToUtf8(); }

class FStructuresTest : public ::testing::Test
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

    // An object of the script class T, deleted after the test.
    template <typename T>
    T* NewObject()
    {
        UObject* Object = UObject::StaticConstructObject(T::StaticClass(), UObject::GetTransientPackage(), FName(), 0,
                                                         nullptr, GError, nullptr);
        Objects.AddItem(Object);
        return Cast<T>(Object);
    }

private:
    static void Reset()
    {
        appDestroyAllSingletons();
        appResetHostGlobals();
        GQvItemData->Clear();
        Win32Stub_ResetDrives();
    }

    TArray<UObject*> Objects;
};
