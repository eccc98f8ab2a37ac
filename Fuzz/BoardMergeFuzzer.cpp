// Merges fuzzed board values (another player's post: writer, title, content...) into the board's
// read page templates, with field markers in page text, in double-quoted, single-quoted and
// unquoted attribute values, in the title and where an attribute's name goes. Whatever the
// values, the merged page must read as the same tags with the same attributes as with plain
// values, and the board viewer must make the same controls from it (an empty value, as an empty
// plain one).
//
// Input: the first byte picks the template; the rest is UTF-8, one value a line.
#include "FuzzConsole.h"

#include "Html/ListParser.h"
#include "Html/NCBBSHtmlViewer.h"
#include "Window/NCConsole.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

namespace
{
const TCHAR* const Templates[] = {
    TEXT("<html><body><a action=\"bypass _bbsread <!--BID-->\"><!--TITLE--></a> by <!--WRITER--><br>"
         "<!--CONTENT--><br><!--COMMENT--><!--THREAD--></body></html>"),
    TEXT("<html><body><a action=bypass_bbsread_<!--BID-->><!--TITLE--></a><font color=<!--WRITER-->>x</font>"
         "<button value=<!--TITLE--> action=\"bypass _bbsdel <!--BID-->\" width=60 height=20></body></html>"),
    TEXT("<html><body><a action='bypass_bbsread_<!--BID-->'>read</a><font color='<!--TITLE-->'>t</font>"
         "<img src='<!--CONTENT-->' width=<!--STEP--> height=2></body></html>"),
    TEXT("<html><title><!--TITLE--></title><body><a action='bypass <!--BID-->'>x</a><a <!--WRITER-->>y</a>"
         "<table width=<!--READ_COUNT-->><tr><td><!--CONTENT--></td></tr></table></body></html>"),
    TEXT("<html><body><edit var=\"<!--TITLE-->\" width=90><multiedit var=Content width=<!--STEP--> height=40>"
         "<combobox var=<!--WRITER--> list=<!--CONTENT--> width=80><!-- <!--IP--> --></body></html>"),
};

void Fail(const char* What)
{
    std::fprintf(stderr, "BoardMergeFuzzer: %s\n", What);
    std::abort();
}

NCBBSHtmlViewer* StartBoard()
{
    StartFuzzConsole(TEXT("Fixed"));
    auto* Board = new NCBBSHtmlViewer;
    Board->SetPosition(10.f, 20.f, 316.f, 200.f);
    if (!GConsoleWnd->GetConsole()->RegisterChildWindow(Board, NCWS_Shown))
        Fail("the board could not be registered");
    return Board;
}

// The tags of the page in order, each as its kind, whether it opens, its attributes' ids and the
// attributes the dialect does not know.
FString Tags(const FString& Page)
{
    ListParser Reader;
    HtmlElementList* List = Reader.CreateElementList(*Page);
    FString Shape;
    for (const HtmlElement* Element : *List)
    {
        if (Element->Kind == TEXTCODE)
            continue;
        Shape += FString::Printf(TEXT("<%d %d"), Element->Kind, Element->Open);
        for (WORD ID : Element->AttributeIDs)
            Shape += FString::Printf(TEXT(" %d"), ID);
        Shape += FString(TEXT(" ")) + Element->ExtraAttributes + TEXT(">");
    }
    DeleteHtmlElementList(List);
    return Shape;
}

FString Merged(const TCHAR* Template, const TArray<FString>& Values)
{
    FString Page = Template;
    for (INT Field = 0; Field < NCBBSHtmlViewer::FieldMarkerCount && Field < Values.Num(); ++Field)
        NCBBSHtmlViewer::MergeField(Page, Field, Values[Field]);
    return Page;
}

// Whether the value writes any text into the page other than blanks (the merge leaves a NUL out).
bool WritesText(const FString& Value)
{
    for (INT Index = 0; Index < Value.Len(); ++Index)
    {
        const TCHAR Ch = Value[Index];
        if (Ch != 0 && Ch != TEXT(' ') && Ch != TEXT('\t') && Ch != TEXT('\r') && Ch != TEXT('\n'))
            return true;
    }
    return false;
}

// The values piece's data: the values, each after a separator.
FString JoinValues(const TArray<FString>& Values)
{
    FString Joined;
    for (const FString& Value : Values)
        Joined += FString(TEXT("\x0008")) + Value;
    return Joined;
}

// The kinds of control the board makes of the read page with these values (a long text may
// wrap a link over more rows, each a control of its own).
std::set<std::u16string> Controls(NCBBSHtmlViewer* Board, const TCHAR* Template, const TArray<FString>& Values)
{
    Board->SetHtmlBuffData(FString(TEXT("1\x0008")) + Template);
    Board->SetHtmlBuffData(FString(TEXT("2\x0008")) + JoinValues(Values));
    Board->SetHtmlBuffData(TEXT("3\x0008"));
    Board->SetHtmlBuffData(TEXT("4\x0008"));
    std::set<std::u16string> Kinds;
    for (const auto& Entry : Board->GetControls())
        Kinds.insert(std::u16string(FString(Entry.second->GetClass()->GetName()).View()));
    return Kinds;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static NCBBSHtmlViewer* Board = StartBoard();
    if (Size == 0)
        return 0;
    const TCHAR* Template = Templates[Data[0] % std::size(Templates)];
    TArray<FString> Lines;
    FString::FromUtf8(std::string_view(reinterpret_cast<const char*>(Data + 1), Size - 1))
        .ParseIntoArray(TEXT("\n"), &Lines);
    // A values piece cannot carry its separator. The values compared are the ones the board reads
    // from the piece: how many fields a piece fills is the sender's matter, not the merge's.
    for (FString& Line : Lines)
        Line = Line.Substitute(TEXT("\x0008"), TEXT(""));
    const TArray<FString> Values = NCBBSHtmlViewer::SplitValues(JoinValues(Lines));
    // The tags are compared with a plain word in every field. The controls are compared with a
    // plain word in every field whose value writes some text: a link whose title is empty or
    // blank has nothing to click and makes no control.
    TArray<FString> Plain;
    TArray<FString> PlainWhereText;
    for (const FString& Value : Values)
    {
        Plain.AddItem(TEXT("v"));
        PlainWhereText.AddItem(WritesText(Value) ? TEXT("v") : TEXT(""));
    }
    if (!Tags(Merged(Template, Values)).Equals(Tags(Merged(Template, Plain))))
        Fail("a merged value changed the page's tags");
    if (Controls(Board, Template, Values) != Controls(Board, Template, PlainWhereText))
        Fail("a merged value changed the page's controls");
    return 0;
}
