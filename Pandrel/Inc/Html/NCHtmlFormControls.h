// The form fields of a page: NCHtmlEdit (EDIT), NCHtmlMultiEdit (MULTIEDIT) and NCHtmlComboBox
// (COMBOBOX). Each is the framework control of its kind that answers the form value GetData by
// which the viewer fills action texts and, when clicked, asks the
// viewer to scroll it into view (the notification value NCHtmlViewer::ScrollRequest with the
// control's top in the high 16 bits). The edit fields draw with their own looks, clipped to their
// own columns and the page window's rows, so they are cut where the page scrolls them out.
#pragma once

#include "Controls/NCComboBox.h"
#include "TextControls/NCEditBox.h"
#include "TextControls/NCMultiEdit.h"

// The scroll request value of a control whose top lies at Top within the viewer.
PANDREL_API LPARAM MakeHtmlScrollRequest(INT Top);

class PANDREL_API NCHtmlEdit : public NCEditBox
{
    DECLARE_SCRIPT_CLASS(NCHtmlEdit, NCEditBox)

public:
    static constexpr INT NumberType = 3;
    static constexpr const TCHAR* BackgroundTexture = TEXT("QvUI.EtcWnd.Edit_Back");

    NCHtmlEdit() = default;
    // 0 normal, 2 password, 3 number, 5 date, 6 time; the field's background is loaded.
    explicit NCHtmlEdit(INT EditType);

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // The edit box's drawing, clipped to the page.
    INT OnPaint(NCGDevice* Device) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    // The whole text; a number field's digit-group commas removed.
    FString GetData() override;

    INT GetEditType() const { return m_nHtmlEditType; }

private:
    INT m_nHtmlEditType = 0;
};

class PANDREL_API NCHtmlMultiEdit : public NCMultiEdit
{
    DECLARE_SCRIPT_CLASS(NCHtmlMultiEdit, NCMultiEdit)

public:
    static constexpr INT BoxPieces = 9;
    static constexpr INT BoxCorner = 4;
    // The rows' gap, and their inset from the box's top left.
    static constexpr INT RowGap = 2;

    NCHtmlMultiEdit() = default;

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // The box of nine pieces (the inactive ones without the keyboard focus) and the rows, clipped
    // to the page.
    INT OnPaint(NCGDevice* Device) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    // The multi-line edit with the box pieces, and rows as high as "A" in the default font with
    // a gap of 2.
    INT OnCreate() override;
    // The whole text, lines joined as the multi-line edit joins them.
    FString GetData() override;

protected:
    // Step buttons and a slider that draw clipped to the page.
    FScrollParts MakeScrollParts() override;

private:
    void DrawBox(NCGDevice* Device);

    UTexture* m_pBox[BoxPieces] = {};
    UTexture* m_pInactiveBox[BoxPieces] = {};
};

class PANDREL_API NCHtmlComboBox : public NCComboBox
{
    DECLARE_SCRIPT_CLASS(NCHtmlComboBox, NCComboBox)

public:
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // The combo box with the input box pieces for its normal and disabled header.
    INT OnCreate() override;
    // The text of the selected entry; empty when none is selected.
    FString GetData() override;
    // The entries cut from a ";"-separated list (empty ones skipped); the last entry equal to
    // Selected is selected, entry 0 when Selected is empty, else the selection stays. 1.
    INT SetListString(const FString& List, const FString& Selected);
};
