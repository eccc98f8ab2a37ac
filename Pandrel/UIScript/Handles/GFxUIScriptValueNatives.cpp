/*
 * Lets UI script own and fill Flash values through UGFxValue objects. A script variable first gets
 * its object from an Alloc native; the Create, Get and Invoke natives then put a Scaleform value
 * into that object with Store, and a Dealloc native deletes it and clears the variable.
 * CreateObject, CreateArray and GetFunction need the loaded movie of the script's own window and
 * change nothing without it. Every native takes its parameters off the script stack in order and
 * calls FinishParams before it does any work or returns early.
 */
#include "Binding/UIScript.h"

#include "GameData.h"
#include "OptionGlobals.h"
#include "Binding/ScriptNative.h"
#include "Flash/GFxFlashWnd.h"
#include "Flash/GFxUIManager.h"
#include "Flash/UGFxValue.h"

#include <vector>

using Scaleform::GFx::Value;

IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, AllocGFxValue)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, AllocGFxValues)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, DeallocGFxValue)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, DeallocGFxValues)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, CreateObject)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, CreateArray)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, GetFunction)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, GetVariable)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, Invoke)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetEulaText)

namespace
{
// Index handed to GetEulaText when GQvTestServer is set; otherwise execSetEulaText asks for index
// 0.
constexpr INT TestServerEula = 1;

// The transient package is the outer, so the object is not saved with any package. It belongs to
// the script variable that receives it until a Dealloc native deletes it.
UGFxValue* NewValueObject()
{
    return new (UObject::GetTransientPackage()) UGFxValue;
}

// The movie of the script's window, when the window exists and its movie is loaded.
Scaleform::GFx::Movie* WindowMovie(UGFxUIScript* Script)
{
    GFxFlashWnd* Window = Script->FindFlashWnd();
    return Window ? Window->GetMovie() : nullptr;
}
}

void UGFxUIScript::execAllocGFxValue(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execAllocGFxValue);
    TOutParam<UGFxValue*> Variable(Stack);
    FinishParams(Stack);
    *Variable = NewValueObject();
    unguard;
}

// Appends Count new objects after whatever the array already holds: with 2 elements and a Count of
// 3 it ends at 5. A zero or negative Count adds nothing.
void UGFxUIScript::execAllocGFxValues(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execAllocGFxValues);
    TOutParam<TArray<UGFxValue*>> Variables(Stack);
    const INT Count = ReadParam<INT>(Stack);
    FinishParams(Stack);
    for (INT Index = 0; Index < Count; ++Index)
        Variables->AddItem(NewValueObject());
    unguard;
}

void UGFxUIScript::execDeallocGFxValue(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execDeallocGFxValue);
    TOutParam<UGFxValue*> Variable(Stack);
    FinishParams(Stack);
    // Deleting a null pointer is harmless in C++, so freeing the same variable twice does nothing
    // the second time: the first call left it null.
    delete *Variable;
    *Variable = nullptr;
    unguard;
}

void UGFxUIScript::execDeallocGFxValues(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execDeallocGFxValues);
    TOutParam<TArray<UGFxValue*>> Variables(Stack);
    FinishParams(Stack);
    for (UGFxValue* Object : *Variables)
        delete Object;
    // The elements now point at deleted objects, so the array is emptied before script can use
    // them again.
    Variables->Empty();
    unguard;
}

void UGFxUIScript::execCreateObject(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execCreateObject);
    TOutParam<UGFxValue*> Variable(Stack);
    FinishParams(Stack);
    Scaleform::GFx::Movie* Movie = WindowMovie(this);
    if (Movie && *Variable)
        (*Variable)->Store(Movie->CreateObject());
    unguard;
}

void UGFxUIScript::execCreateArray(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execCreateArray);
    TOutParam<UGFxValue*> Variable(Stack);
    FinishParams(Stack);
    Scaleform::GFx::Movie* Movie = WindowMovie(this);
    if (Movie && *Variable)
        (*Variable)->Store(Movie->CreateArray());
    unguard;
}

void UGFxUIScript::execGetFunction(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execGetFunction);
    TOutParam<UGFxValue*> Variable(Stack);
    const INT FunctionID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The movie is looked up only for a variable that holds an object, so a non-null Movie also
    // proves that *Variable can be dereferenced.
    Scaleform::GFx::Movie* Movie = *Variable ? WindowMovie(this) : nullptr;
    if (!Movie || (*Variable)->IsIgnoredValue())
        return;
    // An id without a handler leaves the value as it was.
    Scaleform::GFx::FunctionHandler* Handler = GFxUIManager::GetObjPtr()->GetExternalFunctionPtr(FunctionID);
    if (!Handler)
        return;
    (*Variable)->Store(Movie->CreateFunction(Handler));
    // Gives up this native's reference to the handler, which must wait until the function value
    // has been made from it.
    Handler->Release();
    unguard;
}

void UGFxUIScript::execGetVariable(FFrame& Stack, void* const Result)
{
    guard(UGFxUIScript::execGetVariable);
    TOutParam<UGFxValue*> Variable(Stack);
    const FString Path = ReadParam<FString>(Stack);
    FinishParams(Stack);
    GFxFlashWnd* Window = FindFlashWnd();
    const TRefPtr<GFxFlashObj> Movie = Window && *Variable ? Window->GetFlashObjRef() : TRefPtr<GFxFlashObj>();
    Value Read;
    if (!Movie || (*Variable)->IsIgnoredValue() || !Movie->GetVariable(Path.ToUtf8().c_str(), &Read))
    {
        ReturnBool(Result, false);
        return;
    }
    (*Variable)->Store(Read);
    ReturnBool(Result, true);
    unguard;
}

// An argument array element that holds no value object is passed as undefined. The call's answer
// replaces the result value through Store, so the movie reference the value held is released
// first; a call not made (no movie loaded) or failed leaves the value as it was. The argument
// copies are released after the call.
void UGFxUIScript::execInvoke(FFrame& Stack, void* const Result)
{
    guard(UGFxUIScript::execInvoke);
    const FString Function = ReadParam<FString>(Stack);
    TOutParam<TArray<UGFxValue*>> Arguments(Stack);
    TOutParam<UGFxValue*> ResultValue(Stack);
    FinishParams(Stack);
    GFxFlashWnd* Window = FindFlashWnd();
    if (!Window)
    {
        ReturnBool(Result, false);
        return;
    }
    std::vector<Value> Values;
    // Positions are kept: for {A, null, B} the call gets A's value, undefined and B's value, with
    // a count of 3. An ignored value is passed as undefined too.
    for (UGFxValue* Argument : *Arguments)
        Values.push_back(Argument && !Argument->IsIgnoredValue() ? *Argument->GetValue() : Value());
    UGFxValue* Out = *ResultValue && !(*ResultValue)->IsIgnoredValue() ? *ResultValue : nullptr;
    Value Answer;
    const UBOOL bDone = Window->Invoke(Function.ToUtf8().c_str(), Out ? &Answer : nullptr, Values.data(),
                                       static_cast<UINT>(Values.size()));
    // The load state is tested after the call, so an answer is stored only while the movie is
    // still loaded; otherwise its reference is given up here.
    if (Out && bDone && Window->HasLoadedFlash())
        Out->Store(Answer);
    else
        Answer.ReleaseManagedValue();
    // The copies hold references of their own.
    for (Value& Copy : Values)
        Copy.ReleaseManagedValue();
    ReturnBool(Result, bDone);
    unguard;
}

void UGFxUIScript::execSetEulaText(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSetEulaText);
    TOutParam<UGFxValue*> Variable(Stack);
    const FString Member = ReadParam<FString>(Stack);
    FinishParams(Stack);
    UGFxValue* Object = *Variable;
    if (!Object || Object->IsIgnoredObject() || !GQvGameData)
        return;
    // Text has to outlive the SetMember call, because the Value below is built from its raw
    // character pointer.
    const FString& Text = GQvGameData->GetEulaText(GQvTestServer ? TestServerEula : 0);
    Object->GetValue()->SetMember(Member.ToUtf8().c_str(), Value(*Text));
    unguard;
}
