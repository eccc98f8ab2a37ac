/*
 * Builds a flash control from its XML element and lets the UI editor read or change its file on
 * the live window. The file name is stored as given, and a definition without one borrows it from
 * the definition it extends, looked up when Create runs and not when the XML is read.
 */
#include "Elements/XMLFlashCtrlData.h"

#include "Controls/NCFlashCtrl.h"
#include "Elements/XMLPropertyRows.h"
#include "Loader/XMLNode.h"

XMLFlashCtrlData::XMLFlashCtrlData()
{
    m_strFlashFile = UndefinedText();
}

UBOOL XMLFlashCtrlData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLFlashCtrlData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLFlashCtrlData(%s):default property processing failed!!"));
        return 0;
    }
    SetFlashFile(Node->GetAttributeString(TEXT("FlashFile")));
    return 1;
    unguard;
}

void XMLFlashCtrlData::Serialize(FArchive& Ar)
{
    guard(XMLFlashCtrlData::Serialize);
    XMLUIData::Serialize(Ar);
    Ar << m_strFlashFile;
    unguard;
}

// An extended definition of another element type gives nothing: its fields are not a file name.
FString XMLFlashCtrlData::GetFlashFile() const
{
    // The definition's own name wins. If it has none and extends another FlashCtrl that names
    // "intro.swf", the result is "intro.swf"; the call repeats along the chain until a name is
    // found or the chain ends, which gives an empty text.
    if (IsDefined(m_strFlashFile))
        return m_strFlashFile;
    const XMLUIData* Extended = GetExtendsData();
    // The type word has to be checked before the cast below, since static_cast does no check at
    // run time.
    if (!Extended || !Extended->GetType().Equals(TEXT("FlashCtrl")))
        return FString();
    return static_cast<const XMLFlashCtrlData*>(Extended)->GetFlashFile();
}

UBOOL XMLFlashCtrlData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLFlashCtrlData::Create);
    m_pWnd = new NCFlashCtrl(GetFlashFile());
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLFlashCtrlData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}

INT XMLFlashCtrlData::AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                                     const XMLPropertyMode& Mode)
{
    guard(XMLFlashCtrlData::AccessProperty);
    // Both returns must have the same type, as the lambda's return type is deduced from them. Any
    // first step other than "FlashFile" answers 0.
    auto Rows = [&](NCFlashCtrl& Flash, const TArray<FString>& Parts) {
        if (Parts[0] != TEXT("FlashFile"))
            return 0;
        return XMLAccessTextRow(Value, Mode.bSet, [&Flash] { return Flash.GetFlashFile(); },
                                [&Flash](const FString& File) { Flash.SetFlashFile(File); });
    };
    return XMLAccessElementRows<NCFlashCtrl>(*this, Wnd, Path, Value, Mode, Rows);
    unguard;
}
