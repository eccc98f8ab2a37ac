// XMLComboBoxData: the definition of the "ComboBox" element, a combo box (NCComboBox) with its
// entries given as "ComboItem" children: each a system string, a system message or a text, with
// an optional reserved value. It inherits nothing along "extends".
#pragma once

#include "Elements/XMLUIData.h"

class NCComboBox;
struct NUIEditorPropertyValue;

// One "ComboItem": -9999 and "undefined" stand for a value the document did not give.
class PANDREL_API ComboItem
{
public:
    DECLARE_GMALLOC_NEW

    ComboItem();

    INT GetSysString() const { return m_iSysString; }
    INT GetSystemMsg() const { return m_iSystemMsg; }
    FString GetText() const { return m_strText; }
    INT GetReserved() const { return m_iReserved; }
    void SetSysString(INT ID) { m_iSysString = ID; }
    void SetSystemMsg(INT ID) { m_iSystemMsg = ID; }
    void SetText(const FString& Text) { m_strText = Text; }
    void SetReserved(INT Reserved) { m_iReserved = Reserved; }

    // System string id, system message id, text, reserved.
    friend PANDREL_API FArchive& operator<<(FArchive& Ar, ComboItem& Item);

private:
    INT m_iSysString;
    INT m_iSystemMsg;
    FString m_strText;
    INT m_iReserved;
};

class PANDREL_API XMLComboBoxData : public XMLUIData
{
public:
    XMLComboBoxData() = default;
    ~XMLComboBoxData() override;

    // The base record, then one record per "ComboItem" child in document order.
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCComboBox with an entry per record and selects the first entry (index 0, also
    // when there is no entry); a record with neither id nor text fails the element.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, the record count, then every record; reading appends the records after
    // those already held.
    void Serialize(FArchive& Ar) override;

    const TArray<ComboItem*>& GetItems() const { return m_Items; }

    // The UI editor's view of the live combo box's entries, paths "ComboItem.N.field" (text,
    // sysstring, systemMsg, reserved). Setting a field of a missing entry first appends one "Noname"
    // entry, then answers 0 when the entry is still missing or the field unknown. 1 when handled. Other paths go to the base rows.
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

private:
    void DeleteItems();
    // The entry the record makes; 0 when it has neither id nor text.
    UBOOL AddEntry(NCComboBox* Combo, const ComboItem& Item) const;

    TArray<ComboItem*> m_Items;
};
