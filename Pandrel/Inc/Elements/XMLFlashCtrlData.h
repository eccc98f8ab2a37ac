// XMLFlashCtrlData: the definition of the "FlashCtrl" element: the movie file of the NCFlashCtrl
// it makes.
#pragma once

#include "Elements/XMLUIData.h"

class PANDREL_API XMLFlashCtrlData : public XMLUIData
{
public:
    XMLFlashCtrlData();

    // The base record, then "FlashFile".
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCFlashCtrl under Parent with the movie file, which it opens when created.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, then the file name.
    void Serialize(FArchive& Ar) override;
    // The UI editor's row on the live NCFlashCtrl: "FlashFile" by text; a write opens that movie.
    // Other paths go to the base rows.
    INT AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    void SetFlashFile(const FString& FlashFile) { m_strFlashFile = FlashFile; }
    // The own file unless not given, else the extended Flash control definition's, else empty.
    FString GetFlashFile() const;

private:
    FString m_strFlashFile;
};
