// The script enumeration "EXMLControlType" that the compiled UI scripts declare: "XCT_" and the
// element name of each control type, from "XCT_None" at 0. Controls are made by type through it.
#pragma once

#include "ObjectEnum.h"
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"

#include <gtest/gtest.h>

inline void DeclareControlTypes()
{
    static const UEnum* const Types = [] {
        TArray<FName> Names;
        Names.AddItem(FName(TEXT("XCT_None")));
        for (INT Type = 1; XMLUIManager::GetXMLControlString(Type).Len() > 0; ++Type)
            Names.AddItem(FName(*(TEXT("XCT_") + XMLUIManager::GetXMLControlString(Type))));
        static UEnum Enum(EC_NativeConstructor, UUIEventManager::StaticClass(), TEXT("EXMLControlType"), Names);
        return &Enum;
    }();
    ASSERT_NE(Types, nullptr);
}
