// Feeds the input as a UI definition document through the document loader into the definition
// store: load, localization overlay, processing, then creation of every window it defines, and
// unload. A NUL byte splits the input: what follows it is the document's "_localization.xml"
// overlay. Documents are not validated, so processing and creation see any shape of tree.
#include "Core.h"
#include "../Tests/Support/HostConsole.h"

#include "GameEngine.h"
#include "Console/NConsoleWnd.h"
#include "Loader/XMLDataManager.h"
#include "Loader/XMLDocument.h"
#include "Loader/XMLManager.h"
#include "Loader/XMLUIManager.h"

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
namespace fs = std::filesystem;

void WriteFile(const fs::path& Path, const uint8_t* Data, size_t Size)
{
    std::ofstream(Path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
}

// The console the windows are created under; made once, it lives as long as the process.
void StartConsole()
{
    static UGameEngine Engine;
    static int GameWindow;
    GLog->bEchoToStderr = 0;
    Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    ConstructHostConsole(Engine)->Init(&Engine);
}

// The folder of the input files, removed when the process ends.
struct FScratchFolder
{
    FScratchFolder() : Path(fs::temp_directory_path() / ("pandrel-definition-fuzz-" + std::to_string(::getpid())))
    {
        fs::create_directories(Path);
    }
    ~FScratchFolder()
    {
        std::error_code Ignored;
        fs::remove_all(Path, Ignored);
    }
    const fs::path Path;
};

const fs::path& ScratchFolder()
{
    static const FScratchFolder Folder;
    static const bool bStarted = (StartConsole(), true);
    (void)bStarted;
    return Folder.Path;
}

void LoadAndCreate(const fs::path& DocumentPath)
{
    XMLUIManager* Manager = XMLUIManager::GetObj();
    XMLDataManager& Store = Manager->GetDataManager();
    XMLDocument* Document = nullptr;
    if (XMLManager::GetObj()->LoadDocument(FString::FromUtf8(DocumentPath.string()), &Document) &&
        Store.PreProcessDocument(Document) && Store.ProcessDocument(Document))
    {
        Store.CreateWindowsOnCondition(Store.GetWindowDataList(), Manager->GetCurrentNameMap());
    }
    Manager->DestroyWindows();
    Manager->UnloadXML();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const fs::path& Folder = ScratchFolder();
    const fs::path DocumentPath = Folder / "Fuzzed.xml";
    const fs::path OverlayPath = Folder / "Fuzzed_localization.xml";
    const auto* Split = static_cast<const uint8_t*>(std::memchr(Data, 0, Size));
    const size_t DocumentSize = Split ? static_cast<size_t>(Split - Data) : Size;
    WriteFile(DocumentPath, Data, DocumentSize);
    fs::remove(OverlayPath);
    if (Split)
        WriteFile(OverlayPath, Split + 1, Size - DocumentSize - 1);
    LoadAndCreate(DocumentPath);
    return 0;
}
