// The settings natives of UUIScript: keys of the client's ini files read through the host's
// configuration cache, a refresh of one of those files, and the player's options read through the
// option manager.
//
// Scripts name the ini file themselves, so only the client's own ini files are read or refreshed:
// any other name (a path, another file) reaches nothing and is logged.
#include "Config.h"
#include "Globals.h"
#include "Binding/ScriptNative.h"
#include "Binding/UIScript.h"
#include "Console/NCOptionManager.h"

IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetINIBool)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetINIInt)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetINIFloat)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetINIString)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RefreshINI)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetOptionBool)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetOptionInt)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetOptionFloat)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetOptionString)

namespace
{
// The ini files of the client that scripts may read, matched without regard to letter case.
const TCHAR* const ClientIniFiles[] = {
    TEXT("qv.ini"), TEXT("Option.ini"), TEXT("WindowsInfo.ini"), TEXT("ChatFilter.ini"), TEXT("localization.ini"),
};

bool SettingsNativesIsClientIniFile(const FString& FileName)
{
    for (const TCHAR* Allowed : ClientIniFiles)
    {
        if (FileName == Allowed)
            return true;
    }
    debugf(TEXT("%s is not one of the client's ini files; it is neither read nor written."), *FileName);
    return false;
}

// Reads a key of one of the client's ini files into the value; false when the file is not the
// client's or the key is missing, the value then keeping what it held.
template <typename TValue, typename TRead>
void SettingsNativesReadIni(FFrame& Stack, void* const Result, TRead Read)
{
    const FString Section = ReadParam<FString>(Stack);
    const FString Key = ReadParam<FString>(Stack);
    TOutParam<TValue> Value(Stack);
    const FString FileName = ReadParam<FString>(Stack);
    FinishParams(Stack);
    ReturnBool(Result, SettingsNativesIsClientIniFile(FileName) && Read(*Section, *Key, *Value, *FileName));
}
}

void UUIScript::execGetINIBool(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetINIBool);
    SettingsNativesReadIni<UBOOL>(Stack, Result,
                                  [](const TCHAR* Section, const TCHAR* Key, UBOOL& Value, const TCHAR* File) {
                                      UBOOL Found = 0;
                                      const UBOOL bFound = GConfig->GetBool(Section, Key, Found, File);
                                      if (bFound)
                                          Value = Found;
                                      return bFound != 0;
                                  });
    unguard;
}

void UUIScript::execGetINIInt(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetINIInt);
    SettingsNativesReadIni<INT>(Stack, Result, [](const TCHAR* Section, const TCHAR* Key, INT& Value, const TCHAR* File) {
        return GConfig->GetInt(Section, Key, Value, File) != 0;
    });
    unguard;
}

void UUIScript::execGetINIFloat(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetINIFloat);
    SettingsNativesReadIni<FLOAT>(Stack, Result,
                                  [](const TCHAR* Section, const TCHAR* Key, FLOAT& Value, const TCHAR* File) {
                                      return GConfig->GetFloat(Section, Key, Value, File) != 0;
                                  });
    unguard;
}

void UUIScript::execGetINIString(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetINIString);
    SettingsNativesReadIni<FString>(Stack, Result,
                                    [](const TCHAR* Section, const TCHAR* Key, FString& Value, const TCHAR* File) {
                                        return GConfig->GetString(Section, Key, Value, File) != 0;
                                    });
    unguard;
}

// Writes the file's changes and drops it from the cache, so that its next use reads it again.
void UUIScript::execRefreshINI(FFrame& Stack, void* const)
{
    guard(UUIScript::execRefreshINI);
    const FString FileName = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (SettingsNativesIsClientIniFile(FileName))
        GConfig->Flush(1, *FileName);
    unguard;
}

void UUIScript::execGetOptionBool(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetOptionBool);
    const FString Section = ReadParam<FString>(Stack);
    const FString Key = ReadParam<FString>(Stack);
    FinishParams(Stack);
    INT Value = 0;
    NCOptionManager::GetObj()->GetOptionBool(Section, Key, Value);
    ReturnBool(Result, Value != 0);
    unguard;
}

void UUIScript::execGetOptionInt(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetOptionInt);
    const FString Section = ReadParam<FString>(Stack);
    const FString Key = ReadParam<FString>(Stack);
    FinishParams(Stack);
    INT Value = 0;
    NCOptionManager::GetObj()->GetOptionInt(Section, Key, Value);
    ReturnValue<INT>(Result, Value);
    unguard;
}

void UUIScript::execGetOptionFloat(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetOptionFloat);
    const FString Section = ReadParam<FString>(Stack);
    const FString Key = ReadParam<FString>(Stack);
    FinishParams(Stack);
    FLOAT Value = 0.f;
    NCOptionManager::GetObj()->GetOptionFloat(Section, Key, Value);
    ReturnValue<FLOAT>(Result, Value);
    unguard;
}

void UUIScript::execGetOptionString(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetOptionString);
    const FString Section = ReadParam<FString>(Stack);
    const FString Key = ReadParam<FString>(Stack);
    FinishParams(Stack);
    TCHAR Value[NCOptionManager::MaxStringLength] = {};
    NCOptionManager::GetObj()->GetOptionString(Section, Key, Value);
    ReturnValue<FString>(Result, FString(Value));
    unguard;
}
