// UWindowHandle natives of the UI editor: window documents, script skeletons and the document
// header.
#include "Handles/UWindowHandle.h"

#include "Window/NCWnd.h"
#include "Loader/XMLDocumentInfo.h"
#include "Loader/XMLUIManager.h"
#include "Tools/NUIEditorTaskManager.h"
#include "WindowNatives.h"

// These natives let the UI editor's scripts load and save the XML document of a window, have a
// base UC file made for it, and read or replace the document's header fields. Each one takes its
// parameters off the script stack in a fixed order and closes the list with FinishParams before it
// resolves the handle's window, so the stack is consumed even when no window is found. The
// loading, saving and generating are done by XMLUIManager; the header fields live with the window
// itself.
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, LoadXMLWindow)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SaveXMLWindow)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, MakeBaseUC)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, GetXMLDocumentInfo)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetXMLDocumentInfo)

using namespace WindowNatives;

void UWindowHandle::execLoadXMLWindow(FFrame& Stack, void* const Result)
{
    const FString FileName = ReadParam<FString>(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execLoadXMLWindow);
    NCWnd* Wnd = ResolveTargetWnd();
    NCWnd* Loaded = Wnd ? XMLUIManager::GetObj()->LoadXMLWindow(FileName, Wnd) : nullptr;
    // The script gets the handle of the loaded window, or null when there was no target window or
    // nothing was loaded.
    ReturnValue<UWindowHandle*>(Result, Loaded ? Loaded->GetScriptHandle() : nullptr);
    if (Wnd && GQvIsUIEditor)
        NUIEditorTaskManager::GetObj()->Clear();
    unguard;
}

void UWindowHandle::execSaveXMLWindow(FFrame& Stack, void* const Result)
{
    const FString FileName = ReadParam<FString>(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execSaveXMLWindow);
    NCWnd* Wnd = ResolveTargetWnd();
    ReturnBool(Result, Wnd && XMLUIManager::GetObj()->SaveXMLWindow(FileName, Wnd));
    unguard;
}

void UWindowHandle::execMakeBaseUC(FFrame& Stack, void* const Result)
{
    const FString ClassName = ReadParam<FString>(Stack);
    const FString FileName = ReadParam<FString>(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execMakeBaseUC);
    NCWnd* Wnd = ResolveTargetWnd();
    ReturnBool(Result, Wnd && XMLUIManager::GetObj()->MakeBaseUC(ClassName, FileName, Wnd));
    unguard;
}

void UWindowHandle::execGetXMLDocumentInfo(FFrame& Stack, void* const)
{
    // The out parameters bind in the script's order: comment, namespace, XSI, schema location.
    TOutParam<FString> Comment(Stack);
    TOutParam<FString> NameSpace(Stack);
    TOutParam<FString> XSI(Stack);
    TOutParam<FString> SchemaLocation(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execGetXMLDocumentInfo);
    *Comment = *NameSpace = *XSI = *SchemaLocation = FString();
    NCWnd* Wnd = ResolveTargetWnd();
    const XMLDocumentInfo* Info = Wnd ? Wnd->GetXMLDocumentInfo() : nullptr;
    // Leaving here gives the script the four empty strings assigned above.
    if (!Info)
        return;
    *Comment = Info->GetComment();
    *NameSpace = Info->GetNameSpace();
    *XSI = Info->GetXSI();
    *SchemaLocation = Info->GetSchemaLocation();
    unguard;
}

void UWindowHandle::execSetXMLDocumentInfo(FFrame& Stack, void* const)
{
    // Separate statements fix the reading order; as arguments of one call the reads could happen
    // in any order.
    XMLDocumentInfo Info;
    Info.SetComment(ReadParam<FString>(Stack));
    Info.SetNameSpace(ReadParam<FString>(Stack));
    Info.SetXSI(ReadParam<FString>(Stack));
    Info.SetSchemaLocation(ReadParam<FString>(Stack));
    FinishParams(Stack);
    guard(UWindowHandle::execSetXMLDocumentInfo);
    if (NCWnd* Wnd = ResolveTargetWnd())
        Wnd->SetXMLDocumentInfo(Info);
    unguard;
}
