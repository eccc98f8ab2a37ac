// Imports the input as the definition cache "Interface.xdat" of a scratch folder. A store that is
// read must write bytes that read back to the same store; a file that is not read must leave the
// store empty.
#include "Core.h"
#include "FileManager.h"
#include "Elements/XMLChatChannelDefinition.h"
#include "Loader/XMLDataManager.h"
#include "Elements/XMLHeadDisplayDefinition.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
UBOOL IsEmpty(const XMLDataManager& Store)
{
    return Store.GetWindowDataList().Num() == 0 && Store.GetShortcuts().Num() == 0 && Store.GetStyles().Num() == 0 &&
           Store.GetDefaultPositions().Num() == 0 && !Store.GetFontDefinition() && !Store.GetChatChannelDefinition() &&
           !Store.GetHeadDisplayDefinition();
}

TArray<BYTE> Write(XMLDataManager& Store)
{
    FArrayWriter Writer(0);
    Store.Serialize(Writer);
    return Writer.TakeWritten();
}

// What an imported store writes reads back into a store that writes the same bytes.
UBOOL WritesStably(XMLDataManager& Store)
{
    const TArray<BYTE> Written = Write(Store);
    FBufferReader Reader(Written);
    XMLDataManager Again;
    Again.Serialize(Reader);
    return !Reader.IsError() && Reader.Tell() == Reader.TotalSize() && Write(Again) == Written;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const std::filesystem::path Scratch = [] {
        GLog->bEchoToStderr = 0;
        const std::filesystem::path Folder =
            std::filesystem::temp_directory_path() / ("pandrel-xdat-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Folder);
        return Folder;
    }();

    std::ofstream(Scratch / "Interface.xdat", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
    // The cache is read from the current folder; the fuzzer's own paths stay relative to its own.
    const std::filesystem::path Previous = std::filesystem::current_path();
    std::filesystem::current_path(Scratch);
    XMLDataManager Store;
    const UBOOL bLoaded = Store.LoadXdat();
    std::filesystem::current_path(Previous);
    if (bLoaded ? !WritesStably(Store) : !IsEmpty(Store))
        std::abort();
    return 0;
}
