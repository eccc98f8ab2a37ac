// The two Chinese IMM input methods: simplified Chinese (NCChineseIME, with its composite box,
// the direct-pick input method and the kept previous composition) and traditional Chinese
// (NCTaiwanIME). Both read the reading string of input methods that export it.
#include "TextControls/NCIMEMessageInterface.h"

#include "CompositionSection.h"
#include "TextControls/NCCandidateBox.h"
#include "TextControls/NCIMEProtocol.h"
#include "WinInput.h"

#include <cstddef>
#include <cstring>

// Turns the notices of Chinese input methods into composition, candidate and result state and
// passes it to the parent window as WM_NIME messages. OnImeComposition reads the parts of an
// update in a fixed order, and OnImeNotify loads, pages and drops the candidate list and fetches
// the reading string. The simplified class branches on the code of GetCurrentInputLanguage and
// adds a composite box that echoes typed letters, plus a mode that picks candidates by digit key.
// The traditional class does without these and varies mainly the layout of its candidate box.
IMPLEMENT_SCRIPT_CLASS(NCChineseIME)
IMPLEMENT_SCRIPT_CLASS(NCTaiwanIME)

namespace
{
constexpr INT VK_BACK = 0x08;
constexpr INT VK_SPACE = 0x20;
constexpr DWORD ChineseCompositeBoxStyle = 0x1400002;
constexpr INT ChineseBoxHeight = 135;
constexpr INT ChineseTallBoxHeight = 150;

// Input codes of NCIME::GetCurrentInputLanguage.
constexpr INT CodeWithPreviousComposition = 10;
constexpr INT CodeWithTenRows = 9;
constexpr INT CodeOpenedList = 11;
constexpr INT CodeDirectPick = 12;
constexpr INT CodeReadingAlways = 8;

UBOOL IsChineseLayout()
{
    // The low 10 bits of a language id are the primary language. 0x0804 and 0x0404 both give
    // 0x004, so each class accepts simplified and traditional layouts alike.
    return (NCIMEMessageInterface::ActiveLayout() & 0x3FF) == NCIMEMessageInterface::PrimaryChinese;
}

UBOOL IsKeyPressed(INT Key)
{
    // GetKeyState sets the high bit of a SHORT while the key is down, which makes the value
    // negative.
    return GetKeyState(Key) < 0;
}

// The reading-string exports of the active simplified and traditional Chinese input methods, looked
// up when such an input method object is made (and by the traditional one on a layout change).
GetReadingStringFunc GSimplifiedReadingExport = nullptr;
GetReadingStringFunc GTraditionalReadingExport = nullptr;

// The answer belongs to the layout active in this thread at the time of the call, so it goes stale
// when the layout changes.
GetReadingStringFunc LookUpReadingExport()
{
    return ImmStub_GetReadingStringExport(GetKeyboardLayout(0));
}

}

// Simplified Chinese.

UBOOL NCChineseIME::IsValidLayout() const
{
    return IsChineseLayout();
}

INT NCChineseIME::OnCreate()
{
    guard(NCChineseIME::OnCreate);
    NCIMEMessageInterface::OnCreate();
    GSimplifiedReadingExport = LookUpReadingExport();
    GetCodePageSpecifics();
    auto* Box = new NCCompositeBox(1);
    // On success the window tree takes the box over; on failure it is deleted here. Creation still
    // reports success then, which is why the other methods test m_pCompositeBox for null.
    if (!RegisterChildWindow(Box, ChineseCompositeBoxStyle))
    {
        delete Box;
        return 1;
    }
    Box->HideWindow();
    m_pCompositeBox = Box;
    return 1;
    unguard;
}

INT NCChineseIME::OnDestroy()
{
    m_pCompositeBox = nullptr;
    return NCIMEMessageInterface::OnDestroy();
}

void NCChineseIME::ShowWindow()
{
    NCIMEMessageInterface::ShowWindow();
    // The composite box ends up hidden after this call, even if the base call made it visible.
    if (m_pCompositeBox && m_pCompositeBox->IsShowWindow(0))
        m_pCompositeBox->HideWindow();
}

void NCChineseIME::HideBoxes()
{
    HideCandidateBox();
    if (m_pCompositeBox && m_pCompositeBox->IsShowWindow(0))
        m_pCompositeBox->HideWindow();
}

// The full update, each part in its own guard; with input code 10 the composition before the
// update is kept and the clauses are not read.
INT NCChineseIME::OnImeComposition(WPARAM, LPARAM Flags)
{
    guard(NCChineseIME::OnImeComposition);
    if (!IsValidLayout())
        return 1;
    // The result comes first: one message may carry finished text together with the start of the
    // next composition, and the finished text has to be handled before the new one.
    IME_COMPOSITION_SECTION(NCChineseIME, GCS_RESULTSTR, ReadResult(Flags, 1));
    const INT Code = GetCurrentInputLanguage();
    IME_COMPOSITION_SECTION(NCChineseIME, GCS_COMPSTR, KeepAndReadComposition(Flags, Code));
    IME_COMPOSITION_SECTION(NCChineseIME, GCS_COMPATTR, ReadAttributes(Flags, 0));
    if (Code != CodeWithPreviousComposition)
        IME_COMPOSITION_SECTION(NCChineseIME, GCS_COMPCLAUSE, ReadClauses(Flags, 0));
    IME_COMPOSITION_SECTION(NCChineseIME, GCS_CURSORPOS, ReadCursor(Flags, 0));
    return 1;
    unguard;
}

void NCChineseIME::KeepAndReadComposition(LPARAM Flags, INT Code)
{
    // The copy has to be taken before ReadComposition replaces m_strComposition. An update without
    // a composition string empties the kept copy.
    if (Code == CodeWithPreviousComposition)
        m_strPreviousComposition = (Flags & GCS_COMPSTR) ? m_strComposition : FString();
    ReadComposition(Flags);
}

INT NCChineseIME::OnImeNotify(WPARAM Command, LPARAM Data)
{
    guard(NCChineseIME::OnImeNotify);
    if (!m_bActive || !IsValidLayout())
        return 0;
    const INT Code = GetCurrentInputLanguage();
    switch (Command)
    {
    case IMN_CHANGECANDIDATE:
        // With code 11 a change is ignored until an open notice has set m_bCandidateListOpened;
        // other codes reload at once.
        if (Code != CodeOpenedList || m_bCandidateListOpened)
            LoadCandList();
        return 1;
    case IMN_CLOSECANDIDATE:
        // Data is a bit mask of candidate lists, and 1 means the first list alone. Codes 11 and 12
        // close on whatever mask arrives.
        if (Data == 1 || Code == CodeOpenedList || Code == CodeDirectPick)
        {
            DeleteCandList();
            HideBoxes();
            m_bCandidateListOpened = 0;
            m_bDirectPick = 0;
        }
        return 1;
    case IMN_OPENCANDIDATE:
        if (Code == CodeOpenedList)
            m_bCandidateListOpened = 1;
        LoadCandList();
        if (Code == CodeDirectPick)
        {
            // Flips at each open notice, so two opens without a close between them switch the mode
            // off again.
            m_bDirectPick = !m_bDirectPick;
            const CANDIDATELIST* List = GetCandList();
            if (m_bDirectPick && List)
            {
                // dwPageStart + 1 is the second candidate of the page, which becomes the
                // provisional result. An empty one is passed with 0.
                const FString Second = GetCandidate(List->dwPageStart + 1);
                SetResultStr(*Second, Second.IsEmpty() ? 0 : 1);
            }
        }
        return 1;
    case IMN_PRIVATE:
        if (!IsEngInputOnly())
        {
            if (Code == CodeOpenedList || Code == CodeDirectPick)
                FollowKeysInCompositeBox();
            // Cleared at each of these notices, so with code 11 later list changes are ignored
            // until the next open.
            m_bCandidateListOpened = 0;
            if (Code == CodeDirectPick && GetCandList())
                PickCandidateByDigit();
            // The reading string is wanted while no candidates are on screen; code 8 reads it
            // regardless of the box.
            if ((m_pCandidateBox && !m_pCandidateBox->IsShowWindow(0)) || Code == CodeReadingAlways)
                ReadReadingString(GSimplifiedReadingExport);
        }
        return NCIMEMessageInterface::OnImeNotify(Command, Data);
    default:
        return NCIMEMessageInterface::OnImeNotify(Command, Data);
    }
    unguard;
}

// The echo is rebuilt from the keys that are down now, not from the input method's text. Letters
// are added first, then Backspace removes one, then Space clears: "ni" with H down becomes "nih",
// and with Backspace down as well it stays "ni".
void NCChineseIME::FollowKeysInCompositeBox()
{
    if (!m_pCompositeBox)
        return;
    FString Text = m_pCompositeBox->GetString();
    for (INT Key = 'A'; Key <= 'Z'; ++Key)
        if (IsKeyPressed(Key))
        {
            const TCHAR Letter = static_cast<TCHAR>(Key - 'A' + 'a');
            // The length is given because a single character has no terminator behind it.
            Text += FString(&Letter, 1);
        }
    if (IsKeyPressed(VK_BACK) && Text.Len() > 0)
        Text = Text.Left(Text.Len() - 1);
    if (IsKeyPressed(VK_SPACE))
        Text.Empty();
    m_pCompositeBox->SetString(*Text);
}

// Requires a loaded candidate list: List is used without a test, and OnImeNotify checks
// GetCandList before calling.
void NCChineseIME::PickCandidateByDigit()
{
    const CANDIDATELIST* List = GetCandList();
    for (INT Digit = 0; Digit <= 9; ++Digit)
    {
        if (!IsKeyPressed('0' + Digit))
            continue;
        // Keys 1 to 9 mean rows 0 to 8 and key 0 means the tenth row. With a page start of 9, key
        // 3 picks candidate 9 + 2 = 11. If several digits are down, the lowest wins.
        const DWORD Row = Digit == 0 ? 9 : static_cast<DWORD>(Digit - 1);
        const FString Picked = GetCandidate(List->dwPageStart + Row);
        // The first character of the candidate is left out of the result; a candidate of one
        // character yields an empty result. The text is taken before DeleteCandList drops the
        // list.
        const FString Result = Picked.Len() > 1 ? Picked.Mid(1) : FString();
        DeleteCandList();
        m_bDirectPick = 0;
        SetResultStr(*Result, Result.Len());
        SendMessageToParent(WM_NIME_CANDSTR, 1, 1);
        return;
    }
}

INT NCChineseIME::OnImeEndComposition()
{
    m_nStatus = StatusIdle;
    const INT Code = GetCurrentInputLanguage();
    if (Code == CodeOpenedList || Code == CodeDirectPick)
    {
        if (m_pCompositeBox)
            m_pCompositeBox->SetString(TEXT(""));
        HideCandidateBox();
    }
    SendMessageToParent(WM_NIME_ENDCOMPOSITION, 0, 0);
    return 1;
}

INT NCChineseIME::OnImeShowCandBox(INT X, INT Y)
{
    const INT Code = GetCurrentInputLanguage();
    if (Code == CodeWithTenRows || Code == CodeDirectPick)
        ShowCandidateBoxAt(X, Y, 5, ChineseBoxHeight, 10);
    else
        ShowCandidateBoxAt(X, Y, 0, ChineseBoxHeight, 9);
    return 1;
}

void NCChineseIME::LoadCandList()
{
    guard(NCChineseIME::LoadCandList);
    if (!ReadCandList())
        return;
    auto* List = reinterpret_cast<CANDIDATELIST*>(m_CandList.GetData());
    // Also turns away an empty list, where 0 >= 0 holds, before the candidate box is touched.
    if (List->dwSelection >= List->dwCount)
        return;
    const INT Code = GetCurrentInputLanguage();
    // A page size of 0 from the input method stays 0; otherwise code 9 asks for 10 rows and the
    // rest for 9.
    const DWORD PageSize = List->dwPageSize ? (Code == CodeWithTenRows ? 10 : 9) : 0;
    const DWORD PageStart = RequestPageStart(PageSize, 1);
    // List points into m_CandList, so this changes the kept list itself. It has to happen before
    // SetCandBoxInfo.
    if (Code == CodeWithPreviousComposition)
        List->dwPageStart = PageStart;
    SetCandBoxInfo();
    unguard;
}

void NCChineseIME::FinalizeString()
{
    NotifyFinalize(1);
    DeleteCandList();
    // The composite box is hidden along with a visible candidate box; if the candidate box is
    // hidden already, it stays as it is.
    if (m_pCandidateBox && m_pCandidateBox->IsShowWindow(0))
        HideBoxes();
}

// Traditional Chinese.

UBOOL NCTaiwanIME::IsValidLayout() const
{
    return IsChineseLayout();
}

INT NCTaiwanIME::OnCreate()
{
    guard(NCTaiwanIME::OnCreate);
    NCIMEMessageInterface::OnCreate();
    // Creation takes the same path as a layout change, so the export and the code page are set
    // from the start.
    OnInputLangChange();
    return 1;
    unguard;
}

// The reading-string export and the code page follow the newly active input method.
INT NCTaiwanIME::OnInputLangChange()
{
    GTraditionalReadingExport = LookUpReadingExport();
    GetCodePageSpecifics();
    return 1;
}

INT NCTaiwanIME::OnImeComposition(WPARAM, LPARAM Flags)
{
    guard(NCTaiwanIME::OnImeComposition);
    if (!IsValidLayout())
        return 1;
    IME_COMPOSITION_SECTION(NCTaiwanIME, GCS_RESULTSTR, ReadResult(Flags, 1));
    IME_COMPOSITION_SECTION(NCTaiwanIME, GCS_COMPSTR, ReadComposition(Flags));
    IME_COMPOSITION_SECTION(NCTaiwanIME, GCS_COMPATTR, ReadAttributes(Flags, 0));
    IME_COMPOSITION_SECTION(NCTaiwanIME, GCS_COMPCLAUSE, ReadClauses(Flags, 0));
    IME_COMPOSITION_SECTION(NCTaiwanIME, GCS_CURSORPOS, ReadCursor(Flags, 1));
    // While the first character is still plain input, the notices below are skipped. Otherwise the
    // parent is told of an empty composition with 0, or with 1 of one that lacks clauses or
    // attributes.
    if (m_CompAttributes.Num() > 0 && m_CompAttributes[0] == COMPATTR_Input)
        return 1;
    if (m_strComposition.IsEmpty())
        SendMessageToParent(WM_NIME_COMPSTR, 0, 0);
    else if (m_CompClauses.Num() == 0 || m_CompAttributes.Num() == 0)
        SendMessageToParent(WM_NIME_COMPSTR, 1, 0);
    return 1;
    unguard;
}

INT NCTaiwanIME::OnImeNotify(WPARAM Command, LPARAM Data)
{
    guard(NCTaiwanIME::OnImeNotify);
    if (!m_bActive || !IsValidLayout())
        return 1;
    switch (Command)
    {
    case IMN_CHANGECANDIDATE:
    case IMN_OPENCANDIDATE:
    {
        guard(NCTaiwanIME::OnImeNotify::IMN_OPENCANDIDATE);
        LoadCandList();
        unguard;
        return 1;
    }
    case IMN_CLOSECANDIDATE:
        // Closing the first list drops it here, and unlike the open and change cases the notice
        // then goes on to the base class.
        if (Data == 1)
        {
            DeleteCandList();
            HideCandidateBox();
        }
        break;
    case IMN_PRIVATE:
        // The reading string is read while the candidate box exists but is hidden.
        if (m_pCandidateBox && !m_pCandidateBox->IsShowWindow(0))
            ReadReadingString(GTraditionalReadingExport);
        break;
    default:
        break;
    }
    return NCIMEMessageInterface::OnImeNotify(Command, Data);
    unguard;
}

INT NCTaiwanIME::OnImeShowCandBox(INT X, INT Y)
{
    // A box already shown keeps its place and layout.
    if (!m_pCandidateBox || m_pCandidateBox->IsShowWindow(0))
        return 1;
    switch (GetCurrentInputLanguage())
    {
    case 4:
        ShowCandidateBoxAt(X, Y, 2, ChineseTallBoxHeight, 9);
        break;
    case 5:
    case 7:
        ShowCandidateBoxAt(X, Y, 3, ChineseTallBoxHeight, 10);
        break;
    case 6:
        ShowCandidateBoxAt(X, Y, 1, ChineseBoxHeight, 9);
        break;
    default:
        ShowCandidateBoxAt(X, Y, -1, 0, 0);
        break;
    }
    return 1;
}

void NCTaiwanIME::LoadCandList()
{
    guard(NCTaiwanIME::LoadCandList);
    NCIMEMessageInterface::LoadCandList();
    // With code 7 a load that leaves no list also takes the box away, so old rows do not stay on
    // screen.
    if (!GetCandList() && GetCurrentInputLanguage() == 7)
        HideCandidateBox();
    unguard;
}

void NCTaiwanIME::FinalizeString()
{
    NotifyFinalize(1);
    DeleteCandList();
    HideCandidateBox();
}
