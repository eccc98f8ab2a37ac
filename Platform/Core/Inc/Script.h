// The host's script interpreter, as far as natives meet it: the script frame, the table of
// expression entries GNatives, the globals that describe the last evaluated variable, native
// registration, and a builder that lays out a call's arguments the way compiled script code
// does so that tests run natives exactly as scripts call them.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Object.h"

#include <array>
#include <cstring>
#include <memory>

// The token bytes of the stand-in's compiled code. Only 0x42, looked for after an argument
// list, is the host's; the others are this stand-in's choice.
enum EScriptToken : BYTE
{
    TOKEN_EndOfCode = 0x00,
    TOKEN_AfterCall = 0x42,
    TOKEN_LocalVariable = 0x60,  // address, copier
    TOKEN_ObjectVariable = 0x61, // owner, property, address, copier
    TOKEN_IntLiteral = 0x70,
    TOKEN_BoolLiteral = 0x71,
    TOKEN_FloatLiteral = 0x72,
    TOKEN_ByteLiteral = 0x73,
    TOKEN_Int64Literal = 0x74,
    TOKEN_StringLiteral = 0x75, // UTF-16 code units up to a 0
    TOKEN_ObjectLiteral = 0x76,
    TOKEN_StructLiteral = 0x77, // value address, copier
    TOKEN_EmptyArgument = 0x7E, // an optional argument left out
    TOKEN_EndOfArgs = 0x7F,
};

// A running script function: the object whose code runs and the code pointer.
struct CORE_API FFrame
{
    FFrame(UObject* InObject, BYTE* InCode) : Object(InObject), Code(InCode) {}

    // Reads the token at the code pointer and calls its GNatives entry on Context with Result.
    void Step(UObject* Context, void* const Result);
    // Steps over an argument that the native only reads: the address of the caller's variable when
    // the argument is one, which is then not copied; else the argument's value is written into Local
    // and Local's address is given.
    const void* StepForReading(UObject* Context, void* const Local);

    UObject* Object;
    BYTE* Code;
};

// The expression entries, by token byte; an unknown token is reported through GError.
CORE_API extern std::array<Native, 256> GNatives;
// The variable the last evaluated expression denotes: its address (null when it was no
// variable), the object that owns it and its property (null for a local variable). Every
// expression entry of the stand-in sets all three.
CORE_API extern BYTE* GPropAddr;
CORE_API extern UObject* GPropObject;
CORE_API extern UProperty* GProperty;

// Registers a native: with index -1 the host binds it by the name of its data export
// ("int" + class + "exec" + native) to the registered class of that name, once that class is
// registered; another index puts it into GNatives. The byte returned carries nothing.
CORE_API BYTE GRegisterNative(INT NativeIndex, const Native& Func);
// Keeps the name of a native's data export for its registration with index -1, which follows:
// binding then takes the name from here instead of searching the symbol tables for it, a search
// that in a new process first reads pages of tables it never needed. A registration without a
// kept name is bound by the name its object's symbol tables give the export.
CORE_API void GKeepNativeExportName(const Native& Func, const ANSICHAR* ExportName);

struct FNativeRegistration
{
    const Native* Export;
    // Null while not bound: the export has no name the host can read, or its class is missing.
    UClass* Class;
    FName Name;
};

// Every registration with index -1, in order, after binding what can be bound.
CORE_API TArray<FNativeRegistration> GetNativeRegistrations();

// One call's argument list in compiled form. Arguments are added in declaration order; the
// end of the list (and the 0x42 token when asked for) follows them when the call runs.
class CORE_API FScriptCall
{
public:
    FScriptCall();
    ~FScriptCall();
    FScriptCall(const FScriptCall&) = delete;
    FScriptCall& operator=(const FScriptCall&) = delete;

    FScriptCall& Int(INT Value);
    FScriptCall& Bool(UBOOL Value);
    FScriptCall& Float(FLOAT Value);
    FScriptCall& Byte(BYTE Value);
    FScriptCall& Int64(SQWORD Value);
    FScriptCall& String(const TCHAR* Value);
    FScriptCall& Object(UObject* Value);
    template <typename T>
    FScriptCall& Struct(const T& Value);
    // A local variable of the caller: the native reads it and, as an out parameter, writes it.
    template <typename T>
    FScriptCall& Variable(T& Value);
    // A variable of Owner, known to the host as its class's property PropertyName.
    template <typename T>
    FScriptCall& ObjectVariable(UObject* Owner, const TCHAR* PropertyName, T& Value);
    // An optional argument left out.
    FScriptCall& LeaveOut();
    FScriptCall& AfterCallToken();

    // Runs the exec method on Self; the arguments are evaluated on FrameObject (Self when null).
    template <typename TClass>
    void Run(TClass* Self, void (TClass::*Exec)(FFrame&, void* const), void* Result = nullptr,
             UObject* FrameObject = nullptr)
    {
        RunNative(Self, static_cast<Native>(Exec), Result, FrameObject);
    }
    // Runs the native bound to Self's class (or a super class) under NativeName; false, and
    // logged, when there is none.
    UBOOL Run(UObject* Self, const TCHAR* NativeName, void* Result = nullptr, UObject* FrameObject = nullptr);

    // Where the code pointer stood when the native returned, and where a native that read its
    // arguments and finished leaves it: after the end of the list, and after 0x42 when given.
    INT StoppedAt() const { return Stopped; }
    INT EndOfCall() const { return Code.Num() + 1 + (bAfterCallToken ? 1 : 0); }

private:
    using FValueCopier = void (*)(void* Dest, const void* Source);

    template <typename T>
    static void CopyValue(void* Dest, const void* Source)
    {
        *static_cast<T*>(Dest) = *static_cast<const T*>(Source);
    }

    template <typename T>
    void Append(const T& Value)
    {
        const INT At = Code.Add(static_cast<INT>(sizeof(T)));
        std::memcpy(Code.GetData() + At, &Value, sizeof(T));
    }
    void AppendToken(EScriptToken Token) { Code.AddItem(Token); }
    void RunNative(UObject* Self, Native Exec, void* Result, UObject* FrameObject);

    TArray<BYTE> Code;
    // The values of structure literals, which the code refers to.
    TArray<std::shared_ptr<const void>> Holders;
    UBOOL bAfterCallToken = 0;
    INT Stopped = 0;
};

template <typename T>
FScriptCall& FScriptCall::Struct(const T& Value)
{
    AppendToken(TOKEN_StructLiteral);
    Holders.AddItem(std::make_shared<const T>(Value));
    Append(Holders.Last().get());
    Append(&CopyValue<T>);
    return *this;
}

template <typename T>
FScriptCall& FScriptCall::Variable(T& Value)
{
    AppendToken(TOKEN_LocalVariable);
    Append(static_cast<void*>(&Value));
    Append(&CopyValue<T>);
    return *this;
}

template <typename T>
FScriptCall& FScriptCall::ObjectVariable(UObject* Owner, const TCHAR* PropertyName, T& Value)
{
    AppendToken(TOKEN_ObjectVariable);
    Append(Owner);
    Append(Owner->GetClass()->FindOrAddProperty(PropertyName));
    Append(static_cast<void*>(&Value));
    Append(&CopyValue<T>);
    return *this;
}
