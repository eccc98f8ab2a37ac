/*
 * Evaluates script expressions by dispatching one token byte at a time through the GNatives table.
 * FFrame::Step picks the handler, which reads its operands from the code, moves the code pointer
 * past them and writes to Result if there is one. Variable handlers also leave the address they
 * denote in GPropAddr, and its owner and property where known, for the caller to read straight
 * after the step.
 */
#include "Script.h"

#include <cstring>

namespace
{
constexpr std::array<Native, 256> MakeNatives()
{
    std::array<Native, 256> Entries{};
    // Filling the whole table first means that a byte with no handler is reported by
    // execUndefinedToken and does not call through a null member pointer.
    for (Native& Entry : Entries)
        Entry = &UObject::execUndefinedToken;
    Entries[TOKEN_LocalVariable] = &UObject::execLocalVariable;
    Entries[TOKEN_ObjectVariable] = &UObject::execObjectVariable;
    Entries[TOKEN_IntLiteral] = &UObject::execIntLiteral;
    Entries[TOKEN_BoolLiteral] = &UObject::execBoolLiteral;
    Entries[TOKEN_FloatLiteral] = &UObject::execFloatLiteral;
    Entries[TOKEN_ByteLiteral] = &UObject::execByteLiteral;
    Entries[TOKEN_Int64Literal] = &UObject::execInt64Literal;
    Entries[TOKEN_StringLiteral] = &UObject::execStringLiteral;
    Entries[TOKEN_ObjectLiteral] = &UObject::execObjectLiteral;
    Entries[TOKEN_StructLiteral] = &UObject::execStructLiteral;
    Entries[TOKEN_EmptyArgument] = &UObject::execEmptyArgument;
    Entries[TOKEN_AfterCall] = &UObject::execAfterCall;
    return Entries;
}

// Reads a value laid out in the code and advances the code pointer past it.
template <typename T>
T ReadCode(FFrame& Stack)
{
    T Value;
    // Operands are packed directly after the token byte and may be unaligned, so they are copied
    // out and not read through a cast pointer.
    std::memcpy(&Value, Stack.Code, sizeof(T));
    Stack.Code += sizeof(T);
    return Value;
}

// Every expression starts by saying it denotes no variable; variable entries then say which.
void ForgetVariable()
{
    GPropAddr = nullptr;
    GPropObject = nullptr;
    GProperty = nullptr;
}

// Writes a literal into the storage of the parameter it is evaluated for.
template <typename T>
void WriteLiteral(FFrame& Stack, void* const Result)
{
    ForgetVariable();
    // The operand is read even without a Result, because the code pointer must pass it to reach
    // the next token.
    const T Value = ReadCode<T>(Stack);
    if (Result)
        std::memcpy(Result, &Value, sizeof(T));
}

using FValueCopier = void (*)(void* Dest, const void* Source);
}

// Constant initialisation makes the table usable from static initialisers in other files, whatever
// order those run in.
constinit std::array<Native, 256> GNatives = MakeNatives();
constinit BYTE* GPropAddr = nullptr;
constinit UObject* GPropObject = nullptr;
constinit UProperty* GProperty = nullptr;

void FFrame::Step(UObject* Context, void* const Result)
{
    // Code moves on before the call, so a handler finds its operands at Code and its own token at
    // Code[-1].
    const BYTE Token = *Code++;
    (Context->*GNatives[Token])(*this, Result);
}

// Returns the variable's own storage when the expression is a variable, which saves a copy, and
// Local for anything else. Local must already hold a constructed value of the right type, since a
// string literal assigns to it and an empty argument leaves it as it is.
const void* FFrame::StepForReading(UObject* Context, void* const Local)
{
    // Only a peek: Step below has to read the same token again.
    const BYTE Token = *Code;
    if (Token != TOKEN_LocalVariable && Token != TOKEN_ObjectVariable)
    {
        Step(Context, Local);
        return Local;
    }
    // The null Result suppresses the copy; the handler still sets GPropAddr.
    Step(Context, nullptr);
    return GPropAddr;
}

void UObject::execUndefinedToken(FFrame& Stack, void* const)
{
    GError->Logf(TEXT("Unknown script token %d in %s"), static_cast<INT>(Stack.Code[-1]), *GetPathName());
}

void UObject::execLocalVariable(FFrame& Stack, void* const Result)
{
    ForgetVariable();
    // The operands are an address and then a copier, and the code must be laid out in that order.
    // The copier knows the value's type, which the token does not carry.
    BYTE* const Address = ReadCode<BYTE*>(Stack);
    const FValueCopier Copy = ReadCode<FValueCopier>(Stack);
    GPropAddr = Address;
    if (Result)
        Copy(Result, Address);
}

void UObject::execObjectVariable(FFrame& Stack, void* const Result)
{
    ForgetVariable();
    // Four operands in fixed order: owner, property, address, copier. The first two tell the
    // caller whose property was named, which a local variable leaves null.
    UObject* const Owner = ReadCode<UObject*>(Stack);
    UProperty* const Property = ReadCode<UProperty*>(Stack);
    BYTE* const Address = ReadCode<BYTE*>(Stack);
    const FValueCopier Copy = ReadCode<FValueCopier>(Stack);
    GPropAddr = Address;
    GPropObject = Owner;
    GProperty = Property;
    if (Result)
        Copy(Result, Address);
}

void UObject::execIntLiteral(FFrame& Stack, void* const Result)
{
    WriteLiteral<INT>(Stack, Result);
}

void UObject::execBoolLiteral(FFrame& Stack, void* const Result)
{
    // Takes a full UBOOL from the code, the width that FScriptCall::Bool appends.
    WriteLiteral<UBOOL>(Stack, Result);
}

void UObject::execFloatLiteral(FFrame& Stack, void* const Result)
{
    WriteLiteral<FLOAT>(Stack, Result);
}

void UObject::execByteLiteral(FFrame& Stack, void* const Result)
{
    WriteLiteral<BYTE>(Stack, Result);
}

void UObject::execInt64Literal(FFrame& Stack, void* const Result)
{
    WriteLiteral<SQWORD>(Stack, Result);
}

void UObject::execObjectLiteral(FFrame& Stack, void* const Result)
{
    WriteLiteral<UObject*>(Stack, Result);
}

void UObject::execStringLiteral(FFrame& Stack, void* const Result)
{
    ForgetVariable();
    FString Value;
    // The loop also consumes the terminating zero, so Code ends on the next token.
    for (TCHAR Ch = ReadCode<TCHAR>(Stack); Ch; Ch = ReadCode<TCHAR>(Stack))
        Value += Ch;
    // Assigns to a string that must already be constructed; a raw copy of bytes would break its
    // ownership of the text.
    if (Result)
        *static_cast<FString*>(Result) = Value;
}

void UObject::execStructLiteral(FFrame& Stack, void* const Result)
{
    ForgetVariable();
    // The code holds the address of the struct and not its bytes, so the source must stay alive
    // until this is evaluated.
    const void* const Source = ReadCode<const void*>(Stack);
    const FValueCopier Copy = ReadCode<FValueCopier>(Stack);
    if (Result)
        Copy(Result, Source);
}

void UObject::execEmptyArgument(FFrame&, void* const)
{
    // Result is left untouched, so the parameter keeps the value its caller gave it beforehand.
    ForgetVariable();
}

void UObject::execAfterCall(FFrame&, void* const)
{
    // Records that this token was reached and on which object; it reads no operands and leaves the
    // variable globals alone.
    FObjectCapture::Record(FObjectCapture::ECall::AfterCallToken, this);
}
