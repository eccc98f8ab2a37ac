// XMLUIManager's view of windows for the UI editor: the control list of a window and the script
// skeleton written from it.
#include "Loader/XMLUIManager.h"

#include "FileManager.h"
#include "Loader/XMLDocumentInfo.h"
#include "Window/NCWnd.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NWndUtil.h"

#include <memory>

namespace
{
// The number GetXMLControlIndex gives for "Button", the second entry of the element name table
// counted from 1. It has to change with the order of that table.
constexpr INT XMLUIManagerEditorButtonType = 2;

void XMLUIManagerEditorWrite(FArchive& Ar, const FString& Text)
{
    NWndUtil::WriteString(Ar, Text);
}

void XMLUIManagerEditorWriteLines(FArchive& Ar, std::initializer_list<const TCHAR*> Lines)
{
    for (const TCHAR* Line : Lines)
        NWndUtil::WriteString(Ar, Line);
}

// GetXMLControlList adds a window before its children, so record 0 is the window the script is
// written for and is called "Me". Declarations and assignments both take their names from here and
// so agree.
FString XMLUIManagerEditorVariable(const TArray<XMLControlRecord>& Records, INT Index)
{
    return Index == 0 ? FString(TEXT("Me")) : Records[Index].Name;
}

void XMLUIManagerEditorWriteSkeleton(FArchive& Ar, const FString& ClassName, const TArray<XMLControlRecord>& Records)
{
    XMLUIManagerEditorWrite(Ar, FString::Printf(TEXT("class %s extends UICommonAPI;\r\n\r\n"), *ClassName));
    for (INT Index = 0; Index < Records.Num(); ++Index)
        XMLUIManagerEditorWrite(Ar, FString::Printf(TEXT("var %s %s;\r\n"), *Records[Index].HandleClassName,
                                                    *XMLUIManagerEditorVariable(Records, Index)));
    XMLUIManagerEditorWriteLines(Ar, {TEXT("\r\n"), TEXT("function OnRegisterEvent()\r\n"), TEXT("{\r\n"),
                                      TEXT("\t//RegisterEvent(  );\r\n"), TEXT("}\r\n\r\n"),
                                      TEXT("function OnLoad()\r\n"), TEXT("{\r\n"), TEXT("\tInitialize();\r\n"),
                                      TEXT("\tLoad();\r\n"), TEXT("}\r\n\r\n"), TEXT("function Initialize()\r\n"),
                                      TEXT("{\r\n")});
    // A button "OK" in the window "Shop", with the handle class "ButtonHandle", gives OK =
    // GetButtonHandle( "Shop.OK" ); the full path is used here, while the variable has the bare
    // name.
    for (INT Index = 0; Index < Records.Num(); ++Index)
        XMLUIManagerEditorWrite(Ar, FString::Printf(TEXT("\t%s = Get%s( \"%s\" );\r\n"),
                                                    *XMLUIManagerEditorVariable(Records, Index),
                                                    *Records[Index].HandleClassName, *Records[Index].FullPath));
    XMLUIManagerEditorWriteLines(Ar, {TEXT("}\r\n\r\n"), TEXT("function Load()\r\n"), TEXT("{\r\n"),
                                      TEXT("}\r\n\r\n")});
    // Gathered first because the names are needed twice, for the switch and for the handlers, and
    // because a window without buttons gets no OnClickButton at all.
    TArray<FString> Buttons;
    for (const XMLControlRecord& Record : Records)
        if (Record.ControlType == XMLUIManagerEditorButtonType)
            Buttons.AddItem(Record.Name);
    if (Buttons.Num() == 0)
        return;
    XMLUIManagerEditorWriteLines(Ar, {TEXT("function OnClickButton( string Name )\r\n"), TEXT("{\r\n"),
                                      TEXT("\tswitch( Name )\r\n"), TEXT("\t{\r\n")});
    for (const FString& Button : Buttons)
        XMLUIManagerEditorWrite(Ar, FString::Printf(TEXT("\tcase \"%s\":\r\n\t\tOn%sClick();\r\n\t\tbreak;\r\n"),
                                                    *Button, *Button));
    XMLUIManagerEditorWriteLines(Ar, {TEXT("\t}\r\n"), TEXT("}\r\n\r\n")});
    // These names have to match the calls written in the switch above, or the script would call
    // functions it does not declare.
    for (const FString& Button : Buttons)
        XMLUIManagerEditorWrite(Ar, FString::Printf(TEXT("function On%sClick()\r\n{\r\n}\r\n\r\n"), *Button));
}
}

// Lists the window and then its children, depth first, each path built on the one above. A window
// that fails the first check is left out with everything below it; that check also takes the null
// a failed Cast passes in from the loop.
void XMLUIManager::GetXMLControlList(NCWnd* Window, TArray<XMLControlRecord>* List, const FString& ParentPath)
{
    if (!Window || !List || Window->GetControlType() <= 0 || !Window->IsShowWindow(1))
        return;
    XMLControlRecord Record;
    Record.ControlType = Window->GetControlType();
    Record.Name = Window->GetWindowName();
    Record.FullPath = ParentPath.Len() > 0 ? FString::Printf(TEXT("%s.%s"), *ParentPath, *Record.Name) : Record.Name;
    Record.HandleClassName = GetXMLControlHandleName(Record.ControlType);
    // A control type without a registered handle class cannot be declared in a script, so the
    // control is dropped, and its children with it.
    if (Record.HandleClassName.Len() == 0)
        return;
    List->AddItem(Record);
    if (!Window->IsControlContainer())
        return;
    for (NCChildNode* Node = Window->GetChildHead(); Node; Node = Node->Next)
        GetXMLControlList(Cast<NCWnd>(Node->Handle->Window), List, Record.FullPath);
}

// Everything that can be refused is checked before the writer is created, so a refused request
// opens no file. The result is that of closing the file.
UBOOL XMLUIManager::MakeBaseUC(const FString& ClassName, const FString& FileName, NCWnd* Window)
{
    guard(XMLUIManager::MakeBaseUC);
    if (!Window || Window->GetControlType() <= 0 || !Window->GetXMLDocumentInfo() || FileName.IsEmpty())
        return 0;
    std::unique_ptr<FArchive> Writer(GFileManager->CreateFileWriter(*FileName, 4, GNull));
    if (!Writer)
        return 0;
    TArray<XMLControlRecord> Records;
    // The empty parent path makes the window's own name the start of each path in the list.
    GetXMLControlList(Window, &Records, FString());
    XMLUIManagerEditorWriteSkeleton(*Writer, ClassName, Records);
    return Writer->Close();
    unguard;
}
