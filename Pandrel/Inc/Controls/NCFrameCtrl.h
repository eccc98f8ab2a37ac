// NCFrameCtrl: the frame decoration control of a window, along the top or the left side: five
// pieces (two end pieces, two stretched tiles and a centre piece), an optional title, a close and a
// minimise button; dragging it moves its window. Its three looks are NCBigTopFrameCtrl,
// NCSmallTopFrameCtrl and NCSmallLeftsideFrameCtrl. The resize grips NCResizeFrame (one axis) and
// NCFreeResizeFrame (two axes) derive from it for its pointer plumbing; while one is dragged it
// tells its window how far to grow, and the window applies the growth within the grip's maximum.
#pragma once

#include "Window/KeptTexture.h"
#include "Window/NCWnd.h"

class NCButton;
class UTexture;

class PANDREL_API NCFrameCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCFrameCtrl, NControl)

public:
    // The control ids of the two buttons, which notify the decoration with 0x501.
    static constexpr INT MinimizeButtonID = 61680;
    static constexpr INT CloseButtonID = 61681;
    // The pieces in field order.
    enum EPiece : INT
    {
        PIECE_FirstEnd = 0,
        PIECE_FirstTile = 1,
        PIECE_Centre = 2,
        PIECE_SecondTile = 3,
        PIECE_LastEnd = 4,
        PIECE_Count = 5,
    };
    // Direction types: along the top, or along the left side. Size types: big, small.
    static constexpr INT DIRECTION_Top = 0;
    static constexpr INT DIRECTION_Left = 1;
    static constexpr INT SIZE_Big = 0;
    static constexpr INT SIZE_Small = 1;

    // With drawing off the decoration draws no pieces and makes no buttons.
    NCFrameCtrl();
    explicit NCFrameCtrl(UBOOL bDrawing);
    // No piece textures, title id -1, end widths 32 and centre width 128, movable.
    void Init(UBOOL bDrawing);

    // Virtual operations added to NControl, in slot order.
    // Sets the title text when Text is not null; the title id becomes -1 in any case.
    virtual void InsertTitle(const TCHAR* Text);
    // Nothing here; the looks take an end width above 0 for both ends, with the centre width.
    virtual void SetBackTextureWidth(INT EndWidth, INT CentreWidth);
    virtual void GetBackTextureWidth(INT& EndWidth, INT& CentreWidth);
    // Sound 6, then the window is told it hides and hides. 1.
    virtual INT OnCloseBtnClick();
    // The window minimises to its icon. 1.
    virtual INT OnHideBtnClick();

    // Overrides.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    void SetWindowSize(FLOAT Width, FLOAT Height) override;
    void SetTitlePositionOffset(INT X, INT Y) override;
    // The horizontal drawing of the pieces.
    INT OnPaint(NCGDevice* Device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;
    // Makes the buttons the window's style asks for (minimise when iconable, close unless the
    // window has no exit button).
    INT OnCreate() override;
    // The root window forgets this decoration's press point.
    INT OnDestroy() override;

    // Pieces. The set applies only when the first end, the centre and the last end are all named;
    // an empty tile name leaves that tile without a texture. Whether it applied.
    UBOOL SetBackTextureName(const FString& FirstEnd, const FString& FirstTile, const FString& Centre,
                             const FString& SecondTile, const FString& LastEnd);
    // Path names of the first end, the centre and the last end, or empty.
    void GetBackTextureName(FString& FirstEnd, FString& Centre, FString& LastEnd) const;
    UTexture* GetPieceTexture(INT Piece) const { return m_pPieces[Piece]; }
    INT GetPieceWidth(INT Piece) const { return m_nPieceWidth[Piece]; }
    INT GetPieceHeight(INT Piece) const { return m_nPieceHeight[Piece]; }

    // Button textures: both names must be given and the button must exist.
    void SetMinimizeBtnTextureName(const FString& Normal, const FString& Pushed);
    void SetCloseBtnTextureName(const FString& Normal, const FString& Pushed);
    void GetMinimizeBtnTextureName(FString& Normal, FString& Pushed) const;
    void GetCloseBtnTextureName(FString& Normal, FString& Pushed) const;
    NCButton* GetCloseButton() const { return m_pCloseButton; }
    NCButton* GetMinimizeButton() const { return m_pMinimizeButton; }

    void SetFrameMovable(UBOOL bMovable) { m_bMovable = bMovable; }
    UBOOL GetFrameMovable() const { return m_bMovable; }
    // 1 for a frame on the left side (its width is taken off the owner's), 0 along the top
    // (its height is taken off the owner's).
    INT GetFrameDirectionType() const { return m_nDirectionType; }
    void SetFrameDirectionType(INT Type) { m_nDirectionType = Type; }
    INT GetFrameSizeType() const { return m_nSizeType; }
    // How far the drawing reaches outside the decoration's rectangle.
    INT GetMarginX() const { return m_nMarginX; }
    INT GetMarginY() const { return m_nMarginY; }
    INT GetThickness() const { return m_nThickness; }
    UBOOL IsDrawing() const { return m_bDrawing; }

    // Title: a system string for ids 0 to 9999 (an empty title for others), or a text.
    void InsertTitle(INT ID);
    // The empty text and -1, then the id when it is above 0, else the text.
    void GetTitle(FString& Text, INT& ID) const;
    const FString& GetTitleText() const { return m_strTitle; }
    // Centres the title in the decoration, moved by the title offset.
    void UpdateTitlePosition();
    NCPoint GetTitlePosition() const { return m_TitlePosition; }

    // The pointer position of the last press or drag step.
    NCPoint GetPressPoint() const { return m_PressPoint; }
    // On the decorated window: SendPacketWhenHiding, then HideWindow.
    void HideParent();
    void CreateCloseBtn();
    void CreateMinimizeBtn();

    // A button's built-in skin, found once for every decoration: the normal and pushed textures
    // and the normal texture's "_over" highlight.
    struct FButtonSkin
    {
        FKeptTexture Normal;
        FKeptTexture Pushed;
        FKeptTexture Highlight;
    };

protected:
    // What a look fixes; its pieces are found once for every decoration of the look.
    struct FLook
    {
        FKeptTexture Pieces[PIECE_Count];
        INT DirectionType;
        INT SizeType;
        INT Widths[PIECE_Count];
        INT PieceHeight;
        INT Thickness;
        INT MarginX;
        INT MarginY;
    };
    // Applies a look and follows the decorated window's width (top) or height (left side).
    void ApplyLook(FLook& Look);
    // The variants' width rule.
    void StoreBackTextureWidth(INT EndWidth, INT CentreWidth);
    // The origin at the decoration, the clip reaching out by the margins; undone by EndPaint.
    void BeginHorizontalPaint(NCGDevice* Device);
    void DrawHorizontalPieces(NCGDevice* Device);
    void DrawVerticalPieces(NCGDevice* Device);
    void DrawPiece(NCGDevice* Device, INT Piece, INT X, INT Y, INT Width, INT Height);
    static void EndPaint(NCGDevice* Device);
    NCButton* CreateButton(FButtonSkin& Skin, INT ControlID, const NCPoint& Offset);
    // The window the drag moves: the decorated window, or the end of its chain of anchor targets.
    NCWnd* GetDragTarget();

    // What painting reads every frame comes first, in as few cache lines as it fits.
    INT m_nPieceWidth[PIECE_Count] = {32, 0, 128, 0, 32};
    INT m_nPieceHeight[PIECE_Count] = {};
    INT m_nThickness = 0;
    INT m_nMarginX = 0;
    INT m_nMarginY = 0;
    INT m_nDirectionType = DIRECTION_Top;
    INT m_nSizeType = SIZE_Big;
    UBOOL m_bDrawing = 1;
    UTexture* m_pPieces[PIECE_Count] = {};

    UTexture* m_pLeftSilhouette = nullptr;
    UTexture* m_pRightSilhouette = nullptr;
    FString m_strTitle;
    INT m_nTitleID = -1;
    NCButton* m_pCloseButton = nullptr;
    NCButton* m_pMinimizeButton = nullptr;
    NCPoint m_PressPoint;
    NCPoint m_TitlePosition;
    NCPoint m_TitleOffset;
    UBOOL m_bTitleDirty = 0;
    UBOOL m_bMovable = 1;
};

// The large title bar with the title text and, from 377 pixels wide, two silhouettes.
class PANDREL_API NCBigTopFrameCtrl : public NCFrameCtrl
{
    DECLARE_SCRIPT_CLASS(NCBigTopFrameCtrl, NCFrameCtrl)

public:
    static constexpr INT SilhouetteMinWidth = 377;
    static constexpr DWORD TitleColor = 0xFFC8D2DC;

    NCBigTopFrameCtrl() = default;
    explicit NCBigTopFrameCtrl(UBOOL bDrawing) : NCFrameCtrl(bDrawing) {}

    INT OnCreate() override;
    INT OnPaint(NCGDevice* Device) override;
    void SetBackTextureWidth(INT EndWidth, INT CentreWidth) override;

private:
    void DrawSilhouettes(NCGDevice* Device);
    void DrawTitle(NCGDevice* Device);
};

// The thin bar along the top, drawn as the base draws.
class PANDREL_API NCSmallTopFrameCtrl : public NCFrameCtrl
{
    DECLARE_SCRIPT_CLASS(NCSmallTopFrameCtrl, NCFrameCtrl)

public:
    NCSmallTopFrameCtrl() = default;
    explicit NCSmallTopFrameCtrl(UBOOL bDrawing) : NCFrameCtrl(bDrawing) {}

    INT OnCreate() override;
    void SetBackTextureWidth(INT EndWidth, INT CentreWidth) override;
};

// The thin vertical bar along the left side.
class PANDREL_API NCSmallLeftsideFrameCtrl : public NCFrameCtrl
{
    DECLARE_SCRIPT_CLASS(NCSmallLeftsideFrameCtrl, NCFrameCtrl)

public:
    NCSmallLeftsideFrameCtrl() = default;
    explicit NCSmallLeftsideFrameCtrl(UBOOL bDrawing) : NCFrameCtrl(bDrawing) {}

    INT OnCreate() override;
    // The vertical drawing of the pieces.
    INT OnPaint(NCGDevice* Device) override;
    void SetBackTextureWidth(INT EndWidth, INT CentreWidth) override;
};

// The directions of a grip: which edge of its window it moves.
enum EResizeFrameDirection : INT
{
    RESIZE_Left = 1,
    RESIZE_Right = 2,
    RESIZE_Top = 3,
    RESIZE_Bottom = 4,
    RESIZE_Free = 5,
};

class PANDREL_API NCResizeFrame : public NCFrameCtrl
{
    DECLARE_SCRIPT_CLASS(NCResizeFrame, NCFrameCtrl)

public:
    // The cursors shown over a grip: side edges, top and bottom edges, the free corner.
    static constexpr INT SideCursor = 6;
    static constexpr INT EdgeCursor = 5;
    static constexpr INT CornerCursor = 9;

    // A grip draws no pieces and has no buttons; bDrawGrip draws its icon.
    explicit NCResizeFrame(INT Direction = 0, UBOOL bDrawGrip = 0);

    // How far the owner has grown, from 0 to the maximum.
    INT GetResizeOffset() const { return m_nResizeOffset; }
    void SetResizeOffset(INT Offset) { m_nResizeOffset = Offset; }
    // 0: no resizing.
    INT GetResizeMaxValue() const { return m_nResizeMaxValue; }
    void SetResizeMaxValue(INT Value) { m_nResizeMaxValue = Value; }
    INT GetResizeFrameDirection() const { return m_nDirection; }
    void SetResizeFrameDirection(INT Direction) { m_nDirection = Direction; }
    const NCRect& GetResizeFrameRect() const { return m_ResizeFrameRect; }
    // Takes the rectangle's size and stores it, then notifies the parent with value 0.
    void SetResizeFrameRect(const NCRect& Rect);
    // Set by the owner while it applies a resize.
    UBOOL IsResizing() const { return m_bResizing; }
    void SetResizing(UBOOL bResizing) { m_bResizing = bResizing; }
    UBOOL IsDragging() const { return m_bDragging; }
    UBOOL IsCursorOwned() const { return m_bCursorOwned; }

    INT OnLostFocus() override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;

protected:
    // Tells the window how far the pointer is from where the grip was grabbed, along the grip's axis.
    void SendGrowth(INT X, INT Y);
    void SetCursorByDirection();
    void DrawIcon(NCGDevice* Device, UTexture* Icon, INT X, INT Y, INT Width, INT Height);

    NCPoint m_GrabOffset;
    UTexture* m_pSideIcon = nullptr;
    UTexture* m_pTopIcon = nullptr;
    UBOOL m_bDragging = 0;
    UBOOL m_bCursorOwned = 0;
    UBOOL m_bDrawGrip = 0;
    INT m_nDirection = 0;
    NCRect m_ResizeFrameRect;
    INT m_nResizeOffset = 0;
    INT m_nResizeMaxValue = 0;
    UBOOL m_bResizing = 0;
};

class PANDREL_API NCFreeResizeFrame : public NCResizeFrame
{
    DECLARE_SCRIPT_CLASS(NCFreeResizeFrame, NCResizeFrame)

public:
    explicit NCFreeResizeFrame(INT Direction = 0, UBOOL bDrawGrip = 0);

    // The vertical growth; the horizontal one is GetResizeOffset.
    INT GetResizeOffset2() const { return m_nResizeOffset2; }
    void SetResizeOffset2(INT Offset) { m_nResizeOffset2 = Offset; }
    // Kept for the scripts; the window limits the height by GetResizeMaxValue.
    INT GetResizeMaxValue2() const { return m_nResizeMaxValue2; }

    INT OnPaint(NCGDevice* Device) override;

private:
    UTexture* m_pCornerIcon = nullptr;
    INT m_nResizeOffset2 = 0;
    INT m_nResizeMaxValue2 = 0;
};
