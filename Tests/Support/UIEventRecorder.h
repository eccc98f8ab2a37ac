// A recorder of the UI events that reach the script UI: a listener script registered for the
// events a test names notes each one as "ID PARAMETERS" (the parameter text as raised, its
// delimiter character shown as "|"), in the order they were raised.
#pragma once

#include "TestScripts.h"

#include <initializer_list>

class FUIEventRecorder
{
public:
    FUIEventRecorder() { Current() = this; }
    ~FUIEventRecorder()
    {
        Scripts.DeleteAll();
        Current() = nullptr;
    }

    void Listen(std::initializer_list<INT> EventIDs)
    {
        UUIScript* Script = Scripts.Add(ListenerClass());
        if (!Script)
            return;
        Script->SetWindowExists(1);
        for (INT EventID : EventIDs)
            XMLUIManager::GetObj()->RegisterUIEvent(EventID, Script);
    }

    const TArray<FString>& Lines() const { return Raised; }
    void Clear() { Raised.Empty(); }

private:
    struct FParms
    {
        INT EventID;
        FString Param;
    };

    static FUIEventRecorder*& Current()
    {
        static FUIEventRecorder* Recorder = nullptr;
        return Recorder;
    }

    static FString Readable(FString Param)
    {
        for (INT Index = 0; Index < Param.Len(); ++Index)
        {
            if (Param[Index] == 0x7F)
                Param[Index] = TEXT('|');
        }
        return Param;
    }

    static UClass* ListenerClass()
    {
        static UClass* Class = [] {
            UClass* Declared =
                UClass::DeclareScriptClass(TEXT("Interface"), TEXT("RecordingEventListener"), UUIScript::StaticClass());
            Declared->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FParms), [](UObject*, void* Parms) {
                const auto& Block = ParmsAs<FParms>(Parms);
                if (!Current())
                    return;
                FString Line = FString::Printf(TEXT("%d"), Block.EventID);
                if (!Block.Param.IsEmpty())
                    Line += FString(TEXT(" ")) + Readable(Block.Param);
                Current()->Raised.AddItem(Line);
            });
            return Declared;
        }();
        return Class;
    }

    FTestScripts Scripts;
    TArray<FString> Raised;
};
