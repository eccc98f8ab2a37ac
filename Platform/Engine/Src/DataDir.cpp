/*
 * Finds data files from a folder and a list of path parts, matching names without regard to ASCII
 * case, and supplies the data directory, built in or overridden. Each part is checked and then
 * looked up in the folder found so far, so the first part that fails ends the search with an empty
 * string.
 */
#include "DataDir.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace
{
// A local static is built on first use, so the path can be set while other static objects are
// still being constructed.
FString& OverrideDataDir()
{
    static FString Path;
    return Path;
}

UBOOL IsSafePathPart(const FString& Part)
{
    if (Part.IsEmpty() || Part == TEXT(".") || Part == TEXT(".."))
        return 0;
    for (const TCHAR Ch : Part.View())
    {
        // A separator would let one part span several levels: "a/b" is refused, "a.b" passes.
        if (Ch < 32 || Ch == '/' || Ch == '\\' || Ch == ':')
            return 0;
    }
    return 1;
}

UBOOL EqualsIgnoringAsciiCase(const std::string& A, const std::string& B)
{
    if (A.size() != B.size())
        return 0;
    for (size_t Index = 0; Index < A.size(); ++Index)
    {
        const auto Fold = [](char Ch) { return Ch >= 'a' && Ch <= 'z' ? static_cast<char>(Ch - 'a' + 'A') : Ch; };
        if (Fold(A[Index]) != Fold(B[Index]))
            return 0;
    }
    return 1;
}

// The entry of Folder named Name, the exact spelling first; an empty path when there is none.
std::filesystem::path FindEntry(const std::filesystem::path& Folder, const std::string& Name)
{
    std::error_code Error;
    const std::filesystem::path Exact = Folder / Name;
    if (std::filesystem::exists(Exact, Error))
        return Exact;
    // Directory order is unspecified, so among several names differing in case alone, any may be
    // returned. An unreadable folder sets Error and counts as no match.
    for (std::filesystem::directory_iterator It(Folder, Error), End; !Error && It != End; It.increment(Error))
    {
        if (EqualsIgnoringAsciiCase(It->path().filename().string(), Name))
            return It->path();
    }
    return {};
}
}

FString appDataDir()
{
    const FString& Override = OverrideDataDir();
    if (!Override.IsEmpty())
        return Override;
    static const FString BuiltIn = FString::FromUtf8(PANDREL_DATA_DIR);
    return BuiltIn;
}

// An empty Path brings the built-in directory back.
void appSetDataDir(const FString& Path)
{
    OverrideDataDir() = Path;
}

FString appFindDataFile(const FString& Folder, const TArray<FString>& Parts)
{
    if (Parts.Num() == 0)
        return FString();
    std::filesystem::path Path(Folder.ToUtf8());
    for (const FString& Part : Parts)
    {
        if (!IsSafePathPart(Part))
            return FString();
        Path = FindEntry(Path, Part.ToUtf8());
        if (Path.empty())
            return FString();
    }
    std::error_code Error;
    return std::filesystem::is_regular_file(Path, Error) ? FString::FromUtf8(Path.string()) : FString();
}
