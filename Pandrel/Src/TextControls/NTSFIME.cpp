// The Text Services Framework input method: the text store TSFImpl (locks, selection, insertion,
// change reports, the composition and UI element sinks, the keyboard compartments) and NTSFIME,
// its per-control target.
#include "TextControls/NTSFIME.h"

#include "Console/NConsoleWnd.h"
#include "Imm.h"
#include "TextControls/NCCandidateBox.h"
#include "TextControls/NCIMEProtocol.h"
#include "Tools/NConsoleManager.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

#include <algorithm>
#include <memory>

IMPLEMENT_SCRIPT_CLASS(NTSFIME)

namespace
{
// The single store of the process, shared by all NTSFIME objects. It exists between Initialize and
// Uninitialize, and the forwarding methods do nothing while it is null.
std::unique_ptr<TSFImpl> GStore;
// The native conversion mode was on when ResetNative switched it off.
UBOOL GWasNative = 0;
constexpr INT KoreanClient = 0;
constexpr INT TSFBoxHeight = 135;
constexpr INT TSFTallBoxHeight = 150;
// The one text attribute the store reports, and the GUID whose atom is its default value.
const TCHAR* const SupportedAttributeID = TEXT("{372E0716-974F-40AC-A088-08CDC92EBFBC}");
const TCHAR* const NullGUID = TEXT("{00000000-0000-0000-0000-000000000000}");

// Log kind of the input method's trace lines on the developers' text console.
constexpr INT TSFTraceKind = 805;

// A trace line on the developers' text console, while the input method's tracing is on.
void TraceTSF(const FString& Text)
{
    if (GQvIMEShowConsole)
        NConsoleManager::GetObjPtr()->PrintConsole(*Text, TSFTraceKind, 1);
}

// Runs Change on the game window's conversion mode; answers the mode before it. With
// bTraceContext the context is traced first.
template <typename FChange>
DWORD ChangeConversionMode(FChange Change, UBOOL bTraceContext = 0)
{
    // The context must be released on the same window, so Change should not leave this function
    // early, for example by throwing.
    HIMC Context = ImmGetContext(GConsoleHwnd);
    if (bTraceContext)
        TraceTSF(FString::Printf(TEXT("\thIMC : 0x%x"), static_cast<UINT>(reinterpret_cast<uintptr_t>(Context))));
    // Zeroed so that Change still gets a defined mode if the query writes nothing.
    DWORD Conversion = 0;
    DWORD Sentence = 0;
    ImmGetConversionStatus(Context, &Conversion, &Sentence);
    const DWORD NewMode = Change(Conversion);
    // Written back only on a real change. Clearing the native bit 0x1 from mode 0x9 writes 0x8;
    // clearing it from 0x8 writes nothing.
    if (NewMode != Conversion)
        ImmSetConversionStatus(Context, NewMode, Sentence);
    ImmReleaseContext(GConsoleHwnd, Context);
    return Conversion;
}

// The Chinese keyboard profiles by GUID.
INT ChineseProfileLanguage(const FString& Profile)
{
    // The codes are the ones SetCandBoxType switches on. Code 8 has no case there and gets the
    // default box.
    const struct
    {
        const TCHAR* Guid;
        INT Code;
    } Profiles[] = {
        {TEXT("{B2F9C502-1742-11D4-9790-0080C882687E}"), 6}, {TEXT("{761309DE-317A-11D4-9B5D-0080C882687E}"), 6},
        {TEXT("{F3BA907A-6C7E-11D4-97FA-0080C882687E}"), 4}, {TEXT("{4BDF9F03-C7D3-11D4-B2AB-0080C882687E}"), 4},
        {TEXT("{F3BA9077-6C7E-11D4-97FA-0080C882687E}"), 8}, {TEXT("{037B2C25-480C-4D7F-B027-D6CA6B69788A}"), 5},
    };
    for (const auto& Entry : Profiles)
        if (Profile == Entry.Guid)
            return Entry.Code;
    return -1;
}
}

// The store: the text-store contract.

UBOOL TSFImpl::Initialize()
{
    SetUpSupportedAttribute();
    TsfNote(TEXT("AssociateFocus none"));
    return 1;
}

// The default value is the atom from TsfRegisterGUID, kept as an INT because
// RetrieveRequestedAttrs hands it out in that form.
void TSFImpl::SetUpSupportedAttribute()
{
    m_bAttributeRequested = 0;
    m_nAttributeDefault = static_cast<INT>(TsfRegisterGUID(NullGUID));
}

// Holds one sink at a time. Advising the same sink again just replaces its mask; a different one
// is refused until UnadviseSink has been called.
HRESULT TSFImpl::AdviseSink(ITextStoreACPSink* Sink, DWORD Mask)
{
    if (!Sink)
        return E_INVALIDARG;
    if (Sink == m_pSink)
    {
        m_dwSinkMask = Mask;
        return S_OK;
    }
    if (m_pSink)
        return CONNECT_E_ADVISELIMIT;
    m_pSink = Sink;
    m_dwSinkMask = Mask;
    return S_OK;
}

HRESULT TSFImpl::UnadviseSink(ITextStoreACPSink* Sink)
{
    if (!Sink || Sink != m_pSink)
        return CONNECT_E_NOCONNECTION;
    m_pSink = nullptr;
    m_dwSinkMask = 0;
    return S_OK;
}

// A free store grants the lock at once: the sink does its work inside OnLockGranted, and the lock
// ends when that call returns. The return value says whether the request was handled, while Result
// carries the outcome of the lock itself.
HRESULT TSFImpl::RequestLock(DWORD LockFlags, HRESULT* Result)
{
    if (!m_pSink)
        return E_UNEXPECTED;
    if (!Result)
        return E_INVALIDARG;
    if (!m_bLocked)
    {
        m_bLocked = 1;
        // The mask drops the TS_LF_SYNC bit: flags 0x7 are stored as TS_LF_READWRITE, 0x6.
        m_dwLockType = LockFlags & TS_LF_READWRITE;
        *Result = m_pSink->OnLockGranted(LockFlags);
        Unlock();
        return S_OK;
    }
    // Reached when the sink asks again from inside OnLockGranted. A synchronous request cannot
    // wait for the current lock to end, so it is refused through Result.
    if (LockFlags & TS_LF_SYNC)
    {
        *Result = TS_E_SYNCHRONOUS;
        return S_OK;
    }
    // The one request that can wait is a reader asking to write. The full comparison is needed
    // because TS_LF_READWRITE, 0x6, contains the TS_LF_READ bit, 0x2, so a plain read request
    // would pass a simple bit test.
    if (m_dwLockType == TS_LF_READ && (LockFlags & TS_LF_READWRITE) == TS_LF_READWRITE)
    {
        m_bLockQueued = 1;
        *Result = TS_S_ASYNC;
        return S_OK;
    }
    return E_FAIL;
}

void TSFImpl::Unlock()
{
    // The lock is cleared first; otherwise the queued request below would find the store still
    // locked and not be granted.
    m_bLocked = 0;
    m_dwLockType = 0;
    if (m_bLockQueued)
    {
        // Cleared before the request, because RequestLock ends in Unlock again and would otherwise
        // repeat the same request without end.
        m_bLockQueued = 0;
        HRESULT Granted = S_OK;
        RequestLock(TS_LF_READWRITE, &Granted);
    }
    // Layout changes made under the lock are held back until here, when the sink may ask for a new
    // lock. If a queued write lock has just run, its own Unlock has already reported them and the
    // flag is clear.
    if (m_bLayoutChanged && m_pSink)
    {
        m_bLayoutChanged = 0;
        m_pSink->OnLayoutChange(TS_LC_CHANGE, 0);
    }
}

HRESULT TSFImpl::GetStatus(TS_STATUS* Status) const
{
    if (!Status)
        return E_INVALIDARG;
    *Status = TS_STATUS{0, TS_SS_REGIONS};
    return S_OK;
}

// Both ends may equal the text length, so the caret position after the last character is valid,
// and empty text accepts 0 to 0.
UBOOL TSFImpl::IsValidRange(LONG Start, LONG End) const
{
    return Start >= 0 && Start <= End && End <= m_strText.Len();
}

HRESULT TSFImpl::QueryInsert(LONG Start, LONG End, LONG* ResultStart, LONG* ResultEnd) const
{
    if (!ResultStart || !ResultEnd || End < Start || End > m_strText.Len())
        return E_INVALIDARG;
    *ResultStart = Start;
    *ResultEnd = End;
    return S_OK;
}

HRESULT TSFImpl::GetSelection(DWORD Index, LONG* Start, LONG* End, INT* ActiveEnd, UBOOL* bInterim) const
{
    if (!Start || !End || !ActiveEnd || !bInterim || (Index != TS_DEFAULT_SELECTION && Index >= 2))
        return E_INVALIDARG;
    if (!IsLocked())
        return TS_E_NOLOCK;
    *Start = m_nSelStart;
    *End = m_nSelEnd;
    *ActiveEnd = m_nActiveSelEnd;
    *bInterim = m_bInterimChar;
    return S_OK;
}

HRESULT TSFImpl::SetSelection(DWORD Count, LONG Start, LONG End, INT ActiveEnd, UBOOL bInterim)
{
    if (Count > 1)
        return E_INVALIDARG;
    if (!IsLocked())
        return TS_E_NOLOCK;
    if (!IsValidRange(Start, End))
        return TS_E_INVALIDPOS;
    m_nSelStart = Start;
    m_nSelEnd = End;
    m_bInterimChar = bInterim;
    // An interim character has no active end, so the caller's value is dropped in that case.
    m_nActiveSelEnd = bInterim ? TS_AE_NONE : ActiveEnd;
    return S_OK;
}

HRESULT TSFImpl::GetText(LONG Start, LONG End, TCHAR* Buffer, DWORD BufferLength, DWORD* Copied, LONG* Next) const
{
    if (!Copied || !Next)
        return E_INVALIDARG;
    if (!IsLocked())
        return TS_E_NOLOCK;
    const LONG Length = m_strText.Len();
    if (Start < 0 || Start >= Length)
        return TS_E_INVALIDPOS;
    // An End before Start, such as -1, means up to the end of the text. With 10 characters, Start
    // 4 and End -1, six are available; a buffer of 4 takes four and Next becomes 8.
    const LONG Last = End < Start ? Length : std::min(End, Length);
    // A null buffer copies nothing. No terminating zero is written, so the caller has to go by
    // Copied.
    const DWORD Count = std::min(static_cast<DWORD>(Last - Start), Buffer ? BufferLength : 0);
    for (DWORD Index = 0; Index < Count; ++Index)
        Buffer[Index] = m_strText[static_cast<INT>(Start + static_cast<LONG>(Index))];
    *Copied = Count;
    *Next = Start + static_cast<LONG>(Count);
    return S_OK;
}

// Replaces a range by selecting it and inserting over the selection. SetSelection makes the lock
// and range checks, and its error is returned before the text is touched.
HRESULT TSFImpl::SetText(DWORD Flags, LONG Start, LONG End, const TCHAR* Text, DWORD Length, TS_TEXTCHANGE* Change)
{
    if (Flags & TS_ST_CORRECTION)
        debugf(TEXT("\tTS_ST_CORRECTION\n"));
    const HRESULT Selected = SetSelection(1, Start, End, m_nActiveSelEnd, 0);
    if (Selected != S_OK)
        return Selected;
    return InsertTextAtSelection(TS_IAS_NOQUERY, Text, Length, nullptr, nullptr, Change);
}

HRESULT TSFImpl::InsertTextAtSelection(DWORD Flags, const TCHAR* Text, DWORD Length, LONG* Start, LONG* End,
                                       TS_TEXTCHANGE* Change)
{
    if (!IsLocked())
        return TS_E_NOLOCK;
    // Null text is accepted with length 0, which deletes the selection.
    if (!Text && Length > 0)
        return E_INVALIDARG;
    if (!IsValidRange(m_nSelStart, m_nSelEnd))
        return TS_E_INVALIDPOS;
    // A query answers with the current selection and leaves the text unchanged.
    if (Flags & TS_IAS_QUERYONLY)
    {
        if (!Start || !End)
            return E_INVALIDARG;
        *Start = m_nSelStart;
        *End = m_nSelEnd;
        return S_OK;
    }
    // Replacing 1 to 3 of "abcd" with "XYZ" gives "aXYZd", NewEnd 4 and the change {1, 3, 4}.
    const LONG NewEnd = m_nSelStart + static_cast<LONG>(Length);
    // ReportTextChange returns early while this flag is off, so an edit that came through the
    // store's own interface is not reported back to the sink.
    m_bReportTextChange = 0;
    m_strText = m_strText.Left(m_nSelStart) + FString(Text, static_cast<INT>(Length)) + m_strText.Mid(m_nSelEnd);
    m_bReportTextChange = 1;
    if (!(Flags & TS_IAS_NOQUERY) && Start && End)
    {
        *Start = m_nSelStart;
        *End = NewEnd;
    }
    if (Change)
        *Change = TS_TEXTCHANGE{m_nSelStart, m_nSelEnd, NewEnd};
    // Only marked here, since the caller still holds the lock; Unlock sends the report.
    m_bLayoutChanged = 1;
    return S_OK;
}

HRESULT TSFImpl::GetEndACP(LONG* End) const
{
    if (!End)
        return E_INVALIDARG;
    if (!IsLocked())
        return TS_E_NOLOCK;
    *End = m_nSelEnd;
    return S_OK;
}

HRESULT TSFImpl::GetActiveView(DWORD* View) const
{
    if (!View)
        return E_INVALIDARG;
    *View = 0;
    // The store has one view, number 0, and the other view methods refuse any other number.
    return S_OK;
}

HRESULT TSFImpl::GetWnd(DWORD View, HWND* Window) const
{
    if (!Window || View != 0)
        return E_INVALIDARG;
    *Window = GConsoleHwnd;
    return S_OK;
}

HRESULT TSFImpl::GetScreenExt(DWORD View, RECT* Rect) const
{
    if (!Rect || View != 0)
        return E_INVALIDARG;
    *Rect = RECT{0, 0, 0, 0};
    return S_OK;
}

HRESULT TSFImpl::GetFormattedText(LONG, LONG, IDataObject** DataObject) const
{
    if (!DataObject)
        return E_INVALIDARG;
    if (!IsLocked())
        return TS_E_NOLOCK;
    *DataObject = nullptr;
    return S_OK;
}

void TSFImpl::RequestSupportedAttribute(const TArray<FString>& Ids)
{
    // Reset first, so a new request replaces the last one instead of adding to it. Unknown IDs are
    // ignored without an error.
    m_bAttributeRequested = 0;
    for (const FString& Id : Ids)
        m_bAttributeRequested |= Id == SupportedAttributeID;
}

HRESULT TSFImpl::RequestSupportedAttrs(DWORD, const TArray<FString>& Ids)
{
    RequestSupportedAttribute(Ids);
    return S_OK;
}

HRESULT TSFImpl::RequestAttrsAtPosition(LONG Position, const TArray<FString>& Ids, DWORD)
{
    // The position is checked but not kept, because the attribute has the same value everywhere in
    // the text.
    if (Position < 0 || Position > m_strText.Len())
    {
        m_bAttributeRequested = 0;
        return TS_E_INVALIDPOS;
    }
    RequestSupportedAttribute(Ids);
    return S_OK;
}

HRESULT TSFImpl::RetrieveRequestedAttrs(DWORD Count, TS_ATTRVAL* Values, DWORD* Fetched)
{
    if (!Fetched || (Count > 0 && !Values))
        return E_INVALIDARG;
    *Fetched = 0;
    // At most one value is returned, however many the caller has room for.
    if (Count > 0 && m_bAttributeRequested)
    {
        Values[0] = TS_ATTRVAL{SupportedAttributeID, 0, m_nAttributeDefault};
        *Fetched = 1;
    }
    // The request is used up by this call; a second call without a new request fetches 0 values.
    m_bAttributeRequested = 0;
    return S_OK;
}

HRESULT TSFImpl::QueryInsertEmbedded(BOOL* bInsertable) const
{
    if (!bInsertable)
        return E_INVALIDARG;
    *bInsertable = 0;
    return S_OK;
}

HRESULT TSFImpl::GetTextExt(DWORD View, LONG Start, LONG End) const
{
    if (View != 0)
        return E_INVALIDARG;
    if (!IsLocked())
        return TS_E_NOLOCK;
    return Start == End ? E_INVALIDARG : S_OK;
}

// The store: compositions and UI elements.

void TSFImpl::OnStartComposition()
{
    NotifyStartComposition();
    NotifyComposition();
}

void TSFImpl::OnUpdateComposition()
{
    NotifyComposition();
}

void TSFImpl::OnEndComposition()
{
    // The result is read from m_strText, so it has to be delivered before ClearText empties it.
    NotifyResult();
    ClearText();
}

void TSFImpl::NotifyStartComposition()
{
    if (!m_pTarget)
        return;
    m_pTarget->SendMessageToParent(WM_NIME_STARTCOMPOSITION, 0, 0);
    m_pTarget->SetStatus(NCIME::StatusComposing);
}

// Passes the whole composition state to the target: text, one display attribute per character, and
// the cursor. The parent is told last, when all three are in place.
void TSFImpl::NotifyComposition()
{
    if (!m_pTarget)
        return;
    m_pTarget->SetCompositionStr(m_strText.IsEmpty() ? nullptr : *m_strText, m_strText.Len());
    m_Attributes.Empty();
    const TArray<BYTE>& Display = TsfStub_GetDisplayAttributes();
    // Stops at the shorter of the two lists, so there are never more attributes than characters.
    for (INT Index = 0; Index < Display.Num() && Index < m_strText.Len(); ++Index)
        m_Attributes.AddItem(Display[Index]);
    m_pTarget->SetCompositionAttributes(m_Attributes);
    // A collapsed selection is the caret itself, so 1 to 1 gives cursor 1. A real range puts the
    // cursor after the last character.
    m_pTarget->SetCompositionCursor(m_nSelStart == m_nSelEnd ? m_nSelStart : m_strText.Len());
    m_pTarget->SendMessageToParent(WM_NIME_COMPSTR, 0, 0);
}

void TSFImpl::NotifyResult()
{
    if (!m_pTarget)
        return;
    m_pTarget->SetStatus(NCIME::StatusIdle);
    m_pTarget->SetResultStr(*m_strText, m_strText.Len());
}

void TSFImpl::ClearText()
{
    m_bReportTextChange = 0;
    m_strText.Empty();
    m_Attributes.Empty();
    // Has to be on again before ReportTextChange below, which sends nothing while the flag is off.
    m_bReportTextChange = 1;
    // The old offsets would lie past the end of the empty text and fail IsValidRange on the next
    // insertion.
    m_nSelStart = 0;
    m_nSelEnd = 0;
    if (!m_pSink)
        return;
    m_pSink->OnSelectionChange();
    ReportTextChange();
    m_pSink->OnLayoutChange(TS_LC_CHANGE, 0);
}

// Reports the whole text as changed, but only to a sink that asked for text changes. The old end
// is the length given in the last report: 3 then and 5 now gives {0, 3, 5}.
void TSFImpl::ReportTextChange()
{
    if (!m_bReportTextChange || !m_pSink || !(m_dwSinkMask & TS_AS_TEXT_CHANGE))
        return;
    m_pSink->OnTextChange(0, TS_TEXTCHANGE{0, m_nLastReportedEnd, m_strText.Len()});
    m_nLastReportedEnd = m_strText.Len();
}

void TSFImpl::BeginUIElement(DWORD, BOOL* bShow) const
{
    // FALSE tells the framework not to show its own window, because the game draws the candidates
    // itself.
    if (bShow)
        *bShow = !m_bCustomUI;
}

void TSFImpl::UpdateCandidateList(DWORD ElementID, const FTSFCandidateList& List)
{
    if (!m_pTarget)
        return;
    // Remembered so that EndUIElement hides the box only for the candidate list and not when some
    // other element ends.
    m_dwCandidateElement = ElementID;
    const INT Count = List.Candidates.Num();
    const INT Page = List.CurrentPage;
    // Cuts the current page out of the full list. With 23 candidates, page starts 0, 9, 18 and
    // page 1, it shows 9 up to 18, and selection 11 becomes 2. The last page has no next start and
    // runs to Count. The clamps keep bad page starts inside the list.
    const INT Start = List.PageStarts.IsValidIndex(Page) ? std::clamp(List.PageStarts[Page], 0, Count) : 0;
    const INT Next = List.PageStarts.IsValidIndex(Page + 1) ? std::clamp(List.PageStarts[Page + 1], Start, Count) : Count;
    TArray<FString> Shown;
    for (INT Index = Start; Index < Next; ++Index)
        Shown.AddItem(List.Candidates[Index]);
    m_pTarget->ShowCandidate(Shown, List.Selection - Start);
}

void TSFImpl::UpdateReading(const FString& Reading, INT ErrorIndex)
{
    if (m_pTarget && !Reading.IsEmpty())
        m_pTarget->SetReadingStr(*Reading, Reading.Len(), ErrorIndex);
}

void TSFImpl::EndUIElement(DWORD ElementID)
{
    if (!m_pTarget || ElementID != m_dwCandidateElement)
        return;
    m_pTarget->HideCandidate();
    // Marks that no candidate element is open.
    m_dwCandidateElement = 0xFFFFFFFF;
}

void TSFImpl::OnOpenCloseChange(INT Value)
{
    // Stored before the event is raised, so a handler that calls GetCurrentInputLanguage already
    // gets the new state.
    m_nOpen = Value;
    TraceTSF(FString::Printf(TEXT("TSFImpl::OnChange - OpenClose = %d"), Value));
    ExecuteUIEvent(InputMethodEvent, FString());
}

void TSFImpl::OnConversionChange(INT Value)
{
    m_nConversion = Value;
    TraceTSF(FString::Printf(TEXT("TSFImpl::OnChange - Conversion = %d"), Value));
    ExecuteUIEvent(InputMethodEvent, FString());
}

// The store: focus and switching.

void TSFImpl::OnSetFocus(NTSFIME* IME)
{
    m_pTarget = IME;
    TsfNote(TEXT("SetFocus"));
    if (GLanguageType == KoreanClient)
        DisableFullShape();
    // Text left in the store from an earlier target is played to the new one as a started
    // composition, so it shows what is being typed.
    if (!m_strText.IsEmpty())
    {
        NotifyStartComposition();
        NotifyComposition();
    }
}

void TSFImpl::OnKillFocus()
{
    TerminateAllCompositions();
    // Cleared last; from here on the Notify methods and the candidate calls return without doing
    // anything.
    m_pTarget = nullptr;
}

void TSFImpl::TerminateAllCompositions()
{
    TsfNote(TEXT("TerminateComposition"));
}

void TSFImpl::Enable()
{
    TraceTSF(TEXT("IME ENABLE"));
    TsfNote(TEXT("AssociateFocus store"));
    RestoreNative();
}

void TSFImpl::Disable(UBOOL bRememberNative)
{
    TraceTSF(TEXT("IME DISABLE"));
    // Without bRememberNative neither the conversion mode nor GWasNative is touched, so a later
    // RestoreNative works from the earlier record.
    if (bRememberNative)
        ResetNative();
    TsfNote(TEXT("AssociateFocus none"));
}

void TSFImpl::EnableGFxIME()
{
    TraceTSF(TEXT("GFxIME ENABLE"));
    TsfNote(TEXT("AssociateFocus kept"));
    RestoreNative();
}

void TSFImpl::ResetNative()
{
    TraceTSF(TEXT("ResetNative"));
    // The mode returned is the one before the change, which is how the native bit can still be
    // recorded after it has been switched off.
    const DWORD Before = ChangeConversionMode([](DWORD Mode) { return Mode & ~IME_CMODE_NATIVE; }, 1);
    GWasNative = (Before & IME_CMODE_NATIVE) ? 1 : 0;
}

void TSFImpl::RestoreNative()
{
    // The native mode comes back only while the chat input is active, and only if ResetNative
    // found it on.
    if (!NCIME::IsEnterChattingIME())
        return;
    TraceTSF(TEXT("RestoreNative"));
    TraceTSF(FString::Printf(TEXT("\ts_bWasNative : %s"), GWasNative ? TEXT("TRUE") : TEXT("FALSE")));
    if (!GWasNative)
        return;
    ChangeConversionMode([](DWORD Mode) {
        if (!(Mode & IME_CMODE_NATIVE))
            TraceTSF(TEXT("\tEnglishToNative"));
        return Mode | IME_CMODE_NATIVE;
    });
}

void TSFImpl::DisableFullShape()
{
    ChangeConversionMode([](DWORD Mode) { return Mode & ~IME_CMODE_FULLSHAPE; });
}

// Turns the keyboard language and the stored compartment values into the game's own language code,
// or -1 if there is none. When the input method of 0x11 or 0x04 is closed the answer is 1, the
// same as for 0x09.
INT TSFImpl::GetCurrentInputLanguage() const
{
    const DWORD LangID = TsfStub_GetLanguage();
    if (!LangID)
        return -1;
    // The low ten bits of a Windows language ID are the primary language, so regional variants
    // share a case: 0x0804 and 0x0404 both give 0x04.
    switch (LangID & 0x3FF)
    {
    case 0x12:
        return m_nConversion == 0 ? 1 : 0;
    case 0x11:
        return m_nOpen ? 2 : 1;
    case 0x09:
        return 1;
    case 0x04:
        return m_nOpen ? ChineseProfileLanguage(TsfStub_GetDefaultProfile()) : 1;
    case 0x07:
        return 16;
    case 0x0C:
        return 17;
    case 0x15:
        return 18;
    case 0x1E:
        return 14;
    case 0x1F:
        return 19;
    default:
        return -1;
    }
}

// NTSFIME: the process-wide operations.

TSFImpl* NTSFIME::GetStore()
{
    // GStore keeps ownership; the pointer is null before Initialize and must not be used after
    // Uninitialize.
    return GStore.get();
}

UBOOL NTSFIME::Initialize()
{
    debugf(TEXT("NTSFIME::Initialize()"));
    // A second call answers 0 and leaves the existing store, with its sink and target, as it is.
    if (GStore)
        return 0;
    GStore = std::make_unique<TSFImpl>();
    return GStore->Initialize();
}

void NTSFIME::Uninitialize()
{
    TraceTSF(TEXT("NTSFIME::Uninitialize"));
    GStore.reset();
    GWasNative = 0;
}

void NTSFIME::EnableIME()
{
    if (GStore)
        GStore->Enable();
}

void NTSFIME::DisableIME(UBOOL bRememberNative)
{
    if (GStore)
        GStore->Disable(bRememberNative);
}

void NTSFIME::EnableGFxIME()
{
    if (GStore)
        GStore->EnableGFxIME();
}

void NTSFIME::ResetNative()
{
    if (GStore)
        GStore->ResetNative();
}

void NTSFIME::RestoreNative()
{
    if (GStore)
        GStore->RestoreNative();
}

void NTSFIME::UseCustomUI()
{
    if (GStore)
        GStore->UseCustomUI();
}

INT NTSFIME::GetCurrentInputLanguage()
{
    return GStore ? GStore->GetCurrentInputLanguage() : -1;
}

// NTSFIME: the object.

INT NTSFIME::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NTSFIME::DispatchWndMsg);
    // The base class sees each message first; only what it does not handle is checked here.
    if (NCIME::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WM_NIME_SHOWCANDBOX)
        return 0;
    OnImeShowCandBox(static_cast<INT>(wParam), static_cast<INT>(lParam));
    return 1;
    unguard;
}

INT NTSFIME::OnCreate()
{
    guard(NTSFIME::OnCreate);
    CreateCandidateBox();
    return NCIME::OnCreate();
    unguard;
}

INT NTSFIME::OnDestroy()
{
    guard(NTSFIME::OnDestroy);
    // The store keeps a plain reference to its target, so a control being destroyed must detach
    // itself. Another control that has since taken the focus is left alone.
    if (GStore && GStore->GetTarget() == this)
        GStore->OnKillFocus();
    return NCIME::OnDestroy();
    unguard;
}

void NTSFIME::SetIME()
{
    if (GStore)
        GStore->OnSetFocus(this);
    NCIME::SetIME();
}

void NTSFIME::ReleaseIME()
{
    // Outside chat the store keeps its target, which then changes at the next SetIME or when that
    // control is destroyed.
    if (GIsEnterChatting && GStore)
        GStore->OnKillFocus();
    NCIME::ReleaseIME();
}

void NTSFIME::FinalizeString()
{
    if (GStore)
        GStore->TerminateAllCompositions();
}

// Candidates is already a single page and Selected counts from its start, which is why the box's
// own page start is set to 0.
void NTSFIME::ShowCandidate(const TArray<FString>& Candidates, INT Selected)
{
    if (!m_pCandidateBox)
        return;
    m_pCandidateBox->ClearCandidates();
    for (const FString& Candidate : Candidates)
        m_pCandidateBox->AddCandidate(*Candidate);
    m_pCandidateBox->SetSelected(Selected);
    m_pCandidateBox->SetPageStart(0);
    // Chosen anew for each list, since the keyboard language may have changed since the last one.
    SetCandBoxType();
    // The box is not placed here; its position arrives as WM_NIME_SHOWCANDBOX, which
    // DispatchWndMsg passes to OnImeShowCandBox.
    SendMessageToParent(WM_NIME_GETCANDBOXPOS, reinterpret_cast<WPARAM>(GetHandle()), 0);
    SendMessageToParent(WM_NIME_CANDSTR, 0, 0);
}

void NTSFIME::HideCandidate()
{
    if (!m_pCandidateBox)
        return;
    m_pCandidateBox->ClearCandidates();
    m_pCandidateBox->HideWindow();
}

void NTSFIME::OnImeShowCandBox(INT X, INT Y)
{
    // A box that is already on screen stays where it is, so further position messages do not move
    // it.
    if (m_pCandidateBox && !m_pCandidateBox->IsShowWindow(0))
        ShowCandidateBoxAt(X, Y, -1, 0, 0);
}

void NTSFIME::SetCandBoxType()
{
    if (!m_pCandidateBox)
        return;
    // These defaults serve every code without a case of its own, including -1. Code 4, for
    // example, gets style 2 and height 150 but keeps nine candidates to a page.
    INT Style = 0;
    INT Height = TSFBoxHeight;
    INT PageSize = 9;
    switch (GetCurrentInputLanguage())
    {
    case 4:
        Style = 2;
        Height = TSFTallBoxHeight;
        break;
    case 5:
    case 7:
        Style = 3;
        Height = TSFTallBoxHeight;
        PageSize = 10;
        break;
    case 6:
        Style = 1;
        break;
    case 9:
    case 12:
        Style = 5;
        PageSize = 10;
        break;
    case 2:
        Style = 6;
        PageSize = 10;
        break;
    default:
        break;
    }
    m_pCandidateBox->SetFrameStyle(Style);
    m_pCandidateBox->SetSize(0, Height);
    m_pCandidateBox->SetPageSize(PageSize);
}
