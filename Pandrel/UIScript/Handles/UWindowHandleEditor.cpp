// UWindowHandle natives of the UI editor: window documents, script skeletons and the document
// header. Loading and writing documents come with the editor's document support; until then
// those natives check the name and report. The file natives serve the UI editor only.
#include "Handles/UWindowHandle.h"

#include "Window/NCWnd.h"
#include "Loader/XMLDocumentInfo.h"
#include "Loader/XMLUIManager.h"
#include "WindowNatives.h"

IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, LoadXMLWindow)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SaveXMLWindow)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, MakeBaseUC)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, GetXMLDocumentInfo)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetXMLDocumentInfo)

using namespace WindowNatives;

namespace
{
// The file natives serve the UI editor only; elsewhere they are refused with a report.
UBOOL IsEditorFileNativeAllowed(const TCHAR* NativeName)
{
    if (!GQvIsUIEditor)
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("%s: refused outside the UI editor"), NativeName);
    return GQvIsUIEditor;
}

// A file native's steps once the window is found: a checked name, then the report.
void CheckFileAndReport(const FString& FileName, const TCHAR* NativeName)
{
    if (IsEditorFileNativeAllowed(NativeName) && XMLUIManager::GetObj()->IsInterfaceFileName(FileName))
        ReportNotAvailable(NativeName);
}
}

void UWindowHandle::execLoadXMLWindow(FFrame& Stack, void* const Result)
{
    const FString FileName = ReadParam<FString>(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execLoadXMLWindow);
    if (ResolveTargetWnd())
        CheckFileAndReport(FileName, TEXT("UWindowHandle::LoadXMLWindow"));
    ReturnValue<UWindowHandle*>(Result, nullptr);
    unguard;
}

void UWindowHandle::execSaveXMLWindow(FFrame& Stack, void* const Result)
{
    const FString FileName = ReadParam<FString>(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execSaveXMLWindow);
    if (ResolveTargetWnd())
        CheckFileAndReport(FileName, TEXT("UWindowHandle::SaveXMLWindow"));
    ReturnBool(Result, 0);
    unguard;
}

void UWindowHandle::execMakeBaseUC(FFrame& Stack, void* const Result)
{
    const FString ClassName = ReadParam<FString>(Stack);
    const FString FileName = ReadParam<FString>(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execMakeBaseUC);
    NCWnd* Wnd = ResolveTargetWnd();
    ReturnBool(Result, Wnd && IsEditorFileNativeAllowed(TEXT("UWindowHandle::MakeBaseUC")) &&
                           XMLUIManager::GetObj()->MakeBaseUC(ClassName, FileName, Wnd));
    unguard;
}

void UWindowHandle::execGetXMLDocumentInfo(FFrame& Stack, void* const)
{
    TOutParam<FString> Comment(Stack);
    TOutParam<FString> NameSpace(Stack);
    TOutParam<FString> XSI(Stack);
    TOutParam<FString> SchemaLocation(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execGetXMLDocumentInfo);
    *Comment = *NameSpace = *XSI = *SchemaLocation = FString();
    NCWnd* Wnd = ResolveTargetWnd();
    const XMLDocumentInfo* Info = Wnd ? Wnd->GetXMLDocumentInfo() : nullptr;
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
