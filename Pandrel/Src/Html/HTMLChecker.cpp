/*
 * Checks a parsed element list for tags that are badly nested or wrongly placed. CheckElementList
 * builds the rule table, walks the list and hands each element to the first rule that claims its
 * kind. The rules share one stack of open tags, owned by the checker, so elements must be checked
 * in page order. The walk stops at the first failure, whose text ends up in m_Error; the rules and
 * the stack are released afterwards.
 */
#include "Html/HTMLChecker.h"

// Tag is the offending tag and SecondTag the one it clashed with, which just the two "not match"
// kinds use. A needed name that the tag table lacks leads to the general text at the end.
void IHTMLTagRule::SetErrorMessage(INT Kind, INT Tag, INT SecondTag)
{
    const TCHAR* Name = Dtdef::GetTagName(Tag);
    const TCHAR* SecondName = Dtdef::GetTagName(SecondTag);
    FString Message;
    if (Name && (Kind == ERR_InvalidStart || Kind == ERR_InvalidEnd || Kind == ERR_TrRequired))
        Message = FString::Printf(Kind == ERR_InvalidStart ? TEXT("Invalid start tag - %s")
                                  : Kind == ERR_InvalidEnd ? TEXT("Invalid end tag - %s")
                                                           : TEXT("TR tag required instead of %s"),
                                  Name);
    else if (Name && SecondName && (Kind == ERR_NestedNotMatch || Kind == ERR_TagsNotMatch))
        Message = FString::Printf(Kind == ERR_NestedNotMatch
                                      ? TEXT("Nested tags not match - closed by %s while started with %s")
                                      : TEXT("Tags not match - closed by %s while started with %s"),
                                  Name, SecondName);
    else
        Message = TEXT("The error is not handled properly");
    // One failure can leave two messages: a stack check records its own, then HTMLGeneralRule adds
    // the nesting error.
    if (!Error.IsEmpty())
        Error += TEXT("<br>");
    Error += Message;
}

UBOOL IHTMLTagRule::operator()(HtmlTagStack&, HtmlElementIterator, HtmlElementIterator)
{
    return 1;
}

UBOOL HTMLGeneralRule::operator()(HtmlTagStack& Stack, HtmlElementIterator It, HtmlElementIterator End)
{
    const HtmlElement& Element = **It;
    // NestedTagRule runs first and so sees the stack as it was before this element is pushed or
    // popped.
    if (!NestedTagRule(Stack, It, End) || !ProcNestedTagStack(Stack, It, End))
    {
        SetErrorMessage(ERR_NestedNotMatch, Element.Kind, Stack.Num() > 0 ? Stack.Last() : TAG_NONE);
        return 0;
    }
    // With nothing open after the update, as when the outermost tag has just been closed, the
    // start and end rules are skipped.
    if (Stack.Num() == 0)
        return 1;
    if (Element.Open && !StartTagRule(It, End))
    {
        SetErrorMessage(ERR_InvalidStart, Element.Kind, TAG_NONE);
        return 0;
    }
    if (!Element.Open && !EndTagRule(It, End))
    {
        SetErrorMessage(ERR_InvalidEnd, Element.Kind, TAG_NONE);
        return 0;
    }
    return 1;
}

// Opening tags may be pushed and a closing tag must match the top. After TABLE and TR are pushed,
// a closing TABLE fails because TR is on top, and the stack stays as it was.
UBOOL HTMLNestedRule::ProcNestedTagStack(HtmlTagStack& Stack, HtmlElementIterator It, HtmlElementIterator End)
{
    const HtmlElement& Element = **It;
    if (Element.Open)
    {
        if (IsNeedToInsertNestedStack(Stack, It, End))
            Stack.AddItem(static_cast<TAG>(Element.Kind));
        return 1;
    }
    // A closing tag with nothing open is accepted.
    if (Stack.Num() == 0)
        return 1;
    if (Element.Kind != Stack.Last())
    {
        SetErrorMessage(ERR_TagsNotMatch, Element.Kind, Stack.Last());
        return 0;
    }
    Stack.Remove(Stack.Num() - 1);
    return 1;
}

UBOOL HTMLTableTagRule::IsIgnoreNextElement(const HtmlElement* Element)
{
    // This is a range test over the TAG enumeration: a value placed between TEXTCODE and COMMENT
    // is skipped as well.
    return Element->Kind >= TEXTCODE && Element->Kind <= COMMENT;
}

UBOOL HTMLTableTagRule::StartTagRule(HtmlElementIterator It, HtmlElementIterator End)
{
    // The iterator is a copy, so looking ahead does not move the checker's walk.
    for (++It; It != End; ++It)
    {
        const HtmlElement* Next = *It;
        if (IsIgnoreNextElement(Next))
            continue;
        // The first element that counts must be a TR or the table's own end.
        if ((Next->Kind == TABLE && !Next->Open) || Next->Kind == TR)
            return 1;
        SetErrorMessage(ERR_TrRequired, Next->Kind, TAG_NONE);
        return 0;
    }
    SetErrorMessage(ERR_TrRequired, TABLE, TAG_NONE);
    return 0;
}

UBOOL HTMLChecker::CheckElementList(const HtmlElementList* List)
{
    m_Error.Empty();
    CreateRuleTable();
    UBOOL bPassed = 1;
    if (!List)
    {
        MakeErrorMessage(TEXT("No element found"));
        bPassed = 0;
    }
    else
    {
        // These point into the list's storage, so rules must not add or remove elements during the
        // walk. An empty list passes, while a null one fails.
        const HtmlElementIterator End = List->GetData() + List->Num();
        for (HtmlElementIterator It = List->GetData(); bPassed && It != End; ++It)
            bPassed = CheckTagRule(It, End);
    }
    ReleaseRuleTable();
    return bPassed;
}

FString HTMLChecker::MakeErrorPage(const FString& Error)
{
    // Error goes in as markup, so its "<br>" separators break the lines.
    return FString(TEXT("<HTML><BODY>")) + Error + TEXT("</BODY></HTML>");
}

void HTMLChecker::CreateRuleTable()
{
    ReleaseRuleTable();
    m_Rules.AddItem(new HTMLTableTagRule);
    m_Rules.AddItem(new HTMLTrTagRule);
    m_Rules.AddItem(new HTMLTdTagRule);
    // FindRule takes the first match, so the general rule comes last, after the rules for
    // particular tags.
    m_Rules.AddItem(new HTMLGeneralRule);
}

void HTMLChecker::ReleaseRuleTable()
{
    for (IHTMLTagRule* Rule : m_Rules)
        delete Rule;
    m_Rules.Empty();
    // A failed check can leave tags open here; they would otherwise count in the next one.
    m_Stack.Empty();
}

IHTMLTagRule* HTMLChecker::FindRule(INT Tag) const
{
    // CheckTagRule calls the result without a null test, so the table has to hold a rule for each
    // kind that can occur.
    for (IHTMLTagRule* Rule : m_Rules)
        if (Rule->CheckTag(Tag))
            return Rule;
    return nullptr;
}

UBOOL HTMLChecker::CheckTagRule(HtmlElementIterator It, HtmlElementIterator End)
{
    if (!*It)
    {
        MakeErrorMessage(TEXT("No element found"));
        return 0;
    }
    IHTMLTagRule* Rule = FindRule((*It)->Kind);
    const UBOOL bPassed = (*Rule)(m_Stack, It, End);
    MakeErrorMessage(Rule->GetError());
    return bPassed;
}

void HTMLChecker::MakeErrorMessage(const FString& Text)
{
    if (Text.IsEmpty())
        return;
    if (!m_Error.IsEmpty())
        m_Error += TEXT("<br>");
    m_Error += Text;
}
