// HeadDisplay::Element: one kind of thing a name plate shows (a name, a crest, a bar, a mark ...).
// One element object per type serves every plate: it decides whether it shows for the actor at
// hand, how large it is, where it sits and what it draws, reading everything from the plate's
// HeadDisplayInfo. Its visual states (a system text with a colour, or a piece of a texture) come
// from the head-display definition, each under its state number.
#pragma once

#include "Overlays/HeadDisplay.h"
#include "Overlays/HeadDisplayActor.h"

class FRenderInterface;
class UTexture;

namespace HeadDisplay
{
// The element types of the layout's cells and the definition's type names.
enum EElementType : INT
{
    ET_None = 0,
    ET_Name = 1,
    ET_PledgeCrest = 2,
    ET_AllyCrest = 3,
    ET_NickName = 4,
    ET_CastingBar = 5,
    ET_TargetingMark = 6,
    ET_BroadcastObserver = 7,
    ET_TacticalSign = 8,
    ET_NewbieMark = 9,
    ET_WarMark = 10,
    ET_PartyMatchingMsg = 11,
    ET_StatusBar = 12,
    ET_ChatBox = 13,
    ET_QuestMark = 14,
    ET_APGradeLeft = 15,
    ET_APGradeRight = 16,
    ET_Count = 16,
};

// A state of an element: the base answers 0 to every accessor; the text and image states
// override theirs.
class PANDREL_API ElementStateInfo
{
public:
    explicit ElementStateInfo(INT InReserved) : Reserved(InReserved) {}
    virtual ~ElementStateInfo() = default;
    INT GetReserved() const { return Reserved; }
    virtual INT GetStringID() const { return 0; }
    virtual DWORD GetColor() const { return 0; }
    virtual UTexture* GetTexture() const { return nullptr; }
    virtual INT GetU1() const { return 0; }
    virtual INT GetV1() const { return 0; }
    virtual INT GetU2() const { return 0; }
    virtual INT GetV2() const { return 0; }
    virtual UBOOL IsTextState() const { return 0; }
    virtual UBOOL IsImageState() const { return 0; }

private:
    INT Reserved;
};

class PANDREL_API ElementTextStateInfo : public ElementStateInfo
{
public:
    ElementTextStateInfo(INT InReserved, INT InStringID, DWORD InColor)
        : ElementStateInfo(InReserved), StringID(InStringID), Color(InColor)
    {
    }
    INT GetStringID() const override { return StringID; }
    DWORD GetColor() const override { return Color; }
    UBOOL IsTextState() const override { return 1; }

private:
    INT StringID;
    DWORD Color;
};

class PANDREL_API ElementImageStateInfo : public ElementStateInfo
{
public:
    ElementImageStateInfo(INT InReserved, UTexture* InTexture, INT InU1, INT InV1, INT InU2, INT InV2)
        : ElementStateInfo(InReserved), Texture(InTexture), U1(InU1), V1(InV1), U2(InU2), V2(InV2)
    {
    }
    UTexture* GetTexture() const override { return Texture; }
    INT GetU1() const override { return U1; }
    INT GetV1() const override { return V1; }
    INT GetU2() const override { return U2; }
    INT GetV2() const override { return V2; }
    UBOOL IsImageState() const override { return 1; }
    void SetTexture(UTexture* InTexture) { Texture = InTexture; }

private:
    UTexture* Texture;
    INT U1, V1, U2, V2;
};

// An element's states by state number; it owns them.
class PANDREL_API ElementInfo
{
public:
    ElementInfo() = default;
    ~ElementInfo() { Release(); }
    ElementInfo(const ElementInfo&) = delete;
    ElementInfo& operator=(const ElementInfo&) = delete;

    // Takes the state unless one is kept under its number (then 0, and the caller keeps it).
    UBOOL AddState(ElementStateInfo* State);
    const ElementStateInfo* FindState(INT Reserved) const;
    void Release();
    INT Num() const { return States.Num(); }

private:
    TMap<INT, ElementStateInfo*> States;
};

// What an element draws with: the plate, the element's top-left corner and depth, the layout cell
// and the pass's render interface.
struct DrawContext
{
    const HeadDisplayInfo& Info;
    FLOAT X = 0.f;
    FLOAT Y = 0.f;
    FLOAT Z = 0.f;
    const Cell& LayoutCell;
    FRenderInterface* RenderInterface = nullptr;
};

class PANDREL_API Element
{
public:
    explicit Element(INT InType) : Type(InType) {}
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    INT GetType() const { return Type; }
    ElementInfo& GetStates() { return States; }
    const ElementStateInfo* FindState(INT Reserved) const { return States.FindState(Reserved); }

    // The size the cell takes in its row (the cell's own size unless the element measures).
    virtual void CalculateSize(const HeadDisplayInfo& Info, const Cell& LayoutCell, FLOAT& Width, FLOAT& Height) const;
    virtual UBOOL IsShowable(const Cell& LayoutCell, const HeadDisplayInfo& Info) const = 0;
    // The pre-draw step, then the drawing.
    void Draw(const DrawContext& Context) const;

    void Initialize() { DoInitialize(); }
    void Release() { DoRelease(); }
    INT ConverStringToReservedType(const FString& Name) const { return DoConverStringToReservedType(Name); }
    // The element's location: the base point moved by the cell's offset, then by the element.
    void CalculateLocation(const Cell& LayoutCell, const HeadDisplayInfo& Info, const ScreenLocation& Base,
                           ScreenLocation& Out) const;

protected:
    virtual void DoInitialize() {}
    virtual void DoRelease() {}
    virtual void DoPreDraw(const DrawContext&) const {}
    virtual void DoDraw(const DrawContext& Context) const = 0;
    virtual INT DoConverStringToReservedType(const FString&) const { return 0; }
    virtual void DoCalculateLocation(const HeadDisplayInfo&, ScreenLocation&) const {}

    // The drawing helpers: a piece of a texture as one tile from the context's location (nothing
    // for a null texture); a text in a colour; the size of a text in the plate's font.
    static void DrawTexture(const DrawContext& Context, UTexture* Texture, FLOAT Width, FLOAT Height, FLOAT U1,
                            FLOAT V1, FLOAT U2, FLOAT V2);
    static void DrawString(const DrawContext& Context, const TCHAR* Text, DWORD Color);
    static void CalculateTextSize(const HeadDisplayInfo& Info, const TCHAR* Text, FLOAT& Width, FLOAT& Height);
    // An image state drawn at the cell's size (fitted) or at its own (natural); nothing for a
    // missing state or a text state.
    void DrawFittedState(const DrawContext& Context, INT Reserved) const;
    void DrawNaturalState(const DrawContext& Context, INT Reserved) const;
    const ElementStateInfo* FindImageState(INT Reserved) const;

private:
    INT Type;
    ElementInfo States;
};
}
