// A fixture for tooltips: the paint fixture's started console, with a script listening to the
// tooltip request (UI event 2960) that journals each request text and answers, through the
// script native ReturnTooltipInfo, with the tooltip set in Answer (none while unset). Scripts of
// the same class listening to other events journal "event <id>" and "param <id> <text>".
#pragma once

#include "../Paint/PaintTest.h"
#include "TestScripts.h"
#include "Binding/ScriptStructsControl.h"
#include "Window/NCTooltipManager.h"

#include <optional>

class TooltipTest : public PaintTest
{
public:
    static inline std::optional<FCustomTooltip> Answer;

protected:
    void SetUp() override;
    void TearDown() override;

    NCTooltipManager* Manager() const { return Console->GetTooltipManager(); }
    // The request texts journaled since the test started.
    static TArray<FString> Requests();
    // The value of Key in the last request; "missing" when it has none.
    static FString LastRequestValue(const TCHAR* Key);
    // The value of Key in the last event EventID that a script of the class took; "missing" when
    // it has none.
    static FString LastEventValue(INT EventID, const TCHAR* Key);
    static UClass* TooltipAnswerClass();
    // The clips set on the canvas since its calls were last cleared, in order (each tooltip box
    // sets one).
    static TArray<FCanvasClip> PaintedClips(const UCanvas& Canvas);
    // An answer of one texture piece of that size.
    static FCustomTooltip SizedAnswer(INT Width, INT Height);

    FTestScripts Scripts;
};
