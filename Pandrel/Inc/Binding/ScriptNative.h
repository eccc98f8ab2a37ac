// Native registration and the parameter protocol every native of the module follows.
//
// A native N of class C is the exec method C::execN, exported, and the data export
// intCexecN holding it, registered with the host at load (index -1: the host binds it by the
// export's name, which the registration hands it beforehand): IMPLEMENT_SCRIPT_NATIVE(C, N) in
// C's source.
//
// Its body reads each declared parameter once, in order, then finishes, then does its work
// and writes its result:
//
//     void UUIEventManager::execParseInt(FFrame& Stack, void* const Result)
//     {
//         const FString Param = ReadParam<FString>(Stack);
//         const FString Key = ReadParam<FString>(Stack);
//         TOutParam<INT> Value(Stack);
//         FinishParams(Stack);
//         ...
//         ReturnBool(Result, bFound);
//     }
//
// An optional parameter passes its declared default to ReadParam / TOutParam. Where a native has
// nothing to return it either writes the type's default (ReturnDefault) or leaves the result as
// the caller had it, as its own behaviour says: most natives of windows without their window
// (Handles/UWindowHandle.h), and a few others such as the typed handle getters that meet a handle
// of another class.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

#include <type_traits>

// Queues a native for its registration with the host. The module's natives are queued first of
// all its load-time initialisers and handed to the host together once every one is queued, in an
// order of their names that does not depend on how the library was linked (NativeRegistrar.cpp).
// A native queued after that (one of a program that links the module) is registered at once.
class PANDREL_API FNativeRegistrar
{
public:
    FNativeRegistrar(const Native& Export, const ANSICHAR* ClassName, const ANSICHAR* NativeName,
                     const ANSICHAR* ExportName);
};

#define IMPLEMENT_SCRIPT_NATIVE(TClass, NativeName)                                                        \
    extern "C" PANDREL_API constinit const Native int##TClass##exec##NativeName =                          \
        static_cast<Native>(&TClass::exec##NativeName);                                                    \
    static const FNativeRegistrar TClass##NativeName##Registration [[gnu::init_priority(200)]](            \
        int##TClass##exec##NativeName, #TClass, #NativeName, "int" #TClass "exec" #NativeName);

// One parameter: local storage holding Default (the declared default of an optional parameter,
// else the type's zero or empty value) that the argument expression then overwrites, unless
// the call left the argument out.
template <typename T>
T ReadParam(FFrame& Stack, const T& Default = T())
{
    T Value(Default);
    Stack.Step(Stack.Object, &Value);
    return Value;
}

// A parameter the native only reads, such as a long text it looks into: the caller's variable
// itself when the argument is one, so that the text is not copied on every call; else local
// storage, as ReadParam fills it. It is read before the native writes any out parameter, which
// may be the same variable.
template <typename T>
class TReadOnlyParam
{
public:
    explicit TReadOnlyParam(FFrame& Stack, const T& Default = T())
        : Local(Default), Value(static_cast<const T*>(Stack.StepForReading(Stack.Object, &Local)))
    {
    }
    TReadOnlyParam(const TReadOnlyParam&) = delete;
    TReadOnlyParam& operator=(const TReadOnlyParam&) = delete;

    const T& operator*() const { return *Value; }

private:
    T Local;
    const T* Value;
};

// An out parameter: it lives in the caller's variable when the argument is one, else in local
// storage, whose changes the caller never sees. A variable of an object is marked dirty on that
// object. Read and write it only through this object, which stays where it was built.
template <typename T>
class TOutParam
{
public:
    explicit TOutParam(FFrame& Stack, const T& Default = T()) : Local(Default)
    {
        GPropAddr = nullptr;
        Stack.Step(Stack.Object, &Local);
        Target = GPropAddr ? reinterpret_cast<T*>(GPropAddr) : &Local;
        if (GPropObject)
            GPropObject->NetDirty(GProperty);
    }
    TOutParam(const TOutParam&) = delete;
    TOutParam& operator=(const TOutParam&) = delete;

    T& operator*() { return *Target; }
    T* operator->() { return Target; }

private:
    T Local;
    T* Target;
};

// Steps over the end of the argument list and, when the 0x42 token follows, over it too,
// calling its GNatives entry once on the frame object.
inline void FinishParams(FFrame& Stack)
{
    ++Stack.Code;
    if (*Stack.Code == TOKEN_AfterCall)
    {
        ++Stack.Code;
        (Stack.Object->*GNatives[TOKEN_AfterCall])(Stack, nullptr);
    }
}

// Results, in the width of the declared return type: T is always named, so that a float result
// is never written as a double. A boolean goes through ReturnBool.
template <typename T>
void ReturnValue(void* const Result, const std::type_identity_t<T>& Value)
{
    static_assert(!std::is_same_v<T, bool> && !std::is_same_v<T, DOUBLE>, "booleans are 32-bit, floats 32-bit");
    *static_cast<T*>(Result) = Value;
}

inline void ReturnBool(void* const Result, bool Value)
{
    *static_cast<UBOOL*>(Result) = Value ? 1 : 0;
}

template <typename T>
void ReturnDefault(void* const Result)
{
    ReturnValue<T>(Result, T());
}
