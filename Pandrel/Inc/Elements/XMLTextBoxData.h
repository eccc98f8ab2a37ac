// XMLTextBoxData: the definition of the "TextBox" element: the text (literal, system string or
// system message), its alignments, colour, special digit font, background texture, emoticon and
// auto-size switches of the NCTextBox it makes. Every value not given is taken from the "TextBox"
// it extends, else from the final default.
#pragma once

#include "Elements/XMLUIData.h"

class PANDREL_API XMLTextBoxData : public XMLUIData
{
public:
    static constexpr DWORD DefaultTextColor = 0xFFDCDCDC;

    XMLTextBoxData();
    ~XMLTextBoxData() override;

    // The base record, then the attributes and the "TextColor" child; 0 (with a report) when the
    // base fails or the colour lacks a component.
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCTextBox under Parent from the inherited values.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, then the ten fields raw; reading mirrors writing.
    void Serialize(FArchive& Ar) override;
    // The extended definition when it is a "TextBox", else none.
    XMLUIData* GetExtendsData() const override;
    void Destroy() override;
    // The UI editor's rows on the live NCTextBox: "systemMsg", "sysstring" and "autosize" by number,
    // "text" and "backTex" by text, "align" and "valign" by word; a change of the text, its ids or
    // the auto-size places the control again by its editor anchor. Other paths go to the base rows.
    INT AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    void SetText(const FString& Text) { m_strText = Text; }
    void SetSysstring(INT ID) { m_iSysString = ID; }
    void SetSystemMsg(INT ID) { m_iSystemMsg = ID; }
    void SetTextColor(const DWORD& Color) { m_TextColor = Color; }
    void SetTextAlign(INT Align) { m_iAlign = Align; }
    void SetTextVAlign(INT VAlign) { m_iVAlign = VAlign; }
    void SetFontType(INT Type) { m_iSpecialFontType = Type; }
    void SetBackTex(const FString& Name) { m_strBackTex = Name; }
    void SetEmoticon(INT Value) { m_iEmoticon = Value; }
    void SetAutosize(INT Value) { m_iAutosize = Value; }

    // The own value unless it is not given, else the extended text box's, else the final default
    // ("", 1, 1, -1, "", -1, -1, 0xFFDCDCDC, 0, 0).
    FString GetText() const;
    INT GetTextAlign() const;
    INT GetTextVAlign() const;
    INT GetSpecialFontType() const;
    FString GetBackTex() const;
    INT GetSysstring() const;
    INT GetSystemMsg() const;
    DWORD GetTextColor() const;
    INT GetEmoticon() const;
    INT GetAutosize() const;

private:
    void ResetOwnFields();
    const XMLTextBoxData* GetExtendsTextBox() const;
    template <typename T>
    T GetInherited(const T& Own, const T& NotGiven, const T& FinalDefault, T (XMLTextBoxData::*Getter)() const) const;

    FString m_strText;
    INT m_iAlign;
    INT m_iVAlign;
    INT m_iSpecialFontType;
    FString m_strBackTex;
    INT m_iSysString;
    INT m_iSystemMsg;
    DWORD m_TextColor;
    INT m_iEmoticon;
    INT m_iAutosize;
};
