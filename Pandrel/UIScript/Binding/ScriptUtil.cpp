#include "Binding/ScriptUtil.h"

#include "Window/NWndUtil.h"

HINSTANCE GModuleInstance = nullptr;

// The linker's name for this library's own ELF header, the first bytes of its first loaded page.
extern "C" [[gnu::visibility("hidden")]] const char __ehdr_start[];

namespace
{
// The load address of this library, which is what its instance handle stands for: where its ELF
// header was loaded (found without a search of the library's symbols, as dladdr makes).
HINSTANCE ThisModule()
{
    return reinterpret_cast<HINSTANCE>(const_cast<char*>(__ehdr_start));
}

// What the platform's loader does on attach and detach.
[[gnu::constructor]] void AttachModule() { DllMain(ThisModule(), DLL_PROCESS_ATTACH, nullptr); }
[[gnu::destructor]] void DetachModule() { DllMain(ThisModule(), DLL_PROCESS_DETACH, nullptr); }

// A copy of Source showing Title.
TextLinkInfo PieceOf(const TextLinkInfo& Source, const FString& Title)
{
    TextLinkInfo Piece = TextLinkInfo::CopyForKeywordFilter(Source);
    Piece.Title = Title;
    return Piece;
}

// Looks for the keyword in record Index and marks what it finds; returns the index to look at
// next: the record after it, or, after a split, the part right of the hit, which may hold the
// keyword again.
INT MarkKeyword(TArray<TextLinkInfo>& Links, INT Index, const FString& Keyword, INT& Hits)
{
    TextLinkInfo& Link = Links[Index];
    INT Start = 0;
    INT End = 0;
    if (Link.Title.IsEmpty() || !NWndUtil::StrstrWsp(*Keyword, *Link.Title, Start, End))
        return Index + 1;
    ++Hits;
    if (Link.Kind == TEXTLINK_Link)
    {
        Link.Underline = 2;
        return Index + 1;
    }
    const TextLinkInfo Source(Link);
    const FString Title = Link.Title;
    Links.Remove(Index);
    INT At = Index;
    if (Start > 0)
        Links.InsertItem(PieceOf(Source, Title.Left(Start)), At++);
    TextLinkInfo Highlight = PieceOf(Source, Title.Mid(Start, End - Start));
    Highlight.Kind = TEXTLINK_Styled;
    Highlight.ID = -1;
    Highlight.Underline = 2;
    Links.InsertItem(Highlight, At++);
    if (End >= Title.Len())
        return At;
    Links.InsertItem(PieceOf(Source, Title.Mid(End)), At);
    return At;
}
}

INT DllMain(HINSTANCE hInstance, DWORD, void*)
{
    GModuleInstance = hInstance;
    return TRUE;
}

INT Search(TArray<TextLinkInfo>& Links, const FString& Keyword)
{
    INT Hits = 0;
    guard(Search);
    if (Keyword.IsEmpty())
        return 0;
    for (INT Index = 0; Index < Links.Num();)
        Index = MarkKeyword(Links, Index, Keyword, Hits);
    unguard;
    return Hits;
}

INT CompareKeywordLength(const FString& A, const FString& B)
{
    return A.Len() - B.Len();
}
