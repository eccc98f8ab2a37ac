// NConsoleWnd: received chat lines on their way to the chat manager.
#include "Console/NConsoleWnd.h"

#include "GameData.h"
#include "ParamStack.h"
#include "Chat/NCChatManager.h"
#include "GameData/NCDataManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/NCParam.h"

#include <string>
#include <string_view>

namespace
{
constexpr INT ChatDisplayLength = 1023;
constexpr INT AnnounceKind = 7;
constexpr INT PlainAnnounceKind = 10;
constexpr INT WebLinkType = 5;
constexpr INT WebLinkID = -2;
constexpr INT WebLinkUnderline = 2;

// A chat line: speaker id, chat kind, speaker name, text, then relation and level for the kinds
// that carry them.
const UBOOL ChatReceiverRegistered = NCReceiverRegistry::Register(FReceiverEntry{
    TEXT("DisplayChatMsg2"), TEXT("iitt+"),
    [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR*) { Console.DisplayChatMsg2(Stack); }});

UBOOL HasExtraValues(INT Kind)
{
    return Kind == 2 || Kind == 4 || Kind == 9;
}

// The kinds the client passes on as others.
INT ShownKind(INT Kind)
{
    return Kind == 5 ? 0 : Kind == 11 ? 1 : Kind;
}

// One "[=address title=]" link text as a web link's parameters.
FString WebLinkParams(const FString& LinkText)
{
    const INT Blank = LinkText.InStr(TEXT(" "));
    FString Address = Blank < 0 ? LinkText : LinkText.Left(Blank);
    const FString Title = Blank < 0 ? LinkText : LinkText.Mid(Blank + 1);
    if (Address.IsEmpty())
        Address = Title;
    NCParam Param;
    Param.SetDelimiter();
    Param.AddParam(TEXT("\tType"), WebLinkType);
    Param.AddParam(TEXT("\tID"), WebLinkID);
    Param.AddParam(TEXT("\tColor"), 0);
    Param.AddParam(TEXT("\tUnderline"), WebLinkUnderline);
    Param.AddParam(TEXT("\tURL"), Address);
    Param.AddParam(TEXT("\tTitle"), Title);
    return Param.GetText();
}

// The text with its filtered words masked; unchanged when it holds none.
FString FilteredPiece(NConsoleWnd& Console, const FString& Text)
{
    FString Filtered = Text.Left(ChatDisplayLength);
    return Console.FilterObsceneString(Filtered) ? Filtered : Text;
}
}

INT NConsoleWnd::NeedToHideName(INT Kind)
{
    return Kind == 0 || Kind == 3 || Kind == 15 || Kind == 16 || Kind == 20;
}

// One walk from left to right: the text of a converted link is never searched for tags again, so
// a link text that holds "[=" neither swallows the link before it nor doubles the line.
FString NConsoleWnd::ApplyURLTag(const FString& Text)
{
    guard(NConsoleWnd::ApplyURLTag);
    const std::u16string_view Rest = Text.View();
    std::u16string Out;
    SIZE_T Pos = 0;
    for (;;)
    {
        const SIZE_T Open = Rest.find(u"[=", Pos);
        const SIZE_T Close = Rest.find(u"=]", Pos);
        if (Open == std::u16string_view::npos || Close == std::u16string_view::npos || Close < Open)
            break;
        const SIZE_T LinkStart = Open + 2;
        const FString LinkText = Close > LinkStart ? FString(Rest.substr(LinkStart, Close - LinkStart)) : FString();
        Out.append(Rest.substr(Pos, Open - Pos));
        Out += u'\x0008';
        if (!LinkText.IsEmpty())
            Out.append(WebLinkParams(LinkText).View());
        Out += u'\x0008';
        Pos = Close + 2;
    }
    if (Pos == 0)
        return Text;
    Out.append(Rest.substr(Pos));
    return FString(std::u16string_view(Out));
    unguard;
}

INT NConsoleWnd::DisplayChatMsg2(QvParamStack& Stack)
{
    guard(NConsoleWnd::DisplayChatMsg2);
    const INT SenderID = static_cast<INT>(Stack.Top());
    const INT Kind = static_cast<INT>(Stack.Top());
    FString Name = Stack.TopText();
    if (!Stack.IsNextText() || !m_pChatManager)
        return 0;
    FString Message = Stack.TopText();
    INT Relation = 0;
    INT Level = -1;
    if (HasExtraValues(Kind) && Stack.Remaining() >= 2)
    {
        Relation = static_cast<INT>(Stack.Top());
        Level = static_cast<INT>(Stack.Top());
    }
    if (GQvGameData)
        Name = GQvGameData->ConvertWorldIDToWorldStr(Name);
    const FString Virtual = NeedToHideName(Kind) && m_pDataManager ? m_pDataManager->VirtualNameGet(Name) : FString();
    if (!Virtual.IsEmpty())
        Name = Virtual;
    const UBOOL bAnnouncement = Kind == AnnounceKind || Kind == PlainAnnounceKind;
    if (bAnnouncement)
        Message = ApplyURLTag(Message);
    TArray<TextLinkInfo> Pieces;
    if (Kind == PlainAnnounceKind)
    {
        if (!Message.IsEmpty())
            Pieces.AddItem(TextLinkInfo(0, 0, 0, Message, TEXTLINK_Plain, 0));
    }
    else
        TextLinkInfo::ParseTextLinks(Message, Pieces);
    if (Pieces.Num() == 0)
        return 0;
    // Players' lines may carry item and character links but no web links: those come only from
    // the announcements' tags and show as their plain title otherwise.
    FString Text;
    for (TextLinkInfo& Piece : Pieces)
    {
        if (Piece.Kind == TEXTLINK_WebLink && !bAnnouncement)
            Piece.Kind = TEXTLINK_Plain;
        if (Piece.Kind == TEXTLINK_Plain || Piece.Kind == TEXTLINK_Styled)
            Piece.Title = FilteredPiece(*this, Piece.Title);
        FString Written;
        if (Piece.Kind == TEXTLINK_Plain)
            Written = Piece.Title;
        else
            Piece.MakeTextLink(Written, 1);
        // The line is cut at its length; a link that would not fit whole is left out.
        const INT Room = ChatDisplayLength - Text.Len();
        if (Written.Len() > Room)
        {
            if (Piece.Kind == TEXTLINK_Plain)
                Text += Written.Left(Room);
            break;
        }
        Text += Written;
    }
    m_pChatManager->AddChatMessage(SenderID, Name, Text, ShownKind(Kind), Relation, Level, -1);
    if (Kind == CHAT_Whisper)
        m_pChatManager->AddWhisperName(Name);
    return 1;
    unguard;
}
