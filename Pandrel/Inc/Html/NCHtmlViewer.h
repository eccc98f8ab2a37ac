// NCHtmlViewer: the window that shows one page of the HTML dialect (NPC dialogs, quest, help and
// tutorial pages). It reads the page from a file or a string, checks it, lays it out into a frame
// tree that it paints inside a vertically scrolling window, makes a real control for every form
// field, link and button of the page (NCHtmlControlHost) and turns clicks on them into requests:
// an action text for the console, another page loaded in place, or a page for the tutorial viewer.
//
// Page controls are child windows with ids 1, 2, 3 ... that never restart over the viewer's life.
// They report with the notification 0x501 (their id, a value). A click handler may load another
// page, which releases the page of the control whose handler runs: released controls are hidden
// at once and destroyed at the next paint, so no handler runs on a destroyed control.
//
// NCTutorialHtmlViewer is the viewer of the tutorial window, with no behaviour of its own.
#pragma once

#include "Controls/NCScrollWnd.h"
#include "Html/HtmlElement.h"
#include "Html/NCHtmlControlHost.h"
#include "Window/NCConsole.h"

#include <vector>

class ListParser;
class NCHtmlFrame;
class NControl;

enum EHtmlViewType : INT
{
    HTMLVIEW_Normal = 0,
    HTMLVIEW_Tutorial = 1,
    HTMLVIEW_QuestTutorial = 2,
    HTMLVIEW_Unknown = 3,
};

// The name of a view type; empty for another number.
PANDREL_API FString GetHtmlViewTypeName(INT ViewType);

// The action, link or button text being handled by any viewer (at most MaxLinkText characters).
class PANDREL_API FHtmlLinkText
{
public:
    static constexpr INT MaxLinkText = 255;
    static void Set(const FString& Text) { Text_ = Text.Left(MaxLinkText); }
    static const FString& Get() { return Text_; }
    static void Clear() { Text_.Empty(); }

private:
    static inline FString Text_;
};

class PANDREL_API NCHtmlViewer : public NCScrollWnd, public NCHtmlControlHost, public FHtmlActionViewer
{
    DECLARE_SCRIPT_CLASS(NCHtmlViewer, NCScrollWnd)

public:
    static constexpr INT ScrollBarWidth = 16;
    // The notification of page controls; the message a viewer sends its parent to hide the page.
    static constexpr UINT ControlNotifyMsg = 0x501;
    static constexpr UINT HideHostMsg = 0xF0000004;
    // A control's request to be scrolled into view: this in the low 16 bits, the control's top
    // (signed) in the high 16 bits.
    static constexpr INT ScrollRequest = 100;
    // Form values: a field's longest value in bytes, a multi-line field's.
    static constexpr INT MaxFieldBytes = 16;
    static constexpr INT MaxMultiEditBytes = 3000;
    static constexpr INT BadFieldMsg = 204;
    static constexpr INT EmptyFieldMsg = 329;
    // The error page's longest text.
    static constexpr INT MaxErrorPage = 1023;
    static constexpr INT ClickSound = 0;
    static constexpr INT MaxPageName = 255;

    NCHtmlViewer();

    // The window.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    void ShowWindow() override { NCWnd::ShowWindow(); }
    INT OnDestroy() override;
    void CreateScriptHandle() override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnKeyDown(WPARAM Key, LPARAM lParam) override { return NCWnd::OnKeyDown(Key, lParam); }
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnCreate() override;
    void OnScrolled() override;

    // Added operations, in slot order.
    virtual FString GetData(const FString& Name);
    virtual INT OnLink(const FString& Text, NControl* Linker);
    virtual INT OnAction(const FString& Text, NControl* Action);
    virtual INT OnHtmlButton(const FString& Text, NControl* Button);
    virtual INT OnEditAction(LPARAM Value, NControl* Edit);
    virtual INT OnMultiEditAction(LPARAM Value, NControl* Edit);
    virtual INT OnComboBoxAction(LPARAM Value);

    // Loading: 1 when the page was read, passed the checker and was laid out.
    INT LoadHtml(const FString& Path);
    INT LoadHtmlFromString(const FString& Text);
    void ReleaseHtml();
    INT GetFrameHeight() const;
    UBOOL IsLoaded() const { return m_bLoaded; }
    UBOOL IsFromFile() const { return m_bFromFile; }
    NCHtmlFrame* GetRootFrame() const { return m_pRootFrame; }

    // The file of a page name: a plain file name ending in ".htm" or ".html" (no folder, no "..",
    // no drive, no control character) in the "Html" folder beside the current folder, or such a
    // name after "..\qvtext\" or "..\qvtext_Vintrel\" (either slash, any letter case) in that
    // text-page folder beside it; empty for any other name, so links of server pages open only the
    // client's own pages. Page names come from the server's pages, also when a script passes a
    // link on (the tutorial viewer's UI event), so the folders are kept for every caller (an
    // unsafe ask).
    static FString ResolvePagePath(const FString& Name);

    // Whether the current link text begins with "url" or "InGameWeb" (any letter case).
    static UBOOL IsActionURL();
    static UBOOL CheckTutorialViewType(INT ViewType) { return ViewType == HTMLVIEW_Tutorial || ViewType == HTMLVIEW_QuestTutorial; }
    // The type of the name, or this viewer's own type for an unknown name.
    INT ConvertStringToHtmlViewType(const FString& Name) const;
    void SetViewType(INT ViewType) { m_nViewType = ViewType; }
    INT GetViewType() const override { return m_nViewType; }
    FString GetFormValue(const FString& Name) const override;

    // Opens the current link text in the tutorial viewer for a tutorial type.
    void TargetLink(INT ViewType);
    // The parent is told to hide the page (or the viewer hides itself without one).
    void PassToHideWindowMessage();
    void SetBGTexture(const FString& Name);
    UTexture* GetBGTexture() const { return m_pBackground; }
    UBOOL IsTextAnimation() const { return m_bTextAnimation; }
    // The page's text animation on or off, with the canvas's at that speed.
    void SetTextAnimation(UBOOL bOn, FLOAT Speed);

    // The page's controls in registration order, and their ids.
    const std::vector<std::pair<INT, NControl*>>& GetControls() const { return m_Controls; }
    NControl* FindControl(INT ID) const;
    INT GetLastControlID() const { return m_nLastControlID; }

    // NCHtmlControlHost.
    void RegisterLinker(const FHtmlRunPlace& Place, const FString& Target, const FString& Value,
                        NCHtmlTagInfo* Unit) override;
    void RegisterAction(const FHtmlRunPlace& Place, const FString& Target, const FString& Value,
                        NCHtmlTagInfo* Unit) override;
    void RegisterButton(INT X, INT Y, INT Width, INT Height, const FString& NormalTexture,
                        const FString& PressedTexture, const FString& Action, const FString& Caption,
                        const FString& Message, const FString& Icon, INT Align, NCHtmlTagInfo* Unit) override;
    void RegisterMultiEdit(INT X, INT Y, INT Width, INT Height, const FString& Var) override;
    void RegisterEdit(INT X, INT Y, INT Width, INT Height, const FString& Var, INT EditType,
                      const FString& Action, INT MaxLength) override;
    void RegisterComboBox(INT X, INT Y, INT Width, INT Height, const FString& Var, const FString& List,
                          const FString& Selected) override;
    UTexture* RegisterImage(const FString& Source) override;

protected:
    // Reads, checks and lays out a page text; FromFile is the flag the page then has.
    INT LoadPage(const FString& Text, UBOOL bFromFile);
    // The page "<HTML><BODY>" Error "</BODY></HTML>", cut to MaxErrorPage characters, in place
    // of the one that failed.
    void ShowErrorPage(const FString& Error);
    INT CheckHtml(HtmlElementList* List);
    void AnalyzeHtml(const HtmlElementList& List);
    void InitTabOrder();
    // Places a new control, registers it as a child with the style and gives it the next id;
    // false (the control deleted) when the window tree refused it.
    UBOOL AddPageControl(NControl* Control, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, DWORD Style);
    void RegisterLink(NControl* Linker, const FHtmlRunPlace& Place, NCHtmlTagInfo* Unit);
    // A click's text sent to the console; 2 from the console hides the page.
    INT ExecuteOnConsole(const FString& Text, INT ViewType);
    // The scroll request of a form control: scrolls the viewer up to a control above the view.
    void ScrollToControl(LPARAM Value);
    // Destroys the controls that the last release hid.
    void DestroyReleasedControls();
    // Whether command links of the page may run their chat line (not on board pages).
    virtual UBOOL AllowsCommandLinks() const { return 1; }
    // The form value rules of a plain page; a board page has its own.
    virtual FString CheckFormValue(NControl* Control, const FString& Value, UBOOL& bRefused);
    void PaintPage(NCGDevice* Device);

    INT m_nViewType = HTMLVIEW_Normal;
    UBOOL m_bFromFile = 0;
    UBOOL m_bLoaded = 0;
    NCHtmlFrame* m_pRootFrame = nullptr;
    UTexture* m_pBackground = nullptr;
    UBOOL m_bTextAnimation = 0;
    std::vector<std::pair<INT, NControl*>> m_Controls;
    std::vector<NControl*> m_ReleasedControls;
    INT m_nLastControlID = 0;
};

class PANDREL_API NCTutorialHtmlViewer : public NCHtmlViewer
{
    DECLARE_SCRIPT_CLASS(NCTutorialHtmlViewer, NCHtmlViewer)
};
