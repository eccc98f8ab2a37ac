// XMLEditBoxData: the definition of an "EditBox" element: the type, limit, caret, offset,
// candidate-box side, chat mark, auto-completion and copy-and-paste settings of the NCEditBox it
// makes. Nothing is inherited through "extends": a value not given leaves the control's own
// default.
#pragma once

#include "Elements/XMLUIData.h"

class PANDREL_API XMLEditBoxData : public XMLUIData
{
public:
    // Everything not given except the edit type, which reading always sets.
    XMLEditBoxData();

    // The base record, then the attributes: an edit type word outside the list reads as
    // "Default", no chat mark is off, no candidate-box side is above, no copy-and-paste is off.
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCEditBox under Parent; the caret, limit and offset only when given.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, then eight 32-bit values; reading mirrors writing.
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows on the live NCEditBox: "editBoxType" and "EnableCopyNPaste" by word,
    // "maxLength", "bShowCursor", "ChatMarkOn", "OffsetX", "bCandidateBoxShowUpPos" and
    // "UseAutoCompletion" by number. Other paths go to the base rows.
    INT AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    virtual void SetEditBoxType(INT Type) { m_iEditBoxType = Type; }
    // Not given (-1) is off.
    virtual void SetChatMark(INT ChatMark);
    void SetEnableCopyNPaste(INT Mode) { m_iCopyPasteMode = Mode; }

    // Read-only views of the fields.
    INT GetEditBoxType() const { return m_iEditBoxType; }
    INT GetMaxLength() const { return m_iMaxLength; }
    INT GetShowCursor() const { return m_iShowCursor; }
    INT GetChatMark() const { return m_iChatMark; }
    INT GetOffsetX() const { return m_iOffsetX; }
    INT GetCandidateBoxShowUpPos() const { return m_iCandidateBoxShowUpPos; }
    INT GetUseAutoCompletion() const { return m_iUseAutoCompletion; }
    INT GetCopyPasteMode() const { return m_iCopyPasteMode; }

private:
    INT m_iEditBoxType = 0;
    INT m_iMaxLength;
    INT m_iShowCursor;
    INT m_iChatMark;
    INT m_iOffsetX;
    INT m_iCandidateBoxShowUpPos;
    INT m_iUseAutoCompletion;
    INT m_iCopyPasteMode;
};
