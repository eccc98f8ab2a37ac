// Class glue and class registration of the module's host-object classes.
//
// In the class body: DECLARE_SCRIPT_CLASS(NCWnd, NCWindowBase). In the class's source, one line:
// IMPLEMENT_SCRIPT_CLASS(NCWnd). It builds the class object at load through the host's native
// class constructor, under the class's name less its first letter ("CWnd") in the package
// GPackage, with the base and class flags of the class's row in the class table, and exports
// its address as autoclassNCWnd.
#pragma once

#include "ConsoleInterface.h"
#include "Core.h"
#include "Interactions.h"
#include "Binding/Package.h"
#include "Binding/ScriptTable.h"

// The object flags every class of the module registers with.
inline constexpr DWORD SCRIPT_CLASS_OBJECT_FLAGS = 0x04084004;

// The host's glue, and a destructor that calls ConditionalDestroy first at every level of the
// module, most derived first, before the members of that level are destroyed.
#define DECLARE_SCRIPT_CLASS(TClass, TSuperClass)                                                          \
    DECLARE_CLASS(TClass, TSuperClass)                                                                     \
    ~TClass() override { ConditionalDestroy(); }

// As IMPLEMENT_SCRIPT_CLASS, with the internal constructor of TConstructedAs: objects of the
// class are built as that class.
#define IMPLEMENT_SCRIPT_CLASS_CONSTRUCTED_AS(TClass, TConstructedAs)                                      \
    static_assert(std::u16string_view(ScriptClassRow(TEXT(#TClass)).SuperName) ==                         \
                      std::u16string_view(TClass::Super::StaticCppName),                                  \
                  "the base class differs from the class table");                                         \
    UClass TClass::PrivateStaticClass(EC_NativeConstructor, sizeof(TClass), ScriptClassRow(TEXT(#TClass)).ClassFlags, \
                                      TClass::Super::StaticClass(), UObject::StaticClass(), FGuid(),             \
                                      &TEXT(#TClass)[1], GPackage, UObject::StaticConfigName(),               \
                                      SCRIPT_CLASS_OBJECT_FLAGS, &TConstructedAs::InternalConstructor,        \
                                      &UObject::StaticConstructor);                                           \
    extern "C" PANDREL_API UClass* const autoclass##TClass = &TClass::PrivateStaticClass;

#define IMPLEMENT_SCRIPT_CLASS(TClass) IMPLEMENT_SCRIPT_CLASS_CONSTRUCTED_AS(TClass, TClass)
