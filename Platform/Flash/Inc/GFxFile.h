// The kit's files: a file is a name over bytes (MemoryFile), and a FileOpener opens a URL into
// one. The kit's own opener reads the disk, relative to the working folder; the program installs
// its own openers in the loader.
#pragma once

#include "GFxKitBase.h"

#include <string>
#include <vector>

namespace Scaleform
{
class CORE_API File : public RefCountBase
{
public:
    File(std::string InName, std::vector<BYTE> InBytes)
        : Name(std::move(InName)), Bytes(std::move(InBytes))
    {
    }
    const std::string& GetName() const { return Name; }
    const std::vector<BYTE>& GetBytes() const { return Bytes; }

private:
    std::string Name;
    std::vector<BYTE> Bytes;
};

class CORE_API MemoryFile : public File
{
public:
    using File::File;
};

namespace GFx
{
class CORE_API FileOpener : public RefCountBase
{
public:
    // A new file (one reference for the caller), or null when it cannot be opened.
    virtual File* OpenFile(const char* Url, INT Flags, INT Mode);
    // The loader opens movies through this; by default the same as OpenFile.
    virtual File* OpenFile_Check(const char* Url, INT Flags, INT Mode) { return OpenFile(Url, Flags, Mode); }
};

// Inflates compressed movies.
class CORE_API ZlibSupport : public RefCountBase
{
};
}
}
