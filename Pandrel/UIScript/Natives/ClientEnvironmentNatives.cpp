// The client environment natives of UUIScript: the installation's language, the game's and the
// user's folders, the last login account, the kind of server and build, fixed values of the game
// rules (highest level, vitality, nickname colours) and the icon of the internet-cafe point item.
#include "Config.h"
#include "Globals.h"
#include "ServerManager.h"
#include "WinShell.h"
#include "Binding/ScriptNative.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Window/NWndUtil.h"

IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetLanguage)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetLanguageCustom)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetInterfaceDir)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetQvPath)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetMydocumentPath)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetMyComputerPath)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetLastLoginID)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetServerType)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetReleaseMode)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetPetitionMethod)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetMaxLevel)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetMaxVitality)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetMaxNicknameColorIndexCnt)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetNicknameColorWithIndex)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetPcCafeItemIconPackageName)

namespace
{
constexpr INT LastLanguageType = 13;
constexpr INT VintrelMaxLevel = 84;
constexpr INT MaxLevel = 110;
constexpr INT MaxVitality = 140000;

// Red, green and blue of each nickname colour.
constexpr BYTE NicknameColors[][3] = {
    {255, 147, 147}, {255, 74, 125}, {255, 251, 153}, {240, 155, 253}, {147, 93, 255},  {162, 255, 0},
    {0, 170, 164},   {175, 152, 120}, {158, 103, 75},  {155, 155, 155}, {255, 204, 0},   {255, 160, 32},
    {255, 104, 255}, {255, 0, 0},     {240, 214, 54},  {162, 249, 236},
};
constexpr INT NicknameColorCount = sizeof(NicknameColors) / sizeof(NicknameColors[0]);

// The language of localization.ini, overridden by qv.ini's forced one; 0 outside the known types.
INT ClientEnvironmentNativesLanguage()
{
    INT Language = 0;
    GConfig->GetInt(TEXT("LanguageSet"), TEXT("Language"), Language, TEXT("localization.ini"));
    GConfig->GetInt(TEXT("ForceLanguageType"), TEXT("LanguageType"), Language, TEXT("qv.ini"));
    return Language >= 0 && Language <= LastLanguageType ? Language : 0;
}

// The game's folder: the client runs in its System folder, so the current folder's last seven
// characters (a separator and "System") are cut off, whatever they are. A current folder shorter
// than that is answered whole.
FString ClientEnvironmentNativesGamePath()
{
    constexpr INT SystemFolderChars = 7;
    const FString Current = NWndUtil::GetSystemDir();
    return Current.Len() < SystemFolderChars ? Current : Current.Left(Current.Len() - SystemFolderChars);
}

// A folder of the user's system as the shell tells it (the game window as owner, not created);
// empty when the shell reports none.
FString ClientEnvironmentNativesShellFolder(INT Folder)
{
    TCHAR Path[SpecialFolderPathChars] = {};
    return SHGetSpecialFolderPathW(GConsoleHwnd, Path, Folder, 0) ? FString(Path) : FString();
}

FString ClientEnvironmentNativesPcCafeIcon()
{
    FString Icon;
    GConfig->GetString(GCountryName, *FString::Printf(TEXT("%s_PcCafeIconName"), GCountryName), Icon,
                       TEXT("localization.ini"));
    return Icon.IsEmpty() ? FString(TEXT("icon.etc_i.etc_pccafe_point_i00")) : Icon;
}
}

void UUIScript::execGetLanguage(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetLanguage);
    FinishParams(Stack);
    ReturnValue<BYTE>(Result, static_cast<BYTE>(ClientEnvironmentNativesLanguage()));
    unguard;
}

void UUIScript::execGetLanguageCustom(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetLanguageCustom);
    FinishParams(Stack);
    ReturnValue<INT>(Result, GLanguageType);
    unguard;
}

void UUIScript::execGetInterfaceDir(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetInterfaceDir);
    FinishParams(Stack);
    ReturnValue<FString>(Result, NWndUtil::GetInterfaceDir());
    unguard;
}

void UUIScript::execGetQvPath(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetQvPath);
    FinishParams(Stack);
    ReturnValue<FString>(Result, ClientEnvironmentNativesGamePath());
    unguard;
}

void UUIScript::execGetMydocumentPath(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetMydocumentPath);
    FinishParams(Stack);
    ReturnValue<FString>(Result, ClientEnvironmentNativesShellFolder(CSIDL_PERSONAL));
    unguard;
}

void UUIScript::execGetMyComputerPath(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetMyComputerPath);
    FinishParams(Stack);
    ReturnValue<FString>(Result, ClientEnvironmentNativesShellFolder(CSIDL_DRIVES));
    unguard;
}

void UUIScript::execGetLastLoginID(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetLastLoginID);
    FinishParams(Stack);
    ReturnValue<FString>(Result, ServerManager::GetObj()->GetLastLoginID());
    unguard;
}

void UUIScript::execGetServerType(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetServerType);
    FinishParams(Stack);
    ReturnValue<INT>(Result, GQvServerType);
    unguard;
}

void UUIScript::execGetReleaseMode(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetReleaseMode);
    FinishParams(Stack);
    ReturnValue<BYTE>(Result, static_cast<BYTE>(NConsoleWnd::GetReleaseMode()));
    unguard;
}

void UUIScript::execGetPetitionMethod(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetPetitionMethod);
    FinishParams(Stack);
    ReturnValue<INT>(Result, GQvPetitionMethod);
    unguard;
}

void UUIScript::execGetMaxLevel(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetMaxLevel);
    FinishParams(Stack);
    ReturnValue<INT>(Result, GQvServerType == ServerType::ST_VINTREL ? VintrelMaxLevel : MaxLevel);
    unguard;
}

void UUIScript::execGetMaxVitality(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetMaxVitality);
    FinishParams(Stack);
    ReturnValue<INT>(Result, MaxVitality);
    unguard;
}

void UUIScript::execGetMaxNicknameColorIndexCnt(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetMaxNicknameColorIndexCnt);
    FinishParams(Stack);
    ReturnValue<INT>(Result, NicknameColorCount);
    unguard;
}

void UUIScript::execGetNicknameColorWithIndex(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetNicknameColorWithIndex);
    const INT Index = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // An index outside the table answers opaque white rather than reading past it.
    FColor Color(255, 255, 255);
    if (Index >= 0 && Index < NicknameColorCount)
        Color = FColor(NicknameColors[Index][0], NicknameColors[Index][1], NicknameColors[Index][2]);
    ReturnValue<FColor>(Result, Color);
    unguard;
}

void UUIScript::execGetPcCafeItemIconPackageName(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetPcCafeItemIconPackageName);
    FinishParams(Stack);
    ReturnValue<FString>(Result, ClientEnvironmentNativesPcCafeIcon());
    unguard;
}
