// The chat natives of UUIScript: system messages into the chat window, typed lines and the
// chat window's look, the clipboard, and the keyword marking of the chat notification.
#include "Clipboard.h"
#include "Binding/ScriptNative.h"
#include "Binding/ScriptUtil.h"
#include "Binding/UIScript.h"
#include "Chat/NCChatChannelManager.h"
#include "Chat/NCChatManager.h"
#include "Console/NCOptionManager.h"
#include "Console/NConsoleWnd.h"
#include "ParamStack.h"

#include <algorithm>

// Connects scripts with the chat window, its options and the clipboard. Most of the work is handed
// to the console, its chat manager or its channel manager, and a call is dropped or answered with
// a default when that object is missing. Two parts do their own work: the prefix natives read two
// parallel tables by chat type, and ChatNotificationFilter splits a line into pieces, searches
// them for keywords and joins them again.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, AddSystemMessage)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, AddSystemMessageParam)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, EndSystemMessageParam)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, AddSystemMessageString)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ChatNotificationFilter)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetChatColorByType)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetChatFilterBool)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetChatPrefix)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsSameChatPrefix)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, EnableChatWndResizing)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ExecuteCommand)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ClipboardCopy)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ClipboardPaste)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, Debug)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ExecuteCommandFromAction)

namespace
{
// The prefix that selects each chat type when typed before a line, by chat type.
constexpr const TCHAR* ChatPrefixes[] = {
    TEXT("~"), TEXT("!"), TEXT("\""), TEXT("#"), TEXT("@"), TEXT(""),  TEXT(""),   TEXT("*"), TEXT("+"),
    TEXT("$"), TEXT(""),  TEXT(""),   TEXT(""),  TEXT(""),  TEXT(""),  TEXT("``"), TEXT("`"), TEXT("%"),
    TEXT(""),  TEXT(""),  TEXT("^"),  TEXT(""),  TEXT(""),  TEXT(""),  TEXT(""),   TEXT("&"),
};
// The full-width form of each prefix, which an input method may type in its place.
constexpr const TCHAR* FullWidthChatPrefixes[] = {
    u"\uFF5E", u"\uFF01", u"\u201D", u"\uFF03", u"\uFF20", u"", u"", u"\uFF0A", u"\uFF0B", u"\uFF04", u"", u"", u"",
    u"",        u"",        u"\u2018\u2018", u"\u2018", u"\uFF05", u"", u"", u"\uFF3E", u"", u"", u"", u"", u"&",
};
// Both tables are read with the same index, but the natives check that index against ChatPrefixes
// alone. Equal sizes keep the read of the second table in bounds, so a new chat type needs an
// entry in both.
static_assert(std::size(FullWidthChatPrefixes) == std::size(ChatPrefixes));

// The non-empty keywords ordered by length, shortest first; of equal lengths the later one first.
TArray<FString> ChatNativesSortKeywords(const FString* Keywords, INT Count)
{
    TArray<FString> Sorted;
    for (INT Index = 0; Index < Count; ++Index)
    {
        const FString& Keyword = Keywords[Index];
        // A script always passes four keywords, and unused ones arrive empty; they must not be
        // searched for.
        if (Keyword.IsEmpty())
            continue;
        // The lower bound is the first listed keyword that is not shorter, so a new one lands in
        // front of those of its own length. From "cat", "dragon", "dog" the list grows as [cat],
        // [cat, dragon], [dog, cat, dragon].
        const auto At = std::lower_bound(
            Sorted.begin(), Sorted.end(), Keyword,
            [](const FString& Listed, const FString& New) { return CompareKeywordLength(Listed, New) < 0; });
        // The iterator is turned into an index before the insertion, which may move the array and
        // make the iterator invalid.
        Sorted.InsertItem(Keyword, static_cast<INT>(At - Sorted.begin()));
    }
    return Sorted;
}

// The line again from its pieces: marks and links in their link form, everything else (plain
// text and web links) as the text it shows.
FString ChatNativesRebuildLine(const TArray<TextLinkInfo>& Links)
{
    FString Line;
    // Pieces are joined in list order with nothing put between them, so the list has to stay in
    // the order of the line.
    for (const TextLinkInfo& Link : Links)
    {
        if (Link.Kind == TEXTLINK_Link || Link.Kind == TEXTLINK_Styled)
        {
            FString Piece;
            Link.MakeTextLink(Piece, 1);
            Line += Piece;
        }
        else
        {
            Line += Link.Title;
        }
    }
    return Line;
}
}

void UUIScript::execAddSystemMessage(FFrame& Stack, void* const)
{
    guard(UUIScript::execAddSystemMessage);
    const INT Id = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (GConsoleWnd)
        GConsoleWnd->AddSystemMessage(Id);
    unguard;
}

void UUIScript::execAddSystemMessageParam(FFrame& Stack, void* const)
{
    guard(UUIScript::execAddSystemMessageParam);
    // One parameter is handed over without a message id; the id comes with EndSystemMessageParam,
    // which therefore belongs after the parameters.
    const FString ParamText = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (GConsoleWnd)
        GConsoleWnd->AddSystemMessageParam(ParamText);
    unguard;
}

void UUIScript::execEndSystemMessageParam(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execEndSystemMessageParam);
    const INT Id = ReadParam<INT>(Stack);
    const UBOOL bTextOnly = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    FString Text;
    if (GConsoleWnd)
    {
        QvParamStack Message;
        // The cast selects the 64-bit integer form of PushBack.
        Message.PushBack(static_cast<SQWORD>(Id));
        GConsoleWnd->EndSystemMessageParam(Message, bTextOnly ? 1 : 0, &Text, 0);
    }
    // The text goes back only when the script asked for it; otherwise the answer is empty,
    // whatever the console wrote into Text. Without a console it is empty in both cases.
    ReturnValue<FString>(Result, bTextOnly ? Text : FString());
    unguard;
}

void UUIScript::execAddSystemMessageString(FFrame& Stack, void* const)
{
    guard(UUIScript::execAddSystemMessageString);
    const FString Text = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (GConsoleWnd)
        GConsoleWnd->AddSystemMessage(Text, -1, 2);
    unguard;
}

// Marks up to four keywords in a chat line and answers the number of matches. The line is split
// into pieces, each keyword is searched in them, and the pieces are joined again if something
// matched.
void UUIScript::execChatNotificationFilter(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execChatNotificationFilter);
    TOutParam<FString> MarkedLine(Stack);
    const FString Line = ReadParam<FString>(Stack);
    FString Keywords[4];
    for (FString& Keyword : Keywords)
        Keyword = ReadParam<FString>(Stack);
    FinishParams(Stack);

    *MarkedLine = Line;
    // The out value already holds the plain line at this point, so a line without a match comes
    // back unchanged.
    TArray<TextLinkInfo> Links;
    TextLinkInfo::ParseTextLinks(Line, Links);
    const TArray<FString> Sorted = ChatNativesSortKeywords(Keywords, 4);
    INT Matches = 0;
    // Running backwards takes the longest keyword first, so it gets at the text before a shorter
    // one it may contain. Since equal lengths were inserted in reverse, they are searched in the
    // order given: [dog, cat, dragon] is searched as dragon, cat, dog.
    for (INT Index = Sorted.Num() - 1; Index >= 0; --Index)
        Matches += Search(Links, Sorted[Index]);
    // Rebuilding is not neutral, as a web link comes back as its title only; a line without
    // matches is therefore spared it.
    if (Matches > 0)
        *MarkedLine = ChatNativesRebuildLine(Links);
    ReturnValue<INT>(Result, Matches);
    unguard;
}

void UUIScript::execGetChatColorByType(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetChatColorByType);
    const INT Channel = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const NCChatChannelManager* Channels = GConsoleWnd ? GConsoleWnd->GetChatChannelManager() : nullptr;
    // The manager keeps the colour as a packed DWORD, which is unpacked for the script. Without a
    // manager the script gets a default FColor.
    ReturnValue<FColor>(Result, Channels ? FColor::FromDWORD(Channels->GetChannelColor(Channel)) : FColor());
    unguard;
}

void UUIScript::execGetChatFilterBool(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetChatFilterBool);
    const FString Section = ReadParam<FString>(Stack);
    const FString Key = ReadParam<FString>(Stack);
    FinishParams(Stack);
    INT Value = 0;
    const UBOOL bFound = NCOptionManager::GetObj()->GetChatFilterBool(Section, Key, Value);
    // An option that is not found reads the same as one stored as 0.
    ReturnBool(Result, bFound && Value != 0);
    unguard;
}

void UUIScript::execGetChatPrefix(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetChatPrefix);
    const INT ChatType = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The tables have 26 entries, so types 0 to 25 are valid: 0 gives "~", 25 gives "&", while -1
    // and 26 answer an empty string.
    const bool bListed = ChatType >= 0 && ChatType < static_cast<INT>(std::size(ChatPrefixes));
    ReturnValue<FString>(Result, bListed ? FString(ChatPrefixes[ChatType]) : FString());
    unguard;
}

void UUIScript::execIsSameChatPrefix(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsSameChatPrefix);
    const INT ChatType = ReadParam<INT>(Stack);
    const FString Prefix = ReadParam<FString>(Stack);
    FinishParams(Stack);
    const bool bListed = ChatType >= 0 && ChatType < static_cast<INT>(std::size(ChatPrefixes));
    // bListed stands first so that neither table is indexed with a type outside it. For type 1
    // both "!" and its full-width form match.
    ReturnBool(Result, bListed && (Prefix == ChatPrefixes[ChatType] || Prefix == FullWidthChatPrefixes[ChatType]));
    unguard;
}

void UUIScript::execEnableChatWndResizing(FFrame& Stack, void* const)
{
    guard(UUIScript::execEnableChatWndResizing);
    const UBOOL bEnable = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    if (NCXMLChatManager* Chat = GConsoleWnd ? GConsoleWnd->GetChatManager() : nullptr)
        Chat->EnableChatWndResizing(bEnable ? 1 : 0);
    unguard;
}

void UUIScript::execExecuteCommand(FFrame& Stack, void* const)
{
    guard(UUIScript::execExecuteCommand);
    const FString Line = ReadParam<FString>(Stack);
    FinishParams(Stack);
    NCXMLChatManager* Chat = GConsoleWnd ? GConsoleWnd->GetChatManager() : nullptr;
    // An empty line is dropped here and never reaches the chat manager.
    if (Chat && !Line.IsEmpty())
        Chat->ProcessChatLine(Line, 0);
    unguard;
}

void UUIScript::execExecuteCommandFromAction(FFrame& Stack, void* const)
{
    guard(UUIScript::execExecuteCommandFromAction);
    const FString Action = ReadParam<FString>(Stack);
    const FString Arguments = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (NCXMLChatManager* Chat = GConsoleWnd ? GConsoleWnd->GetChatManager() : nullptr)
        Chat->ExecuteCommandFromAction(Action, Arguments);
    unguard;
}

void UUIScript::execClipboardCopy(FFrame& Stack, void* const)
{
    guard(UUIScript::execClipboardCopy);
    const FString Text = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // Copying an empty text leaves the clipboard's present content in place.
    if (!Text.IsEmpty())
        appClipboardCopy(*Text);
    unguard;
}

void UUIScript::execClipboardPaste(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execClipboardPaste);
    FinishParams(Stack);
    ReturnValue<FString>(Result, appClipboardPaste());
    unguard;
}

void UUIScript::execDebug(FFrame& Stack, void* const)
{
    guard(UUIScript::execDebug);
    // The text is not used, but it still has to be read so that the frame moves past it before
    // FinishParams.
    ReadParam<FString>(Stack);
    FinishParams(Stack);
    unguard;
}
