// Compiling the UI scripts through the host's script compiler, a commandlet loaded by name.
#include "Loader/XMLUIManager.h"
#include "Commandlet.h"

namespace
{
const TCHAR* const ScriptCompilerClass = TEXT("Editor.MakeCommandlet");
const TCHAR* const ScriptCompileParams = TEXT("-dynamic group=UIScriptCompile name=Interface");
constexpr INT ScriptCompileBufferLength = 46;
// Objects with this flag outlive the collection that follows a compile.
constexpr DWORD CompileGarbageKeepFlags = 0x4000000;

// The compiler's answer: 0 nothing to compile, -1 failed, anything else compiled. The parameter
// buffer is the compiler's to write its error into. A host without the compiler fails.
INT RunScriptCompiler(TCHAR (&Params)[ScriptCompileBufferLength])
{
    UClass* Class =
        UObject::StaticLoadClass(UCommandlet::StaticClass(), nullptr, ScriptCompilerClass, nullptr, 0x2042, nullptr);
    auto* Compiler = Class ? Cast<UCommandlet>(UObject::StaticConstructObject(
                                 Class, UObject::GetTransientPackage(), FName(), 0, nullptr, GError, nullptr))
                           : nullptr;
    if (!Compiler)
    {
        appStrncpy(Params, TEXT("no script compiler"), ScriptCompileBufferLength);
        return -1;
    }
    Compiler->InitExecution();
    const INT Result = Compiler->Main(Params);
    delete Compiler;
    return Result;
}
}

INT XMLUIManager::CompileUIScripts()
{
    guard(XMLUIManager::CompileUIScripts);
    PrintMsg(TEXT("Starting to compile UI Script..."));
    if (CheckDependencyUC())
    {
        PrintMsg(TEXT("Skipped compiling. No script change detected"));
        return 1;
    }
    GIsDynamicRecompile = 1;
    TCHAR Params[ScriptCompileBufferLength];
    appStrncpy(Params, ScriptCompileParams, ScriptCompileBufferLength);
    const INT Compiled = RunScriptCompiler(Params);
    INT Result = 1;
    if (Compiled == 0)
    {
        PrintMsg(TEXT("Skipped compiling. No script change detected"));
    }
    else if (Compiled == -1)
    {
        PrintErrorMsg(TEXT("%s"), Params);
        PrintErrorMsg(TEXT("Failed to compile!!"));
        Result = 0;
    }
    else
    {
        PrintSuccessMsg(TEXT("Succeeded compiling with no error"));
    }
    if (!GIsUCC)
        UObject::CollectGarbage(CompileGarbageKeepFlags);
    GIsDynamicRecompile = 0;
    return Result;
    unguard;
}

// A loaded package is let go before the compiler writes it again: the host keeps its packages in
// memory and holds no package file open, so there is no linker to detach, and the garbage
// collection that follows the release runs.
UBOOL XMLUIManager::RecompileUIScripts()
{
    guard(XMLUIManager::RecompileUIScripts);
    if (CheckDependencyUC())
    {
        PrintMsg(TEXT("Skipped compiling. No script change detected"));
        return 1;
    }
    const FString PackageFile = FString(TEXT("Interface")) + TEXT(".u");
    if (UObject::LoadPackage(nullptr, *PackageFile, 2, 0))
        UObject::CollectGarbage(CompileGarbageKeepFlags);
    if (!CompileUIScripts())
    {
        PrintErrorMsg(TEXT("Compile error in ui script"));
        return 0;
    }
    return 1;
    unguard;
}
