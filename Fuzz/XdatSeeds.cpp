// Writes the seeds of the cache fuzz target as the build's own converter makes them, so that they
// follow the cache format whenever it changes:
//
//     XdatSeeds OUTPUT_FOLDER INTERFACE_FOLDER [DOCUMENT...]
//
// "sample-ui.xdat" is the cache of every definition document of the interface folder, validated
// against its "Schema.xsd" with the overlays applied, as the client converts them; each DOCUMENT
// given (unvalidated, as the document fuzz target reads it) gives "<its name>.xdat". Every seed
// written imports again; a document that does not process is skipped with a line on the
// standard error, and a sample UI that does not convert fails the program.
#include "Core.h"
#include "Loader/XMLDataManager.h"
#include "Loader/XMLDocument.h"
#include "Loader/XMLManager.h"
#include "Loader/XMLUIManager.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace
{
namespace fs = std::filesystem;

UBOOL ProcessDocument(XMLDataManager& Store, const fs::path& Path)
{
    XMLDocument* Document = nullptr;
    return XMLManager::GetObj()->LoadDocument(FString::FromUtf8(Path.string()), &Document) &&
           Store.PreProcessDocument(Document) && Store.ProcessDocument(Document);
}

// Whether the bytes import as a whole store.
bool Imports(const TArray<BYTE>& Bytes)
{
    FBufferReader Reader(Bytes);
    XMLDataManager Store;
    Store.Serialize(Reader);
    return !Reader.IsError() && Reader.Tell() == Reader.TotalSize();
}

// Writes the store's cache; false when it cannot be written or would not import.
bool WriteCache(XMLDataManager& Store, const fs::path& Path)
{
    FArrayWriter Writer(0);
    Store.Serialize(Writer);
    const TArray<BYTE> Bytes = Writer.TakeWritten();
    if (!Imports(Bytes))
        return false;
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out.write(reinterpret_cast<const char*>(Bytes.GetData()), Bytes.Num());
    return static_cast<bool>(Out);
}

std::vector<fs::path> SampleDocuments(const fs::path& Folder)
{
    std::vector<fs::path> Documents;
    for (const fs::directory_entry& Entry : fs::directory_iterator(Folder))
    {
        if (Entry.path().extension() == ".xml" && XMLUIManager::FilterFile(FString::FromUtf8(Entry.path().string())))
            Documents.push_back(Entry.path());
    }
    std::sort(Documents.begin(), Documents.end());
    return Documents;
}
}

int main(int Argc, char** Argv)
{
    if (Argc < 3)
    {
        std::fprintf(stderr, "usage: XdatSeeds OUTPUT_FOLDER INTERFACE_FOLDER [DOCUMENT...]\n");
        return 2;
    }
    GLog->bEchoToStderr = 0;
    const fs::path Output = Argv[1];
    const fs::path Interface = Argv[2];
    fs::create_directories(Output);
    XMLManager* Manager = XMLManager::GetObj();

    for (int Index = 3; Index < Argc; ++Index)
    {
        const fs::path Document = Argv[Index];
        XMLDataManager Store;
        if (!ProcessDocument(Store, Document) || !WriteCache(Store, Output / Document.stem().concat(".xdat")))
            std::fprintf(stderr, "XdatSeeds: %s gives no seed\n", Document.string().c_str());
    }

    XMLDataManager Sample;
    bool bSample = Manager->LoadSchema(FString::FromUtf8((Interface / "Schema.xsd").string()));
    for (const fs::path& Document : SampleDocuments(Interface))
        bSample = bSample && ProcessDocument(Sample, Document);
    if (!bSample || !WriteCache(Sample, Output / "sample-ui.xdat"))
    {
        std::fprintf(stderr, "XdatSeeds: the documents of %s do not convert\n", Interface.string().c_str());
        return 1;
    }
    Manager->UnloadSchema();
    Manager->UnloadDocuments();
    Manager->DestroyNodes();
    return 0;
}
