// The clickable parts of a page's links. The layout draws the link text; the viewer places an
// invisible NCDynamicLinker over it (NCHtmlLinker for page and command links, NCHtmlAction for
// action links), which covers the text's lines with up to three hit areas: NCFileLinker for a
// linker, NCActionLinker for an action. A hit area passes its text up through the linker to the
// viewer (after a confirmation for an action with a message); a command link runs its chat line.
#pragma once

#include "Html/NCHtmlControlHost.h"
#include "Window/NCWnd.h"

class PANDREL_API NCDynamicLinker : public NControl
{
    DECLARE_SCRIPT_CLASS(NCDynamicLinker, NControl)

public:
    // The identity of every hit area, the first value of its notification to its linker.
    static constexpr INT HitAreaID = static_cast<INT>(0xFF00FF04);
    static constexpr INT MaxHitAreas = 3;
    static constexpr INT ThaiLanguage = 5;

    NCDynamicLinker() = default;
    // Kind 1 a page or command link, 0 an action.
    NCDynamicLinker(const FHtmlRunPlace& Place, const FString& LinkText, const FString& SecondText, INT Kind);

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    void SetTooltipText(const FString& Text) override;
    // Makes the hit areas; none for an empty link text.
    INT OnCreate() override;

    // Added operations.
    virtual void SetItemTooltip(INT ItemID);
    virtual INT OnDynamicLink(LPARAM Value);

    void SetViewTarget(const FString& Target) { m_strViewTarget = Target; }
    const FString& GetViewTarget() const { return m_strViewTarget; }
    const FString& GetLinkText() const { return m_strLinkText; }
    // A command link runs its command only when its viewer allows commands (board pages do not).
    void SetAllowCommand(UBOOL bAllow) { m_bAllowCommand = bAllow; }
    // How many lines the link's height covers (1 to 3) for a font of height BaseHeight.
    static INT CountLines(INT Height, INT BaseHeight);
    const TArray<NControl*>& GetHitAreas() const { return m_HitAreas; }

private:
    FHtmlRunPlace m_Place;
    FString m_strLinkText;
    FString m_strSecondText;
    INT m_nKind = 0;
    FString m_strViewTarget;
    UBOOL m_bAllowCommand = 1;
    TArray<NControl*> m_HitAreas;
};

class PANDREL_API NCHtmlLinker : public NCDynamicLinker
{
    DECLARE_SCRIPT_CLASS(NCHtmlLinker, NCDynamicLinker)

public:
    NCHtmlLinker() = default;
    NCHtmlLinker(const FHtmlRunPlace& Place, const FString& LinkText, const FString& SecondText)
        : NCDynamicLinker(Place, LinkText, SecondText, 1)
    {
    }
};

class PANDREL_API NCHtmlAction : public NCDynamicLinker
{
    DECLARE_SCRIPT_CLASS(NCHtmlAction, NCDynamicLinker)

public:
    NCHtmlAction() = default;
    NCHtmlAction(const FHtmlRunPlace& Place, const FString& LinkText, const FString& SecondText)
        : NCDynamicLinker(Place, LinkText, SecondText, 0)
    {
    }
};

// The hit area of an action: sends the action text, after the confirmation when it has one.
class PANDREL_API NCActionLinker : public NControl
{
    DECLARE_SCRIPT_CLASS(NCActionLinker, NControl)

public:
    NCActionLinker() = default;
    explicit NCActionLinker(const FString& Action) : m_strAction(Action) {}

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    // Added: the player confirmed; sends the action text.
    virtual INT OnDialogMsg(WPARAM wParam, LPARAM lParam);

    void SetDialogMessage(const FString& Message);
    const FString& GetDialogMessage() const { return m_strDialogMessage; }

private:
    FString m_strAction;
    FString m_strDialogMessage;
};

// The hit area of a page or command link: a command runs as a typed chat line, a page link sends
// the link text up.
class PANDREL_API NCFileLinker : public NControl
{
    DECLARE_SCRIPT_CLASS(NCFileLinker, NControl)

public:
    NCFileLinker() = default;
    explicit NCFileLinker(const FString& Link) : m_strLink(Link) {}

    INT OnPaint(NCGDevice* Device) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;

    void SetCommand(const FString& Command, UBOOL bAllow)
    {
        m_strCommand = Command;
        m_bAllowCommand = bAllow;
    }
    // Whether a page may run the chat line: never a builder line ("//" or "///").
    static UBOOL IsPageCommandAllowed(const FString& Command);

private:
    FString m_strLink;
    FString m_strCommand;
    UBOOL m_bAllowCommand = 1;
};
