// Loads the input as a UI definition document, validated against the sample "Schema.xsd", and
// reads every node of an accepted document through the node wrappers.
#include "Core.h"
#include "DataDir.h"
#include "Loader/XMLDocument.h"
#include "Loader/XMLManager.h"
#include "Loader/XMLNode.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
void ReadTree(XMLNode* Node, INT Depth)
{
    Node->GetName();
    Node->GetAttributeInt(TEXT("width"));
    Node->GetAttributeString(TEXT("name"));
    Node->GetAttributeAnchorType(TEXT("anchorPoint"));
    FColor Color;
    Node->GetAttributeColor(Color);
    TArray<XMLNode*> Children;
    if (Depth < 300 && Node->GetChildNodeList(FString(), &Children))
    {
        for (XMLNode* Child : Children)
            ReadTree(Child, Depth + 1);
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const bool bSchemaLoaded = [] {
        GLog->bEchoToStderr = 0;
        return XMLManager::GetObj()->LoadSchema(appDataDir() + TEXT("/Interface/Schema.xsd"));
    }();
    if (!bSchemaLoaded)
        __builtin_trap();

    static const std::string Input =
        (std::filesystem::temp_directory_path() / ("pandrel-xml-fuzz-" + std::to_string(::getpid()) + ".xml")).string();
    std::ofstream(Input, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));

    XMLManager* Manager = XMLManager::GetObj();
    XMLDocument* Document = nullptr;
    if (Manager->LoadDocument(FString::FromUtf8(Input), &Document))
    {
        if (XMLNode* Root = Document->GetRootNode(TEXT("QvUI")))
            ReadTree(Root, 0);
        Document->SetXPathValue(TEXT("/a:QvUI/a:Window/a:DefaultProperty/@name"), TEXT("Fuzzed"));
        // The schema collection stays loaded; the documents (the schema's own among them) go.
        Manager->UnloadDocuments();
        Manager->DestroyNodes();
    }
    std::filesystem::remove(Input);
    return 0;
}
