// HTMLChecker: the structural check the viewer runs over an element list before laying it out.
// TABLE, TR and TD must nest properly and a table must start with a row. On the first violation
// the check stops with one or more messages joined by "<br>", which the viewer shows as its error
// page.
#pragma once

#include "Html/HtmlElement.h"

using HtmlTagStack = TArray<TAG>;
using HtmlElementIterator = HtmlElement* const*;

class PANDREL_API IHTMLTagRule
{
public:
    // The message kinds.
    enum EErrorKind : INT
    {
        ERR_NestedNotMatch = 1,
        ERR_InvalidStart = 2,
        ERR_InvalidEnd = 3,
        ERR_TagsNotMatch = 4,
        ERR_TrRequired = 5,
    };

    explicit IHTMLTagRule(INT InTagID) : TagID(InTagID) {}
    // Formats one message and appends it (after "<br>") to the rule's error text.
    virtual void SetErrorMessage(INT Kind, INT Tag, INT SecondTag);
    virtual ~IHTMLTagRule() = default;
    virtual UBOOL CheckTag(INT Tag) const = 0;
    virtual UBOOL operator()(HtmlTagStack& Stack, HtmlElementIterator It, HtmlElementIterator End);

    const FString& GetError() const { return Error; }

protected:
    INT TagID;
    FString Error;
};

class PANDREL_API HTMLGeneralRule : public IHTMLTagRule
{
public:
    explicit HTMLGeneralRule(INT InTagID = TAG_NONE) : IHTMLTagRule(InTagID) {}
    UBOOL CheckTag(INT Tag) const override { return TagID == TAG_NONE || TagID == Tag; }
    UBOOL operator()(HtmlTagStack& Stack, HtmlElementIterator It, HtmlElementIterator End) override;
    virtual UBOOL StartTagRule(HtmlElementIterator, HtmlElementIterator) { return 1; }
    virtual UBOOL EndTagRule(HtmlElementIterator, HtmlElementIterator) { return 1; }
    virtual UBOOL NestedTagRule(HtmlTagStack&, HtmlElementIterator, HtmlElementIterator) { return 1; }
    virtual UBOOL ProcNestedTagStack(HtmlTagStack&, HtmlElementIterator, HtmlElementIterator) { return 1; }
};

class PANDREL_API HTMLNestedRule : public HTMLGeneralRule
{
public:
    using HTMLGeneralRule::HTMLGeneralRule;
    UBOOL ProcNestedTagStack(HtmlTagStack& Stack, HtmlElementIterator It, HtmlElementIterator End) override;
    virtual UBOOL IsNeedToInsertNestedStack(HtmlTagStack& Stack, HtmlElementIterator It, HtmlElementIterator End) = 0;
};

class PANDREL_API HTMLTableTagRule : public HTMLNestedRule
{
public:
    HTMLTableTagRule() : HTMLNestedRule(TABLE) {}
    UBOOL StartTagRule(HtmlElementIterator It, HtmlElementIterator End) override;
    UBOOL IsNeedToInsertNestedStack(HtmlTagStack&, HtmlElementIterator, HtmlElementIterator) override { return 1; }
    // Text, UNKNOWN tags and comments between TABLE and its first row.
    static UBOOL IsIgnoreNextElement(const HtmlElement* Element);
};

class PANDREL_API HTMLTrTagRule : public HTMLNestedRule
{
public:
    HTMLTrTagRule() : HTMLNestedRule(TR) {}
    UBOOL IsNeedToInsertNestedStack(HtmlTagStack& Stack, HtmlElementIterator, HtmlElementIterator) override
    {
        return IsValidNestedTag(Stack);
    }
    static UBOOL IsValidNestedTag(const HtmlTagStack& Stack) { return Stack.Num() > 0 && Stack.Last() == TABLE; }
};

class PANDREL_API HTMLTdTagRule : public HTMLNestedRule
{
public:
    HTMLTdTagRule() : HTMLNestedRule(TD) {}
    UBOOL IsNeedToInsertNestedStack(HtmlTagStack& Stack, HtmlElementIterator, HtmlElementIterator) override
    {
        return IsValidNestedTag(Stack);
    }
    static UBOOL IsValidNestedTag(const HtmlTagStack& Stack) { return Stack.Num() > 0 && Stack.Last() == TR; }
};

class PANDREL_API HTMLChecker
{
public:
    HTMLChecker() = default;
    virtual ~HTMLChecker() { ReleaseRuleTable(); }
    HTMLChecker(const HTMLChecker&) = delete;
    HTMLChecker& operator=(const HTMLChecker&) = delete;

    // 1 when the whole list passes; 0 at the first failing element (GetError holds the messages).
    UBOOL CheckElementList(const HtmlElementList* List);
    const FString& GetError() const { return m_Error; }
    // The page the viewer shows instead of a page that failed: the messages in a bare body.
    static FString MakeErrorPage(const FString& Error);

    void CreateRuleTable();
    void ReleaseRuleTable();
    IHTMLTagRule* FindRule(INT Tag) const;
    UBOOL CheckTagRule(HtmlElementIterator It, HtmlElementIterator End);
    void MakeErrorMessage(const FString& Text);

private:
    FString m_Error;
    TArray<IHTMLTagRule*> m_Rules;
    HtmlTagStack m_Stack;
};
