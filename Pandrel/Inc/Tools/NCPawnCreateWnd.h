// NCPawnCreateWnd: the native window of the character creation screen, which the root window
// keeps and shows in "CharacterCreateState". The screen's controls come from the UI scripts; the
// window sends the creation request; its own sounds and name checks come with the character
// creation screen.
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

    // Sends the creation request: the name (cut to 23 characters), race, job and sex, the
    // recommendation data's values at places 3, 6, 9, 12, 15 and 18 (0 where the data ends
    // before), then hair type, hair colour and face type. Always 1.
    INT OnAccountClick(const FString& Name, INT Race, INT Job, INT Sex, INT HairType, INT HairColor, INT FaceType);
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
