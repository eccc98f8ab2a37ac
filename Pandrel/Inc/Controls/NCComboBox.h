// NCComboBox: a drop-down selection control. A one-row header shows the selected entry, an expand
// button sits at its right edge, and the list of entries opens below the header by growing the
// control's own window. A click on an entry selects it (notifying the parent chain with 0x501 and
// raising OnComboBoxItemSelected); keys and the wheel step through the entries.
//
// NCComboEditBox adds an edit field over the header: a click on the header shows it with the
// selected text, and Enter selects the first entry whose text begins with what was typed.
#pragma once

#include "Window/NCWnd.h"

class NCButton;
class NCEditBox;
class UTexture;

// One entry of a combo box: a literal text or an id into the system string or message table, with
// its optional icon, indent, colour, file extensions, additional string and reserved value.
struct PANDREL_API ComboElem
{
    static constexpr DWORD DefaultColor = 0xFFDCDCDC;

    ComboElem() = default;
    ComboElem(INT SystemStringID, INT SystemMsgID, const TCHAR* Text);

    // The system string, else the system message, else the literal text; a table id above 9,999
    // shows the empty string.
    FString GetString() const;
    // " (*.a;*.b)" for the extensions, empty without any.
    FString GetFileExtString() const;
    // The display text, followed by the extensions when the suffix flag is set.
    FString GetShownString() const;
    void SetReserved(INT Reserved) { m_nReserved = Reserved; }
    INT GetReserved() const { return m_nReserved; }
    void Clear() { m_strText = FString(); }

    FString m_strText;
    UTexture* m_pIcon = nullptr;
    INT m_nSysStringID = -1;
    INT m_nSysMsgID = -1;
    INT m_nGap = 0;
    TArray<FString> m_FileExts;
    UBOOL m_bSuffix = 0;
    INT m_nReserved = 0;
    FString m_strAdditional;
    UBOOL m_bHasColor = 0;
    DWORD m_dwColor = DefaultColor;
};

class PANDREL_API NCComboBox : public NControl
{
    DECLARE_SCRIPT_CLASS(NCComboBox, NControl)

public:
    static constexpr INT ExpandButtonID = 4107;
    static constexpr INT DefaultRowHeight = 17;
    // Pixels per gap unit of the indent in the open list: one unit for the whole box, which drops
    // to the icon's unit once an entry with an icon has been drawn there, and stays there.
    static constexpr INT TextGapUnit = 30;
    static constexpr INT IconGapUnit = 8;
    static constexpr DWORD TextColor = 0xFFDCDCDC;
    static constexpr DWORD DisabledTextColor = 0xFF7E7E7E;

    NCComboBox() = default;

    // Each appends one entry and leaves the selection alone; the refusals are the comments'.
    // Refused for a null text.
    void AddString(const TCHAR* Text);
    // Refused for a null or empty text.
    void AddString(const TCHAR* Text, INT Reserved);
    // Refused for a negative id.
    void AddString(INT SystemStringID);
    void AddString(INT SystemStringID, INT Reserved);
    void AddStringSystemMsg(INT SystemMsgID);
    void AddStringSystemMsg(INT SystemMsgID, INT Reserved);
    // Refused for a null or empty text.
    void AddStringWithColor(const TCHAR* Text, DWORD Color);
    void AddStringWithGap(const TCHAR* Text, INT Gap);
    void AddStringWithFileExt(const TCHAR* Text, const TArray<FString>& Extensions);
    // Refused for a null text or icon name.
    void AddStringWithIcon(const TCHAR* Text, const TCHAR* IconName);
    void AddStringWithIconWithGap(const TCHAR* Text, const TCHAR* IconName, INT Gap);
    void AddStringWithIconWithStr(const TCHAR* Text, const TCHAR* IconName, const FString& Additional);
    void AddStringWithIconWithGapWithStr(const TCHAR* Text, const TCHAR* IconName, INT Gap,
                                         const FString& Additional);

    INT GetNumOfItems() const { return m_Items.Num(); }
    // Null outside the entries.
    ComboElem* GetItem(INT Index) const;
    // The display text; false (Text emptied) outside the entries.
    UBOOL GetString(INT Index, FString& Text) const;
    // -1 outside the entries.
    INT GetReserved(INT Index) const;
    INT GetSelectedNum() const { return m_nSelected; }
    // Stores the index as it is: no check, no notification.
    void SetSelectedNum(INT Index) { m_nSelected = Index; }
    INT GetHoverNum() const { return m_nHover; }
    // Frees the entry and closes the gap; the selected and hover indexes are left as they were.
    void RemoveItem(INT Index);
    // The first entry whose display text begins with Text, letter case ignored; -1 for none.
    INT FindItem(const TCHAR* Text) const;
    UBOOL IsExpandMode() const { return m_bExpanded; }
    // Opens (growing the window by a row per entry) or closes the list; the ancestors below the
    // root carry the expand-mode style while it is open, so the pointer reaches the list.
    void SetExpandMode(UBOOL bOpen);
    INT GetHeaderHeight() const { return m_nHeaderHeight; }
    INT GetGapUnit() const { return m_nGapUnit; }
    NCButton* GetExpandButton() const { return m_pExpandButton; }

    virtual INT OnExpandBtnClick();

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Frees every entry; no entry is selected or hovered afterwards.
    void Clear() override;
    INT OnDestroy() override;
    void CreateScriptHandle() override;
    void SetWindowSize(FLOAT Width, FLOAT Height) override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnKeyDown(WPARAM Key, LPARAM lParam) override;
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnCreate() override;
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;

protected:
    // Direction 0 or below: the next entry; above 0: the previous one; a move notifies.
    void ProcessMoveComboItem(INT Direction);
    // The selection's notification and script event.
    void NotifySelected();
    // The entry under the pointer becomes the selected one: notified, the list closed, then the
    // script event.
    void SelectHoveredItem();
    // Appends the entry and gives the stored one back.
    ComboElem& AppendItem(const ComboElem& Item);
    void AnchorExpandButton();
    void PaintHeader(NCGDevice* Device);
    void PaintExpandList(NCGDevice* Device);

    INT m_nTextMargin = 5;
    TArray<ComboElem> m_Items;
    UTexture* m_pNormalBack[3] = {};
    UTexture* m_pListBack = nullptr;
    UTexture* m_pDisabledBack[3] = {};
    UTexture* m_pHoverLeft = nullptr;
    UTexture* m_pHoverRight = nullptr;
    UTexture* m_pFocusHighlight = nullptr;
    UTexture* m_pFocusBack[3] = {};
    NCButton* m_pExpandButton = nullptr;
    UBOOL m_bExpanded = 0;
    INT m_nHeaderHeight = 0;
    INT m_nLetterHeight = 0;
    INT m_nSelected = -1;
    INT m_nHover = -1;
    INT m_nRowHeight = DefaultRowHeight;
    INT m_nGapUnit = TextGapUnit;
};

class PANDREL_API NCComboEditBox : public NCComboBox
{
    DECLARE_SCRIPT_CLASS(NCComboEditBox, NCComboBox)

public:
    static constexpr INT EditBoxID = 1715007;

    NCComboEditBox() = default;

    // On: the field shows the selected text and takes the focus; off: the field hides.
    void SetEditMode(UBOOL bOn);
    // The field emptied, then given the selected entry's text.
    void SetEditBoxText();
    // Copy and paste stay allowed in the field whatever the argument.
    void SetEnableCopynPaste(INT);
    NCEditBox* GetEditBox() const { return m_pEditBox; }

    virtual INT OnEditNotify(INT Code);

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnCreate() override;
    INT OnDestroy() override;

private:
    NCEditBox* m_pEditBox = nullptr;
};
