// UUIDataManager: the scripts' shared parameter stack and the natives about the class tables.
#include "GameData/UIDataManager.h"

#include "ParamStackObject.h"
#include "DataNatives.h"

using namespace DataNatives;

// Owns the one parameter stack the scripts share and answers a few questions about class tables
// and table sizes. Initialize makes the stack and a script object that points to it, and
// UIDataManagerDestroy frees the stack and clears that pointer, so the two statics must be kept in
// step. The natives do not touch the stack; they return constants or ask the NCDataManager.
IMPLEMENT_SCRIPT_CLASS(UUIDataManager)

IMPLEMENT_SCRIPT_NATIVE(UUIDataManager, GetClassTypeMaxCount)
IMPLEMENT_SCRIPT_NATIVE(UUIDataManager, GetClassnameSysstringIndexByClassIndex)
IMPLEMENT_SCRIPT_NATIVE(UUIDataManager, GetEnableClassIndexList)
IMPLEMENT_SCRIPT_NATIVE(UUIDataManager, GetSysStringMaxCount)
IMPLEMENT_SCRIPT_NATIVE(UUIDataManager, GetSystemMsgMaxCount)

UParamStack* UUIDataManager::ms_pParamStackObject = nullptr;
// Owned by this class: made with new in Initialize and deleted in UIDataManagerDestroy. Null means
// there is no stack. The script object's NativeStack is a second, non-owning pointer to it.
QvParamStack* UUIDataManager::ms_pParamStack = nullptr;

namespace
{
// The host's load flag of the parameter-stack class.
constexpr DWORD ParamStackLoadFlags = 0x4000000;
constexpr INT ParamStackClassCheckLine = 10;
}

void UUIDataManager::Initialize()
{
    guard(UUIDataManager::Initialize);
    UClass* ParamStackClass = UObject::StaticLoadClass(UParamStack::StaticClass(), nullptr, TEXT("Core.ParamStack"),
                                                       nullptr, ParamStackLoadFlags, nullptr);
    // Without the class there is no script object to make, so the start ends here with the stack
    // not created.
    if (!ParamStackClass)
    {
        appFailAssert("pParamStackClass", "UIScript\\UIDATANatve", ParamStackClassCheckLine);
        return;
    }
    ms_pParamStackObject = Cast<UParamStack>(UObject::StaticConstructObject(
        ParamStackClass, UObject::GetTransientPackage(), FName(), 0, nullptr, GError, nullptr));
    // Rooting keeps the garbage collector from taking the object, since a plain static pointer is
    // no reference it would follow.
    if (ms_pParamStackObject)
        ms_pParamStackObject->AddToRoot();
    // A second start keeps the stack it made before instead of losing it.
    if (!ms_pParamStack)
        ms_pParamStack = new QvParamStack;
    // Runs also when the stack dates from an earlier start, so a newly made object gets the
    // existing stack.
    if (ms_pParamStackObject)
        ms_pParamStackObject->NativeStack = ms_pParamStack;
    unguard;
}

// Can be called twice: the second call finds a null pointer and returns.
void UUIDataManager::UIDataManagerDestroy()
{
    guard(UUIDataManager::UIDataManagerDestroy);
    if (!ms_pParamStack)
        return;
    ms_pParamStack->Clear();
    delete ms_pParamStack;
    ms_pParamStack = nullptr;
    // The script object stays alive after the stack is gone, so its pointer has to be cleared or
    // it would lead to freed memory.
    if (ms_pParamStackObject)
        ms_pParamStackObject->NativeStack = nullptr;
    unguard;
}

void UUIDataManager::execGetClassTypeMaxCount(FFrame& Stack, void* const Result)
{
    guard(UUIDataManager::execGetClassTypeMaxCount);
    FinishParams(Stack);
    ReturnValue<INT>(Result, NCDataManager::ClassNameCount);
    unguard;
}

void UUIDataManager::execGetSysStringMaxCount(FFrame& Stack, void* const Result)
{
    guard(UUIDataManager::execGetSysStringMaxCount);
    FinishParams(Stack);
    ReturnValue<INT>(Result, FQvGameData::MaxSystemStrings);
    unguard;
}

void UUIDataManager::execGetSystemMsgMaxCount(FFrame& Stack, void* const Result)
{
    guard(UUIDataManager::execGetSystemMsgMaxCount);
    FinishParams(Stack);
    ReturnValue<INT>(Result, FQvGameData::MaxSystemMessages);
    unguard;
}

// Gives 0 when there is no data manager.
void UUIDataManager::execGetClassnameSysstringIndexByClassIndex(FFrame& Stack, void* const Result)
{
    guard(UUIDataManager::execGetClassnameSysstringIndexByClassIndex);
    const INT ClassIndex = ReadIntOnly(Stack);
    const NCDataManager* Data = DataManager();
    ReturnValue<INT>(Result, Data ? Data->GetClassNameSysStringIndexByClassIndex(ClassIndex) : 0);
    unguard;
}

void UUIDataManager::execGetEnableClassIndexList(FFrame& Stack, void* const)
{
    guard(UUIDataManager::execGetEnableClassIndexList);
    const INT ClassIndex = ReadParam<INT>(Stack);
    TOutParam<TArray<INT>> Classes(Stack);
    FinishParams(Stack);
    // The list is asked for by class group, so the index is first turned into its group. Without a
    // data manager the script's array is left as it came.
    if (const NCDataManager* Data = DataManager())
        Data->GetEnableClassList(Data->GetClassGroup(ClassIndex), *Classes);
    unguard;
}
