// Classes that the script binding tests build, in the package "ScriptBindingTests".
#pragma once

#include "Journal.h"
#include "Binding/ScriptClass.h"
#include "Binding/ScriptNative.h"

inline constexpr const TCHAR* BINDING_TEST_PACKAGE = TEXT("ScriptBindingTests");

// A plain object with a payload that the zero-filled allocation must clear.
class UTestThing : public UObject
{
    DECLARE_SCRIPT_CLASS(UTestThing, UObject)

    INT Payload[64];
    UObject* Reference;
};

// Two module levels over a host base: destruction calls ConditionalDestroy once per level.
class UTestLevelOne : public UInteractions
{
    DECLARE_SCRIPT_CLASS(UTestLevelOne, UInteractions)
};

// Notes its destruction steps in the journal, in the order they happen.
class UTestLevelTwo : public UTestLevelOne
{
    DECLARE_SCRIPT_CLASS(UTestLevelTwo, UTestLevelOne)

    struct FMember
    {
        ~FMember();
    };

    void Destroy() override;

    FMember Member;
};

// Whose constructor fails.
class UTestThrowing : public UObject
{
    DECLARE_SCRIPT_CLASS(UTestThrowing, UObject)

    UTestThrowing();
};

// A structure with a constructor, passed by value.
struct FTestRecord
{
    INT Id = 7;
    FString Text = TEXT("default");
};

// Natives that read their parameters through the module's protocol and remember what they saw.
class UProtocolProbe : public UObject
{
    DECLARE_SCRIPT_CLASS(UProtocolProbe, UObject)

    struct FSeen
    {
        INT Int = 0;
        INT SecondInt = 0;
        UBOOL Bool = 0;
        FLOAT Float = 0.0f;
        BYTE Byte = 0;
        SQWORD Int64 = 0;
        FString String;
        UObject* Object = nullptr;
        FTestRecord Record;
    };

    // (int, optional int = 4000, optional float = 10.0, optional byte = 255, optional int64 = -1,
    //  optional string = "east", optional bool = true, optional FTestRecord)
    void execOptionals(FFrame& Stack, void* const Result);
    // (int, bool, float, byte, int64, string, object, FTestRecord)
    void execTakeAll(FFrame& Stack, void* const Result);
    // (out int): remembers the value passed, writes 42.
    void execOutInt(FFrame& Stack, void* const Result);
    // (out int, out string): writes 42 and "written".
    void execTwoOuts(FFrame& Stack, void* const Result);
    // (int, string): remembers them.
    void execRemember(FFrame& Stack, void* const Result);
    // (int, string): does nothing.
    void execNothing(FFrame& Stack, void* const Result);
    // bool (int): whether it is above 0.
    void execIsPositive(FFrame& Stack, void* const Result);
    // float (int): half of it.
    void execHalf(FFrame& Stack, void* const Result);
    // string (int): "one" for 1, nothing to return otherwise.
    void execLabel(FFrame& Stack, void* const Result);

    FSeen Seen;
};

extern "C" const Native intUProtocolProbeexecRemember;
extern "C" const Native intUProtocolProbeexecNothing;
