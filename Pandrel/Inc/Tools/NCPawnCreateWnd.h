// NCPawnCreateWnd: the native window of the character creation screen, which the root window
// keeps and shows in "CharacterCreateState". The screen's controls come from the UI scripts; the
// window plays the lobby's four creation sounds in turn while it is shown ("ALAudio.int", section
// "LobbySound", keys "CharacterCreate1" to "CharacterCreate4"), keeps the server's recommendation
// data, checks a new name's length, applies and resets the preview character's face and hair,
// sends the creation request and leaves creation.
#pragma once

#include "Window/NCWnd.h"

#include <array>

class PANDREL_API NCPawnCreateWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnCreateWnd, NCWnd)

public:
    static constexpr INT ClassIndexCount = 82;
    static constexpr INT SoundCount = 4;
    // The longest name, in the units of NWndUtil::GetNativeStrLen: GLanguageType 5 allows fewer.
    static constexpr INT MaxNameUnits = 16;
    static constexpr INT MaxNameUnitsLanguage5 = 12;

    // Reads the four creation sound names; a missing one is a warning and stays empty.
    INT OnCreate() override;
    // Raises UI event 3260 with "Enable" 0, fades out the music and starts the sounds again at
    // the first.
    void ShowWindow() override;
    // Puts the preview character's look back (SetDefaultPawn) and stops the sounds.
    void HideWindow() override;
    // Raises UI event 3240.
    void Clear() override;
    // While shown, plays the next creation sound whenever no sound plays.
    void Tick(FLOAT Delta) override;

    // Leaves character creation for the loading state: the music faded, the console back to the
    // map-change state, the preview characters and the viewport's pawn removed. Always 1.
    virtual INT OnGameCancelClick();

    // The host's recommended values for the new character: a block of RecommendedValueCount ints
    // that replaces the one before. Always 1.
    static constexpr INT RecommendedValueCount = 20;
    using FRecommendedValues = std::array<INT, RecommendedValueCount>;
    INT AddRecommandedData(const FRecommendedValues& Values);
    const FRecommendedValues& GetRecommandedData() const { return m_RecommandedData; }

    // 1 when the name counts at least 1 and at most the limit (NWndUtil::GetNativeStrLen).
    static INT CheckNameLength(const FString& Name);
    // The preview character's hair style, face style and hair colour set to -1 (none chosen).
    static void ClearDefaultCharacterInfo();
    // Sends the creation request: the name (cut to 23 characters), race, job and sex, the
    // recommended values at places 3, 6, 9, 12, 15 and 18 (0 before any came), then hair type,
    // hair colour and face type. Always 1.
    INT OnAccountClick(const FString& Name, INT Race, INT Job, INT Sex, INT HairType, INT HairColor, INT FaceType);
    // The console's default character of the creation scene, when it has a model: hair style,
    // face style, hair colour and model resource back to 0.
    void SetDefaultPawn();
    // For a class index of 0 to 81 and a default character with a model: the styles applied and
    // the face, beard and hair models made anew; any other index changes nothing.
    void SetCharacterStyle(INT ClassIndex, INT HairStyle, INT HairColor, INT FaceStyle);

    const FString& GetSoundName(INT Index) const { return m_SoundNames[Index]; }

private:
    FRecommendedValues m_RecommandedData{};
    FString m_SoundNames[SoundCount];
    INT m_nNextSound = 0;
};
