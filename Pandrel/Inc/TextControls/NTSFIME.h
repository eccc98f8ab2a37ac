// The Text Services Framework input method. TSFImpl is the process's one text store: the
// framework edits it while the player composes, under the document locks it grants, and reports
// compositions, candidate lists, reading strings and keyboard mode changes through it. The store
// holds only the composition in progress and forwards everything to its target, the NTSFIME of
// the control that has the input method, which speaks the protocol of NCIMEProtocol.h to its
// edit control. The game draws the candidate list itself.
#pragma once

#include "Tsf.h"
#include "TextControls/NCIME.h"

class NTSFIME;

// A candidate list as the framework shows it: the candidates, the start of each page, the page
// shown and the selected candidate.
struct FTSFCandidateList
{
    TArray<FString> Candidates;
    TArray<INT> PageStarts;
    INT CurrentPage = 0;
    INT Selection = 0;
};

class PANDREL_API TSFImpl
{
public:
    // Starts the framework: the game window begins with no input method.
    UBOOL Initialize();

    // The text-store contract; positions are character indexes into the composition text.
    HRESULT AdviseSink(ITextStoreACPSink* Sink, DWORD Mask);
    HRESULT UnadviseSink(ITextStoreACPSink* Sink);
    HRESULT RequestLock(DWORD LockFlags, HRESULT* Result);
    // No dynamic flags; the text lies in regions.
    HRESULT GetStatus(TS_STATUS* Status) const;
    HRESULT QueryInsert(LONG Start, LONG End, LONG* ResultStart, LONG* ResultEnd) const;
    // The one selection: its ends, the end the caret is at (TS_AE_*, none while interim) and the
    // interim flag.
    HRESULT GetSelection(DWORD Index, LONG* Start, LONG* End, INT* ActiveEnd, UBOOL* bInterim) const;
    HRESULT SetSelection(DWORD Count, LONG Start, LONG End, INT ActiveEnd, UBOOL bInterim);
    HRESULT GetText(LONG Start, LONG End, TCHAR* Buffer, DWORD BufferLength, DWORD* Copied, LONG* Next) const;
    HRESULT SetText(DWORD Flags, LONG Start, LONG End, const TCHAR* Text, DWORD Length, TS_TEXTCHANGE* Change);
    HRESULT InsertTextAtSelection(DWORD Flags, const TCHAR* Text, DWORD Length, LONG* Start, LONG* End,
                                  TS_TEXTCHANGE* Change);
    HRESULT GetEndACP(LONG* End) const;
    // The store has one view (0), shown in the game window; it reports no screen extents.
    HRESULT GetActiveView(DWORD* View) const;
    HRESULT GetWnd(DWORD View, HWND* Window) const;
    HRESULT GetScreenExt(DWORD View, RECT* Rect) const;
    HRESULT GetTextExt(DWORD View, LONG Start, LONG End) const;
    // Formatted text is not offered: no data object.
    HRESULT GetFormattedText(LONG Start, LONG End, IDataObject** DataObject) const;
    // The one attribute the store supports ({372E0716-...}), with its default value: asking marks
    // it when it is among Ids, retrieving hands it over once.
    HRESULT RequestSupportedAttrs(DWORD Flags, const TArray<FString>& Ids);
    HRESULT RequestAttrsAtPosition(LONG Position, const TArray<FString>& Ids, DWORD Flags);
    HRESULT RetrieveRequestedAttrs(DWORD Count, TS_ATTRVAL* Values, DWORD* Fetched);
    // Nothing can be embedded in the composition.
    HRESULT QueryInsertEmbedded(BOOL* bInsertable) const;
    HRESULT GetEmbedded() const { return E_NOTIMPL; }
    HRESULT InsertEmbedded() { return E_NOTIMPL; }
    HRESULT InsertEmbeddedAtSelection() { return E_NOTIMPL; }
    HRESULT GetACPFromPoint() const { return E_NOTIMPL; }
    HRESULT FindNextAttrTransition() const { return E_NOTIMPL; }
    HRESULT RequestAttrsTransitioningAtPosition() { return E_NOTIMPL; }

    // The composition sink.
    void OnStartComposition();
    void OnUpdateComposition();
    void OnEndComposition();
    // The UI element sink: whether the framework shows an element itself (only when the game
    // does not draw the lists), a candidate list or a reading shown or changed, an element ended.
    void BeginUIElement(DWORD ElementID, BOOL* bShow) const;
    void UpdateCandidateList(DWORD ElementID, const FTSFCandidateList& List);
    void UpdateReading(const FString& Reading, INT ErrorIndex);
    void EndUIElement(DWORD ElementID);
    // The keyboard compartments: open/close and conversion mode changed.
    void OnOpenCloseChange(INT Value);
    void OnConversionChange(INT Value);

    // Focus and switching.
    void OnSetFocus(NTSFIME* IME);
    void OnKillFocus();
    void TerminateAllCompositions();
    void Enable();
    void Disable(UBOOL bRememberNative);
    void EnableGFxIME();
    void ResetNative();
    void RestoreNative();
    void DisableFullShape();
    void UseCustomUI() { m_bCustomUI = 1; }
    INT GetCurrentInputLanguage() const;

    const FString& GetText() const { return m_strText; }
    NTSFIME* GetTarget() const { return m_pTarget; }

private:
    void Unlock();
    void SetUpSupportedAttribute();
    // Clears the request; marks the supported attribute when Ids hold it.
    void RequestSupportedAttribute(const TArray<FString>& Ids);
    void NotifyStartComposition();
    void NotifyComposition();
    void NotifyResult();
    void ClearText();
    void ReportTextChange();
    UBOOL IsLocked() const { return m_bLocked; }
    UBOOL IsValidRange(LONG Start, LONG End) const;

    ITextStoreACPSink* m_pSink = nullptr;
    DWORD m_dwSinkMask = 0;
    UBOOL m_bLocked = 0;
    DWORD m_dwLockType = 0;
    UBOOL m_bLockQueued = 0;
    LONG m_nSelStart = 0;
    LONG m_nSelEnd = 0;
    UBOOL m_bInterimChar = 0;
    INT m_nActiveSelEnd = TS_AE_START;
    // The supported attribute: asked for or not, and its default value.
    UBOOL m_bAttributeRequested = 0;
    INT m_nAttributeDefault = 0;
    UBOOL m_bLayoutChanged = 0;
    UBOOL m_bReportTextChange = 1;
    LONG m_nLastReportedEnd = 0;
    DWORD m_dwCandidateElement = 0xFFFFFFFF;
    INT m_nOpen = 0;
    INT m_nConversion = 0;
    FString m_strText;
    TArray<BYTE> m_Attributes;
    UBOOL m_bCustomUI = 0;
    NTSFIME* m_pTarget = nullptr;
};

class PANDREL_API NTSFIME : public NCIME
{
    DECLARE_SCRIPT_CLASS(NTSFIME, NCIME)

public:
    NTSFIME() = default;
    explicit NTSFIME(INT EditLanguageType) : NCIME(EditLanguageType) {}

    // The process's text store (made by Initialize, gone after Uninitialize).
    static TSFImpl* GetStore();
    static UBOOL Initialize();
    static void Uninitialize();
    static void EnableIME();
    static void DisableIME(UBOOL bRememberNative);
    static void EnableGFxIME();
    static void ResetNative();
    static void RestoreNative();
    static void UseCustomUI();
    static INT GetCurrentInputLanguage();

    // The framework's, then WM_NIME_SHOWCANDBOX.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void SetIME() override;
    void ReleaseIME() override;
    void FinalizeString() override;

    // Fills the candidate box, asks the control where to show it, and shows the composition.
    void ShowCandidate(const TArray<FString>& Candidates, INT Selected);
    void HideCandidate();
    // Shows a hidden box at (X, Y) of the control; a shown one stays.
    void OnImeShowCandBox(INT X, INT Y);
    // The box's layout by the input language.
    void SetCandBoxType();
    void SetStatus(INT Status) { m_nStatus = Status; }
};
