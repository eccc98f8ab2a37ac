// "Interface.SampleReportScript", the script of "SampleReportWnd": it subscribes to the UI event
// that ends the loader's start-up, so its window is created then, and when the window loads it
// fills the report list with more records than it shows, each with a hit-point gauge, sorts them
// by level and selects the second.
#include "Binding/ScriptStructsControl.h"
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCListCtrl.h"
#include "Window/UIEventIDs.h"
#include "SampleScripts.h"

namespace
{
// Used both to place the level text and to choose the column sorted on, so the two cannot drift
// apart.
constexpr INT ReportLevelColumn = 2;
constexpr INT ReportGaugeColumn = 4;

// HitPoints is on a scale of 0 to 100, as ReportRecord gives the gauge a fixed maximum of 100.
struct FReportMember
{
    const TCHAR* Name;
    const TCHAR* Class;
    INT Level;
    const TCHAR* Pledge;
    INT HitPoints;
};

void OnReportRegisterEvent(UObject* Self, void*)
{
    XMLUIManager::GetObj()->RegisterUIEvent(EndOfCreateWindowsEvent, Self);
}

// Turns a member into a list record of five cells: name, class, level, pledge and gauge. The gauge
// cell gets numbers and no text.
FLVDataRecord ReportRecord(const FReportMember& Member)
{
    FLVDataRecord Record;
    // The cells must exist before they are indexed below; the highest index used is
    // ReportGaugeColumn, 4, so a further column needs a larger count here.
    Record.LVDataList.Add(5);
    Record.LVDataList[0].szData = Member.Name;
    Record.LVDataList[1].szData = Member.Class;
    Record.LVDataList[ReportLevelColumn].szData = FString::Printf(TEXT("%d"), Member.Level);
    Record.LVDataList[ReportLevelColumn].TextAlignMode = 2;
    Record.LVDataList[3].szData = Member.Pledge;
    // The current value and the maximum of the gauge: Aldric's 90 is stored as 90 of 100.
    Record.LVDataList[ReportGaugeColumn].CellValue1 = Member.HitPoints;
    Record.LVDataList[ReportGaugeColumn].CellValue2 = 100;
    Record.bRecordFlag = 1;
    // Tells the record which column holds the gauge, so it has to follow the cell filled above.
    Record.RecordValue = ReportGaugeColumn;
    Record.RecordValue2 = 90;
    Record.RecordValue3 = 11;
    Record.szReserved1 = TEXT("QvUI_CT1.Gauges.Gauge_Mp_01");
    Record.szReserved2 = TEXT("QvUI_CT1.Gauges.Gauge_Mp_02");
    Record.szReserved3 = TEXT("QvUI_CT1.Gauges.Gauge_Mp_03");
    Record.szReserved4 = TEXT("QvUI_CT1.Gauges.Gauge_Mp_BG_01");
    Record.szReserved5 = TEXT("QvUI_CT1.Gauges.Gauge_Mp_BG_02");
    Record.szReserved6 = TEXT("QvUI_CT1.Gauges.Gauge_Mp_BG_03");
    return Record;
}

void OnReportLoad(UObject*, void*)
{
    auto* List = Cast<NCListCtrl>(XMLUIManager::GetObj()->GetWindowPtr(TEXT("SampleReportWnd.SampleReportList")));
    // A list that already holds records is left alone, so a second load does not add the members
    // twice.
    if (!List || List->GetRecordCount() > 0)
        return;
    // The levels are out of order, so the sort has a visible effect. Dagny's 9 is the only one
    // with a single digit: compared as text it would come after 61, compared as a number it comes
    // before 27.
    const FReportMember Members[] = {
        {TEXT("Aldric"), TEXT("Knight"), 52, TEXT("Dawnguard"), 90},  {TEXT("Brenna"), TEXT("Cleric"), 47, TEXT("Dawnguard"), 64},
        {TEXT("Corvin"), TEXT("Ranger"), 61, TEXT("Nightfall"), 35},  {TEXT("Dagny"), TEXT("Sorcerer"), 9, TEXT("Nightfall"), 100},
        {TEXT("Eamon"), TEXT("Warlord"), 38, TEXT("Ironhold"), 72},   {TEXT("Fiora"), TEXT("Bard"), 44, TEXT("Ironhold"), 18},
        {TEXT("Garrick"), TEXT("Knight"), 27, TEXT("Dawnguard"), 55}, {TEXT("Hilde"), TEXT("Ranger"), 58, TEXT("Nightfall"), 81},
    };
    for (const FReportMember& Member : Members)
    {
        FLVDataRecord Record = ReportRecord(Member);
        List->InsertData(Record);
    }
    // Sorts through the same handler as a click on the level header, once all records are in.
    List->OnHeaderClick(ReportLevelColumn);
    // Rows count from 0, so 1 is the second row. Selecting after the sort makes it the second by
    // level; before the sort that row would be Brenna, the second inserted.
    List->SetSelectedNum(1, 0);
}

const int ReportScriptDeclared = [] {
    UClass* Script =
        UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleReportScript"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnReportRegisterEvent);
    // Both record click events are declared with a parameter size but no handler, so a click on a
    // row runs no code of this script.
    for (const TCHAR* Name : {TEXT("OnClickListCtrlRecord"), TEXT("OnDBClickListCtrlRecord")})
        Script->DeclareScriptFunction(Name, sizeof(FString));
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnLoad"), 0, &OnReportLoad);
    return 1;
}();
}
