// XMLUIManager's window documents for the UI editor: a document loaded as clones of its windows,
// and a window written back as a document, each in the file the editor names.
#include "Loader/XMLUIManager.h"

#include "FileManager.h"
#include "Controls/NCFrameWnd.h"
#include "Elements/XMLUIData.h"
#include "Loader/XMLDocument.h"
#include "Loader/XMLDocumentInfo.h"
#include "Loader/XMLSchemaCollection.h"
#include "Tools/NCPropertyDocumentGroup.h"
#include "Window/NCEditorInfo.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"
#include "Window/NWndUtil.h"

#include <memory>

namespace
{
FString XMLUIManagerEditorDocumentsSchemaPath()
{
    return FString::Printf(TEXT("%s\\Schema.xsd"), *NWndUtil::GetInterfaceDir());
}

// A comment holding "--" or ending in "-" would end early or make the document unreadable.
UBOOL XMLUIManagerEditorDocumentsIsCommentText(const FString& Comment)
{
    return Comment.InStr(TEXT("--")) == INDEX_NONE && (Comment.Len() == 0 || Comment[Comment.Len() - 1] != '-');
}

FString XMLUIManagerEditorDocumentsQuoted(const TCHAR* Name, const FString& Value)
{
    return FString::Printf(TEXT(" %s=\"%s\""), Name, *NCPropertyDocumentGroup::EscapeAttribute(Value));
}

// The root's namespace attributes. An empty prefix declaration, or a schema location without its
// prefix declared, would make the document unreadable: such attributes are left out.
FString XMLUIManagerEditorDocumentsRoot(const XMLDocumentInfo& Info)
{
    FString Root = TEXT("<QvUI");
    if (Info.GetNameSpace().Len() > 0)
        Root += XMLUIManagerEditorDocumentsQuoted(TEXT("xmlns"), Info.GetNameSpace());
    if (Info.GetXSI().Len() > 0)
    {
        Root += XMLUIManagerEditorDocumentsQuoted(TEXT("xmlns:xsi"), Info.GetXSI());
        if (Info.GetSchemaLocation().Len() > 0)
            Root += XMLUIManagerEditorDocumentsQuoted(TEXT("xsi:schemaLocation"), Info.GetSchemaLocation());
    }
    return Root + TEXT(">\r\n");
}
}

NCWnd* XMLUIManager::LoadXMLWindow(const FString& FileName, NCWnd* Parent)
{
    guard(XMLUIManager::LoadXMLWindow);
    // Outside the UI editor the document's windows would go into the running UI's definitions and
    // create nothing, and the unload after it would free every definition the UI still creates its
    // windows from: an obvious fault, so nothing is loaded there.
    if (!GQvIsUIEditor)
    {
        PrintErrorMsg(TEXT("XMLUIManager:window documents are loaded in the UI editor only(%s)"), *FileName);
        return nullptr;
    }
    XMLDocumentInfo Info;
    FWindowNameMap Loaded;
    FWindowNameMap* Remembered = m_pCurrentNameMap;
    m_pCurrentNameMap = &Loaded;
    const UBOOL bLoaded = LoadEditorDocument(FileName, Info, Loaded, Parent);
    m_pCurrentNameMap = Remembered;
    UnloadXML();
    if (!bLoaded)
        return nullptr;
    NCWnd* Last = nullptr;
    for (const auto& Entry : Loaded)
    {
        NCWnd* Window = Entry.Value;
        NCWindowBase* Present = Window->GetParentWnd();
        if (Parent && Present && Present != Parent && !Present->IsShowWindow(0))
        {
            Present->DeleteChild(Window->GetHandle());
            Parent->AddChild(Window->GetHandle());
        }
        TArray<NCWnd*> Clones;
        m_CloneMap.MultiFind(Window->GetWindowName(), Clones);
        Window->SetCloneID(Clones.Num() + 1);
        AddCloneWindow(Window);
        Window->SetXMLDocumentInfo(Info);
        Last = Window;
    }
    return Last;
    unguard;
}

UBOOL XMLUIManager::LoadEditorDocument(const FString& Path, XMLDocumentInfo& Info, FWindowNameMap& Loaded, NCWnd* Parent)
{
    XMLManager* Xml = XMLManager::GetObj();
    if (!Xml->LoadSchema(XMLUIManagerEditorDocumentsSchemaPath()) && !Xml->LoadSchema(TEXT("Schema.xsd")))
    {
        debugf(TEXT("Failed to load Schema.xsd. Check Inteface or System Folder!!"));
        return 0;
    }
    XMLDocument* Document = nullptr;
    return Xml->LoadDocument(Path, &Document) && m_DataManager.GetDocumentInfo(Document, &Info) &&
           m_DataManager.ProcessDocument(Document) && m_DataManager.CreateWindowsForUIEditor(&Loaded, Parent);
}

UBOOL XMLUIManager::SaveXMLWindow(const FString& FileName, NCWnd* Window)
{
    guard(XMLUIManager::SaveXMLWindow);
    const XMLDocumentInfo* Info = Window ? Window->GetXMLDocumentInfo() : nullptr;
    if (!Info || Window->GetControlType() <= 0 || FileName.IsEmpty())
        return 0;
    if (!XMLUIManagerEditorDocumentsIsCommentText(Info->GetComment()))
    {
        PrintErrorMsg(TEXT("XMLUIManager:the document comment of %s cannot be written(\"--\" or a closing \"-\")"),
                      *Window->GetWindowName());
        return 0;
    }
    XMLSchemaCollection Schema;
    if (!LoadEditorSchema(Schema))
        return 0;
    // The document is made whole in memory and written to the file at once.
    TArray<BYTE> Document;
    FBufferWriter Memory(Document);
    NWndUtil::WriteString(Memory, TEXT("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    if (Info->GetComment().Len() > 0)
        NWndUtil::WriteString(Memory, TEXT("<!--") + Info->GetComment() + TEXT("-->\r\n"));
    NWndUtil::WriteString(Memory, XMLUIManagerEditorDocumentsRoot(*Info));
    WriteXMLWindowWith(Memory, Window, 0, Schema);
    NWndUtil::WriteString(Memory, TEXT("</QvUI>"));
    std::unique_ptr<FArchive> Writer(GFileManager->CreateFileWriter(*FileName, 4, GNull));
    if (!Writer)
        return 0;
    Writer->Serialize(Document.GetData(), Document.Num());
    return Writer->Close();
    unguard;
}

void XMLUIManager::WriteXMLWindow(FArchive* Writer, NCWnd* Window, INT Depth)
{
    guard(XMLUIManager::WriteXMLWindow);
    XMLSchemaCollection Schema;
    if (Writer && Window && LoadEditorSchema(Schema))
        WriteXMLWindowWith(*Writer, Window, Depth, Schema);
    unguard;
}

UBOOL XMLUIManager::LoadEditorSchema(XMLSchemaCollection& Schema)
{
    if (Schema.Load(XMLUIManagerEditorDocumentsSchemaPath()) || Schema.Load(TEXT("Schema.xsd")))
        return 1;
    PrintErrorMsg(TEXT("XMLUIManager:no Schema.xsd to write window documents with"));
    return 0;
}

// An element the schema does not describe would make the whole document unreadable: it is left
// out with a report.
void XMLUIManager::WriteXMLWindowWith(FArchive& Ar, NCWnd* Window, INT Depth, XMLSchemaCollection& Schema)
{
    if (!Window || Window->GetControlType() <= 0)
        return;
    const FString ElementName = GetXMLControlString(Window->GetControlType());
    std::unique_ptr<XMLUIData> Definition(XMLDataManager::CreateUIData(ElementName));
    if (!Definition)
        return;
    std::unique_ptr<XMLSchemaComplexType> Type(Schema.GetComplexType(ElementName));
    if (!Type)
    {
        PrintErrorMsg(TEXT("XMLUIManager:%s(%s) is not written: the schema has no type for it"), *Window->GetWindowName(),
                      *ElementName);
        return;
    }
    NCPropertyDocumentGroup Group;
    Group.SetComplexType(Type.get(), FString());
    Group.GetControlValue(Definition.get(), Window);
    Group.ExportXML(Ar, Depth, 1);
    if (Window->IsControlContainer() && Window->GetEditorInfo()->Extends.Len() == 0)
    {
        for (NCChildNode* Node = Window->GetChildHead(); Node; Node = Node->Next)
        {
            NCWnd* Child = Cast<NCWnd>(Node->Handle->Window);
            const NCFrameWnd* Frame = Cast<NCFrameWnd>(Child);
            if (Child && Child->IsShowWindow(0) && !(Frame && Frame->IsDrawerWindow()))
                WriteXMLWindowWith(Ar, Child, Depth + 1, Schema);
        }
    }
    FString Indent;
    for (INT Level = 0; Level < Depth; ++Level)
        Indent += TEXT("\t");
    NWndUtil::WriteString(Ar, Indent + TEXT("</") + Group.GetGroupName() + TEXT(">\r\n"));
}
