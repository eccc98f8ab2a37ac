/*
 * Tests the object system: class lookup, allocation, naming, collection and destruction, the name
 * table, script functions and script variables. Most tests build an object, drive it through one
 * step and compare what the object, the lookups or the captures then report. FLogCapture and
 * FObjectCapture record while they are in scope, so where one is created decides what it counts.
 * Objects and allocator blocks are shared by the whole process, so the allocation tests compare
 * with a count taken beforehand instead of a fixed total.
 */
#include "ExactText.h"
#include "ScriptProperties.h"
#include "Window/NCConsole.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"
#include "Console/NConsoleWnd.h"
#include "TestClasses.h"
#include "Binding/UIScript.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <typeinfo>

namespace
{
// With UObject as the required base, a null result points to the path and not to the kind of
// class.
UClass* LoadClass(const TCHAR* Path)
{
    return UObject::StaticLoadClass(UObject::StaticClass(), nullptr, Path, nullptr, 0, nullptr);
}

// The empty FName leaves the object unnamed, so repeated calls do not clash. The caller deletes
// the result.
UObject* Construct(UClass* Class)
{
    return UObject::StaticConstructObject(Class, UObject::GetTransientPackage(), FName(), 0, nullptr, GError, nullptr);
}
}

TEST(ClassLookupTest, FindsClassesByPackageAndRegisteredName)
{
    // Classes are registered without the first letter of their C++ name, so NCWnd is found as
    // "CWnd" and not as "NCWnd". Case is ignored, but the right package must be given.
    const struct
    {
        const TCHAR* Path;
        UClass* Expected;
    } Cases[] = {
        {TEXT("Pandrel.CWnd"), NCWnd::StaticClass()},
        {TEXT("Pandrel.Control"), NControl::StaticClass()},
        {TEXT("Pandrel.UIScript"), UUIScript::StaticClass()},
        {TEXT("Pandrel.ConsoleWnd"), NConsoleWnd::StaticClass()},
        {TEXT("pandrel.cwnd"), NCWnd::StaticClass()},
        {TEXT("Pandrel.NCWnd"), nullptr},
        {TEXT("Pandrel.UUIScript"), nullptr},
        {TEXT("Engine.CWnd"), nullptr},
        {TEXT("CWnd"), nullptr},
        {TEXT("Pandrel."), nullptr},
        {TEXT(""), nullptr},
    };
    for (const auto& Case : Cases)
    {
        // A new capture for each case keeps the warnings apart: one for a miss, none for a hit.
        FLogCapture Log;
        EXPECT_EQ(LoadClass(Case.Path), Case.Expected) << FString(Case.Path).ToUtf8();
        EXPECT_EQ(Log.Count(NAME_Warning), Case.Expected ? 0 : 1) << FString(Case.Path).ToUtf8();
    }
}

TEST(ClassLookupTest, LoadClassRefusesAClassOfAnotherBase)
{
    FLogCapture Log;
    // The same path is loaded against two bases. NCWnd does not derive from UUIScript, so the
    // first call fails; it does derive from NCObject, so the second succeeds.
    EXPECT_EQ(UObject::StaticLoadClass(UUIScript::StaticClass(), nullptr, TEXT("Pandrel.CWnd"), nullptr, 0, nullptr), nullptr);
    EXPECT_TRUE(Log.Contains(TEXT("Failed to load class 'Pandrel.CWnd'")));
    EXPECT_EQ(UObject::StaticLoadClass(NCObject::StaticClass(), nullptr, TEXT("Pandrel.CWnd"), nullptr, 0, nullptr),
              NCWnd::StaticClass());
}

TEST(ClassLookupTest, AutoclassExportHoldsTheClassObject)
{
    // dlsym gives the address of the exported variable, which itself holds a class pointer, hence
    // the two levels. The lookup works only while the symbol is exported under this unmangled
    // name.
    auto* const* Export = static_cast<UClass* const*>(dlsym(RTLD_DEFAULT, "autoclassNCWnd"));
    ASSERT_NE(Export, nullptr);
    EXPECT_EQ(*Export, NCWnd::StaticClass());
    EXPECT_EQ((*Export)->SuperClass, NCWindowBase::StaticClass());
    EXPECT_STREQ(FString((*Export)->GetName()).ToUtf8().c_str(), "CWnd");
    EXPECT_EQ((*Export)->GetOuter(), UObject::StaticFindObject(UPackage::StaticClass(), nullptr, GPackage));
}

TEST(ClassLookupTest, PackageExportIsTheNameText)
{
    // The export is the text itself, NUL included, not a pointer to it.
    const auto* Export = static_cast<const TCHAR*>(dlsym(RTLD_DEFAULT, "GPackage"));
    ASSERT_NE(Export, nullptr);
    const TCHAR Expected[] = TEXT("Pandrel");
    // Compares 8 units, seven letters and the NUL, so a longer name with the same start would
    // fail.
    EXPECT_EQ(std::memcmp(Export, Expected, sizeof(Expected)), 0);
}

TEST(ClassLookupTest, IsAWalksTheSuperClassChain)
{
    UObject* Control = Construct(NControl::StaticClass());
    ASSERT_NE(Control, nullptr);
    // Lists the whole chain from the object's own class up to UObject; a class counts as its own
    // base.
    for (UClass* Base : {NControl::StaticClass(), NCWnd::StaticClass(), NCWindowBase::StaticClass(),
                         NCObject::StaticClass(), UObject::StaticClass()})
        EXPECT_TRUE(Control->IsA(Base)) << FString(Base->GetName()).ToUtf8();
    for (UClass* Other : {NCConsole::StaticClass(), UUIScript::StaticClass(), UClass::StaticClass()})
        EXPECT_FALSE(Control->IsA(Other)) << FString(Other->GetName()).ToUtf8();
    EXPECT_EQ(Cast<NCWnd>(Control), Control);
    EXPECT_EQ(Cast<UUIScript>(Control), nullptr);
    delete Control;
}

TEST(ClassLookupTest, AbstractWindowClassesBuildNCObjects)
{
    // These classes borrow NCObject's constructor, so the two notions of type differ: GetClass
    // reports the requested class while the C++ type is plain NCObject.
    for (UClass* Class : {NCWindowBase::StaticClass(), NCAbstractMain::StaticClass()})
    {
        EXPECT_EQ(Class->ClassFlags, 0x00000001u);
        EXPECT_EQ(Class->ClassConstructor, &NCObject::InternalConstructor);
        UObject* Object = Construct(Class);
        ASSERT_NE(Object, nullptr);
        EXPECT_EQ(Object->GetClass(), Class);
        EXPECT_EQ(typeid(*Object), typeid(NCObject));
        delete Object;
    }
}

TEST(ObjectAllocationTest, StorageIsZeroFilledFromTheNewTag)
{
    UPackage* Transient = UObject::GetTransientPackage();
    // Leave a freed block full of garbage where the next allocation is likely to land.
    const SIZE_T Size = UTestThing::StaticClass()->ClassSize;
    void* Dirty = GMalloc->Malloc(Size, "new");
    // The fill must not be zero, or bytes left uncleared would go unnoticed in the count below.
    std::memset(Dirty, 0xAB, Size);
    GMalloc->Free(Dirty);

    // Read after the dirty block is freed, so the allocation adds exactly one and the final delete
    // must return to this number.
    const SQWORD BlocksBefore = GMalloc->LiveBlocks("new");
    void* Memory =
        UObject::StaticAllocateObject(UTestThing::StaticClass(), Transient, FName(), 0, nullptr, GError, nullptr, nullptr);
    ASSERT_NE(Memory, nullptr);
    EXPECT_EQ(GMalloc->LiveBlocks("new"), BlocksBefore + 1);
    const BYTE* Bytes = static_cast<const BYTE*>(Memory);
    SIZE_T NonZero = 0;
    // Checked over the full ClassSize and before the constructor runs, since the constructor may
    // write to the fields.
    for (SIZE_T i = 0; i < Size; ++i)
        NonZero += Bytes[i] != 0;
    EXPECT_EQ(NonZero, 0u);

    // Constructs in place on the checked storage, so the object lives at Memory and the delete
    // below releases that same block.
    UTestThing::InternalConstructor(Memory);
    auto* Thing = static_cast<UTestThing*>(Memory);
    EXPECT_EQ(Thing->GetClass(), UTestThing::StaticClass());
    EXPECT_EQ(Thing->Payload[63], 0);
    EXPECT_EQ(Thing->Reference, nullptr);
    delete Thing;
    EXPECT_EQ(GMalloc->LiveBlocks("new"), BlocksBefore);
}

TEST(ObjectAllocationTest, NamesAndPaths)
{
    auto* Named = new (UObject::GetTransientPackage(), TEXT("Probe")) UTestThing;
    EXPECT_STREQ(FString(Named->GetName()).ToUtf8().c_str(), "Probe");
    EXPECT_STREQ(Named->GetPathName().ToUtf8().c_str(), "Transient.Probe");
    // Given an outer, the bare name is enough and its case is ignored. With a null outer the full
    // path is needed, unless the last argument is 1, which finds "Probe" in any outer.
    EXPECT_EQ(UObject::StaticFindObject(UTestThing::StaticClass(), UObject::GetTransientPackage(), TEXT("probe")), Named);
    EXPECT_EQ(UObject::StaticFindObject(UTestThing::StaticClass(), nullptr, TEXT("Transient.Probe")), Named);
    EXPECT_EQ(UObject::StaticFindObject(UTestThing::StaticClass(), nullptr, TEXT("Probe"), 0, 1), Named);
    EXPECT_EQ(UObject::StaticFindObject(UTestThing::StaticClass(), nullptr, TEXT("Probe")), nullptr);
    EXPECT_EQ(UObject::StaticFindObject(UClass::StaticClass(), nullptr, TEXT("Transient.Probe")), nullptr);
    // Moves the object as well as renaming it: with its class as the outer, the path becomes
    // package, class, name. The old path must stop resolving.
    Named->Rename(TEXT("Renamed"), Named->GetClass());
    EXPECT_STREQ(Named->GetPathName().ToUtf8().c_str(), "ScriptBindingTests.TestThing.Renamed");
    EXPECT_EQ(UObject::StaticFindObject(UTestThing::StaticClass(), nullptr, TEXT("ScriptBindingTests.TestThing.Renamed")), Named);
    EXPECT_EQ(UObject::StaticFindObject(UTestThing::StaticClass(), nullptr, TEXT("Transient.Probe")), nullptr);

    UObject* Unnamed = new UTestThing;
    const FString Name(Unnamed->GetName());
    // Only the ten characters of the prefix are compared, because the number depends on how many
    // unnamed objects came before.
    EXPECT_TEXT_EQ(Name.Left(10), TEXT("TestThing_")) << Name.ToUtf8();
    EXPECT_EQ(Unnamed->GetOuter(), UObject::GetTransientPackage());
    delete Named;
    delete Unnamed;
    EXPECT_EQ(UObject::StaticFindObject(UTestThing::StaticClass(), nullptr, TEXT("ScriptBindingTests.TestThing.Renamed")), nullptr);
}

TEST(ObjectAllocationTest, AFailedConstructionReleasesItsStorage)
{
    // The result is dropped on purpose: if the package is created on first use, its block and
    // object must already be in the baselines below.
    UObject::GetTransientPackage();
    const SQWORD BlocksBefore = GMalloc->LiveBlocks("new");
    const INT ObjectsBefore = UObject::GetObjectsOfClass(UObject::StaticClass()).Num();
    // The exception must reach the caller, and by then both the storage and the object's entry in
    // the object list must be gone.
    EXPECT_THROW(Construct(UTestThrowing::StaticClass()), QvException);
    EXPECT_EQ(GMalloc->LiveBlocks("new"), BlocksBefore);
    EXPECT_EQ(UObject::GetObjectsOfClass(UObject::StaticClass()).Num(), ObjectsBefore);
    // Has no expectation of its own; a null address only has to be survived.
    UTestThing::InternalConstructor(nullptr);
}

TEST(ObjectLifetimeTest, RootSetAndKeepFlagsSurviveGarbageCollection)
{
    // Three objects that differ only in what protects them: the root set, a flag, or nothing.
    auto* Rooted = new UTestThing;
    auto* Kept = new UTestThing;
    auto* Loose = new UTestThing;
    Rooted->AddToRoot();
    Kept->SetFlags(0x4000000);
    FObjectCapture Capture;

    // The argument is the mask of flags that keep an object, and Kept carries that bit. Loose is
    // gone after this call, so its pointer is used only for comparison.
    UObject::CollectGarbage(0x4000000);
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Loose), 1);
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Rooted), 0);
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Kept), 0);
    EXPECT_TRUE(UObject::GetObjectsOfClass(UTestThing::StaticClass()).ContainsItem(Rooted));

    // Without this Rooted would survive the second pass too. That pass has an empty mask, so the
    // flag no longer protects Kept.
    Rooted->RemoveFromRoot();
    UObject::CollectGarbage(0);
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Rooted), 1);
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Kept), 1);
    EXPECT_FALSE(UObject::GetObjectsOfClass(UTestThing::StaticClass()).ContainsItem(Kept));
    // Class objects and packages stay.
    EXPECT_EQ(LoadClass(TEXT("Pandrel.CWnd")), NCWnd::StaticClass());
}

TEST(ObjectLifetimeTest, ConditionalDestroyComesFirstAtEveryLevel)
{
    UObject* Object = Construct(UTestLevelTwo::StaticClass());
    ASSERT_NE(Object, nullptr);
    // Clears what was written earlier, so the journal holds only what the delete adds.
    Journal().Empty();
    FObjectCapture Capture;
    delete Object;

    using ECall = FObjectCapture::ECall;
    // ConditionalDestroy comes once for each of two destructor levels. The first call runs
    // Destroy; the second finds it done, so no other Destroy follows.
    const ECall Expected[] = {ECall::ConditionalDestroy, ECall::Destroy, ECall::ConditionalDestroy, ECall::Destructed};
    // Must stop the test on a mismatch, as the loop reads four entries.
    ASSERT_EQ(Capture.Calls().Num(), 4);
    for (INT i = 0; i < 4; ++i)
    {
        EXPECT_EQ(Capture.Calls()[i].Kind, Expected[i]) << i;
        EXPECT_EQ(Capture.Calls()[i].Object, Object);
    }
    // The most derived Destroy runs before that level's members go.
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("Destroy"), TEXT("member")}));
}

TEST(ObjectLifetimeTest, ConditionalDestroyRunsDestroyOnce)
{
    auto* Object = new UTestThing;
    // The return value tells whether this call did the work: true the first time, false once the
    // object is pending kill.
    EXPECT_TRUE(Object->ConditionalDestroy());
    EXPECT_TRUE(Object->IsPendingKill());
    EXPECT_FALSE(Object->ConditionalDestroy());
    // Started after the explicit call, so a Destroy count of 0 means that the delete did not
    // repeat it, although it still asks through ConditionalDestroy.
    FObjectCapture Capture;
    delete Object;
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destroy), 0);
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::ConditionalDestroy), 1);
}

TEST(NameTest, FindAndAddModes)
{
    // Works only while nothing else in the process adds this name, since a find must not create
    // it.
    EXPECT_TRUE(FName(TEXT("NoSuchNameAnywhere"), FNAME_Find).IsNone());
    const FName Added(TEXT("AddedName"), FNAME_Add);
    EXPECT_FALSE(Added.IsNone());
    // Names compare without case but keep their first spelling: "addedname" reads back as
    // "AddedName".
    EXPECT_EQ(FName(TEXT("ADDEDNAME"), FNAME_Find), Added);
    EXPECT_STREQ(FString(*FName(TEXT("addedname"))).ToUtf8().c_str(), "AddedName");
    // The word None, empty text and null all give the same empty name.
    EXPECT_TRUE(FName(TEXT("None")).IsNone());
    EXPECT_TRUE(FName(TEXT("")).IsNone());
    EXPECT_TRUE(FName(nullptr).IsNone());
    EXPECT_STREQ(FString(*FName()).ToUtf8().c_str(), "None");
}

TEST(ScriptFunctionTest, ProcessEventRunsTheHandlerAndRecordsTheBlock)
{
    UClass* ScriptClass = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("TestWnd"), UUIScript::StaticClass());
    INT Seen = 0;
    // The handler writes to the local Seen by reference, so it must not run after this test
    // returns. It receives the raw parameter block and reads the declared sizeof(INT) bytes.
    ScriptClass->DeclareScriptFunction(TEXT("OnTimer"), sizeof(INT),
                                       [&Seen](UObject*, void* Parms) { std::memcpy(&Seen, Parms, sizeof(INT)); });
    // The folder and extension are dropped from the path, leaving the package Interface that the
    // declaration made.
    EXPECT_EQ(UObject::LoadPackage(nullptr, TEXT("..\\System\\Interface.u"), 0),
              UObject::StaticFindObject(UPackage::StaticClass(), nullptr, TEXT("Interface")));
    UClass* Loaded = UObject::StaticLoadClass(UUIScript::StaticClass(), nullptr, TEXT("Interface.TestWnd"), nullptr, 0, nullptr);
    ASSERT_EQ(Loaded, ScriptClass);

    UObject* Script = Construct(Loaded);
    ASSERT_NE(Script, nullptr);
    // A script class has no C++ type of its own, so the object is built as its native base.
    EXPECT_EQ(typeid(*Script), typeid(UUIScript));
    EXPECT_NE(Cast<UUIScript>(Script), nullptr);
    Script->InitExecution();

    FObjectCapture Capture;
    INT TimerId = 505;
    Script->ProcessEvent(Script->FindFunctionChecked(FName(TEXT("OnTimer"), FNAME_Find)), &TimerId);
    EXPECT_EQ(Seen, 505);
    // Stops the test when nothing was recorded, as the next lines read the first entry.
    ASSERT_EQ(Capture.Count(FObjectCapture::ECall::Event, Script), 1);
    EXPECT_STREQ(FString(*Capture.Calls()[0].Name).ToUtf8().c_str(), "OnTimer");
    EXPECT_EQ(Capture.Calls()[0].Param<INT>(0), 505);
    delete Script;
}

TEST(ScriptFunctionTest, AMissingFunctionIsLoggedAndSkipped)
{
    // Declares no functions, so looking up OnShow has to miss.
    UClass* ScriptClass = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("QuietWnd"), UUIScript::StaticClass());
    UObject* Script = Construct(ScriptClass);
    FLogCapture Log;
    FObjectCapture Capture;
    UFunction* Function = Script->FindFunctionChecked(FName(TEXT("OnShow")));
    EXPECT_EQ(Function, nullptr);
    // Passes on the null from the failed lookup, as a caller that does not check would; no event
    // may be recorded for it.
    Script->ProcessEvent(Function, nullptr);
    EXPECT_TRUE(Log.Contains(TEXT("Failed to find function OnShow in Transient.QuietWnd")));
    EXPECT_EQ(Capture.Calls().Num(), 0);
    delete Script;
}

TEST(ScriptFunctionTest, LoadingAnUnknownPackageIsLoggedAndGivesNull)
{
    FLogCapture Log;
    EXPECT_EQ(UObject::LoadPackage(nullptr, TEXT("NoSuchPackage"), 0), nullptr);
    EXPECT_EQ(Log.Count(NAME_Warning), 1);
}

TEST(ScriptPropertiesTest, VariablesAreReadByTypeAndGoWithTheirObject)
{
    UObject* Object = Construct(UUIScript::StaticClass());
    SetIntProperty(Object, TEXT("Count"), 3);
    // Reuses the name with another type, which replaces the integer instead of standing beside it.
    SetStrProperty(Object, TEXT("Count"), TEXT("three"));
    SetFloatProperty(Object, TEXT("Rate"), 0.5f);
    INT Number = -1;
    FString Text;
    FLOAT Rate = 0.f;
    EXPECT_FALSE(FindIntProperty(Object, TEXT("Count"), Number)) << "a variable has the type it was set last";
    // A failed find leaves the output as it was, here the -1 from above.
    EXPECT_EQ(Number, -1);
    EXPECT_TRUE(FindStrProperty(Object, TEXT("COUNT"), Text));
    EXPECT_TEXT_EQ(Text, TEXT("three"));
    EXPECT_TRUE(FindFloatProperty(Object, TEXT("Rate"), Rate));
    // 0.5 is exact in binary, so comparing for equality is sound.
    EXPECT_EQ(Rate, 0.5f);

    // Kept only as an address for the last lookup; the object must not be read through it after
    // the delete.
    const UObject* Gone = Object;
    Object->ConditionalDestroy();
    delete Object;
    // A later object at the same address must not find the old one's variables.
    EXPECT_FALSE(FindStrProperty(Gone, TEXT("Count"), Text));
}
