/*
 * Compares the script class and native tables with what the loaded module really registers and
 * exports. Classes are found through the object system and natives through the registration list,
 * and the dynamic linker turns their addresses back into symbol names to match against the rows.
 * The test program registers classes and natives in the same process, so the helpers filter by
 * package or by library before anything is counted. The last tests use UProtocolProbe to show when
 * a registered native gets bound to its class.
 */
#include "ExactText.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"
#include "Binding/ScriptTable.h"
#include "TestClasses.h"

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Superclasses that the module doesn't define itself. A superclass in the table must be either one
// of these or another row.
const std::set<std::u16string> HostBases = {u"UObject", u"UInteractions", u"UQvConsoleWnd", u"UQvFont", u"UTexture"};

const FScriptClassRow* FindClassRow(std::u16string_view RegisteredName)
{
    for (const FScriptClassRow& Row : GScriptClassTable)
    {
        // Classes are registered without the first letter of their C++ name, so UGFxValue is found
        // as GFxValue. The row's name must not be empty, because substr(1) would throw.
        if (RegisteredName == std::u16string_view(Row.Name).substr(1))
            return &Row;
    }
    return nullptr;
}

// Unlike the search above, this one takes the full C++ name with its first letter. It gives null
// if the class has no row.
const FScriptNativeRow* FindNativeRow(std::u16string_view ClassName)
{
    for (const FScriptNativeRow& Row : GScriptNativeTable)
    {
        if (ClassName == Row.ClassName)
            return &Row;
    }
    return nullptr;
}

UPackage* ModulePackage()
{
    return Cast<UPackage>(UObject::StaticFindObject(UPackage::StaticClass(), nullptr, GPackage));
}

TArray<UClass*> ModuleClasses()
{
    TArray<UClass*> Classes;
    for (UObject* Object : UObject::GetObjectsOfClass(UClass::StaticClass()))
    {
        // The outer tells the module's classes from those of the host and of the tests, which live
        // in other packages.
        if (Object->GetOuter() == ModulePackage())
            Classes.AddItem(static_cast<UClass*>(Object));
    }
    return Classes;
}

// The name of the symbol that starts exactly at Address, or empty.
std::string SymbolAt(const void* Address)
{
    Dl_info Info;
    // dladdr reports the nearest symbol at or below the address, so without the exact comparison
    // an address inside a function, or after it, would be given that function's name.
    if (!dladdr(Address, &Info) || !Info.dli_sname || Info.dli_saddr != Address)
        return {};
    return Info.dli_sname;
}

std::string Demangled(const std::string& Symbol)
{
    int Status = 0;
    char* Text = abi::__cxa_demangle(Symbol.c_str(), nullptr, nullptr, &Status);
    // On failure the symbol is returned unchanged. The text is copied before it is freed, since
    // __cxa_demangle allocates it with malloc; on failure it is null, which free accepts.
    const std::string Result = Status == 0 ? Text : Symbol;
    std::free(Text);
    return Result;
}

// The function a pointer to a non-virtual member function calls (its first word in the
// Itanium C++ ABI).
const void* MethodAddress(const Native& Method)
{
    const void* Address = nullptr;
    // C++ has no cast from a member pointer to an object pointer, and a Native is larger than one
    // address, so only its leading bytes are copied.
    std::memcpy(&Address, &Method, sizeof(Address));
    return Address;
}

UBOOL IsModuleExport(const void* Address)
{
    Dl_info Info;
    // The path is compared by its ending because the library may be loaded from any directory.
    return dladdr(Address, &Info) && Info.dli_fname && std::string(Info.dli_fname).ends_with("libPandrel.so");
}
}

TEST(ScriptTableTest, TheTableHoldsEveryClassAndNativeCount)
{
    EXPECT_EQ(std::size(GScriptClassTable), 302u);
    std::set<std::u16string> Names;
    std::set<std::u16string> RegisteredNames;
    std::map<DWORD, INT> FlagCounts;
    for (const FScriptClassRow& Row : GScriptClassTable)
    {
        Names.insert(Row.Name);
        RegisteredNames.insert(std::u16string(Row.Name).substr(1));
        ++FlagCounts[Row.ClassFlags];
    }
    EXPECT_EQ(Names.size(), 302u);
    // Dropping the first letter could make two names equal, for example UThing and NThing, and a
    // lookup by registered name would then find only one of them.
    EXPECT_EQ(RegisteredNames.size(), 302u);
    for (const FScriptClassRow& Row : GScriptClassTable)
        EXPECT_TRUE(Names.contains(Row.SuperName) || HostBases.contains(Row.SuperName)) << Utf8(Row.Name);
    // The counts add up to the table: 287 + 2 + 8 + 1 + 4 = 302. A row whose flags change fails
    // here even if the total stays the same.
    const std::map<DWORD, INT> ExpectedFlags = {{0x0, 287}, {0x1, 2}, {0x4, 8}, {0x40, 1}, {0x400000, 4}};
    EXPECT_EQ(FlagCounts, ExpectedFlags);

    EXPECT_EQ(std::size(GScriptNativeTable), 127u);
    INT Natives = 0;
    std::set<std::u16string> WithNatives;
    for (const FScriptNativeRow& Row : GScriptNativeTable)
    {
        EXPECT_TRUE(Names.contains(Row.ClassName)) << Utf8(Row.ClassName);
        EXPECT_GT(Row.NativeCount, 0);
        Natives += Row.NativeCount;
        WithNatives.insert(Row.ClassName);
    }
    EXPECT_EQ(Natives, 1949);
    std::set<std::u16string> ScriptClassesWithout;
    for (const std::u16string& Name : Names)
    {
        if (Name[0] == u'U' && !WithNatives.contains(Name))
            ScriptClassesWithout.insert(Name);
    }
    // A class whose name starts with U is expected to have natives. These two are the exceptions,
    // and a further one has to be added here.
    EXPECT_EQ(ScriptClassesWithout, (std::set<std::u16string>{u"UGFxMovieView", u"URadioButtonHandle"}));
    for (const std::u16string& Name : WithNatives)
        EXPECT_EQ(Name[0], u'U') << FString(Name).ToUtf8();
}

TEST(ScriptTableTest, EveryRegisteredClassMatchesItsRow)
{
    const TArray<UClass*> Classes = ModuleClasses();
    // Makes sure the list holds known classes, since the loop below would pass without checking
    // anything if the list were empty.
    for (UClass* Expected : {NCObject::StaticClass(), NCWindowBase::StaticClass(), NCWnd::StaticClass(),
                             NControl::StaticClass(), NCAbstractMain::StaticClass(), NCVirtualWndMain::StaticClass()})
        EXPECT_TRUE(Classes.ContainsItem(Expected)) << Utf8(Expected->GetName());
    EXPECT_GE(Classes.Num(), 10);

    for (UClass* Class : Classes)
    {
        const std::string Name = Utf8(Class->GetName());
        const FScriptClassRow* Row = FindClassRow(Class->GetName());
        ASSERT_NE(Row, nullptr) << Name;
        ASSERT_NE(Class->SuperClass, nullptr) << Name;
        EXPECT_EQ(Utf8(Class->SuperClass->GetName()), Utf8(Row->SuperName + 1)) << Name;
        // The superclass lies in the module's package exactly when it is not a host base: for a
        // row derived from UObject both sides are false, for one derived from another row both are
        // true.
        EXPECT_EQ(Class->SuperClass->GetOuter() == ModulePackage(), !HostBases.contains(Row->SuperName)) << Name;
        EXPECT_EQ(Class->ClassFlags, Row->ClassFlags) << Name;
        EXPECT_EQ(Class->GetFlags(), 0x04084004u) << Name;
        EXPECT_EQ(Class->WithinClass, UObject::StaticClass()) << Name;
        EXPECT_EQ(Class->ClassGuid, FGuid()) << Name;
        EXPECT_TEXT_EQ(Class->ConfigName, UObject::StaticConfigName()) << Name;
        EXPECT_EQ(Class->ClassStaticConstructor, &UObject::StaticConstructor) << Name;
        EXPECT_GE(Class->ClassSize, sizeof(UObject)) << Name;
        // Rows with flags 0x1 are constructed through NCObject and not through a constructor of
        // their own, so the expected symbol names that class.
        const std::string ConstructorClass = Row->ClassFlags == 0x1 ? "NCObject" : Utf8(Row->Name);
        EXPECT_EQ(Demangled(SymbolAt(reinterpret_cast<const void*>(Class->ClassConstructor))),
                  ConstructorClass + "::InternalConstructor(void*)")
            << Name;
    }
}

// Every row of the table is a registered class of the module, exported as autoclass and its
// name, and the module registers nothing else.
TEST(ScriptTableTest, EveryRowIsRegisteredAndExportedAsAutoclass)
{
    const TArray<UClass*> Classes = ModuleClasses();
    for (const FScriptClassRow& Row : GScriptClassTable)
    {
        const std::string Export = "autoclass" + Utf8(Row.Name);
        // dlsym gives the address of the exported variable, not its value, so one more step is
        // needed to reach the class.
        auto* const* Address = static_cast<UClass* const*>(dlsym(RTLD_DEFAULT, Export.c_str()));
        UClass* Registered = Cast<UClass>(UObject::StaticFindObject(UClass::StaticClass(), ModulePackage(), Row.Name + 1));
        ASSERT_NE(Address, nullptr) << Export;
        ASSERT_NE(Registered, nullptr) << Export;
        EXPECT_EQ(*Address, Registered) << Export;
        EXPECT_TRUE(Classes.ContainsItem(Registered)) << Export;
    }
    // Every row was found above, so equal counts leave no room for a registered class without a
    // row.
    EXPECT_EQ(Classes.Num(), static_cast<INT>(std::size(GScriptClassTable)));
}

TEST(ScriptTableTest, EveryModuleNativeIsBoundAndMatchesItsRow)
{
    std::map<std::u16string, INT> PerClass;
    for (const FNativeRegistration& Registration : GetNativeRegistrations())
    {
        // Skips the natives that the test program registers for itself.
        if (!IsModuleExport(Registration.Export))
            continue;
        const std::string Export = SymbolAt(Registration.Export);
        ASSERT_NE(Registration.Class, nullptr) << Export;
        // An export name is "int", the class, "exec" and the native. In intUGFxValueexecSetFloat
        // the search finds "exec" at 12, so 9 characters from 3 give UGFxValue. Starting at 4
        // passes over "int" and the first letter of the class.
        const std::string CppClass = Export.substr(3, Export.find("exec", 4) - 3);
        const std::string NativeName = Utf8(*Registration.Name);
        EXPECT_EQ(Export, "int" + CppClass + "exec" + NativeName);
        EXPECT_EQ(Utf8(Registration.Class->GetName()), CppClass.substr(1)) << Export;
        // Follows the exported pointer to the method it calls and compares that method's own
        // symbol, which catches an export that points to the wrong native.
        EXPECT_EQ(Demangled(SymbolAt(MethodAddress(*Registration.Export))),
                  CppClass + "::exec" + NativeName + "(FFrame&, void*)")
            << Export;
        UFunction* Bound = Registration.Class->FindFunction(Registration.Name);
        ASSERT_NE(Bound, nullptr) << Export;
        EXPECT_TRUE(Bound->NativeFunc == *Registration.Export) << Export;
        ++PerClass[FString::FromUtf8(CppClass).View().data()];
    }
    for (const auto& [ClassName, Count] : PerClass)
        EXPECT_NE(FindNativeRow(ClassName), nullptr) << FString(ClassName).ToUtf8();
    // Every class exports exactly the natives its row counts: none missing, none extra.
    for (const FScriptNativeRow& Row : GScriptNativeTable)
        EXPECT_EQ(PerClass[Row.ClassName], Row.NativeCount) << FString(Row.ClassName).ToUtf8();
}

TEST(ScriptTableTest, TheModuleRegistersItsNativesValueSettersFirstThenByClassAndName)
{
    std::vector<std::pair<std::string, std::string>> Registered;
    for (const FNativeRegistration& Registration : GetNativeRegistrations())
    {
        if (!IsModuleExport(Registration.Export))
            continue;
        const std::string Export = SymbolAt(Registration.Export);
        const size_t Exec = Export.find("exec", 4);
        Registered.emplace_back(Export.substr(3, Exec - 3), Export.substr(Exec + 4));
    }
    // Stops the test here if the count is wrong, because the checks below index into the list.
    ASSERT_EQ(Registered.size(), 1949u);
    const char* const ValueNatives[] = {"SetFloat",       "SetInt",          "SetBool",        "SetMemberFloat",
                                        "SetMemberInt",   "SetMemberString", "SetMemberValue", "SetMemberBool",
                                        "SetElement",     "GetString",       "GetBool",        "GetInt",
                                        "GetFloat"};
    for (size_t Index = 0; Index < std::size(ValueNatives); ++Index)
        EXPECT_EQ(Registered[Index], std::make_pair(std::string("UGFxValue"), std::string(ValueNatives[Index])));
    // Pairs compare by class first and by native name second. The first 13 entries have their own
    // fixed order and are left out.
    EXPECT_TRUE(std::is_sorted(Registered.begin() + std::size(ValueNatives), Registered.end()));
    EXPECT_EQ(Registered[std::size(ValueNatives)].first, "UActionAPI");
    // Capitals before small letters.
    const auto Position = [&](const char* ClassName) {
        return std::find_if(Registered.begin(), Registered.end(), [&](const auto& Entry) { return Entry.first == ClassName; });
    };
    // The names differ first at the fifth character, where 'A' sorts before 'a'. In the next pair
    // it is the third, 'I' before 'n'.
    EXPECT_LT(Position("UUIDATA_USER"), Position("UUIDataManager"));
    EXPECT_LT(Position("UUIScript"), Position("UUnionActionAPI"));
}

TEST(ScriptTableTest, ANativeWithoutAnExportNameStaysUnbound)
{
    EXPECT_TRUE(intUProtocolProbeexecRemember == static_cast<Native>(&UProtocolProbe::execRemember));
    INT Found = 0;
    for (const FNativeRegistration& Registration : GetNativeRegistrations())
    {
        // Registrations are recognised by the address of the exported pointer, not by the method
        // it holds.
        if (Registration.Export != &intUProtocolProbeexecRemember)
            continue;
        ++Found;
        // The registration is present, but with no name to go by it was never assigned to a class,
        // so the lookup below finds nothing.
        EXPECT_EQ(Registration.Class, nullptr);
    }
    EXPECT_EQ(Found, 1);
    EXPECT_EQ(UProtocolProbe::StaticClass()->FindFunction(FName(TEXT("Remember"))), nullptr);
}

TEST(ScriptTableTest, ANativeIsBoundByTheNameKeptAtItsRegistration)
{
    UFunction* Bound = UProtocolProbe::StaticClass()->FindFunction(FName(TEXT("Nothing")));
    ASSERT_NE(Bound, nullptr);
    EXPECT_TRUE(Bound->NativeFunc == intUProtocolProbeexecNothing);
}

// A class binds its natives when its functions are looked up, through a subclass too; a native
// registered later (a library loaded after the first lookups) is bound at the next lookup.
TEST(ScriptTableTest, NativesAreFoundThroughSubclassesAndWhenRegisteredAfterALookup)
{
    UClass* Subclass = UClass::DeclareScriptClass(BINDING_TEST_PACKAGE, TEXT("ProtocolProbeScript"),
                                                  UProtocolProbe::StaticClass());
    UFunction* Nothing = Subclass->FindFunction(FName(TEXT("Nothing")));
    ASSERT_NE(Nothing, nullptr);
    EXPECT_TRUE(Nothing->NativeFunc == intUProtocolProbeexecNothing);

    // Static because the registration list holds the address of this pointer and outlives the
    // test.
    static const Native Late = static_cast<Native>(&UProtocolProbe::execIsPositive);
    // The name is kept before the native is registered. Without it the native would stay unbound,
    // as Remember does.
    GKeepNativeExportName(Late, "intUProtocolProbeexecIsPositive");
    GRegisterNative(INDEX_NONE, Late);
    UFunction* IsPositive = Subclass->FindFunction(FName(TEXT("IsPositive")));
    ASSERT_NE(IsPositive, nullptr);
    EXPECT_TRUE(IsPositive->NativeFunc == Late);
    // The subclass gets the very function object of its base class, not a copy.
    EXPECT_EQ(IsPositive, UProtocolProbe::StaticClass()->FindFunction(FName(TEXT("IsPositive"))));
}
