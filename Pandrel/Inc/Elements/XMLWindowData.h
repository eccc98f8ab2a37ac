// XMLWindowData: the definition of a "Window" element: a frame window or a window nested in
// another, with its own attributes (script, state, frame, resize frame, icon, drawer, show and
// hide animations, saved position and size) and the definitions of the controls inside it.
#pragma once

#include "Elements/XMLUIData.h"

class NCFrameWnd;
class UUIScript;

// Seconds and direction of a show or hide animation.
struct XMLShowHideAnimInfo
{
    FLOAT Seconds = 0.0f;
    INT Direction = 0;
};

struct XMLResizeFrameRect
{
    FLOAT X;
    FLOAT Y;
    FLOAT Width;
    FLOAT Height;
};

class PANDREL_API XMLWindowData : public XMLUIData
{
public:
    static constexpr INT FrameTextureCount = 7;

    XMLWindowData();
    ~XMLWindowData() override;

    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Links the extended definitions of this window and of the child tree Create will make (the
    // extended window's for a window without children); stops at the first failing child.
    UBOOL PreCreate() override;
    // Builds the frame window bound to the script object, its children and its UI states.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // Adds the style bits of the window's own attributes.
    void SetWindowStyle();
    // Creates every child definition's control inside this window; stops at the first failure.
    UBOOL CreateChildRecursively();
    // The window's frame decoration, with the definition's own piece, button, width and movable
    // values.
    void AddFrame();
    // The window's resize grip with its maximum, anchored to the window's edge by its direction.
    void AddResizeFrame();
    // The script object made for the definition at start-up, or none; not owned.
    void SetScriptObject(UUIScript* Script) { m_pScriptObject = Script; }
    UUIScript* GetScriptObject() const { return m_pScriptObject; }
    // Set once a window was created from the definition; cleared when its script is remade.
    void SetCreated(UBOOL bCreated) { m_bCreated = bCreated; }
    UBOOL IsCreated() const { return m_bCreated; }
    // The window rows after the base's: editor record texts, background, window flags, title,
    // saving, clipping and arena flags of the live window.
    INT AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;
    // The base record, the window record, then every child as its type name and its record.
    void Serialize(FArchive& Ar) override;
    // The extended definition only when it is a window definition.
    XMLUIData* GetExtendsData() const override;
    void Destroy() override;

    virtual void SetParent(const FString& Value) { m_strParent = Value; }
    virtual void SetBackTex(const FString& Value) { m_strBackTex = Value; }
    virtual void SetScript(const FString& Value) { m_strScript = Value; }
    virtual void SetState(const FString& Value) { m_strState = Value; }
    virtual void SetFrame(INT Value) { m_iFrame = Value; }
    virtual void SetIconable(INT Value) { m_iIconable = Value; }
    virtual void SetHidden(INT Value) { m_iHidden = Value; }
    virtual void SetAlwaysFullAlpha(INT Value) { m_iAlwaysFullAlpha = Value; }
    virtual void SetStuckable(INT Value) { m_iStuckable = Value; }
    virtual void SetTitle(INT Value) { m_iTitle = Value; }
    virtual void SetSavePosition(INT Value) { m_iSavePosition = Value; }
    virtual void SetSaveSize(INT Value) { m_iSaveSize = Value; }
    virtual void SetResizeFrame(INT Value) { m_iResizeFrame = Value; }
    virtual void SetDraggable(INT Value) { m_iDraggable = Value; }
    virtual void SetHookKeyInput(INT Value) { m_iHookKeyInput = Value; }
    virtual void AddAdditionalState(const FString& State) { m_AdditionalStates.AddItem(State); }
    virtual void SetUseParentClipRect(INT Value) { m_iUseParentClipRect = Value; }
    virtual void SetShowInArena(INT Value) { m_iShowInArena = Value; }

    virtual FString GetParent() const;
    virtual FString GetBackTex() const;
    virtual FString GetScript() const;
    virtual FString GetState() const;
    virtual INT GetFrame() const;
    virtual INT GetIconable() const;
    virtual INT GetStuckable() const;
    virtual INT GetHidden() const;
    virtual INT GetAlwaysFullAlpha() const;
    virtual INT GetSavePosition() const;
    virtual INT GetSaveSize() const;
    virtual INT GetResizeFrame() const;
    virtual INT GetFrameExitBtn() const;
    virtual INT GetFrameMovable() const;
    virtual INT GetTitle() const;
    virtual INT GetResizeMaxIncrease() const;
    virtual INT GetFrameSize() const;
    virtual INT GetFrameDirection() const;
    virtual INT GetResizeFrameDirection() const;
    virtual XMLResizeFrameRect GetResizeFrameRect() const;
    virtual FString GetIconName() const;
    virtual INT GetTooltip() const;
    virtual INT GetDraggable() const;
    virtual INT GetDrawerDirection() const;
    virtual INT GetDrawerOffsetX() const;
    virtual INT GetDrawerOffsetY() const;
    virtual INT GetIsDirectionFixed() const;
    virtual FString GetDrawerOwnerWindow() const;
    virtual INT GetShowAnim() const;
    virtual INT GetHideAnim() const;
    virtual XMLShowHideAnimInfo GetShowAnimInfo() const { return m_ShowAnimInfo; }
    virtual XMLShowHideAnimInfo GetHideAnimInfo() const { return m_HideAnimInfo; }
    // The own children, else (for a window without children) those of the extended window.
    virtual TArray<XMLUIData*>* GetChildList() const;
    virtual INT GetHookKeyInput() const;
    virtual INT GetUseParentClipRect() const;
    virtual INT GetShowInArena() const;
    // The first definition of that name in the child tree, depth first in document order. While
    // the tree's outermost window links its extends (PreCreate), each window answers from an index
    // of its tree's names, made at its first look-up and dropped when the linking ends.
    virtual XMLUIData* GetChildData(const FString& Name) const;

    // Reads "type", "seconds" and "direction" of a ShowAnim or HideAnim element.
    UBOOL ProcessShowHideAnimNode(XMLNode* Node, INT* OutType, XMLShowHideAnimInfo* OutInfo);
    // Stores the configuration; "undefined" becomes "Game".
    void SetWorkingConfiguration(const FString& Value);
    const FString& GetWorkingConfiguration() const { return m_strWorkingConfiguration; }
    const TArray<FString>& GetAdditionalStates() const { return m_AdditionalStates; }
    const FString& GetFrameTexture(INT Index) const { return m_FrameTextures[Index]; }

private:
    // The decoration rows of AccessProperty ("frame", "resizeframe", "iconable", "Drawer",
    // "ShowHideAnim"), by the path's steps; 0 for any other group.
    static INT AccessDecorationProperty(NCWnd* Wnd, const TArray<FString>& Steps, NUIEditorPropertyValue& Value,
                                        const XMLPropertyMode& Mode);

    UBOOL ProcessDrawer(XMLNode* Node);
    UBOOL ProcessShowHideAnim(XMLNode* Node);
    void ProcessFrame(XMLNode* Node);
    UBOOL ProcessIconable(XMLNode* Node);
    void ProcessResizeFrame(XMLNode* Node);
    void ProcessAdditionalStates(XMLNode* Node);
    // Step on every entry of GetChildList in order, with this definition's window; a null entry
    // or a failing child is reported (FailedFormat takes the window's and the child's names) and
    // ends the walk with 0.
    UBOOL RunOnChildList(const TCHAR* FailedFormat, UBOOL (*Step)(XMLUIData& Child, NCWnd* Window));
    // The frame decoration, the resize grip and the icon the definition asks for.
    void AddDecorations();
    // Adds the new frame window to its UI states, else shows or hides it.
    void RegisterStates(NCFrameWnd* Frame);
    // Makes the frame window a drawer when the definition gives a drawer direction.
    void ApplyDrawer(NCFrameWnd* Frame);
    // In the UI editor: hidden, state, script and parent into the window's editor record.
    void ApplyWindowEditorInfo();
    void SerializeWindowRecord(FArchive& Ar);
    // The window's own fields to their "not given" values; the children are left alone.
    void ResetOwnFields();
    // Every child joins the children.
    UBOOL AdoptChild(XMLUIData* Child) override;
    void ReserveChildren(INT Count) override;
    // The child list, made when the first child comes.
    TArray<XMLUIData*>& MakeChildList();
    void AppendChild(XMLUIData* Child);
    const XMLWindowData* GetExtendsWindow() const;
    // The window whose PreCreate links the tree that holds this window; null outside one.
    XMLWindowData* FindLinkingRoot() const;
    // The names of the child tree, each with its first definition, depth first in document order.
    void IndexChildNames(TMap<FString, XMLUIData*>& Index) const;
    XMLUIData* ScanChildData(const FString& Name) const;
    void DropNameIndexes();
    INT GetInheritedFlag(INT Own, INT (XMLWindowData::*Getter)() const, INT Default) const;
    INT GetInheritedInt(INT Own, INT NotGiven, INT (XMLWindowData::*Getter)() const, INT Default) const;
    FString GetInheritedString(const FString& Own, FString (XMLWindowData::*Getter)() const) const;

    FString m_strParent;
    FString m_strBackTex;
    FString m_strScript;
    FString m_strState;
    INT m_iFrame;
    INT m_iIconable;
    INT m_iStuckable;
    INT m_iHidden;
    INT m_iAlwaysFullAlpha;
    INT m_iSavePosition;
    INT m_iSaveSize;
    INT m_iResizeFrame;
    INT m_iFrameExitBtn;
    INT m_iFrameMovable;
    INT m_iDraggable;
    INT m_iHookKeyInput;
    INT m_iTitle;
    INT m_iResizeMaxIncrease;
    INT m_iFrameSize;
    INT m_iFrameDirection;
    INT m_iResizeFrameDirection;
    XMLResizeFrameRect m_ResizeFrameRect;
    INT m_iUseParentClipRect;
    INT m_iShowInArena;
    FString m_FrameTextures[FrameTextureCount];
    INT m_iLeftBackTextureWidth;
    INT m_iMidBackTextureWidth;
    FString m_strIconName;
    INT m_iIconTooltip;
    INT m_iDrawerDirection;
    INT m_iDrawerOffsetX;
    INT m_iDrawerOffsetY;
    INT m_iDrawerDirectionFixed;
    FString m_strDrawerOwnerWindow;
    INT m_iShowAnim;
    INT m_iHideAnim;
    XMLShowHideAnimInfo m_ShowAnimInfo;
    XMLShowHideAnimInfo m_HideAnimInfo;
    TArray<XMLUIData*>* m_ChildList = nullptr;
    FString m_strWorkingConfiguration;
    TArray<FString> m_AdditionalStates;
    UUIScript* m_pScriptObject = nullptr;
    UBOOL m_bCreated = 0;
    // The name index of GetChildData, and on the outermost window of a tree that links its extends
    // the mark of that and the windows that made an index.
    mutable TMap<FString, XMLUIData*>* m_pNameIndex = nullptr;
    UBOOL m_bLinkingTree = 0;
    TArray<const XMLWindowData*> m_IndexedWindows;
};
