// NCIME: the input-method object of a text-entry control, an invisible child of the control's
// NCIMEManager. It keeps what the input method composes (composition, result and reading
// strings, the caret in the composition, one attribute byte per composed character, the clause
// ends, the composition status) and announces each change to the control with the messages of
// NCIMEProtocol.h. The per-language input methods derive from it.
//
// The class also carries the process-wide switches that UI states, Flash windows and the chat
// entry use; every switch the player can see raises UI event 1500.
#pragma once

#include "Window/NCWnd.h"

class NCCandidateBox;
class NCCompositeBox;

// The composition attributes of the composed characters.
enum ECompositionAttribute : BYTE
{
    COMPATTR_Input = 0,
    COMPATTR_TargetConverted = 1,
    COMPATTR_Converted = 2,
    COMPATTR_TargetNotConverted = 3,
    COMPATTR_InputError = 4,
};

class PANDREL_API NCIME : public NControl
{
    DECLARE_SCRIPT_CLASS(NCIME, NControl)

public:
    // The composition status between a composition's start and end.
    static constexpr INT StatusComposing = 0;
    static constexpr INT StatusIdle = 1;

    NCIME() = default;
    // EditLanguageType 1: the owner takes English input only.
    explicit NCIME(INT EditLanguageType) : m_nEditLanguageType(EditLanguageType) {}

    // Chooses the Text Services Framework (from GRunningOS 17, unless a Japanese "ATOK" or a
    // Chinese "UNISPIM6.IME" input method is active) or IMM for the rest of the run, and starts
    // it. The root window's creation calls it; Uninitialize its destruction.
    static void Initialize();
    static void Uninitialize();
    // Hides the system's own input-method window: the module draws compositions and candidates.
    static void UseCustomUI();
    // With the Text Services Framework: the native conversion mode off (remembered), and back.
    static void ResetNative();
    static void RestoreNative();

    // The input method of the game window on, and off (the observer states pass 1 on entering,
    // the gaming states 0 on leaving).
    static void EnableIME();
    static void DisableIME(UBOOL bFlag);
    // Input for the Flash windows; the login state passes 0.
    static void EnableGFxIME(UBOOL bFlag);
    // The chat entry's input method, set by the chat window: SetChatIME and ReleaseChatIME give
    // it the input method and take it away.
    static void SetChatEditBoxIME(NCIME* IME);
    static void SetChatIME();
    static void ReleaseChatIME();
    // 0 in a playing state whose chat box takes typed text directly, else 1.
    static UBOOL IsEnterChattingIME();
    // Whether the system's input-method calls take wide strings: on Windows NT, and from Windows
    // 4.x with a minor version other than 0. Asked of the system once.
    static UBOOL IsUnicodeIMM();
    // The kind of input method the active keyboard layout has: 0 Korean in Hangul mode, 1 none
    // (English, or an input method that is closed), 2 Japanese, 4 to 13 the Chinese ones, 14
    // Thai, 15 Russian, 16 German, 17 French, 18 Polish, 19 Turkish, -1 unknown.
    static INT GetCurrentInputLanguage();

    // Virtual operations, in slot order: the input method to this object's control, and away
    // (which empties the composition the control sees and finishes any open one).
    virtual void SetIME();
    virtual void ReleaseIME();
    virtual NCCompositeBox* GetCompositeBox();
    virtual NCCandidateBox* GetCandidateBox();
    virtual void FinalizeString();

    // The framework's, then UseCustomUI.
    INT OnCreate() override;
    // Forgets the chat entry's input method when it is this one.
    INT OnDestroy() override;

    UBOOL IsEngInputOnly() const { return m_nEditLanguageType == 1; }
    void SetEditLanguageType(INT Type) { m_nEditLanguageType = Type; }

    // Store the text (empty for null or a length below 1) and announce it: WM_NIME_COMPSTR with
    // the last character (0 when empty), WM_NIME_RESULTSTR.
    void SetCompositionStr(const TCHAR* Text, INT Length);
    void SetResultStr(const TCHAR* Text, INT Length);
    // The caret in the composition, announced with WM_NIME_CURSORPOS.
    void SetCompositionCursor(INT Position);
    // A reading string with its error index, announced with WM_NIME_BOPOMOFOSTR; nothing for an
    // empty one.
    void SetReadingStr(const TCHAR* Text, INT Length, INT ErrorIndex);
    // At most one byte per composition unit the input method may hold is kept.
    void SetCompositionAttributes(const TArray<BYTE>& Attributes);
    void SetCompositionClauses(const TArray<INT>& Clauses) { m_CompClauses = Clauses; }
    // The ANSI code page of the active keyboard layout's language, kept for the byte-string reads.
    void GetCodePageSpecifics();
    UINT GetCodePage() const { return m_nCodePage; }

    const FString& GetCompositionStr() const { return m_strComposition; }
    const FString& GetResultStr() const { return m_strResult; }
    const FString& GetReadingStr() const { return m_strReading; }
    INT GetCompositionCursor() const { return m_nCursorPos; }
    const TArray<BYTE>& GetCompositionAttributes() const { return m_CompAttributes; }
    const TArray<INT>& GetCompositionClauses() const { return m_CompClauses; }
    INT GetStatus() const { return m_nStatus; }
    UBOOL IsActive() const { return m_bActive; }

protected:
    // The candidate box as a hidden child, 100 x 135.
    void CreateCandidateBox();
    void HideCandidateBox();
    // Moves a hidden candidate box to (X, Y) of the edit control that owns this input method's
    // manager; then, for a Style of 0 or more, the box's frame style, height and page size; then
    // shows it.
    void ShowCandidateBoxAt(INT X, INT Y, INT Style, INT Height, INT PageSize);
    // Stores the reading string (empty for null or a length below 1) and announces it with
    // WM_NIME_BOPOMOFOSTR even when empty, so the control drops a reading the IME has cleared.
    void SendReadingStr(const TCHAR* Text, INT Length, INT ErrorIndex);

    // The longest composition, result or reading the input method keeps, in UTF-16 units.
    static constexpr INT MaxStringUnits = 1023;

    FString m_strComposition;
    FString m_strResult;
    FString m_strReading;
    INT m_nCursorPos = 0;
    TArray<BYTE> m_CompAttributes;
    TArray<INT> m_CompClauses;
    UINT m_nCodePage = 0;
    NCCandidateBox* m_pCandidateBox = nullptr;
    INT m_nEditLanguageType = 0;
    UBOOL m_bActive = 0;
    INT m_nStatus = StatusIdle;
};
