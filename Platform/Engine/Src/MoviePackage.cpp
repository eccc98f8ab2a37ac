/*
 * Takes movies out of package files and keeps their bytes in memory by name until they are
 * destroyed. A package is a header followed by entries: a text line with name and size, that many
 * bytes, and one separator byte. LoadMovieObject reads the whole file and ExtractMovie walks the
 * entries up to the wanted name. Names are compared in lower case throughout.
 */
#include "MoviePackage.h"

#include "FileManager.h"
#include "Log.h"

#include <cstdlib>
#include <map>
#include <string>

namespace
{
const char PackageHeader[] = "ugx 1\n";

// Movie objects are made and destroyed on the game thread only.
std::map<FString, TArray<BYTE>>& Objects()
{
    static std::map<FString, TArray<BYTE>> ByName;
    return ByName;
}

FString Key(const FString& Name)
{
    return Name.Locs();
}

// The text up to the next line break from At; At moves past it. False at the end of the bytes.
bool ReadLine(const TArray<BYTE>& Bytes, INT& At, std::string& Line)
{
    Line.clear();
    for (; At < Bytes.Num(); ++At)
    {
        if (Bytes(At) == '\n')
        {
            ++At;
            return true;
        }
        Line.push_back(static_cast<char>(Bytes(At)));
    }
    return false;
}

// Finds the movie named Wanted in the package bytes; 0 for a damaged package or no such movie.
UBOOL ExtractMovie(const TArray<BYTE>& Bytes, const FString& Wanted, TArray<BYTE>& Movie, FString& Problem)
{
    // The closing zero of the array is not part of the file, so 6 of its 7 bytes are compared.
    const INT HeaderLength = sizeof(PackageHeader) - 1;
    if (Bytes.Num() < HeaderLength || std::string(Bytes.GetData(), Bytes.GetData() + HeaderLength) != PackageHeader)
    {
        Problem = TEXT("not a movie package");
        return 0;
    }
    INT At = HeaderLength;
    std::string Line;
    while (ReadLine(Bytes, At, Line))
    {
        // Splitting at the last blank lets names contain blanks: "my intro 120" is the movie "my
        // intro" with 120 bytes.
        const size_t Space = Line.rfind(' ');
        char* End = nullptr;
        const long long Size = Space == std::string::npos ? -1 : std::strtoll(Line.c_str() + Space + 1, &End, 10);
        // The size must fit in the bytes that are left, which also keeps the casts to INT below in
        // range. Characters after the digits make the entry damaged.
        if (Space == 0 || Size < 0 || !End || *End || Size > Bytes.Num() - At)
        {
            Problem = FString::Printf(TEXT("damaged entry at byte %d"), At);
            return 0;
        }
        if (Key(FString::FromUtf8(Line.substr(0, Space))) == Key(Wanted))
        {
            Movie.Append(Bytes.GetData() + At, static_cast<INT>(Size));
            return 1;
        }
        // The extra 1 skips the separator: data at byte 20 with size 5 puts the next line at 26.
        // After the last entry At may lie past the end, which ReadLine treats as the end.
        At += static_cast<INT>(Size) + 1;
    }
    Problem = TEXT("no such movie");
    return 0;
}
}

const TArray<BYTE>* FindMovieObject(const FString& ObjectName)
{
    // Map entries do not move, so the returned pointer stays valid until this movie is destroyed.
    const auto Found = Objects().find(Key(ObjectName));
    return Found == Objects().end() ? nullptr : &Found->second;
}

UBOOL LoadMovieObject(const FString& ObjectName, const FString& PackageFile)
{
    // A name already loaded counts as success without opening PackageFile, even if that is a
    // different package.
    if (FindMovieObject(ObjectName))
        return 1;
    TArray<BYTE> Bytes;
    if (!appLoadFileToArray(Bytes, *PackageFile))
        return 0;
    TArray<BYTE> Movie;
    FString Problem;
    if (!ExtractMovie(Bytes, ObjectName, Movie, Problem))
    {
        debugf(NAME_Warning, TEXT("Cannot load movie '%s' from '%s': %s"), *ObjectName, *PackageFile, *Problem);
        return 0;
    }
    Objects().emplace(Key(ObjectName), std::move(Movie));
    return 1;
}

UBOOL DestroyMovieObject(const FString& ObjectName)
{
    return Objects().erase(Key(ObjectName)) != 0;
}
