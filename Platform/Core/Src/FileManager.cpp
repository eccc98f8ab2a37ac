#include "FileManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace
{
FFileManager GFileManagerInstance;

FString WithSlashes(const TCHAR* Filename)
{
    return FString(Filename).Substitute(TEXT("\\"), TEXT("/"));
}

// The entry of Folder whose name equals Name ignoring case (the first in name order), or an empty
// path. bListed (when given) tells whether the folder could be opened.
fs::path FindIgnoringCase(const fs::path& Folder, const std::string& Name, UBOOL* bListed = nullptr)
{
    const FString Wanted = FString::FromUtf8(Name);
    std::error_code Ec;
    std::string Best;
    fs::directory_iterator It(Folder.empty() ? fs::path(".") : Folder, Ec);
    if (bListed)
        *bListed = !Ec;
    for (const fs::directory_iterator End; !Ec && It != End; It.increment(Ec))
    {
        std::string Candidate = It->path().filename().string();
        if (FString::FromUtf8(Candidate) == Wanted && (Best.empty() || Candidate < Best))
            Best = std::move(Candidate);
    }
    return Best.empty() ? fs::path() : Folder / Best;
}

// The path on disk: as written when it exists, else with each name found ignoring case. Names
// past the first one that does not exist at all are kept as written (a file to be created).
fs::path ResolvePath(const TCHAR* Filename)
{
    const fs::path Given(WithSlashes(Filename).ToUtf8());
    std::error_code Ec;
    if (Given.empty() || fs::exists(Given, Ec))
        return Given;
    // A folder that can be opened as written holds every folder of its path as written: only the
    // last name is looked up.
    const fs::path Name = Given.filename();
    if (!Name.empty() && Name != "." && Name != ".." && Given.has_parent_path())
    {
        UBOOL bListed = 0;
        const fs::path Found = FindIgnoringCase(Given.parent_path(), Name.string(), &bListed);
        if (bListed)
            return Found.empty() ? Given : Found;
    }
    fs::path Resolved = Given.root_path();
    UBOOL bMissing = 0;
    for (const fs::path& Part : Given.relative_path())
    {
        if (Part.empty())
            continue;
        fs::path Next = Resolved / Part;
        if (!bMissing && Part != "." && Part != ".." && !fs::exists(Next, Ec))
        {
            const fs::path Found = FindIgnoringCase(Resolved, Part.string());
            if (Found.empty())
                bMissing = 1;
            else
                Next = Found;
        }
        Resolved = Next;
    }
    return Resolved;
}

// Wildcard match, "*" any run and "?" one code unit, letter case ignored.
UBOOL MatchesWildcard(std::u16string_view Name, std::u16string_view Pattern)
{
    SIZE_T N = 0, P = 0, StarP = std::u16string_view::npos, StarN = 0;
    while (N < Name.size())
    {
        if (P < Pattern.size() && (Pattern[P] == u'?' || appToUpper(Pattern[P]) == appToUpper(Name[N])))
        {
            ++N;
            ++P;
        }
        else if (P < Pattern.size() && Pattern[P] == u'*')
        {
            StarP = P++;
            StarN = N;
        }
        else if (StarP != std::u16string_view::npos)
        {
            P = StarP + 1;
            N = ++StarN;
        }
        else
        {
            return 0;
        }
    }
    while (P < Pattern.size() && Pattern[P] == u'*')
        ++P;
    return P == Pattern.size();
}

// Reads straight from the file descriptor: a whole-file read is one system call.
class FArchiveFileReader : public FArchive
{
public:
    FArchiveFileReader(int InFile, INT InSize) : File(InFile), Size(InSize) { ArIsLoading = 1; }
    ~FArchiveFileReader() override { ::close(File); }

    void Serialize(void* Data, INT Length) override
    {
        if (Length <= 0)
        {
            if (Length < 0)
                SetError();
            return;
        }
        const UBOOL bFits = !ArIsError && Length <= Size - Pos;
        const SIZE_T Read = bFits ? ReadFully(Data, static_cast<SIZE_T>(Length)) : 0;
        if (Read != static_cast<SIZE_T>(Length))
        {
            SetError();
            std::memset(static_cast<BYTE*>(Data) + Read, 0, static_cast<SIZE_T>(Length) - Read);
            return;
        }
        Pos += Length;
    }
    INT Tell() const override { return Pos; }
    INT TotalSize() const override { return Size; }

private:
    // As many of Length bytes as the file still holds; fewer at its end or on an error.
    SIZE_T ReadFully(void* Data, SIZE_T Length)
    {
        SIZE_T Done = 0;
        while (Done < Length)
        {
            const ssize_t Read = ::read(File, static_cast<BYTE*>(Data) + Done, Length - Done);
            if (Read < 0 && errno == EINTR)
                continue;
            if (Read <= 0)
                break;
            Done += static_cast<SIZE_T>(Read);
        }
        return Done;
    }

    int File;
    INT Size;
    INT Pos = 0;
};

FString SystemErrorText(int Error)
{
    return FString::FromUtf8(std::strerror(Error));
}

// The part of a file's name that the names of its new files begin with: the name itself when
// short, else its first bytes (cut before a character's continuation bytes), so that a new file's
// name stays far below the longest name a folder takes whatever the name it replaces.
std::string TemporaryStem(const fs::path& Path)
{
    constexpr size_t LongestStem = 32;
    std::string Stem = Path.filename().string();
    if (Stem.size() > LongestStem)
    {
        size_t Cut = LongestStem;
        while (Cut > 0 && (static_cast<unsigned char>(Stem[Cut]) & 0xC0) == 0x80)
            --Cut;
        Stem.resize(Cut);
    }
    return std::string(".").append(Stem).append(".");
}

// The process id in a new file's name of the stem ("<stem><pid>.<count>.new"), or 0 when the
// name is not one.
pid_t TemporaryOwner(const std::string& Name, const std::string& Stem)
{
    constexpr std::string_view Suffix = ".new";
    if (Name.size() <= Stem.size() + Suffix.size() || Name.compare(0, Stem.size(), Stem) != 0 ||
        Name.compare(Name.size() - Suffix.size(), Suffix.size(), Suffix) != 0)
        return 0;
    const std::string_view Numbers(Name.data() + Stem.size(), Name.size() - Stem.size() - Suffix.size());
    const size_t Dot = Numbers.find('.');
    const auto IsNumber = [](std::string_view Text) {
        return !Text.empty() && Text.size() <= 10 && std::all_of(Text.begin(), Text.end(), [](char Ch) { return Ch >= '0' && Ch <= '9'; });
    };
    if (Dot == std::string_view::npos || !IsNumber(Numbers.substr(0, Dot)) || !IsNumber(Numbers.substr(Dot + 1)))
        return 0;
    const long long Owner = std::stoll(std::string(Numbers.substr(0, Dot)));
    return Owner > 0 && Owner <= std::numeric_limits<pid_t>::max() ? static_cast<pid_t>(Owner) : 0;
}

// New files of Path left by writers that never finished (a process killed part-way) are removed,
// once a run, before this process first writes Path: only regular files of this user whose
// process is gone. Those of a running process (another client writing the same file) stay.
void RemoveStaleTemporaries(const fs::path& Path)
{
    static std::mutex Guard;
    static std::set<std::string> Done;
    {
        std::error_code Ec;
        const std::lock_guard<std::mutex> Lock(Guard);
        if (!Done.insert(fs::absolute(Path, Ec).lexically_normal().string()).second)
            return;
    }
    const std::string Stem = TemporaryStem(Path);
    const fs::path Folder = Path.parent_path().empty() ? fs::path(".") : Path.parent_path();
    std::error_code Ec;
    for (fs::directory_iterator It(Folder, Ec), End; !Ec && It != End; It.increment(Ec))
    {
        const std::string Name = It->path().filename().string();
        const pid_t Owner = TemporaryOwner(Name, Stem);
        struct stat Found;
        if (Owner == 0 || Owner == ::getpid() || ::lstat(It->path().c_str(), &Found) != 0 || !S_ISREG(Found.st_mode) ||
            Found.st_uid != ::geteuid())
            continue;
        if (::kill(Owner, 0) != 0 && errno == ESRCH)
            ::unlink(It->path().c_str());
    }
}

// Makes the new file beside Path under a name no other file has (hidden: the start of Path's name,
// the process id and a running count); -1 when it cannot. The mode is narrowed by the umask, as
// any new file's.
int CreateBeside(const fs::path& Path, mode_t Mode, fs::path& Temporary)
{
    static std::atomic<unsigned> Count{0};
    RemoveStaleTemporaries(Path);
    // Appended piece by piece: g++ 12 warns falsely of overlapping copies in a chain of "+".
    std::string Stem = TemporaryStem(Path);
    Stem.append(std::to_string(::getpid())).append(".");
    for (int Attempt = 0; Attempt < 100; ++Attempt)
    {
        std::string Name = Stem;
        Name.append(std::to_string(Count++)).append(".new");
        Temporary = Path.parent_path() / Name;
        const int Descriptor = ::open(Temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Mode);
        if (Descriptor >= 0 || errno != EEXIST)
            return Descriptor;
    }
    return -1;
}

// What stands at the path a writer is asked for.
struct FWriteTarget
{
    struct stat Old = {};
    UBOOL bExists = 0;
    UBOOL bRegular = 0;
    // A symbolic link to a regular file: the file that replaces the link takes that file's mode
    // and owner, so that a link to an owner-only file is not replaced by a file others may read.
    UBOOL bLinksToRegular = 0;
    // The file whose mode and owner the new file takes: the old file, or the one the link led to.
    struct stat Kept = {};
};

// Why Path may not be written (empty when it may), with what stands there. Only a regular file, a
// symbolic link or nothing may stand at Path: a folder, a pipe or a device is left alone (a pipe
// would keep the writer waiting for a reader). A read-only file (without its owner's write
// permission, as Delete sees it, or one this user may not write) is not written either.
FString WriteRefusal(const fs::path& Path, FWriteTarget& Target)
{
    Target.bExists = ::lstat(Path.c_str(), &Target.Old) == 0;
    Target.bRegular = Target.bExists && S_ISREG(Target.Old.st_mode);
    Target.Kept = Target.Old;
    Target.bLinksToRegular = Target.bExists && S_ISLNK(Target.Old.st_mode) && ::stat(Path.c_str(), &Target.Kept) == 0 &&
                             S_ISREG(Target.Kept.st_mode);
    if (Target.bExists && S_ISDIR(Target.Old.st_mode))
        return TEXT("it is a folder");
    if (Target.bExists && !Target.bRegular && !S_ISLNK(Target.Old.st_mode))
        return TEXT("it is not a regular file");
    if (Target.bRegular &&
        (!(Target.Old.st_mode & S_IWUSR) || ::faccessat(AT_FDCWD, Path.c_str(), W_OK, AT_EACCESS) != 0))
        return TEXT("it is read-only");
    return FString();
}

// Gives the new file the old one's owner and group where this process may: only a privileged one
// may give a file away, and a user may keep a group he belongs to. Otherwise it stays this user's.
void KeepOwner(int Descriptor, const struct stat& Old)
{
    if (Old.st_uid == ::geteuid() && Old.st_gid == ::getegid())
        return;
    const UBOOL bKept = ::fchown(Descriptor, Old.st_uid, Old.st_gid) == 0 ||
                        ::fchown(Descriptor, static_cast<uid_t>(-1), Old.st_gid) == 0;
    static_cast<void>(bKept);
}

// Opens the new file beside Path that is to replace it when every byte is written; -1 and why
// when it cannot. Whatever link stood at Path is replaced itself, never followed, and a file other
// names share gets a new file under this name only: a write never reaches outside the folder it
// names. The new file takes the old one's mode (or the owner-only one), and its owner and group
// where this process may give them.
int OpenReplacement(const fs::path& Path, const FWriteTarget& Target, UBOOL bOwnerOnly, fs::path& Temporary, FString& Reason)
{
    const UBOOL bKept = Target.bRegular || Target.bLinksToRegular;
    const mode_t Mode = bOwnerOnly ? 0600 : (bKept ? (Target.Kept.st_mode & 07777) : 0666);
    const int Descriptor = CreateBeside(Path, Mode, Temporary);
    if (Descriptor < 0)
    {
        Reason = FString(TEXT("no new file can be made beside it: ")) + SystemErrorText(errno);
        return -1;
    }
    if (bKept)
        KeepOwner(Descriptor, Target.Kept);
    // The umask narrowed the new file: the old mode, or the owner-only one, is set exactly.
    if ((bKept || bOwnerOnly) && ::fchmod(Descriptor, Mode) != 0)
    {
        Reason = FString(TEXT("its mode cannot be kept: ")) + SystemErrorText(errno);
        ::close(Descriptor);
        ::unlink(Temporary.c_str());
        return -1;
    }
    return Descriptor;
}

// Opens Path itself, emptied, for a file written as its bytes come; -1 and why when it cannot. A
// link (a symbolic one, or a file other names share) is taken away first and a new file made in
// its place: the file it led to is never written.
int OpenInPlace(const fs::path& Path, const FWriteTarget& Target, UBOOL bOwnerOnly, FString& Reason)
{
    const UBOOL bOwnFile = Target.bRegular && Target.Old.st_nlink == 1;
    if (Target.bExists && !bOwnFile && ::unlink(Path.c_str()) != 0)
    {
        Reason = FString(TEXT("the link there cannot be replaced: ")) + SystemErrorText(errno);
        return -1;
    }
    const int Descriptor = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (bOwnFile ? O_TRUNC : O_EXCL),
                                  bOwnerOnly ? 0600 : 0666);
    if (Descriptor >= 0 && (!bOwnerOnly || ::fchmod(Descriptor, 0600) == 0))
        return Descriptor;
    Reason = SystemErrorText(errno);
    if (Descriptor >= 0)
        ::close(Descriptor);
    return -1;
}

// The file opened for reading as named, else as ResolvePath finds it ignoring case; -1 when it
// cannot be opened. Never blocks on a pipe: only regular files are read.
int OpenForReading(const TCHAR* Filename)
{
    constexpr int Flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    const int File = ::open(WithSlashes(Filename).ToUtf8().c_str(), Flags);
    if (File >= 0 || errno != ENOENT)
        return File;
    return ::open(ResolvePath(Filename).c_str(), Flags);
}

// Writes into a new file beside the target and, once every byte is written, renames it over the
// target; when anything fails the new file is removed and the target stays whole, as it was.
// Closing (or deleting the writer) is what replaces the target. The data is not synced before the
// rename: ext4 writes a file renamed over another out first, and a sync costs many times the write.
// A writer without a new file (no Temporary) writes the target itself, as the bytes come.
class FArchiveFileWriter : public FArchive
{
public:
    FArchiveFileWriter(std::FILE* InFile, fs::path InTemporary, fs::path InTarget, const TCHAR* InFilename,
                       FOutputDevice* InError)
        : File(InFile), Temporary(std::move(InTemporary)), Target(std::move(InTarget)), Filename(InFilename), Error(InError)
    {
        ArIsSaving = 1;
    }
    ~FArchiveFileWriter() override { FArchiveFileWriter::Close(); }

    void Serialize(void* Data, INT Length) override
    {
        if (Length < 0 || (Length > 0 && (ArIsError || !File)))
        {
            SetError();
            return;
        }
        // An empty write (an empty string) passes no buffer at all.
        if (Length > 0 && std::fwrite(Data, 1, static_cast<SIZE_T>(Length), File) != static_cast<SIZE_T>(Length))
            Fail(errno);
        Pos += Length;
    }
    INT Tell() const override { return Pos; }
    INT TotalSize() const override { return Pos; }
    UBOOL Close() override
    {
        if (!File)
            return !ArIsError;
        if (std::fclose(File) != 0)
            Fail(errno);
        File = nullptr;
        const UBOOL bReplacing = !Temporary.empty();
        if (!ArIsError && bReplacing && ::rename(Temporary.c_str(), Target.c_str()) != 0)
            Fail(errno);
        if (!ArIsError)
            return 1;
        if (bReplacing)
            ::unlink(Temporary.c_str());
        Error->Logf(NAME_Warning, TEXT("Failed to write file '%s' (%s)%s"), *Filename, *SystemErrorText(FirstError),
                    bReplacing ? TEXT("; the file there is left as it was") : TEXT(""));
        return 0;
    }

private:
    void Fail(int Code)
    {
        if (!ArIsError)
            FirstError = Code;
        SetError();
    }

    std::FILE* File;
    fs::path Temporary;
    fs::path Target;
    FString Filename;
    FOutputDevice* Error;
    INT Pos = 0;
    int FirstError = 0;
};

// Opens the writer of a target that may be written (WriteRefusal found nothing against it): the
// target itself for FILEWRITE_InPlace, else a new file beside it; null, and said on Error, when
// it cannot.
FArchive* OpenWriter(const fs::path& Target, const FWriteTarget& Found, DWORD WriteFlags, const TCHAR* Filename,
                     FOutputDevice* Error)
{
    const UBOOL bOwnerOnly = (WriteFlags & FILEWRITE_OwnerOnly) != 0;
    fs::path Temporary;
    FString Reason;
    const int Descriptor = (WriteFlags & FILEWRITE_InPlace) ? OpenInPlace(Target, Found, bOwnerOnly, Reason)
                                                            : OpenReplacement(Target, Found, bOwnerOnly, Temporary, Reason);
    std::FILE* File = Descriptor >= 0 ? ::fdopen(Descriptor, "wb") : nullptr;
    if (Descriptor >= 0 && !File)
    {
        Reason = SystemErrorText(errno);
        ::close(Descriptor);
        ::unlink((Temporary.empty() ? Target : Temporary).c_str());
    }
    if (!File)
    {
        Error->Logf(NAME_Warning, TEXT("Failed to write file '%s': %s"), Filename, *Reason);
        return nullptr;
    }
    return new FArchiveFileWriter(File, std::move(Temporary), Target, Filename, Error);
}

// The writer of a rebuildable file (a cache): its bytes are kept until it closes. When the file
// there already holds exactly them (a cache converted again from unchanged sources), that file is
// kept and only its time renewed, so that it reads as new as its sources; otherwise the bytes are
// written as any replacing writer writes them.
class FRebuildableFileWriter : public FArchive
{
public:
    FRebuildableFileWriter(fs::path InTarget, const FWriteTarget& InFound, DWORD InWriteFlags, const TCHAR* InFilename,
                           FOutputDevice* InError)
        : Target(std::move(InTarget)), Found(InFound), WriteFlags(InWriteFlags), Filename(InFilename), Error(InError)
    {
        ArIsSaving = 1;
    }
    ~FRebuildableFileWriter() override { FRebuildableFileWriter::Close(); }

    void Serialize(void* Data, INT Length) override
    {
        if (Length < 0 || bClosed)
        {
            SetError();
            return;
        }
        const BYTE* Bytes = static_cast<const BYTE*>(Data);
        Kept.insert(Kept.end(), Bytes, Bytes + Length);
    }
    INT Tell() const override { return static_cast<INT>(Kept.size()); }
    INT TotalSize() const override { return static_cast<INT>(Kept.size()); }
    UBOOL Close() override
    {
        if (bClosed || ArIsError)
            return !ArIsError;
        bClosed = 1;
        if (RenewIfSame())
            return 1;
        FArchive* Writer = OpenWriter(Target, Found, WriteFlags, *Filename, Error);
        UBOOL bWritten = Writer != nullptr;
        if (Writer)
        {
            Writer->Serialize(Kept.data(), static_cast<INT>(Kept.size()));
            bWritten = Writer->Close();
            delete Writer;
        }
        if (!bWritten)
            SetError();
        return bWritten;
    }

private:
    // Renews the time of the file there when it is this user's own regular file (no other name
    // shares it), of the mode the write asks for, holding exactly the kept bytes.
    bool RenewIfSame() const
    {
        const bool bOwnerOnly = (WriteFlags & FILEWRITE_OwnerOnly) != 0;
        if (!Found.bRegular || Found.Old.st_nlink != 1 || Found.Old.st_uid != ::geteuid() ||
            static_cast<SIZE_T>(Found.Old.st_size) != Kept.size() || (bOwnerOnly && (Found.Old.st_mode & 07777) != 0600))
            return false;
        const int File = ::open(Target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (File < 0)
            return false;
        struct stat Now;
        std::vector<BYTE> Held(Kept.size());
        const bool bSame = ::fstat(File, &Now) == 0 && Now.st_ino == Found.Old.st_ino && Now.st_dev == Found.Old.st_dev &&
                           S_ISREG(Now.st_mode) && static_cast<SIZE_T>(Now.st_size) == Kept.size() &&
                           ReadWhole(File, Held) && Held == Kept && ::futimens(File, nullptr) == 0;
        ::close(File);
        return bSame;
    }
    static bool ReadWhole(int File, std::vector<BYTE>& Into)
    {
        SIZE_T Done = 0;
        while (Done < Into.size())
        {
            const ssize_t Read = ::read(File, Into.data() + Done, Into.size() - Done);
            if (Read <= 0)
                return false;
            Done += static_cast<SIZE_T>(Read);
        }
        return true;
    }

    fs::path Target;
    FWriteTarget Found;
    DWORD WriteFlags;
    FString Filename;
    FOutputDevice* Error;
    std::vector<BYTE> Kept;
    UBOOL bClosed = 0;
};
}

FFileManager* GFileManager = &GFileManagerInstance;

FArchive* FFileManager::CreateFileReader(const TCHAR* Filename, DWORD, FOutputDevice* Error)
{
    const int File = OpenForReading(Filename);
    struct stat Status;
    if (File < 0 || ::fstat(File, &Status) != 0 || !S_ISREG(Status.st_mode) || Status.st_size > MAXINT)
    {
        if (File >= 0)
            ::close(File);
        Error->Logf(NAME_Warning, TEXT("Failed to read file '%s'"), Filename);
        return nullptr;
    }
    return new FArchiveFileReader(File, static_cast<INT>(Status.st_size));
}

namespace
{
// A write past the process's file size limit raises SIGXFSZ, which by default ends the process
// part-way and leaves the new file behind. Ignored, the write fails with EFBIG instead, and the
// writer removes its new file and keeps the old one, as on a full disk. A handler the program set
// itself is left in place.
void TakeFileSizeSignalAsFailure()
{
    struct sigaction Current = {};
    if (::sigaction(SIGXFSZ, nullptr, &Current) == 0 && !(Current.sa_flags & SA_SIGINFO) && Current.sa_handler == SIG_DFL)
        ::signal(SIGXFSZ, SIG_IGN);
}
}

FArchive* FFileManager::CreateFileWriter(const TCHAR* Filename, DWORD WriteFlags, FOutputDevice* Error)
{
    TakeFileSizeSignalAsFailure();
    const fs::path Target = ResolvePath(Filename);
    FWriteTarget Found;
    const FString Reason = WriteRefusal(Target, Found);
    if (!Reason.IsEmpty())
    {
        Error->Logf(NAME_Warning, TEXT("Failed to write file '%s': %s"), Filename, *Reason);
        return nullptr;
    }
    if ((WriteFlags & FILEWRITE_Rebuildable) && !(WriteFlags & FILEWRITE_InPlace))
        return new FRebuildableFileWriter(Target, Found, WriteFlags, Filename, Error);
    return OpenWriter(Target, Found, WriteFlags, Filename, Error);
}

INT FFileManager::FileSize(const TCHAR* Filename)
{
    struct stat Info;
    if (::stat(ResolvePath(Filename).c_str(), &Info) != 0 || !S_ISREG(Info.st_mode))
        return -1;
    return static_cast<INT>(std::min<SQWORD>(Info.st_size, MAXINT));
}

SQWORD FFileManager::GetFileTime(const TCHAR* Filename)
{
    struct stat Info;
    if (::stat(ResolvePath(Filename).c_str(), &Info) != 0)
        return 0;
    return static_cast<SQWORD>(Info.st_mtime);
}

FString FFileManager::GetDiskPath(const TCHAR* Filename)
{
    return FString::FromUtf8(ResolvePath(Filename).string());
}

UBOOL FFileManager::Delete(const TCHAR* Filename, UBOOL bRequireExists, UBOOL bEvenReadOnly)
{
    const fs::path Path = ResolvePath(Filename);
    std::error_code Ec;
    const fs::file_status Status = fs::symlink_status(Path, Ec);
    if (!fs::exists(Status))
        return !bRequireExists;
    if (fs::is_directory(Status))
        return 0;
    if (!bEvenReadOnly && (Status.permissions() & fs::perms::owner_write) == fs::perms::none)
        return 0;
    return fs::remove(Path, Ec) && !Ec;
}

UBOOL FFileManager::MakeDirectory(const TCHAR* Path, UBOOL bTree)
{
    const fs::path Resolved = ResolvePath(Path);
    std::error_code Ec;
    if (bTree)
        fs::create_directories(Resolved, Ec);
    else
        fs::create_directory(Resolved, Ec);
    return fs::is_directory(Resolved, Ec);
}

TArray<FString> FFileManager::FindFiles(const TCHAR* Pattern, UBOOL bFiles, UBOOL bDirectories)
{
    TArray<FString> Result;
    for (FFoundFile& Entry : FindEntries(Pattern, bFiles, bDirectories))
        Result.AddItem(std::move(Entry.Name));
    return Result;
}

TArray<FFoundFile> FFileManager::FindEntries(const TCHAR* Pattern, UBOOL bFiles, UBOOL bDirectories, UBOOL* bStarted)
{
    const FString Normal = WithSlashes(Pattern);
    const INT Slash = Normal.InStr(TEXT("/"), 1);
    FString NamePattern = Normal.Mid(Slash + 1);
    if (NamePattern == TEXT("*.*"))
        NamePattern = TEXT("*");
    const FString Folder = Slash == INDEX_NONE ? FString(TEXT(".")) : (Slash == 0 ? FString(TEXT("/")) : Normal.Left(Slash));

    TArray<FFoundFile> Result;
    std::error_code Ec;
    fs::directory_iterator It(ResolvePath(*Folder), Ec);
    if (bStarted)
        *bStarted = !Ec;
    for (const fs::directory_iterator End; !Ec && It != End; It.increment(Ec))
    {
        std::error_code TypeEc;
        const UBOOL bDirectory = It->is_directory(TypeEc);
        if (!(bDirectory ? bDirectories : (bFiles && It->is_regular_file(TypeEc))))
            continue;
        FString Name = FString::FromUtf8(It->path().filename().string());
        if (MatchesWildcard(Name.View(), NamePattern.View()))
            Result.AddItem(FFoundFile{std::move(Name), bDirectory});
    }
    std::sort(Result.begin(), Result.end(), [](const FFoundFile& A, const FFoundFile& B) { return A.Name < B.Name; });
    return Result;
}

FString FFileManager::GetDefaultDirectory()
{
    std::error_code Ec;
    const fs::path Current = fs::current_path(Ec);
    return Ec ? FString(TEXT(".")) : FString::FromUtf8(Current.string());
}

FDecodedText appDecodeText(const BYTE* Bytes, INT Count)
{
    FDecodedText Result;
    if (Count >= 2 && Bytes[0] == 0xFF && Bytes[1] == 0xFE)
    {
        Result.Encoding = ETextEncoding::Utf16LeBom;
        const INT Units = (Count - 2) / 2;
        FString::FStorage Text(static_cast<SIZE_T>(Units), u'\0');
        for (INT i = 0; i < Units; ++i)
            Text[static_cast<SIZE_T>(i)] = static_cast<TCHAR>(Bytes[2 + 2 * i] | (Bytes[3 + 2 * i] << 8));
        Result.Text = FString(std::u16string_view(Text.data(), Text.size()));
        Result.bExact = (Count % 2) == 0;
        return Result;
    }
    INT Skip = 0;
    if (Count >= 3 && Bytes[0] == 0xEF && Bytes[1] == 0xBB && Bytes[2] == 0xBF)
    {
        Result.Encoding = ETextEncoding::Utf8Bom;
        Skip = 3;
    }
    const std::string_view Utf8(reinterpret_cast<const char*>(Bytes) + Skip, static_cast<SIZE_T>(Count > Skip ? Count - Skip : 0));
    Result.Text = FString::FromUtf8(Utf8);
    Result.bExact = Result.Text.ToUtf8() == Utf8;
    return Result;
}

TArray<BYTE> appEncodeText(const FString& Text, ETextEncoding Encoding)
{
    TArray<BYTE> Bytes;
    if (Encoding == ETextEncoding::Utf16LeBom)
    {
        Bytes.Reserve(2 + Text.Len() * 2);
        Bytes.AddItem(0xFF);
        Bytes.AddItem(0xFE);
        for (INT i = 0; i < Text.Len(); ++i)
        {
            Bytes.AddItem(static_cast<BYTE>(Text[i] & 0xFF));
            Bytes.AddItem(static_cast<BYTE>(Text[i] >> 8));
        }
        return Bytes;
    }
    const std::string Utf8 = Text.ToUtf8();
    const INT Mark = Encoding == ETextEncoding::Utf8Bom ? 3 : 0;
    Bytes.Add(Mark + static_cast<INT>(Utf8.size()));
    if (Mark)
    {
        Bytes[0] = 0xEF;
        Bytes[1] = 0xBB;
        Bytes[2] = 0xBF;
    }
    if (!Utf8.empty())
        std::memcpy(Bytes.GetData() + Mark, Utf8.data(), Utf8.size());
    return Bytes;
}

UBOOL appLoadFileToArray(TArray<BYTE>& Result, const TCHAR* Filename, FFileManager* FileManager)
{
    FArchive* Reader = FileManager->CreateFileReader(Filename);
    if (!Reader)
        return 0;
    Result.Empty();
    Result.Add(Reader->TotalSize());
    Reader->Serialize(Result.GetData(), Result.Num());
    const UBOOL bRead = Reader->Close();
    delete Reader;
    return bRead;
}

UBOOL appLoadFileToString(FString& Result, const TCHAR* Filename, FFileManager* FileManager)
{
    TArray<BYTE> Bytes;
    if (!appLoadFileToArray(Bytes, Filename, FileManager))
        return 0;
    Result = appDecodeText(Bytes.GetData(), Bytes.Num()).Text;
    return 1;
}

UBOOL appSaveArrayToFile(const TArray<BYTE>& Bytes, const TCHAR* Filename, FFileManager* FileManager, DWORD WriteFlags,
                         FOutputDevice* Error)
{
    FArchive* Writer = FileManager->CreateFileWriter(Filename, WriteFlags, Error);
    if (!Writer)
        return 0;
    Writer->Serialize(const_cast<BYTE*>(Bytes.GetData()), Bytes.Num());
    const UBOOL bWritten = Writer->Close();
    delete Writer;
    return bWritten;
}

UBOOL appSaveStringToFile(const FString& String, const TCHAR* Filename, FFileManager* FileManager, DWORD WriteFlags)
{
    return appSaveArrayToFile(appEncodeText(String, ETextEncoding::Utf8), Filename, FileManager, WriteFlags);
}
