// The fixture of the report list tests: a shown list "List" in the test frame at (120, 120) on the
// screen, columns added as the definition adds them (captions 0, 1, ... 19 pixels high, then the
// filler column), records of texts, and the texts of a column.
#pragma once

#include "TextControlsTest.h"

#include "TextControls/NCHeaderCtrl.h"
#include "TextControls/NCListCtrl.h"

#include <initializer_list>

class ListCtrlTest : public TextControlsTest
{
public:
    static constexpr INT ListId = 41;
    static constexpr INT ListX = FrameX + 20;
    static constexpr INT ListY = FrameY + 20;
    static constexpr INT HeaderHeight = 19;
    static constexpr INT RowHeight = 17;

protected:

    NCListCtrl* AddList(NCListCtrl* List, FLOAT Width = 300.f, FLOAT Height = 170.f, const TCHAR* Name = TEXT("List"))
    {
        List->SetWindowName(Name, 0);
        List->SetFullPathName(FString(TEXT("TextFrame.")) + Name);
        List->SetControlID(ListId);
        List->SetPosition(20.f, 20.f, Width, Height);
        EXPECT_NE(Frame->RegisterChildWindow(List, NCWS_Shown), nullptr);
        Journal().Empty();
        return List;
    }

    // Columns of these widths, then the filler; numeric columns when asked.
    static void AddColumns(NCListCtrl* List, std::initializer_list<INT> Widths, INT bNumber = 0)
    {
        INT Caption = 0;
        for (const INT Width : Widths)
        {
            NCLVColumn Column;
            Column.Width = Width;
            Column.Height = HeaderHeight;
            Column.Caption = Caption++;
            Column.bNumber = bNumber;
            List->AddColumn(Column);
        }
        NCLVColumn Filler;
        Filler.Height = HeaderHeight;
        Filler.bAscend = Filler.bClickEnable = 0;
        List->AddColumn(Filler);
    }

    static FLVDataRecord Record(std::initializer_list<const TCHAR*> Texts)
    {
        FLVDataRecord Made;
        for (const TCHAR* Text : Texts)
            Made.LVDataList[Made.LVDataList.AddItem(FLVData())].szData = Text;
        return Made;
    }

    // Records "R0" .. of one cell each, their value 1 their number.
    static void AddRows(NCListCtrl* List, INT Count)
    {
        for (INT Index = 0; Index < Count; ++Index)
        {
            FLVDataRecord Made = Record({*FString::Printf(TEXT("R%d"), Index)});
            Made.nReserved1 = FINT64(Index);
            List->InsertData(Made);
        }
    }

    static TArray<FString> ColumnTexts(const NCListCtrl* List, INT Column)
    {
        TArray<FString> Texts;
        for (INT Row = 0; Row < List->GetRecordCount(); ++Row)
        {
            const NCLVData* Cell = List->GetRow(Row)->GetCell(Column);
            Texts.AddItem(Cell ? Cell->Text : FString(TEXT("-")));
        }
        return Texts;
    }

    // The screen point in the middle of the row at that page position.
    static INT RowY(INT PagePosition) { return ListY + HeaderHeight + PagePosition * RowHeight + RowHeight / 2; }

    void DoubleClick(INT X, INT Y)
    {
        Console->DispatchWndMsg(GConsoleHwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MakePointLParam(X, Y));
    }
};
