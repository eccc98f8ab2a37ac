// NCEditBox: construction and life cycle, the text model, scrolling, Enter, focus, timers and the
// notifications.
#include "TextControls/NCEditBox.h"

#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Handles/UEditBoxHandle.h"
#include "ItemWindows/NCItem.h"
#include "TextControls/NCAutoCompleteWnd.h"
#include "TextControls/NCCandidateBox.h"
#include "TextControls/NCIME.h"
#include "TextControls/NCIMEManager.h"
#include "TextControls/NCIMEProtocol.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"

// Keeps the text of an edit box split at the caret: m_strFore before it, m_strBack after it and
// the input method's composition between them. With text links on, the link lines are the source
// and the strings follow them. Thai cells, the show start and m_bRoom are derived, so code that
// changes the strings must refresh them, as AddString does. Input method messages come in through
// DispatchWndMsg, while changes, Enter and focus loss go out as notifications, some also as script
// events.
IMPLEMENT_SCRIPT_CLASS(NCEditBox)

FString NCEditBox::s_strClipboard;

// Null until the console window and its engine exist, so callers have to test the result.
UFontManager* NCEditBox::EngineFonts()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    return Engine ? Engine->GetFontManager() : nullptr;
}

#include <algorithm>

namespace
{
constexpr INT CaretBlinkMs = 500;
constexpr INT ChatMarkDrainMs = 1000;
constexpr const TCHAR* FallbackFontName = TEXT("__SystemEditBoxFont");
// Paired by index with Slots in OnCreate, so both lists must keep the same order and length.
constexpr const TCHAR* BoxTextures[] = {
    TEXT("QvUI_CH3.Etc.inputbox1"),         TEXT("QvUI_CH3.Etc.inputbox2"),
    TEXT("QvUI_CH3.Etc.inputbox3"),         TEXT("QvUI_CH3.Etc.inputbox1_disable"),
    TEXT("QvUI_CH3.Etc.inputbox2_disable"), TEXT("QvUI_CH3.Etc.inputbox3_disable"),
    TEXT("QvUI.MacroWnd.Macro_Line_HighLight"),
};

// Whether the object's class is the registered class of that name or derives from it.
UBOOL IsOfRegisteredClass(const UObject* Object, const TCHAR* RegisteredName)
{
    // Climbs from the object's own class to the root. A null object skips the loop and counts as
    // no match.
    for (const UClass* Class = Object ? Object->GetClass() : nullptr; Class; Class = Class->SuperClass)
    {
        if (appStrcmp(Class->GetName(), RegisteredName) == 0)
            return 1;
    }
    return 0;
}
}

NCEditBox::NCEditBox() : NCEditBox(EDIT_Default, 0, 1, 0, 0, 0)
{
}

// The second and fourth arguments are accepted but have no effect.
NCEditBox::NCEditBox(INT EditType, INT, INT CandidateBoxAbove, INT, INT ChatMarkOn, INT AutoComplete)
    : m_nEditType(EditType), m_bCandidateBoxAbove(CandidateBoxAbove), m_bChatMarkOn(ChatMarkOn),
      m_bAutoComplete(AutoComplete)
{
    UpdateEditLanguageType();
}

// Life cycle.

INT NCEditBox::OnCreate()
{
    guard(NCEditBox::OnCreate);
    NControl::OnCreate();
    UTexture** const Slots[] = {&m_pFocusedLeft,    &m_pFocusedMiddle,   &m_pFocusedRight,    &m_pUnfocusedLeft,
                                &m_pUnfocusedMiddle, &m_pUnfocusedRight, &m_pHighlightTexture};
    for (INT Index = 0; Index < static_cast<INT>(std::size(Slots)); ++Index)
        *Slots[Index] = LoadTexture(BoxTextures[Index], 0);
    if (m_bAutoComplete)
        CreateAutoCompleteWnd();
    // With m_bCaretTimerWhileFocused set, SetFocus starts this timer and OnLostFocus stops it
    // instead.
    if (!m_bCaretTimerWhileFocused)
        m_nCaretTimer = NSetTimer(CaretTimerID, CaretBlinkMs);
    m_strFore.Empty();
    m_strBack.Empty();
    m_strComposition.Empty();
    m_pCaretColor = new UConstantColor(FColor(255, 255, 255, 255));
    m_pIMEManager = new NCIMEManager(m_nInputLanguageType);
    // Registration hands the manager to the window tree. If it fails, the manager is deleted and
    // the pointer set to null, which the rest of the class takes as "no input method".
    if (RegisterChildWindow(m_pIMEManager, NCWS_Shown))
        m_pIMEManager->SetEditLanguageType(m_nInputLanguageType);
    else
    {
        delete m_pIMEManager;
        m_pIMEManager = nullptr;
    }
    if (m_bChatMarkOn)
    {
        m_nChatMarkTimer = NSetTimer(ChatMarkTimerID, ChatMarkDrainMs);
        m_ChatMark.ClearData();
    }
    return 1;
    unguard;
}

INT NCEditBox::OnDestroy()
{
    guard(NCEditBox::OnDestroy);
    Clear();
    delete m_pCaretColor;
    m_pCaretColor = nullptr;
    m_ChatMark.ClearData();
    // Has to come before the pointer is set to null below.
    if (m_pAutoCompleteWnd)
        m_pAutoCompleteWnd->ClearHistory();
    // A nonzero value marks a running timer; both are reset below so that a later create or focus
    // can start them anew.
    if (m_nChatMarkTimer)
        NKillTimer(ChatMarkTimerID);
    if (m_nCaretTimer)
        NKillTimer(CaretTimerID);
    m_nChatMarkTimer = 0;
    m_nCaretTimer = 0;
    // Both are child windows and go with the window tree.
    m_pAutoCompleteWnd = nullptr;
    m_pIMEManager = nullptr;
    // The script handle may point to another window by now, so it is detached only if it still
    // targets this box.
    if (m_pScriptHandle && m_pScriptHandle->GetTargetWnd() == this)
        m_pScriptHandle->SetTargetWnd(nullptr);
    NControl::OnDestroy();
    return 1;
    unguard;
}

void NCEditBox::CreateScriptHandle()
{
    guard(NCEditBox::CreateScriptHandle);
    CreateScriptHandleT<UEditBoxHandle>();
    unguard;
}

void NCEditBox::StaticExit()
{
    s_strClipboard.Empty();
}

// The text model.

UBOOL NCEditBox::IsThaiMode()
{
    return GLanguageType == NCIMEManager::ThaiLanguage;
}

void NCEditBox::UpdateRoom()
{
    // Without a limit the flag is left alone. With a limit of 10, a box holding 10 characters has
    // no room.
    if (HasLimit())
        m_bRoom = GetTextLength() < m_nLimitedCharNum;
}

void NCEditBox::RebuildThaiCells(UBOOL bFore, UBOOL bBack)
{
    if (bFore)
        NCIMEManager::MakeThaiCells(*m_strFore, m_ForeCells);
    if (bBack)
        NCIMEManager::MakeThaiCells(*m_strBack, m_BackCells);
}

// Counts caret steps, not characters: link positions if links are on, else Thai cells in Thai
// mode, else single characters. GetBackPositions follows the same order for the text after the
// caret.
INT NCEditBox::GetForePositions() const
{
    TArray<FString> Positions;
    if (m_bTextLinkOn)
        GetPartPositions(1, Positions);
    return m_bTextLinkOn ? Positions.Num() : IsThaiMode() ? m_ForeCells.Num() : m_strFore.Len();
}

INT NCEditBox::GetBackPositions() const
{
    TArray<FString> Positions;
    if (m_bTextLinkOn)
        GetPartPositions(0, Positions);
    return m_bTextLinkOn ? Positions.Num() : IsThaiMode() ? m_BackCells.Num() : m_strBack.Len();
}

INT NCEditBox::GetPartWidth(UBOOL bFore)
{
    const FString& Part = bFore ? m_strFore : m_strBack;
    // A password is measured as its mask, since that is what shows; this goes before the link
    // handling.
    if (m_nEditType == EDIT_Password)
        return GetStrWidth(NWndUtil::GetPasswordString(Part));
    if (!m_bTextLinkOn)
        return GetStrWidth(Part);
    TArray<FString> Positions;
    GetPartPositions(bFore, Positions);
    INT Width = 0;
    for (const FString& Position : Positions)
        Width += GetPositionTextWidth(Position, 0);
    return Width;
}

// Measures one caret step. An index outside the part gives 0, so a caller at the edge of the text
// needs no test of its own. In Thai mode bCells chooses between a whole cell and a single
// character.
INT NCEditBox::GetPositionWidth(UBOOL bFore, INT Position, UBOOL bMasked, UBOOL bCells)
{
    if (m_bTextLinkOn)
    {
        TArray<FString> Positions;
        GetPartPositions(bFore, Positions);
        return Position >= 0 && Position < Positions.Num() ? GetPositionTextWidth(Positions[Position], bMasked) : 0;
    }
    const TArray<FThaiCharCell>& Cells = bFore ? m_ForeCells : m_BackCells;
    if (bCells && IsThaiMode())
        return Position >= 0 && Position < Cells.Num() ? GetThaiClusterWidth(Cells[Position]) : 0;
    const FString& Part = bFore ? m_strFore : m_strBack;
    return Position >= 0 && Position < Part.Len() ? GetCharWidth(Part[Position], bMasked) : 0;
}

INT NCEditBox::GetCharWidth(TCHAR Ch, UBOOL bMasked)
{
    const TCHAR Text[2] = {bMasked ? TEXT('*') : Ch, 0};
    return GetStrWidth(Text);
}

UBOOL NCEditBox::IsIMEIdle() const
{
    // Without an input method nothing is ever composed.
    return !m_pIMEManager || m_pIMEManager->GetIMEStatus() != NCIME::StatusComposing;
}

// A running composition normally holds the caret; input codes 9 to 12 let it move even then.
UBOOL NCEditBox::CanMoveCaret() const
{
    if (IsIMEIdle())
        return 1;
    const INT Code = NCIME::GetCurrentInputLanguage();
    return Code >= 9 && Code <= 12;
}

void NCEditBox::Clear()
{
    guard(NCEditBox::Clear);
    m_strFore.Empty();
    m_strBack.Empty();
    m_strComposition.Empty();
    m_ForeLink.Clear();
    m_BackLink.Clear();
    m_ForeCells.Empty();
    m_BackCells.Empty();
    m_nShowStart = 0;
    // Needed for SetString: a box that was full would otherwise refuse the new text in AddString.
    m_bRoom = 1;
    m_nCaretX = 0;
    m_nCompositionX = 0;
    m_nCandidateBoxOffset = 0;
    m_nCompositionCursor = 0;
    m_nReadingErrorIndex = -1;
    unguard;
}

// Null empties the box, since AddString returns at once. No change notice is sent in that case.
void NCEditBox::SetString(const TCHAR* Text)
{
    guard(NCEditBox::SetString);
    Clear();
    AddString(Text, 1);
    unguard;
}

void NCEditBox::AddString(const TCHAR* Text, UBOOL bAppend)
{
    guard(NCEditBox::AddString);
    if (!m_bRoom || !Text)
        return;
    // A text goes in whole or not at all: with a limit of 10 and 8 held, 3 more characters are
    // dropped entirely. Text that begins with TextLinkMarker passes this test regardless of its
    // length.
    const INT Length = appStrlen(Text);
    // The whole text must fit beside what the box holds on both sides of the caret. Counting the
    // fore string alone would let a text added before the back string (a paste in the middle)
    // carry the box past its own limit.
    if (HasLimit() && GetTextLength() + Length > m_nLimitedCharNum && Text[0] != TextLinkMarker)
        return;
    // Link text cannot simply be joined to the shown string; the whole line is made anew and the
    // shown text taken from it. bAppend puts the text right before the caret, otherwise it goes to
    // the very start.
    if (m_bTextLinkOn)
    {
        const FString& Linked = m_ForeLink.GetLinkText();
        m_ForeLink.Make(this, bAppend ? Linked + Text : FString(Text) + Linked, 0);
        m_strFore = m_ForeLink.GetShownText();
    }
    else
        m_strFore = bAppend ? m_strFore + Text : FString(Text) + m_strFore;
    // Listeners are told once the string holds the new text but before commas, cells, show start
    // and room have followed.
    NotifyEditBoxChange();
    if (m_nEditType == EDIT_Number)
        SetCommaStr();
    if (IsThaiMode())
    {
        RebuildThaiCells(1, 0);
        ScrollFromThaiShowStart();
    }
    else
        AdjustShowStartNum();
    UpdateRoom();
    unguard;
}

// Advances the show start cell by cell while the text from it is wider than the visible width less
// the margin kept for the caret.
void NCEditBox::ScrollFromThaiShowStart()
{
    // m_nShowStart counts characters while the loop steps through cells, so the cells before it
    // are counted first. m_ForeCells must match m_strFore, which is why AddString rebuilds the
    // cells before calling this.
    INT Cell = NCIMEManager::GetThaiCharacterNum(m_strFore.Left(m_nShowStart));
    while (Cell < m_ForeCells.Num() && m_nShowStart < m_strFore.Len() &&
           GetStrWidth(m_strFore.Mid(m_nShowStart)) > GetVisibleWidth() - ScrollMargin)
        m_nShowStart += CharCluster::GetLength(m_ForeCells[Cell++]);
}

// The pointer leads into m_strBuffer and holds until the next call, so copy the text to keep it.
// An empty box gives null, a number box loses its commas ("1,234" becomes "1234"), and a running
// composition is not included.
const TCHAR* NCEditBox::GetBuffer()
{
    guard(NCEditBox::GetBuffer);
    m_strBuffer = m_bTextLinkOn ? m_ForeLink.GetLinkText() + m_BackLink.GetLinkText() : m_strFore + m_strBack;
    if (m_nEditType == EDIT_Number)
        m_strBuffer = m_strBuffer.Substitute(TEXT(","), TEXT(""));
    return m_strBuffer.IsEmpty() ? nullptr : *m_strBuffer;
    unguard;
}

void NCEditBox::MoveToLastCursor()
{
    guard(NCEditBox::MoveToLastCursor);
    if (m_bTextLinkOn)
    {
        // The composition joins the text if the sum fits: with a limit of 10 and 8 held, 2
        // composed characters join, while 3 stay behind in m_strComposition.
        const UBOOL bJoins = !HasLimit() || m_nLimitedCharNum >= GetTextLength() + m_strComposition.Len();
        const FString Composition = bJoins ? m_strComposition : FString();
        if (bJoins)
            m_strComposition.Empty();
        SetLinkLines(m_ForeLink.GetLinkText() + Composition + m_BackLink.GetLinkText(), FString());
        RebuildThaiCells(1, 1);
        return;
    }
    // Thai mode joins the two strings and leaves the composition out.
    if (IsThaiMode())
    {
        m_strFore += m_strBack;
        m_strBack.Empty();
        RebuildThaiCells(1, 0);
        m_BackCells.Empty();
        return;
    }
    // Taken before the strings are joined, so it counts the fore text, the back text and the
    // composition once.
    const INT Total = GetTextLength() + m_strComposition.Len();
    if (m_strComposition.Len() > 0 && (!HasLimit() || m_nLimitedCharNum >= Total))
    {
        m_strFore += m_strComposition;
        m_strComposition.Empty();
    }
    // Comes after the composition was added, which keeps the order fore, composition, back.
    m_strFore += m_strBack;
    m_strBack.Empty();
    unguard;
}

INT NCEditBox::GetStrWidth(const FString& Text)
{
    if (Text.IsEmpty())
        return 0;
    FTextSize Size;
    NCGDevice::GetTextSizeTTF(*Text, Size, GetFontDrawInfo(), 0, 0, nullptr, 0);
    return static_cast<INT>(Size.Width);
}

INT NCEditBox::GetVisibleWidth() const
{
    // The inset is taken off on both sides, the offset once: width 200, inset 5 and offset 20
    // leave 170.
    return static_cast<INT>(m_fWidth) - 2 * TextInset - m_nOffsetX;
}

// Scrolls forward until the fore text and the composition fit before the caret. The show start
// runs through the fore text and on into the composition; it goes back only by the reset to 0 when
// it lies outside the text, for instance after a shorter text was set.
INT NCEditBox::AdjustShowStartNum()
{
    guard(NCEditBox::AdjustShowStartNum);
    const INT Total = GetForeUnits() + m_strBack.Len() + m_strComposition.Len();
    if (m_nShowStart < 0 || m_nShowStart > Total)
    {
        m_nShowStart = 0;
        return 0;
    }
    // The widths of the characters drawn before the caret, from the show start on.
    TArray<INT> Widths;
    INT Sum = 0;
    const INT ForeUnits = GetForeUnits();
    if (m_nShowStart < ForeUnits)
        CollectForeUnitWidths(m_nShowStart, Widths);
    // A show start beyond the fore text lies in the composition: with 5 fore units and a start of
    // 7, its first 2 characters are skipped.
    for (INT Index = std::max(m_nShowStart - ForeUnits, 0); Index < m_strComposition.Len(); ++Index)
        Widths.AddItem(GetCharWidth(m_strComposition[Index], 0));
    for (const INT Width : Widths)
        Sum += Width;
    // With 100 visible and widths of 40, 40 and 40, the sum 120 drops to 80 after one step and the
    // start moves by 1. A sum equal to the visible width still scrolls.
    for (INT Index = 0; Sum >= GetVisibleWidth() && Index < Widths.Num(); ++Index)
    {
        ++m_nShowStart;
        Sum -= Widths[Index];
    }
    return m_nShowStart;
    unguard;
}

// Settings.

void NCEditBox::SetType(INT Type)
{
    m_nEditType = Type;
    UpdateEditLanguageType();
}

void NCEditBox::SetLimitedCharNum(INT Count)
{
    // A negative count keeps the limit that was set before.
    if (Count >= 0)
        m_nLimitedCharNum = Count;
}

UBOOL NCEditBox::IsEnableCopynPaste() const
{
    // Either the console's general switch or the box's own mode is enough.
    return (GConsoleWnd && GConsoleWnd->IsEnableCopynPaste()) || m_nCopyPasteMode != COPYPASTE_Off;
}

// Tells whether the candidate box was shown since the last question, not whether it is visible
// now. Asking uses up the mark, so a second call returns 0.
UBOOL NCEditBox::IsShowCandidateBox()
{
    NCCandidateBox* Box = m_pIMEManager ? m_pIMEManager->GetCandidateBox() : nullptr;
    return Box && Box->TakeShownMark();
}

// Framework queries.

FontDrawInfo* NCEditBox::GetFontDrawInfo()
{
    if (m_pFontDrawInfo)
        return m_pFontDrawInfo;
    // Shared by the boxes without a font of their own. Its font is looked up on demand and tried
    // again at later calls while the font has no name, as the font manager may not exist at the
    // first one.
    static FontDrawInfo Fallback;
    UFontManager* Fonts = EngineFonts();
    if (Fonts && Fonts->GetFontName(Fallback.Font).IsEmpty())
        Fallback.Font = Fonts->GetFont(FallbackFontName);
    return &Fallback;
}

NCRect NCEditBox::GetClipRect()
{
    // Bounds the text area alone: it starts after the offset and the left inset and is as wide as
    // GetVisibleWidth.
    return NCRect{m_fX + static_cast<FLOAT>(m_nOffsetX + TextInset), m_fY, static_cast<FLOAT>(GetVisibleWidth()),
                  m_fHeight};
}

INT NCEditBox::IsClosingOnESC()
{
    // The box has no answer of its own: one ancestor that closes on Escape is enough.
    for (NCWindowBase* Ancestor = GetParentWnd(); Ancestor; Ancestor = Ancestor->GetParentWnd())
    {
        if (Ancestor->IsClosingOnESC())
            return 1;
    }
    return 0;
}

INT NCEditBox::OnRButtonDown(WPARAM, LPARAM)
{
    return 0;
}

void NCEditBox::SetWindowSize(FLOAT Width, FLOAT Height)
{
    guard(NCEditBox::SetWindowSize);
    // Must come first, because the anchor below uses the new m_fHeight to put the auto-complete
    // list right under the box, and the show start depends on the new width.
    NControl::SetWindowSize(Width, Height);
    if (m_pAutoCompleteWnd)
        m_pAutoCompleteWnd->SetAnchor(ANCHOR_TopLeft, NCPoint{0.f, m_fHeight});
    AdjustShowStartNum();
    unguard;
}

// Messages and notifications.

INT NCEditBox::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCEditBox::DispatchWndMsg);
    // The base class goes first; the messages below reach this box if it does not handle them.
    if (NControl::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    switch (Msg)
    {
    case WM_NC_NOTIFY:
        if (static_cast<DWORD>(wParam) == AutoCompleteControlID)
            return OnAutoCompleteClick(static_cast<INT>(lParam));
        if (static_cast<DWORD>(wParam) == CloseRequestControlID)
            return OnCloseRequest(lParam);
        return 0;
    case WM_NC_LBUTTONDRAG:
        return OnMouseMoveWrapper(wParam, lParam);
    case WM_NIME_COMPSTR:
        return OnNIMECompStr(wParam, lParam);
    case WM_NIME_RESULTSTR:
        return OnNIMEResultStr(wParam, lParam);
    case WM_NIME_RESERVED:
        return OnNIMEReserved(wParam, lParam);
    case WM_NIME_GETCANDBOXPOS:
        return OnNIMEGetCandBoxPos(wParam, lParam);
    case WM_NIME_ENDCOMPOSITION:
        return OnNIMEEndComposition(wParam, lParam);
    case WM_NIME_CANDSTR:
        return OnNIMECandStr(wParam, lParam);
    case WM_NIME_CURSORPOS:
        return OnNIMECursorPos(wParam, lParam);
    case WM_NIME_BOPOMOFOSTR:
        return OnNIMEBopomofoStr(wParam, lParam);
    case WM_NIME_STARTCOMPOSITION:
        return OnNIMEStartComposition(wParam, lParam);
    default:
        return 0;
    }
    unguard;
}

// Takes the event as a member pointer so that the test for a missing script stands in one place.
// The script receives the name of this control.
void NCEditBox::RaiseScriptEvent(void (UUIScript::*Event)(const FString&))
{
    if (UUIScript* Script = GetUIScript())
        (Script->*Event)(m_strName);
}

void NCEditBox::NotifyEditBoxChange()
{
    guard(NCEditBox::NotifyEditBoxChange);
    SendEventMessage(NOTIFY_Changed);
    RaiseScriptEvent(&UUIScript::eventOnChangeEditBox);
    unguard;
}

void NCEditBox::NotifyCursorMove()
{
    SendEventMessage(NOTIFY_CaretMoved);
}

INT NCEditBox::OnCloseRequest(LPARAM)
{
    // Passed up the parents under the same control id until one of them handles it.
    SendMessageToParentUntilHandled(static_cast<INT>(CloseRequestControlID), 0);
    return 1;
}

INT NCEditBox::HandleEnter()
{
    guard(NCEditBox::HandleEnter);
    // Happens before the tests, so Enter scrolls back to the start even if nothing is sent.
    m_nShowStart = 0;
    if (m_bAutoComplete)
    {
        m_bHistoryRefill = 1;
        SetExpandMode(0);
    }
    // An empty box reports NOTIFY_EnterEmpty and skips history, chat mark and completion.
    if (m_strFore.IsEmpty() && m_strComposition.IsEmpty() && m_strBack.IsEmpty())
    {
        SendEventMessage(NOTIFY_EnterEmpty);
        return 1;
    }
    if (m_bAutoComplete && m_pAutoCompleteWnd)
        AddItemToAutoCompleteHistory(FString(GetBuffer()));
    // Enter confirms a composition in the input method instead.
    if (m_strComposition.Len() > 0)
        return 1;
    if (m_bChatMarkOn)
    {
        const TCHAR* Text = GetBuffer();
        // Text can be null although the strings are not empty: a number box holding nothing but
        // commas has no buffer.
        if (!Text)
            return 1;
        m_ChatMark.UpdateMarkInMatch(appStrlen(Text), Text);
        // Over the chat limit the script gets the marked event, the text is discarded and no
        // completion is sent.
        if (m_ChatMark.GetChatLimit())
        {
            RaiseScriptEvent(&UUIScript::eventOnChatMarkedEditBox);
            Clear();
            return 1;
        }
    }
    // The notification goes out before the script event. The text is still in the box for both, as
    // clearing it is left to the receivers.
    SendEventMessage(NOTIFY_Complete);
    RaiseScriptEvent(&UUIScript::eventOnCompleteEditBox);
    return 1;
    unguard;
}

// Focus, timers and drag.

void NCEditBox::SetFocus()
{
    guard(NCEditBox::SetFocus);
    NControl::SetFocus();
    // Started only if the base call really gave this box the focus; the test for a running timer
    // prevents a second start.
    if (m_bCaretTimerWhileFocused && !m_nCaretTimer && IsFocused())
        m_nCaretTimer = NSetTimer(CaretTimerID, CaretBlinkMs);
    UpdateEditLanguageType();
    if (m_pIMEManager)
        m_pIMEManager->SetIME();
    unguard;
}

INT NCEditBox::OnLostFocus()
{
    guard(NCEditBox::OnLostFocus);
    ClearSelection();
    // Resetting the id to 0 lets SetFocus start the timer again.
    if (m_bCaretTimerWhileFocused && m_nCaretTimer)
    {
        NKillTimer(CaretTimerID);
        m_nCaretTimer = 0;
    }
    if (m_pIMEManager)
        m_pIMEManager->ReleaseIME();
    if (m_bAutoComplete)
        SetExpandMode(0);
    SendEventMessage(NOTIFY_FocusLost);
    return 1;
    unguard;
}

INT NCEditBox::OnTimer(INT TimerID)
{
    guard(NCEditBox::OnTimer);
    if (TimerID == CaretTimerID)
    {
        // Flips every 500 ms, so a full blink takes one second.
        m_bCaretPhase = !m_bCaretPhase;
        return 1;
    }
    // Lets the chat mark drain once a second, the counterpart to HandleEnter, which updates it
    // with each text sent.
    if (TimerID == ChatMarkTimerID && m_bChatMarkOn)
    {
        m_ChatMark.ReduceMarkInMatch();
        return 1;
    }
    return 0;
    unguard;
}

INT NCEditBox::OnDragItem(WPARAM Dragged, LPARAM lParam)
{
    guard(NCEditBox::OnDragItem);
    const INT Result = NControl::OnDragItem(Dragged, lParam);
    // Both start as null, so without a console window the class tests below fail and no highlight
    // appears.
    UObject* Item = nullptr;
    NCWindowBase* Source = nullptr;
    if (GConsoleWnd)
        GConsoleWnd->GetDragDropState(&Item, &Source);
    // The dragged item and the window it comes from must both match; a shortcut item from
    // elsewhere does not light the box up.
    if (IsOfRegisteredClass(Item, TEXT("CShortCutItem")) && IsOfRegisteredClass(Source, TEXT("CShortcutItemWnd")))
        SetHighLight(1);
    return Result;
    unguard;
}

INT NCEditBox::OnDragItemEnd(WPARAM wParam, LPARAM lParam)
{
    guard(NCEditBox::OnDragItemEnd);
    const INT Result = NControl::OnDragItemEnd(wParam, lParam);
    // Switched off whatever was dragged, which does no harm if the highlight was not on.
    SetHighLight(0);
    return Result;
    unguard;
}
