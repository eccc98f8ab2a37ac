// NCIMEManager: the invisible child of a text-entry control that owns the control's input-method
// object (NCIME) and stands between the two: it passes the input method's messages on to the
// control and answers the control's questions about the composition.
#pragma once

#include "ThaiCharUtil.h"
#include "Window/NCWnd.h"

class NCCandidateBox;
class NCCompositeBox;
class NCIME;

class PANDREL_API NCIMEManager : public NControl
{
    DECLARE_SCRIPT_CLASS(NCIMEManager, NControl)

public:
    NCIMEManager() = default;
    explicit NCIMEManager(INT EditLanguageType) : m_nEditLanguageType(EditLanguageType) {}

    UBOOL IsIMEManager() override { return 1; }
    // After the framework's handling, the input method's messages go on to the control (handled);
    // WM_NIME_RESERVED is handled and goes nowhere; anything else is not handled.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Creates the input method of the client's language (none for other languages).
    INT OnCreate() override;
    INT OnDestroy() override;

    // The input method for the client's language and GUseTSF, or null.
    static NCIME* MakeIME(INT EditLanguageType);
    // Registers the input method as this manager's shown child in place of the one it had, and
    // owns it, with the manager's edit language type. A manager without one answers the neutral
    // values below, and the first operation asked of it logs the missing input method.
    void AttachIME(NCIME* IME);
    NCIME* GetIME() const { return m_pIME; }

    // Null without an input method.
    const TCHAR* GetCompStr() const;
    const TCHAR* GetResultStr() const;
    const TCHAR* GetBopomofoStr() const;
    // -1 without an input method.
    INT GetCursorPos() const;
    // NCIME::StatusComposing or NCIME::StatusIdle; -1 without an input method.
    INT GetIMEStatus() const;
    void SetIME();
    void ReleaseIME();
    void FinalizeString();
    NCCompositeBox* GetCompositeBox() const;
    NCCandidateBox* GetCandidateBox() const;
    // With the simplified Chinese input method: the composite box takes the composition, and its
    // cursor steps left when the composition is shorter than the one the input method had before
    // its latest update, right when longer. Answers the box, null without one.
    NCCompositeBox* ShowCompositionInCompositeBox(const TCHAR* Composition) const;
    // Stored here and given to the input method.
    void SetEditLanguageType(INT Type);

    // Client language types (GLanguageType).
    static constexpr INT KoreanLanguage = 0;
    static constexpr INT JapaneseLanguage = 2;
    static constexpr INT TaiwanLanguage = 3;
    static constexpr INT ChinaLanguage = 4;
    static constexpr INT ThaiLanguage = 5;
    static constexpr INT RussiaLanguage = 8;
    // In the Thai client the number of character cells of the text, else its length.
    static INT GetThaiCharacterNum(const FString& Text);
    // The Thai display cells of a text, by the engine's splitter.
    static void MakeThaiCells(const TCHAR* Text, TArray<FThaiCharCell>& Cells);
    // The class of a Thai character (0 outside the Thai client): 1 blank, 2 consonant, 3 SARA AM,
    // 4 upper or lower vowel or mark, 5 other vowel, 6 BAHT and MAIYAMOK, 7 digit, 8 tone mark,
    // 9 THANTHAKHAT, 0 anything else.
    static INT WhatKindOfThaiChar(TCHAR Ch);

private:
    UBOOL HasIME() const;

    NCIME* m_pIME = nullptr;
    INT m_nEditLanguageType = 0;
    mutable UBOOL m_bMissingIMEReported = 0;
};
