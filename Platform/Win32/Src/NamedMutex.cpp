/*
 * Makes a named mutex between processes from an exclusive flock on a lock file. Creating one
 * checks the name, opens or makes the file in the mutex folder and tries the lock; the handle owns
 * the descriptor, and closing it releases the lock but leaves the file.
 */
#include "NamedMutex.h"

#include "Log.h"
#include "Malloc.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

struct FNamedMutex
{
    DECLARE_GMALLOC_NEW

    int Descriptor;
};

HMUTEX GQvAutoLoginMutexHandle = nullptr;

namespace
{
FString GMutexFolder;

FString MutexFolder()
{
    if (!GMutexFolder.IsEmpty())
        return GMutexFolder;
    const char* Runtime = std::getenv("XDG_RUNTIME_DIR");
    return Runtime && *Runtime ? FString::FromUtf8(Runtime) : FString(TEXT("."));
}

// Letters, digits, "_" and "-" only: a name never leaves the mutex folder.
UBOOL IsPlainName(const TCHAR* Name)
{
    if (!Name || !*Name)
        return 0;
    for (const TCHAR* Ch = Name; *Ch; ++Ch)
    {
        if (!appIsAlnum(*Ch) && *Ch != TEXT('_') && *Ch != TEXT('-'))
            return 0;
    }
    return 1;
}
}

HMUTEX appCreateNamedMutex(const TCHAR* Name)
{
    if (!IsPlainName(Name))
    {
        debugf(NAME_Warning, TEXT("NamedMutex: refused the name \"%s\""), Name ? Name : TEXT(""));
        return nullptr;
    }
    const std::string Path = (MutexFolder() * (FString(Name) + TEXT(".lock"))).ToUtf8();
    // O_CLOEXEC keeps a program started from here from inheriting the descriptor, which would hold
    // the lock after this handle is closed.
    const int Descriptor = open(Path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (Descriptor < 0)
    {
        debugf(NAME_Warning, TEXT("NamedMutex: cannot open the lock file of \"%s\" (errno %d)"), Name, errno);
        return nullptr;
    }
    // Does not wait. A name already held in this same process fails too, as flock ties the lock to
    // the opened file, not to the process.
    if (flock(Descriptor, LOCK_EX | LOCK_NB) != 0)
    {
        close(Descriptor);
        return nullptr;
    }
    return new FNamedMutex{Descriptor};
}

void appCloseNamedMutex(HMUTEX Mutex)
{
    if (!Mutex)
        return;
    close(Mutex->Descriptor);
    delete Mutex;
}

void appSetNamedMutexFolder(const FString& Folder)
{
    GMutexFolder = Folder;
}
