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

    // The console's default character of the creation scene, when it has a model: hair style,
    // face style, hair colour and model resource back to 0.
    void SetDefaultPawn();
    // For a class index of 0 to 81 and a default character with a model: the styles applied and
    // the face, beard and hair models made anew; any other index changes nothing.
    void SetCharacterStyle(INT ClassIndex, INT HairStyle, INT HairColor, INT FaceStyle);
    static constexpr INT ClassIndexCount = 82;

private:
    TArray<INT> m_RecommandedData;
};
