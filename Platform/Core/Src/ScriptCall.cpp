#include "Script.h"

#include "ObjectRegistry.h"

FScriptCall::FScriptCall() = default;
FScriptCall::~FScriptCall() = default;

FScriptCall& FScriptCall::Int(INT Value)
{
    AppendToken(TOKEN_IntLiteral);
    Append(Value);
    return *this;
}

FScriptCall& FScriptCall::Bool(UBOOL Value)
{
    AppendToken(TOKEN_BoolLiteral);
    Append<UBOOL>(Value ? 1 : 0);
    return *this;
}

FScriptCall& FScriptCall::Float(FLOAT Value)
{
    AppendToken(TOKEN_FloatLiteral);
    Append(Value);
    return *this;
}

FScriptCall& FScriptCall::Byte(BYTE Value)
{
    AppendToken(TOKEN_ByteLiteral);
    Append(Value);
    return *this;
}

FScriptCall& FScriptCall::Int64(SQWORD Value)
{
    AppendToken(TOKEN_Int64Literal);
    Append(Value);
    return *this;
}

FScriptCall& FScriptCall::String(const TCHAR* Value)
{
    AppendToken(TOKEN_StringLiteral);
    for (const TCHAR* Ch = Value; Ch && *Ch; ++Ch)
        Append(*Ch);
    Append(TCHAR(0));
    return *this;
}

FScriptCall& FScriptCall::Object(UObject* Value)
{
    AppendToken(TOKEN_ObjectLiteral);
    Append(Value);
    return *this;
}

FScriptCall& FScriptCall::LeaveOut()
{
    AppendToken(TOKEN_EmptyArgument);
    return *this;
}

FScriptCall& FScriptCall::AfterCallToken()
{
    bAfterCallToken = 1;
    return *this;
}

UBOOL FScriptCall::Run(UObject* Self, const TCHAR* NativeName, void* Result, UObject* FrameObject)
{
    // Binding adds the natives' names, so it comes before the name is looked up.
    BindPendingNatives();
    UFunction* Function = Self->GetClass() ? Self->GetClass()->FindFunction(FName(NativeName, FNAME_Find)) : nullptr;
    if (!Function || !Function->IsNative())
    {
        debugf(NAME_Warning, TEXT("No native %s for %s"), NativeName, *Self->GetPathName());
        return 0;
    }
    RunNative(Self, Function->NativeFunc, Result, FrameObject);
    return 1;
}

void FScriptCall::RunNative(UObject* Self, Native Exec, void* Result, UObject* FrameObject)
{
    // The list ends with its end token, then 0x42 when asked for, then the end of the code, so
    // that a native may look at the byte after the list.
    TArray<BYTE> Compiled = Code;
    Compiled.AddItem(TOKEN_EndOfArgs);
    if (bAfterCallToken)
        Compiled.AddItem(TOKEN_AfterCall);
    Compiled.AddItem(TOKEN_EndOfCode);
    FFrame Frame(FrameObject ? FrameObject : Self, Compiled.GetData());
    (Self->*Exec)(Frame, Result);
    Stopped = static_cast<INT>(Frame.Code - Compiled.GetData());
}
