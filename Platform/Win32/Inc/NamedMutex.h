// Named mutexes shared by the processes of one user: the stand-in of CreateMutexW for the names
// the module uses. A name is held through a lock file in the mutex folder, locked while its
// handle is open; the lock goes with the process, as a Windows mutex does.
#pragma once

#include "CoreTypes.h"
#include "String.h"

struct FNamedMutex;
typedef FNamedMutex* HMUTEX;

// A new handle when no other handle holds the name (in this or another process); null when one
// does, and null with a log line when the name is not a plain file name or the lock file cannot
// be opened.
CORE_API HMUTEX appCreateNamedMutex(const TCHAR* Name);
// Releases the name; a null handle is ignored.
CORE_API void appCloseNamedMutex(HMUTEX Mutex);
// The folder of the lock files: by default the user's runtime folder (XDG_RUNTIME_DIR), else the
// current folder. Tests point it at a folder of their own.
CORE_API void appSetNamedMutexFolder(const FString& Folder);

// The automatic-login slot this client holds; null when it holds none.
CORE_API extern HMUTEX GQvAutoLoginMutexHandle;
