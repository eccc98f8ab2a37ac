// The IMM input methods: NCIMEMessageInterface turns the system's input-method messages on the
// game window's own input context into the private messages of NCIMEProtocol.h; one class per
// client language reads the parts of a composition its language needs and shows its candidates.
#pragma once

#include "Imm.h"
#include "TextControls/NCIME.h"

class NCCompositeBox;

class PANDREL_API NCIMEMessageInterface : public NCIME
{
    DECLARE_SCRIPT_CLASS(NCIMEMessageInterface, NCIME)

public:
    NCIMEMessageInterface() = default;
    explicit NCIMEMessageInterface(INT EditLanguageType) : NCIME(EditLanguageType) {}

    // Saves the game window's own context, makes the module's (given to Flash windows) and
    // associates it, and reports the installed input methods.
    static void Initialize();
    // Detaches and destroys the module's context.
    static void Uninitialize();
    static void EnableIME();
    static void DisableIME();
    static void EnableGFxIME(UBOOL bEnable);
    // Hides the system's own input-method window.
    static void UseCustomUI();
    static INT GetCurrentInputLanguage();
    // Primary languages of keyboard layouts (the low 10 bits).
    static constexpr DWORD PrimaryChinese = 0x04;
    static constexpr DWORD PrimaryJapanese = 0x11;
    static constexpr DWORD PrimaryKorean = 0x12;
    static DWORD ActiveLayout();
    // The context every read uses.
    static HIMC Context();

    // Routes the system's messages to the operations below, and WM_NIME_SHOWCANDBOX.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // The framework's, the system window hidden, and the candidate box of the classes that show
    // candidates.
    INT OnCreate() override;
    INT OnDestroy() override;
    // Showing the input method's window hides its candidate box.
    void ShowWindow() override;

    // Virtual operations, in slot order.
    virtual INT OnImeNotify(WPARAM Command, LPARAM Data);
    virtual INT OnImeStartComposition(WPARAM wParam, LPARAM lParam);
    virtual INT OnImeEndComposition();
    virtual INT OnImeSetContext();
    virtual INT OnImeComposition(WPARAM wParam, LPARAM Flags);
    virtual INT OnInputLangChange();
    virtual INT OnImeChar();
    virtual void LoadCandList();
    virtual void DeleteCandList();
    virtual void SetCandBoxInfo();
    // WM_NIME_SHOWCANDBOX: only the classes with a candidate box take it.
    virtual INT OnImeShowCandBox(INT X, INT Y);

    // The candidate list as the system gave it; null without one.
    const CANDIDATELIST* GetCandList() const;
    // A candidate of the list by index; empty outside it.
    FString GetCandidate(DWORD Index) const;

protected:
    // Whether the active layout is the language this class serves.
    virtual UBOOL IsValidLayout() const { return 1; }
    virtual UBOOL HasCandidateBox() const { return 0; }
    // The steps of a composition update, each for its part of the update. On systems without the
    // wide calls the strings are read as bytes of the object's code page and converted, and so are
    // the attributes and clauses (fitted to the converted characters), except that with
    // bBytesInEveryClient clear only the clients of language types 2 to 4 read those as bytes.
    void ReadResult(LPARAM Flags, UBOOL bCommitNotice);
    void ReadComposition(LPARAM Flags);
    void ReadAttributes(LPARAM Flags, UBOOL bBytesInEveryClient = 1);
    void ReadClauses(LPARAM Flags, UBOOL bBytesInEveryClient = 1);
    FString ReadString(DWORD Part) const;
    UBOOL ReadsPartsAsBytes(UBOOL bInEveryClient) const;
    TArray<INT> CompositionByteStarts() const;
    // The caret: asked of the system while anything is unconverted (or always), else the end.
    void ReadCursor(LPARAM Flags, UBOOL bAlwaysAsk);
    UBOOL HasUnconvertedAttribute() const;
    // Reads the system's list into the stored copy; 0 when there is none.
    UBOOL ReadCandList();
    // The page start for the selection and page size, asked of the system when it differs from
    // the list's.
    DWORD RequestPageStart(DWORD PageSize, UBOOL bAlwaysRequest);
    // The reading string from the input method's export (simplified and traditional Chinese
    // input methods that have one), announced with its error index.
    void ReadReadingString(GetReadingStringFunc Export);
    // Complete and cancel the composition, and close the candidates when bCloseCandidates.
    static void NotifyFinalize(UBOOL bCloseCandidates);

    TArray<BYTE> m_CandList;
};

class PANDREL_API NCKoreanIME : public NCIMEMessageInterface
{
    DECLARE_SCRIPT_CLASS(NCKoreanIME, NCIMEMessageInterface)

public:
    NCKoreanIME() = default;
    explicit NCKoreanIME(INT EditLanguageType) : NCIMEMessageInterface(EditLanguageType) {}
    INT OnImeComposition(WPARAM wParam, LPARAM Flags) override;
    void FinalizeString() override;

protected:
    UBOOL IsValidLayout() const override;
};

class PANDREL_API NCJapaneseIME : public NCIMEMessageInterface
{
    DECLARE_SCRIPT_CLASS(NCJapaneseIME, NCIMEMessageInterface)

public:
    NCJapaneseIME() = default;
    explicit NCJapaneseIME(INT EditLanguageType) : NCIMEMessageInterface(EditLanguageType) {}
    INT OnImeComposition(WPARAM wParam, LPARAM Flags) override;
    INT OnImeNotify(WPARAM Command, LPARAM Data) override;
    INT OnImeEndComposition() override;
    INT OnImeShowCandBox(INT X, INT Y) override;
    void FinalizeString() override;

protected:
    UBOOL IsValidLayout() const override;
    UBOOL HasCandidateBox() const override { return 1; }
};

class PANDREL_API NCChineseIME : public NCIMEMessageInterface
{
    DECLARE_SCRIPT_CLASS(NCChineseIME, NCIMEMessageInterface)

public:
    NCChineseIME() = default;
    explicit NCChineseIME(INT EditLanguageType) : NCIMEMessageInterface(EditLanguageType) {}
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    NCCompositeBox* GetCompositeBox() override { return m_pCompositeBox; }
    INT OnImeComposition(WPARAM wParam, LPARAM Flags) override;
    INT OnImeNotify(WPARAM Command, LPARAM Data) override;
    INT OnImeEndComposition() override;
    INT OnImeShowCandBox(INT X, INT Y) override;
    void LoadCandList() override;
    void FinalizeString() override;

    // The composition before its latest update (kept with input code 10).
    const FString& GetPreviousComposition() const { return m_strPreviousComposition; }

protected:
    UBOOL IsValidLayout() const override;
    UBOOL HasCandidateBox() const override { return 1; }

private:
    // With input code 10 the composition before the update is kept; then the new one is read.
    void KeepAndReadComposition(LPARAM Flags, INT Code);
    void HideBoxes();
    // Letters, Backspace and Space as the player pressed them, into the composite box.
    void FollowKeysInCompositeBox();
    // A digit key picks a candidate of the page with the direct-pick input method.
    void PickCandidateByDigit();

    NCCompositeBox* m_pCompositeBox = nullptr;
    FString m_strPreviousComposition;
    UBOOL m_bCandidateListOpened = 0;
    UBOOL m_bDirectPick = 0;
};

class PANDREL_API NCTaiwanIME : public NCIMEMessageInterface
{
    DECLARE_SCRIPT_CLASS(NCTaiwanIME, NCIMEMessageInterface)

public:
    NCTaiwanIME() = default;
    explicit NCTaiwanIME(INT EditLanguageType) : NCIMEMessageInterface(EditLanguageType) {}
    INT OnCreate() override;
    INT OnInputLangChange() override;
    INT OnImeComposition(WPARAM wParam, LPARAM Flags) override;
    INT OnImeNotify(WPARAM Command, LPARAM Data) override;
    INT OnImeShowCandBox(INT X, INT Y) override;
    void LoadCandList() override;
    void FinalizeString() override;

protected:
    UBOOL IsValidLayout() const override;
    UBOOL HasCandidateBox() const override { return 1; }
};

class PANDREL_API NCThaiIME : public NCIMEMessageInterface
{
    DECLARE_SCRIPT_CLASS(NCThaiIME, NCIMEMessageInterface)

public:
    NCThaiIME() = default;
    explicit NCThaiIME(INT EditLanguageType) : NCIMEMessageInterface(EditLanguageType) {}
    void FinalizeString() override;
};

class PANDREL_API NCRussiaIME : public NCIMEMessageInterface
{
    DECLARE_SCRIPT_CLASS(NCRussiaIME, NCIMEMessageInterface)

public:
    NCRussiaIME() = default;
    explicit NCRussiaIME(INT EditLanguageType) : NCIMEMessageInterface(EditLanguageType) {}
    INT OnImeNotify(WPARAM Command, LPARAM Data) override;
};
