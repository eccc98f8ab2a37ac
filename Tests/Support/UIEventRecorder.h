// A recorder of the UI events that reach the script UI: a listener script registered for the
// events a test names notes each one (id, parameter text as raised) in the order they were raised.
// Needs a started console (events are dropped before); the listener scripts live with the recorder.
#pragma once

#include "TestScripts.h"
#include "Flash/GFxUIManager.h"
#include "Window/NCParam.h"

#include <initializer_list>

// The value of Key in an event's parameter text; empty when it has none.
inline FString ChatParam(const FString& Param, const TCHAR* Key)
{
    FString Value;
    NCParam(Param).GetValue(Key, Value);
    return Value;
}

struct FRecordedUIEvent
{
    INT EventID;
    FString Param;
};

class FUIEventRecorder
{
public:
    FUIEventRecorder() { Current() = this; }
    ~FUIEventRecorder()
    {
        Scripts.DeleteAll();
        Current() = nullptr;
    }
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

    // The same for the Flash windows' events (the Flash UI manager's string route).
    void ListenFlash(std::initializer_list<INT> EventIDs)
    {
        UUIScript* Script = Scripts.Add(ListenerClass());
        if (!Script)
            return;
        Script->SetWindowExists(1);
        for (const INT EventID : EventIDs)
            GFxUIManager::GetObj()->RegisterUIEvent(EventID, Script);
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

    // Every recorded event as "ID PARAMETERS", the delimiter character shown as "|".
    TArray<FString> Lines() const
    {
        TArray<FString> Found;
        for (const FRecordedUIEvent& Event : Events)
        {
            FString Line = FString::Printf(TEXT("%d"), Event.EventID);
            if (!Event.Param.IsEmpty())
                Line += FString(TEXT(" ")) + Readable(Event.Param);
            Found.AddItem(Line);
        }
        return Found;
    }
    void Clear() { Events.Empty(); }
    // For fixtures that must delete the listeners before the console's singletons go.
    void DeleteListeners() { Scripts.DeleteAll(); }

    TArray<FRecordedUIEvent> Events;

    // A parameter text with its delimiters shown as "|".
    static FString Readable(FString Param)
    {
        for (INT Index = 0; Index < Param.Len(); ++Index)
        {
            if (Param[Index] == 0x7F)
                Param[Index] = TEXT('|');
        }
        return Param;
    }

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

    static UClass* ListenerClass()
    {
        static UClass* Class = [] {
            UClass* Declared =
                UClass::DeclareScriptClass(TEXT("Interface"), TEXT("RecordingEventListener"), UUIScript::StaticClass());
            Declared->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FParms), [](UObject*, void* Parms) {
                const auto& Block = ParmsAs<FParms>(Parms);
                if (Current())
                    Current()->Events.AddItem(FRecordedUIEvent{Block.EventID, Block.Param});
            });
            return Declared;
        }();
        return Class;
    }

    FTestScripts Scripts;
};
