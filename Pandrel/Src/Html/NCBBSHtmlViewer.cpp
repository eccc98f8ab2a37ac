// The board viewer: pieces of board data merged into pages, the page lock and the board's limits.
#include "Html/NCBBSHtmlViewer.h"

#include "Console/NConsoleWnd.h"
#include "Html/NCHtmlButton.h"
#include "Html/NCHtmlFormControls.h"
#include "Html/NCHtmlLinkers.h"
#include "Html/NCHtmlFrame.h"
#include "Html/ListParser.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"

#include <string>

IMPLEMENT_SCRIPT_CLASS(NCBBSHtmlViewer)

namespace
{
constexpr TCHAR PieceSeparator = 0x0008;
constexpr TCHAR NoBreakSpace = 0x00A0;

// A writable copy of a text for the separator walk, which splits in place.
std::u16string WritableCopy(const FString& Text)
{
    return std::u16string(*Text, Text.Len());
}

const TCHAR* const FieldMarkers[NCBBSHtmlViewer::FieldMarkerCount] = {
    TEXT("<!--ROOT_BID-->"),   TEXT("<!--THREAD_ORDER-->"), TEXT("<!--BID-->"),         TEXT("<!--STEP-->"),
    TEXT("<!--PARENT_BID-->"), TEXT("<!--CHAR_ID-->"),      TEXT("<!--CHAR_NAME-->"),   TEXT("<!--ACCOUNT_ID-->"),
    TEXT("<!--ACCOUNT_NAME-->"), TEXT("<!--WORLD_ID-->"),   TEXT("<!--WRITER-->"),      TEXT("<!--TITLE-->"),
    TEXT("<!--CONTENT-->"),    TEXT("<!--POST_DATE-->"),    TEXT("<!--MODIFY_DATE-->"), TEXT("<!--READ_COUNT-->"),
    TEXT("<!--STATUS-->"),     TEXT("<!--IP-->")};
const TCHAR* const CommentMarker = TEXT("<!--COMMENT-->");
const TCHAR* const ThreadMarker = TEXT("<!--THREAD-->");
constexpr INT WriterField = 10;
constexpr INT TitleField = 11;
constexpr INT ContentField = 12;

struct FPieceKey
{
    const TCHAR* Key;
    INT Piece;
};
// Keys "1" to "4" read pieces, "1001" and "1002" write pieces, "101" to "103" list pieces.
constexpr FPieceKey PieceKeys[] = {{TEXT("1"), 0},    {TEXT("2"), 1},    {TEXT("3"), 2},   {TEXT("4"), 3},
                                   {TEXT("1001"), 4}, {TEXT("1002"), 5}, {TEXT("101"), 6}, {TEXT("102"), 7},
                                   {TEXT("103"), 8}};
constexpr INT FirstWritePiece = 4;
constexpr INT FirstListPiece = 6;

struct FBoardLimit
{
    const TCHAR* Name;
    INT MaxBytes;
    INT TooLongMsg;
    INT EmptyMsg;
};
constexpr FBoardLimit BoardLimits[] = {{TEXT("Title"), 160, 327, 328},
                                       {TEXT("ToList"), 160, 327, 2007},
                                       {TEXT("Comment"), 256, 330, 329},
                                       {TEXT("Content"), 3000, 2009, 2008}};
constexpr FBoardLimit OtherLimit = {TEXT(""), 3000, 2009, 329};

const FBoardLimit& LimitOf(const FString& Name)
{
    for (const FBoardLimit& Limit : BoardLimits)
    {
        if (Name == Limit.Name)
            return Limit;
    }
    return OtherLimit;
}

// Replaces the first occurrence of the marker; whether it was there.
UBOOL ReplaceFirst(FString& Page, const TCHAR* Marker, const FString& Value)
{
    const INT At = Page.InStr(Marker);
    if (At < 0)
        return 0;
    Page = Page.Left(At) + Value + Page.Mid(At + static_cast<INT>(std::char_traits<TCHAR>::length(Marker)));
    return 1;
}

// A field value as the page gets it where it cannot go in as it is. In text and in a tag's value its
// markup characters become entities; in a value its blanks also become no-break spaces, since a
// blank would end an unquoted value and begin another attribute. Anywhere else in a tag (where an attribute's name goes, or in
// an attribute the dialect does not know) nothing of it is written: any text there could name an
// attribute. A NUL is left out everywhere: the page reader would end the page there.
FString EscapeFieldValue(const FString& Value, ListParser::EPlace Place)
{
    FString Result;
    if (Place == ListParser::PLACE_Elsewhere)
        return Result;
    for (INT Index = 0; Index < Value.Len(); ++Index)
    {
        const TCHAR Ch = Value[Index];
        switch (Ch)
        {
        case TEXT('<'):
            Result += TEXT("&lt;");
            break;
        case TEXT('>'):
            Result += TEXT("&gt;");
            break;
        case TEXT('&'):
            Result += TEXT("&amp;");
            break;
        case TEXT('"'):
            Result += TEXT("&quot;");
            break;
        case TEXT('\0'):
            break;
        case TEXT(' '):
        case TEXT('\t'):
        case TEXT('\r'):
        case TEXT('\n'):
            Result += Place == ListParser::PLACE_Value ? NoBreakSpace : Ch;
            break;
        default:
            Result += Ch;
        }
    }
    // Nothing after an unquoted "=" would make the next attribute the value.
    if (Result.IsEmpty() && Place == ListParser::PLACE_Value)
        Result += NoBreakSpace;
    return Result;
}

UBOOL IsOnlySpaces(const FString& Text)
{
    for (INT Index = 0; Index < Text.Len(); ++Index)
    {
        if (Text[Index] != TEXT(' '))
            return 0;
    }
    return 1;
}
}

const TCHAR* NCBBSHtmlViewer::GetFieldMarker(INT Index)
{
    return Index >= 0 && Index < FieldMarkerCount ? FieldMarkers[Index] : nullptr;
}

UBOOL NCBBSHtmlViewer::MergeField(FString& Page, INT Field, const FString& Value)
{
    const TCHAR* Marker = GetFieldMarker(Field);
    const INT At = Marker ? Page.InStr(Marker) : -1;
    if (At < 0)
        return 0;
    const INT MarkerLength = static_cast<INT>(std::char_traits<TCHAR>::length(Marker));
    // The markers of fields not merged yet read as comments and would cut the tags they sit in:
    // the place is read on the page with a plain word in their stead.
    FString Shape = Page;
    for (INT Other = 0; Other < FieldMarkerCount; ++Other)
    {
        if (Other != Field)
            Shape = Shape.Substitute(FieldMarkers[Other], TEXT("v"));
    }
    ListParser Reader;
    const INT ShapeAt = Shape.InStr(Marker);
    const ListParser::EPlace Place = Reader.PlaceOf(Shape, ShapeAt, MarkerLength);
    // Attribute values are read as written, without entities: a value that the page reads back
    // whole there, changing nothing else, goes in as it is (a search for "two words&more" sends
    // just that).
    const UBOOL bVerbatim =
        Place == ListParser::PLACE_Value && Reader.KeepsInAttributeValue(Shape, ShapeAt, MarkerLength, Value);
    Page = Page.Left(At) + (bVerbatim ? Value : EscapeFieldValue(Value, Place)) + Page.Mid(At + MarkerLength);
    return 1;
}

INT NCBBSHtmlViewer::OnCreate()
{
    guard(NCBBSHtmlViewer::OnCreate);
    NCScrollWnd::OnCreate();
    NConsoleWnd::NSetTimer(UnlockTimerID, UnlockInterval, this);
    return 1;
    unguard;
}

INT NCBBSHtmlViewer::OnTimer(INT TimerID)
{
    if (TimerID == UnlockTimerID)
        m_bPageLock = 0;
    return NCHtmlViewer::OnTimer(TimerID);
}

INT NCBBSHtmlViewer::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return NCHtmlViewer::DispatchWndMsg(Msg, wParam, lParam) != 0;
}

INT NCBBSHtmlViewer::LoadHtmlFromString(const FString& Text)
{
    m_bPageLock = 0;
    return NCHtmlViewer::LoadHtmlFromString(Text);
}

void NCBBSHtmlViewer::SetHtmlBuffData(const FString& Text)
{
    guard(NCBBSHtmlViewer::SetHtmlBuffData);
    if (Text.IsEmpty())
        return;
    if (Text[0] == TEXT('<'))
    {
        LoadHtmlFromString(Text);
        m_nPageMode = BOARDPAGE_Whole;
        return;
    }
    std::u16string Buffer = WritableCopy(Text);
    TCHAR* KeyText = nullptr;
    const TCHAR* Rest = NWndUtil::GetLeftString(Buffer.data(), KeyText);
    const FString Key = KeyText ? FString(KeyText) : FString();
    const FString Data = FString(Rest).Left(MaxPiece);
    INT Piece = -1;
    for (const FPieceKey& Row : PieceKeys)
    {
        if (Key.Equals(Row.Key))
            Piece = Row.Piece;
    }
    if (Piece < 0)
    {
        debugf(NAME_Warning, TEXT("NCBBSHtmlViewer: a board piece with the unknown key \"%s\" was ignored"), *Key);
        return;
    }
    m_Pieces[Piece] = Data;
    if (Piece >= FirstListPiece)
        ++m_nListCount;
    else if (Piece >= FirstWritePiece)
        ++m_nWriteCount;
    else
        ++m_nReadCount;
    if (m_nListCount == 3)
    {
        MergeListBuff();
        m_nPageMode = BOARDPAGE_List;
    }
    if (m_nReadCount == 4)
    {
        MergeReadBuff();
        m_nPageMode = BOARDPAGE_Read;
    }
    if (m_nWriteCount == 2)
    {
        MergeWriteBuff();
        m_nPageMode = BOARDPAGE_Write;
    }
    unguard;
}

TArray<FString> NCBBSHtmlViewer::SplitValues(const FString& Piece)
{
    TArray<FString> Values;
    std::u16string Buffer = WritableCopy(Piece);
    for (TCHAR* Rest = Buffer.data(); *Rest;)
    {
        TCHAR* Value = nullptr;
        Rest = NWndUtil::GetLeftString(Rest, Value);
        if (Value)
            Values.AddItem(FString(Value));
    }
    return Values;
}

void NCBBSHtmlViewer::ClearPieces(INT First, INT Last)
{
    for (INT Piece = First; Piece <= Last; ++Piece)
        m_Pieces[Piece].Empty();
}

void NCBBSHtmlViewer::MergeListBuff()
{
    const FString Page = m_Pieces[PIECE_List1] + m_Pieces[PIECE_List2] + m_Pieces[PIECE_List3];
    m_nListCount = 0;
    ClearPieces(PIECE_List1, PIECE_List3);
    LoadHtmlFromString(Page);
}

void NCBBSHtmlViewer::MergeReadBuff()
{
    FString Page = m_Pieces[PIECE_Read1];
    const TArray<FString> Values = SplitValues(m_Pieces[PIECE_Read2]);
    for (INT Field = 0; Field < FieldMarkerCount && Field < Values.Num(); ++Field)
        MergeField(Page, Field, Values[Field]);
    ReplaceFirst(Page, CommentMarker, m_Pieces[PIECE_Read3]);
    ReplaceFirst(Page, ThreadMarker, m_Pieces[PIECE_Read4]);
    m_nReadCount = 0;
    ClearPieces(PIECE_Read1, PIECE_Read4);
    LoadHtmlFromString(Page);
}

void NCBBSHtmlViewer::MergeWriteBuff()
{
    guard(NCBBSHtmlViewer::MergeWriteBuff);
    FString Page = m_Pieces[PIECE_Write1];
    const TArray<FString> Values = SplitValues(m_Pieces[PIECE_Write2]);
    FString Kept[3];
    for (INT Field = 0; Field < WriteMarkerCount && Field < Values.Num(); ++Field)
    {
        if (Field >= WriterField && Field <= ContentField)
        {
            Kept[Field - WriterField] = Values[Field].Equals(TEXT(" ")) ? FString() : Values[Field];
            continue;
        }
        MergeField(Page, Field, Values[Field]);
    }
    m_nWriteCount = 0;
    ClearPieces(PIECE_Write1, PIECE_Write2);
    LoadHtmlFromString(Page);
    const FString& Writer = Kept[WriterField - WriterField];
    const FString& Title = Kept[TitleField - WriterField];
    const FString& Content = Kept[ContentField - WriterField];
    UBOOL bWriterPlaced = Writer.IsEmpty();
    for (const auto& [ID, Control] : GetControls())
    {
        if (NCHtmlEdit* Edit = Cast<NCHtmlEdit>(Control))
        {
            const FString& Value = bWriterPlaced ? Title : Writer;
            bWriterPlaced = 1;
            if (!Value.IsEmpty())
                Edit->AddString(*Value, 1);
        }
        else if (NCHtmlMultiEdit* Multi = Cast<NCHtmlMultiEdit>(Control))
        {
            if (!Content.IsEmpty())
                Multi->InsertString(*Content);
        }
    }
    unguard;
}

void NCBBSHtmlViewer::ResetPieceCounts()
{
    m_nReadCount = m_nWriteCount = m_nListCount = 0;
}

INT NCBBSHtmlViewer::SendClick(const FString& Text, NControl* Control)
{
    FHtmlLinkText::Set(Text);
    const FString ViewTarget = Cast<NCHtmlButton>(Control) ? Cast<NCHtmlButton>(Control)->GetViewTarget()
                               : Cast<NCDynamicLinker>(Control) ? Cast<NCDynamicLinker>(Control)->GetViewTarget()
                                                                : FString();
    const INT Result = ExecuteOnConsole(FHtmlLinkText::Get(), ConvertStringToHtmlViewType(ViewTarget));
    if (Result == 1)
        m_bPageLock = 1;
    return Result;
}

INT NCBBSHtmlViewer::OnHtmlButton(const FString& Text, NControl* Button)
{
    guard(NCBBSHtmlViewer::OnHtmlButton);
    if (m_bPageLock)
        return 1;
    ResetPieceCounts();
    SendClick(Text, Button);
    return 1;
    unguard;
}

INT NCBBSHtmlViewer::OnAction(const FString& Text, NControl* Action)
{
    guard(NCBBSHtmlViewer::OnAction);
    if (m_bPageLock)
        return 1;
    ResetPieceCounts();
    // An empty action sends nothing, but the click still sounds as for any board action.
    if (Text.IsEmpty())
        FHtmlLinkText::Clear();
    else
        SendClick(Text, Action);
    if (GConsoleWnd)
        GConsoleWnd->PlayConsoleSound(ClickSound);
    return 1;
    unguard;
}

UBOOL NCBBSHtmlViewer::ShowLimitMessage(const FString& Name, INT Bytes)
{
    const FBoardLimit& Limit = LimitOf(Name);
    if (Bytes <= Limit.MaxBytes)
        return 1;
    if (GConsoleWnd)
        GConsoleWnd->AddSystemMessage(Limit.TooLongMsg);
    return 0;
}

void NCBBSHtmlViewer::ShowNoDataMessage(const FString& Name)
{
    if (GConsoleWnd)
        GConsoleWnd->AddSystemMessage(LimitOf(Name).EmptyMsg);
}

// Fields sharing the name are read in order: each accepted value replaces the result, and the first
// empty or refused one ends the search with the value found so far.
FString NCBBSHtmlViewer::GetData(const FString& Name)
{
    guard(NCBBSHtmlViewer::GetData);
    FString Result;
    if (Name.IsEmpty())
        return Result;
    for (const auto& [ID, Control] : GetControls())
    {
        const FString Var = Control->GetScriptVarName();
        if (Var.IsEmpty() || Var != Name)
            continue;
        const FString Value = Control->GetData();
        if (Value.IsEmpty())
        {
            ShowNoDataMessage(Name);
            return Result;
        }
        UBOOL bRefused = 0;
        const FString Checked = CheckFormValue(Control, Value, bRefused);
        if (bRefused)
            return Result;
        Result = Checked;
    }
    return Result;
    unguard;
}

FString NCBBSHtmlViewer::CheckFormValue(NControl* Control, const FString& Value, UBOOL& bRefused)
{
    const FString Name = Control->GetScriptVarName();
    bRefused = 1;
    if (!ShowLimitMessage(Name, NWndUtil::GetAnsiByteLength(Value)))
        return FString();
    if (IsOnlySpaces(Value))
    {
        ShowNoDataMessage(Name);
        return FString();
    }
    bRefused = 0;
    return Value;
}

INT NCBBSHtmlViewer::OnPaint(NCGDevice* Device)
{
    guard(NCBBSHtmlViewer::OnPaint);
    DestroyReleasedControls();
    const NCRect Rect = GetWindowRect();
    Device->SetBaseClip(1, Rect);
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(Rect);
    Device->SetClip(Rect.X + 3.f, Rect.Y + 10.f, Rect.Width - 6.f, Rect.Height - 20.f);
    PaintPage(Device);
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}
