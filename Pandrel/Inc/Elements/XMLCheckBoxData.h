// XMLCheckBoxData and XMLRadioButtonData: the definitions of the "CheckBox" element (caption,
// state, alignment, width limit and box textures of the NCCheckBox it makes) and of the
// "RadioButton" element (caption, state and group of the NCRadioButton it makes).
#pragma once

#include "Elements/XMLUIData.h"

class PANDREL_API XMLCheckBoxData : public XMLUIData
{
public:
    // Sets the check box fields' defaults; the base's constructor has set the base's.
    XMLCheckBoxData();

    // The base record, then the check box's attributes; 0 (with a report) when neither the
    // caption id nor the caption text is given.
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCCheckBox under Parent: with the caption text when one is given, else with the
    // caption id; none (0, with a report) when the definition gives no caption id of its own.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, then the check box record; reading mirrors writing.
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows of the element on its live control, after the base's.
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    // The own value unless it is not given, else the extended check box definition's, else the
    // final default (-9999, "undefined", 0, 0, 0 and empty texture names).
    virtual INT GetTitleIndex() const;
    virtual FString GetTitleText() const;
    virtual INT GetChecked() const;
    virtual INT GetLeftAligned() const;
    virtual INT GetMaxWidth() const;
    virtual FString GetCheckTexture() const;
    virtual FString GetUnCheckTexture() const;
    virtual FString GetDisableTexture() const;
    virtual FString GetDisableCheckTexture() const;

    // Read-only views of the own caption fields.
    INT GetOwnTitleIndex() const { return m_iTitleIndex; }
    const FString& GetOwnTitleText() const { return m_strTitleText; }

private:
    // The extended definition when it is a "CheckBox", else none.
    const XMLCheckBoxData* GetExtendsCheckBox() const;
    INT GetInheritedInt(INT Own, INT NotGiven, INT FinalDefault, INT (XMLCheckBoxData::*Getter)() const) const;
    FString GetInheritedText(const FString& Own, const FString& FinalDefault,
                             FString (XMLCheckBoxData::*Getter)() const) const;

    INT m_iTitleIndex;
    FString m_strTitleText;
    INT m_iChecked;
    INT m_iLeftAligned;
    INT m_iMaxWidth;
    FString m_strCheckTexture;
    FString m_strUnCheckTexture;
    FString m_strDisableTexture;
    FString m_strDisableCheckTexture;
};

class PANDREL_API XMLRadioButtonData : public XMLUIData
{
public:
    XMLRadioButtonData();

    // The base record, then the caption id, state and group; 0 (with the attribute's message)
    // when the caption id or the state is missing.
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCRadioButton under Parent; a definition without a group makes group -1.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, then the radio button record; reading mirrors writing.
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows of the element on its live control, after the base's.
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    // Read-only views of the fields.
    INT GetTitleIndex() const { return m_iTitleIndex; }
    INT GetRadioGroupID() const { return m_iRadioGroupID; }
    INT GetChecked() const { return m_iChecked; }

private:
    INT m_iTitleIndex;
    INT m_iRadioGroupID;
    INT m_iChecked;
};
