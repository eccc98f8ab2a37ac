// NCPawnCreateWnd: the native window of the character creation screen, which the root window
// keeps and shows in "CharacterCreateState". The screen's controls come from the UI scripts; the
// window's own sounds, name checks and creation request come with the character creation screen.
#pragma once

#include "Window/NCWnd.h"

class PANDREL_API NCPawnCreateWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnCreateWnd, NCWnd)

public:
    // The server's recommendation data for character creation, one value at a time, kept in the
    // order it came.
    void AddRecommandedData(INT Value) { m_RecommandedData.AddItem(Value); }
    const TArray<INT>& GetRecommandedData() const { return m_RecommandedData; }

private:
    TArray<INT> m_RecommandedData;
};
