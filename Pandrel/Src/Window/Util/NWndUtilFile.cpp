// NWndUtil: files and folders for the UI definition loader, the check of the compiled UI scripts
// against their sources, UTF-8 text output and the per-window ini "WindowsInfo.ini".
#include "Window/NWndUtil.h"

#include <algorithm>
#include <unistd.h>

namespace
{
// The line numbers under which the host reports the two failed checks of GetFileList.
constexpr INT FileListDirectoryCheckLine = 384;
constexpr INT FileListListCheckLine = 385;
constexpr const TCHAR* WindowsInfoIni = TEXT("WindowsInfo.ini");

// The keys of a window section and the names older files use for them.
const struct
{
    const TCHAR* Key;
    const TCHAR* OldKey;
} WindowsInfoKeys[] = {{TEXT("x"), TEXT("posX")}, {TEXT("y"), TEXT("posY")}, {TEXT("w"), TEXT("width")},
                       {TEXT("h"), TEXT("height")}};

const TCHAR* FindOldWindowsInfoKey(const FString& Key)
{
    for (const auto& Pair : WindowsInfoKeys)
    {
        if (Key.Equals(Pair.Key))
            return Pair.OldKey;
    }
    return nullptr;
}

UBOOL EndsWith(const FString& Name, const FString& Suffix)
{
    return Name.Len() >= Suffix.Len() && !(Name.Right(Suffix.Len()) != Suffix);
}

// The file name of a path without its folder and extension.
FString BaseName(const FString& Path)
{
    const FString Name = Path.Mid(std::max(Path.InStr(TEXT("\\"), 1), Path.InStr(TEXT("/"), 1)) + 1);
    const INT Dot = Name.InStr(TEXT("."), 1);
    return Dot == INDEX_NONE ? Name : Name.Left(Dot);
}
}

INT NWndUtil::IsValidFile(const NCFindData& Data)
{
    return !(Data.Attributes & NCFindData::Directory);
}

INT NWndUtil::IsValidDirectory(const NCFindData& Data)
{
    return (Data.Attributes & NCFindData::Directory) && !Data.FileName.Equals(TEXT(".")) &&
           !Data.FileName.Equals(TEXT(".."));
}

void NWndUtil::GetFileList(UBOOL bRecursive, TArray<FString>* a_pFileList, const FString& a_strDirectory,
                           const FString& Filter, UBOOL bAppend)
{
    guard(NWndUtil::GetFileList);
    if (a_strDirectory.Len() == 0)
    {
        appFailAssert("a_strDirectory.Len() > 0", "Src\\NWndUtil", FileListDirectoryCheckLine);
        return;
    }
    if (!a_pFileList)
    {
        appFailAssert("a_pFileList", "Src\\NWndUtil", FileListListCheckLine);
        return;
    }
    if (!bAppend)
        a_pFileList->Empty();
    const FString LowerFilter = Filter.Locs();
    const FString Pattern = FString::Printf(TEXT("%s\\*.*"), *a_strDirectory);
    for (const FFoundFile& Entry : GFileManager->FindEntries(*Pattern, 1, 1))
    {
        const NCFindData Data{Entry.bDirectory ? NCFindData::Directory : 0u, Entry.Name};
        if (IsValidDirectory(Data))
        {
            if (bRecursive)
                GetFileList(1, a_pFileList, FString::Printf(TEXT("%s\\%s"), *a_strDirectory, *Entry.Name), LowerFilter, 1);
        }
        else if (IsValidFile(Data) && EndsWith(Entry.Name, LowerFilter))
            a_pFileList->AddItem(FString::Printf(TEXT("%s\\%s"), *a_strDirectory, *Entry.Name));
    }
    unguard;
}

FString NWndUtil::GetSystemDir()
{
    char Buffer[1024];
    return getcwd(Buffer, sizeof(Buffer)) ? FString::FromUtf8(Buffer) : FString();
}

FString NWndUtil::GetInterfaceDir()
{
    return GetSystemDir().Locs().Substitute(TEXT("system"), *(FString() * TEXT("Interface")), 1);
}

INT NWndUtil::CheckDependency()
{
    guard(NWndUtil::CheckDependency);
    const FString Package = FString::Printf(TEXT("%s\\%s%s"), TEXT("."), TEXT("Interface"), TEXT(".u"));
    const SQWORD PackageTime = GFileManager->GetFileTime(*Package);
    if (PackageTime == 0)
        return 0;
    const FString SourceFolder = FString(TEXT("..")) * TEXT("Interface") * TEXT("Classes");
    TArray<FString> Classes;
    GetList(TEXT("Classes"), TEXT("Class"), SourceFolder * TEXT("uclist.int"), &Classes);
    TArray<FString> Sources;
    GetFileList(0, &Sources, SourceFolder, TEXT(".uc"), 0);
    INT bUpToDate = Sources.Num() == Classes.Num();
    for (const FString& Source : Sources)
    {
        if (GFileManager->GetFileTime(*Source) >= PackageTime || !Classes.ContainsItem(BaseName(Source)))
        {
            bUpToDate = 0;
            break;
        }
    }
    if (!bUpToDate)
        GFileManager->Delete(*Package, 0, 1);
    return bUpToDate;
    unguard;
}

// The list takes the values in the reverse of the order the host's multi-value search finds them;
// that search finds the newest value first, so the list is in file order, the order the
// configuration cache's GetValues gives.
INT NWndUtil::GetList(const FString& Section, const FString& Key, const FString& Filename, TArray<FString>* List)
{
    guard(NWndUtil::GetList);
    if (!List)
        return 0;
    TArray<FString> Values;
    GConfig->GetValues(*Section, *Key, Values, *Filename);
    for (const FString& Value : Values)
        List->AddItem(Value);
    return 1;
    unguard;
}

// The whole text is written: a long text is never cut.
void NWndUtil::WriteString(FArchive& Ar, const FString& Text)
{
    std::string Bytes = Text.ToUtf8();
    if (!Bytes.empty())
        Ar.Serialize(Bytes.data(), static_cast<INT>(Bytes.size()));
}

UBOOL NWndUtil::GetWindowsInfoInt(const FString& Section, const FString& Key, INT& Value)
{
    guard(NWndUtil::GetWindowsInfoInt);
    if (GConfig->GetInt(*Section, *Key, Value, WindowsInfoIni))
        return 1;
    const TCHAR* OldKey = FindOldWindowsInfoKey(Key);
    if (!OldKey)
    {
        GConfig->RemoveKey(*Section, *Key, WindowsInfoIni);
        return 0;
    }
    INT OldValue = 0;
    if (!GConfig->GetInt(*Section, OldKey, OldValue, WindowsInfoIni))
        return 0;
    GConfig->SetInt(*Section, *Key, OldValue, WindowsInfoIni);
    GConfig->RemoveKey(*Section, OldKey, WindowsInfoIni);
    Value = OldValue;
    return 1;
    unguard;
}

void NWndUtil::SetWindowsInfoInt(const FString& Section, const FString& Key, INT Value)
{
    guard(NWndUtil::SetWindowsInfoInt);
    const TCHAR* OldKey = FindOldWindowsInfoKey(Key);
    if (!OldKey)
        return;
    GConfig->SetInt(*Section, *Key, Value, WindowsInfoIni);
    GConfig->RemoveKey(*Section, OldKey, WindowsInfoIni);
    unguard;
}

void NWndUtil::StaticExit()
{
    NumberTextCache.Clear();
}
