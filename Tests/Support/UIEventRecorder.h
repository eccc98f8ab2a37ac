// Records the numbered UI events that reach the script windows: a listener script object takes
// the events it is registered for and notes each (id, parameter text) in the recorder that lives.
// Needs a started console (events are dropped before); the scripts go with the FTestScripts.
#pragma once

#include "TestScripts.h"

#include <initializer_list>

struct FRecordedUIEvent
{
    INT EventID;
    FString Param;
};

class FUIEventRecorder
{
public:
    explicit FUIEventRecorder(FTestScripts& InScripts) : Scripts(InScripts) { Current() = this; }
    ~FUIEventRecorder() { Current() = nullptr; }
    FUIEventRecorder(const FUIEventRecorder&) = delete;
    FUIEventRecorder& operator=(const FUIEventRecorder&) = delete;

    void Listen(std::initializer_list<INT> EventIDs)
    {
        UUIScript* Script = Scripts.Add(ListenerClass());
        if (!Script)
            return;
        Script->SetWindowExists(1);
        for (const INT EventID : EventIDs)
            XMLUIManager::GetObj()->RegisterUIEvent(EventID, Script);
    }

    // The parameter texts of the recorded events of one id, in order.
    TArray<FString> Params(INT EventID) const
    {
        TArray<FString> Found;
        for (const FRecordedUIEvent& Event : Events)
        {
            if (Event.EventID == EventID)
                Found.AddItem(Event.Param);
        }
        return Found;
    }
    INT Count(INT EventID) const { return Params(EventID).Num(); }

    TArray<FRecordedUIEvent> Events;

private:
    static FUIEventRecorder*& Current()
    {
        static FUIEventRecorder* Recorder = nullptr;
        return Recorder;
    }

    static UClass* ListenerClass()
    {
        static UClass* Class = [] {
            UClass* Declared = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("RecordingEventListener"),
                                                          UUIScript::StaticClass());
            struct FParms
            {
                INT EventID;
                FString Param;
            };
            Declared->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FParms), [](UObject*, void* Parms) {
                const auto* Block = static_cast<FParms*>(Parms);
                if (Current())
                    Current()->Events.AddItem(FRecordedUIEvent{Block->EventID, Block->Param});
            });
            return Declared;
        }();
        return Class;
    }

    FTestScripts& Scripts;
};
