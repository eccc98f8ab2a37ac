// The settings natives of UUIScript: keys of the client's ini files read and written through the
// host's configuration cache, a refresh of one of those files, and the player's options read and
// written through the option manager (which applies a value to the engine before it stores it).
// The ini natives hand the file name the client's scripts give to the cache as it is.
#include "Config.h"
#include "Globals.h"
#include "Binding/ScriptNative.h"
#include "Binding/UIScript.h"
#include "Console/NCOptionManager.h"

// Gives the script access to two stores: ini files through GConfig, and player options through
// NCOptionManager. The ini getters return whether the key was found and put the value in an out
// parameter, while the option getters return the value itself. Template helpers read the arguments
// in the script's order, finish the parameter list, and then run the cache or manager call they
// were given. The two clipping natives take a level instead of a value and write the distances of
// that level as options.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetINIBool)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetINIInt)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetINIFloat)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetINIString)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RefreshINI)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetOptionBool)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetOptionInt)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetOptionFloat)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetOptionString)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetINIBool)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetINIInt)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetINIFloat)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetINIString)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetOptionBool)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetOptionInt)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetOptionFloat)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetOptionString)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetChatFilterBool)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetPawnClippingRange)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetTerrainClippingRange)

namespace
{
// Writes a value into a key of an ini file.
template <typename TValue, typename TWrite>
void SettingsNativesWriteIni(FFrame& Stack, TWrite Write)
{
    // The file name comes last, after the value. These strings are locals, so the raw pointers
    // handed to Write stay good until it returns; Write must not keep them.
    const FString Section = ReadParam<FString>(Stack);
    const FString Key = ReadParam<FString>(Stack);
    const TValue Value = ReadParam<TValue>(Stack);
    const FString FileName = ReadParam<FString>(Stack);
    FinishParams(Stack);
    Write(*Section, *Key, Value, *FileName);
}

// Hands a section, a key and a value to one of the option manager's setters.
template <typename TValue, typename TSet>
void SettingsNativesSetOption(FFrame& Stack, TSet Set)
{
    // There is no file name here: the option manager is given only the section, the key and the
    // value. The setter is a member pointer, so any setter that accepts these three arguments
    // fits.
    const FString Section = ReadParam<FString>(Stack);
    const FString Key = ReadParam<FString>(Stack);
    const TValue Value = ReadParam<TValue>(Stack);
    FinishParams(Stack);
    (NCOptionManager::GetObj()->*Set)(Section, Key, Value);
}

// Reads a clipping level; the level's distances, null (nothing to write) for a level out of 0 to 4.
const NCOptionManager::FClippingLevel* SettingsNativesReadClippingLevel(FFrame& Stack)
{
    // The parameter list is finished before the lookup, so a level out of range still leaves the
    // script stack in order. Level 5, for example, gives null and the callers write nothing.
    const INT Level = ReadParam<INT>(Stack);
    FinishParams(Stack);
    return NCOptionManager::GetClippingLevel(Level);
}

// Shared by both clipping natives, so that their keys end up in one section.
const TCHAR* const SettingsNativesClippingSection = TEXT("ClippingRange");

// Reads a key of an ini file into the value; false when the key is missing.
template <typename TValue, typename TRead>
void SettingsNativesReadIni(FFrame& Stack, void* const Result, TRead Read)
{
    const FString Section = ReadParam<FString>(Stack);
    const FString Key = ReadParam<FString>(Stack);
    // The out parameter stands between the key and the file name, so it has to be bound at this
    // point of the reading, before the file name is read.
    TOutParam<TValue> Value(Stack);
    const FString FileName = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // Read gets a reference to the script's own variable and may change it; its bool becomes the
    // native's result.
    ReturnBool(Result, Read(*Section, *Key, *Value, *FileName));
}
}

void UUIScript::execGetINIBool(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetINIBool);
    SettingsNativesReadIni<UBOOL>(Stack, Result,
                                  [](const TCHAR* Section, const TCHAR* Key, UBOOL& Value, const TCHAR* File) {
                                      // The value goes through a local, so the script's variable
                                      // changes only when the key is found. If it held 1 and the
                                      // key is missing, it still holds 1 and the native returns
                                      // false.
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
        // Here the cache writes straight into the script's variable, without the local that the
        // bool getter uses; the comparison only turns the UBOOL answer into a bool. The float and
        // string getters work the same way.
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
    // The first argument, 1, is what asks for the file to be dropped from the cache after writing.
    // The file name limits this to the one file.
    GConfig->Flush(1, *FileName);
    unguard;
}

void UUIScript::execGetOptionBool(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetOptionBool);
    const FString Section = ReadParam<FString>(Stack);
    const FString Key = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // The option getter fills an INT, not a UBOOL. As it starts at 0, an option for which the
    // manager writes nothing reads as false, and the script cannot tell that from an option stored
    // as false.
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
    // Starting at 0 gives the script a defined result even if the manager leaves the value alone.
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
    // 0 is the result when the manager writes no value, as in the INT getter.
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
    // The whole buffer is zeroed, so it is a terminated, empty string before the manager writes to
    // it. Its size comes from the manager's own limit and has to stay tied to it.
    TCHAR Value[NCOptionManager::MaxStringLength] = {};
    NCOptionManager::GetObj()->GetOptionString(Section, Key, Value);
    // The characters are copied into an FString, since the buffer ends with this method.
    ReturnValue<FString>(Result, FString(Value));
    unguard;
}

void UUIScript::execSetINIBool(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetINIBool);
    // Nothing is returned to the script from the ini setters, so a script that needs to check a
    // value has to read it back.
    SettingsNativesWriteIni<UBOOL>(Stack, [](const TCHAR* Section, const TCHAR* Key, UBOOL Value, const TCHAR* File) {
        GConfig->SetBool(Section, Key, Value, File);
    });
    unguard;
}

void UUIScript::execSetINIInt(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetINIInt);
    SettingsNativesWriteIni<INT>(Stack, [](const TCHAR* Section, const TCHAR* Key, INT Value, const TCHAR* File) {
        GConfig->SetInt(Section, Key, Value, File);
    });
    unguard;
}

void UUIScript::execSetINIFloat(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetINIFloat);
    SettingsNativesWriteIni<FLOAT>(Stack, [](const TCHAR* Section, const TCHAR* Key, FLOAT Value, const TCHAR* File) {
        GConfig->SetFloat(Section, Key, Value, File);
    });
    unguard;
}

void UUIScript::execSetINIString(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetINIString);
    SettingsNativesWriteIni<FString>(
        Stack, [](const TCHAR* Section, const TCHAR* Key, const FString& Value, const TCHAR* File) {
            // The value arrives as an FString and is passed to the cache as a character pointer,
            // like the section and the key.
            GConfig->SetString(Section, Key, *Value, File);
        });
    unguard;
}

void UUIScript::execSetOptionBool(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetOptionBool);
    // The helper's type argument decides how the script's value is read, so it has to match the
    // parameter of the setter named beside it.
    SettingsNativesSetOption<UBOOL>(Stack, &NCOptionManager::SetOptionBool);
    unguard;
}

void UUIScript::execSetOptionInt(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetOptionInt);
    SettingsNativesSetOption<INT>(Stack, &NCOptionManager::SetOptionInt);
    unguard;
}

void UUIScript::execSetOptionFloat(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetOptionFloat);
    SettingsNativesSetOption<FLOAT>(Stack, &NCOptionManager::SetOptionFloat);
    unguard;
}

void UUIScript::execSetOptionString(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetOptionString);
    SettingsNativesSetOption<FString>(Stack, &NCOptionManager::SetOptionString);
    unguard;
}

void UUIScript::execSetChatFilterBool(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetChatFilterBool);
    // The chat filter takes the same three arguments as a bool option but goes to a setter of its
    // own, not to SetOptionBool.
    SettingsNativesSetOption<UBOOL>(Stack, &NCOptionManager::SetChatFilterBool);
    unguard;
}

void UUIScript::execSetPawnClippingRange(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetPawnClippingRange);
    // The pointer is null for a level outside 0 to 4, in which case the stored pawn distance stays
    // as it was.
    if (const NCOptionManager::FClippingLevel* Level = SettingsNativesReadClippingLevel(Stack))
        NCOptionManager::GetObj()->SetOptionFloat(SettingsNativesClippingSection, TEXT("Pawn"), Level->Pawn);
    unguard;
}

void UUIScript::execSetTerrainClippingRange(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetTerrainClippingRange);
    if (const NCOptionManager::FClippingLevel* Level = SettingsNativesReadClippingLevel(Stack))
    {
        NCOptionManager* Options = NCOptionManager::GetObj();
        // One level sets four distances, each under its own key, while the pawn distance is left
        // to execSetPawnClippingRange. A script that wants all five to follow one level has to
        // call both natives with it.
        Options->SetOptionFloat(SettingsNativesClippingSection, TEXT("Terrain"), Level->Terrain);
        Options->SetOptionFloat(SettingsNativesClippingSection, TEXT("Actor"), Level->Actor);
        Options->SetOptionFloat(SettingsNativesClippingSection, TEXT("StaticMesh"), Level->StaticMesh);
        Options->SetOptionFloat(SettingsNativesClippingSection, TEXT("StaticMeshLod"), Level->StaticMeshLod);
    }
    unguard;
}
