/*
 * Journals the events a script receives and answers tooltip requests with a tooltip the test
 * chooses. SetUp registers such a script after the base fixture is up; its handler writes prefixed
 * journal lines, and the static readers select lines by the same prefixes and parse the rest. A
 * test has to set Answer before the request is raised, because the handler reads it at that
 * moment.
 */
#include "TooltipTest.h"

#include "Window/NCParam.h"
#include "Window/UIEventIDs.h"

namespace
{
constexpr const TCHAR* RequestPrefix = TEXT("request ");

struct FTooltipEventParms
{
    INT EventID;
    FString Param;
};
}

UClass* TooltipTest::TooltipAnswerClass()
{
    // The lambda runs on the first call only, so the script class is declared once per process and
    // later tests share it.
    static UClass* Class = [] {
        UClass* Declared =
            UClass::DeclareScriptClass(PAINT_TEST_PACKAGE, TEXT("TooltipAnswerScript"), UUIScript::StaticClass());
        Declared->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FTooltipEventParms), [](UObject* Self, void* Parms) {
            const FTooltipEventParms& Event = ParmsAs<FTooltipEventParms>(Parms);
            if (Event.EventID != TooltipRequestEvent)
            {
                Note(FString::Printf(TEXT("event %d"), Event.EventID));
                // The id and the space after it belong to the prefix LastEventValue searches for,
                // so asking for event 295 cannot match a line of event 2950.
                Note(FString::Printf(TEXT("param %d "), Event.EventID) + Event.Param);
                return;
            }
            Note(FString(RequestPrefix) + Event.Param);
            if (!TooltipTest::Answer)
                return;
            FScriptCall Call;
            Call.Struct(*TooltipTest::Answer);
            Call.Run(Self, TEXT("ReturnTooltipInfo"));
        });
        return Declared;
    }();
    return Class;
}

void TooltipTest::SetUp()
{
    PaintTest::SetUp();
    Answer.reset();
    XMLUIManager::GetObj()->RegisterUIEvent(TooltipRequestEvent, Scripts.Add(TooltipAnswerClass()));
}

void TooltipTest::TearDown()
{
    Scripts.DeleteAll();
    PaintTest::TearDown();
    // Answer is static and outlives the fixture, so it is emptied here as well as in SetUp.
    Answer.reset();
}

TArray<FString> TooltipTest::Requests()
{
    TArray<FString> Found;
    for (const FString& Entry : JournalOf(RequestPrefix))
        Found.AddItem(Entry.Mid(FString(RequestPrefix).Len()));
    return Found;
}

FString TooltipTest::LastEventValue(INT EventID, const TCHAR* Key)
{
    const FString Prefix = FString::Printf(TEXT("param %d "), EventID);
    const TArray<FString> Found = JournalOf(Prefix);
    FString Value = TEXT("missing");
    if (Found.Num() > 0)
        NCParamParse(Found.Last().Mid(Prefix.Len())).GetValue(FString(Key), Value);
    return Value;
}

FString TooltipTest::LastRequestValue(const TCHAR* Key)
{
    const TArray<FString> Found = Requests();
    FString Value = TEXT("missing");
    if (Found.Num() > 0)
        NCParamParse(Found.Last()).GetValue(FString(Key), Value);
    return Value;
}

TArray<FCanvasClip> TooltipTest::PaintedClips(const UCanvas& Canvas)
{
    TArray<FCanvasClip> Clips;
    for (const FCanvasCall& Call : Canvas.GetCalls())
    {
        if (Call.Op == COP_SetClip)
            Clips.AddItem(Call.Clip);
    }
    return Clips;
}

FCustomTooltip TooltipTest::SizedAnswer(INT Width, INT Height)
{
    FCustomTooltip Tooltip;
    FDrawItemInfo Piece;
    Piece.Type = 2;
    Piece.Width = Width;
    Piece.Height = Height;
    Piece.TextureName = TEXT("Default.WhiteTexture");
    Tooltip.DrawItems.AddItem(Piece);
    return Tooltip;
}
