/*
 * Builds class objects, both those compiled into the host and those declared by name at run time,
 * and keeps the functions and properties that belong to them. A declared class starts from its
 * superclass's size and constructors and is then filled through DeclareScriptFunction and
 * FindOrAddProperty. Native code and script handlers meet in the same UFunction entries, created
 * on demand by AddFunction. Lookup climbs the SuperClass chain and binds waiting natives on the
 * way.
 */
#include "Object.h"

#include "ObjectRegistry.h"

// The host's own classes, in the package "Core". They only take addresses of one another, so
// the order in which they are built does not matter.
UClass UObject::PrivateStaticClass(EC_NativeConstructor, sizeof(UObject), 0, nullptr, &UObject::PrivateStaticClass,
                                   FGuid(), TEXT("Object"), TEXT("Core"), UObject::StaticConfigName(), 0,
                                   &UObject::InternalConstructor, &UObject::StaticConstructor);
IMPLEMENT_CLASS(UClass, 0, TEXT("Core"))
IMPLEMENT_CLASS(UPackage, 0, TEXT("Core"))
IMPLEMENT_CLASS(UFunction, 0, TEXT("Core"))
IMPLEMENT_CLASS(UProperty, 0, TEXT("Core"))

UClass::UClass(ENativeConstructor, DWORD InSize, DWORD InClassFlags, UClass* InSuperClass, UClass* InWithinClass,
               FGuid InGuid, const TCHAR* InNameString, const TCHAR* InPackageName, const TCHAR* InConfigName,
               DWORD InFlags, void (*InClassConstructor)(void*), void (UObject::*InClassStaticConstructor)())
    : UObject(EC_NativeConstructor, UClass::StaticClass(), CreatePackage(nullptr, InPackageName),
              FName(InNameString, FNAME_Add), InFlags),
      ClassSize(InSize), ClassFlags(InClassFlags), SuperClass(InSuperClass), WithinClass(InWithinClass),
      ClassGuid(InGuid), ConfigName(InConfigName), ClassConstructor(InClassConstructor),
      ClassStaticConstructor(InClassStaticConstructor)
{
    // Natives may have been registered before their class existed, so a new class makes the next
    // bind look at them again.
    MarkNativeBindingDirty();
}

UClass::~UClass()
{
    // The class owns what AddFunction and FindOrAddProperty created, so pointers to them end with
    // it.
    for (const auto& Pair : Functions)
        delete Pair.Value;
    for (UProperty* Property : Properties)
        delete Property;
}

UClass* UClass::DeclareScriptClass(const TCHAR* PackageName, const TCHAR* Name, UClass* SuperClass)
{
    UPackage* Package = CreatePackage(nullptr, PackageName);
    // A class already declared in this package is returned as it stands, and the SuperClass passed
    // this time is not compared with the one it has.
    if (UObject* Existing = FObjectRegistry::Get().FindNamed(Package, FName(Name, FNAME_Add), UClass::StaticClass(), 1, 0))
        return static_cast<UClass*>(Existing);
    UClass* Class = new (Package, Name) UClass;
    // Size and constructors are the superclass's own, so instances have the same layout as the
    // native ancestor. SuperClass is read without a check and must not be null here.
    Class->ClassSize = SuperClass->ClassSize;
    Class->SuperClass = SuperClass;
    Class->WithinClass = SuperClass->WithinClass;
    Class->ConfigName = SuperClass->ConfigName;
    Class->ClassConstructor = SuperClass->ClassConstructor;
    Class->ClassStaticConstructor = SuperClass->ClassStaticConstructor;
    Class->AddToRoot();
    MarkNativeBindingDirty();
    return Class;
}

UFunction* UClass::AddFunction(FName FunctionName)
{
    // One entry per name lets BindNative and DeclareScriptFunction run in either order and still
    // fill the same UFunction.
    if (UFunction* const* Found = Functions.Find(FunctionName))
        return *Found;
    UFunction* Function = new (this, *FunctionName) UFunction;
    Function->AddToRoot();
    Functions.Set(FunctionName, Function);
    return Function;
}

UFunction* UClass::DeclareScriptFunction(const TCHAR* FunctionName, INT ParmsSize, FScriptFunctionHandler Handler)
{
    UFunction* Function = AddFunction(FName(FunctionName, FNAME_Add));
    // Declaring a function again replaces its size and handler but leaves any NativeFunc bound to
    // it.
    Function->ParmsSize = ParmsSize;
    Function->Handler = std::move(Handler);
    return Function;
}

void UClass::BindNative(FName NativeName, Native Func)
{
    AddFunction(NativeName)->NativeFunc = Func;
}

UProperty* UClass::FindOrAddProperty(const TCHAR* PropertyName)
{
    const FName Name(PropertyName, FNAME_Add);
    // Searches this class alone, so a property of the same name in a superclass does not stop a
    // new one from being added.
    for (UProperty* Property : Properties)
    {
        if (Property->GetFName() == Name)
            return Property;
    }
    UProperty* Property = new (this, PropertyName) UProperty;
    Property->AddToRoot();
    Properties.AddItem(Property);
    return Property;
}

UFunction* UClass::FindFunction(FName FunctionName)
{
    for (UClass* Each = this; Each; Each = Each->SuperClass)
    {
        // Binding can add entries to Functions, so it has to come before the table is read. The
        // first class on the way up that has the name wins, which lets a subclass override its
        // ancestors.
        BindPendingNatives(*Each);
        if (UFunction* const* Found = Each->Functions.Find(FunctionName))
            return *Found;
    }
    return nullptr;
}

UBOOL UClass::IsChildOf(const UClass* SomeBase) const
{
    // The walk starts at this class, so a class counts as a child of itself; a null SomeBase gives
    // 0.
    for (const UClass* Each = this; Each; Each = Each->SuperClass)
    {
        if (Each == SomeBase)
            return 1;
    }
    return 0;
}
