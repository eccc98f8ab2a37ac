// NCGDevice: the game's own drawing, forwarded to the canvas with the device's origin and alpha,
// and the name shown over a dropped item.
#include "Window/NCGDevice.h"
#include "PlayerController.h"

#include "Console/NConsoleWnd.h"
#include "GameData/NItemDataManager.h"
#include "Window/NWndUtil.h"

namespace
{
// The size of one digit's cell, passed to the canvas with the digit texture of the same kind.
struct FDigitCell
{
    INT Width;
    INT Height;
};
// Indexed by kind in the order of DigitTextureNames; a new kind needs an entry in both tables and
// a larger DigitTextureCount.
constexpr FDigitCell DigitCells[NCGDevice::DigitTextureCount] = {{5, 5}, {8, 8}, {11, 14}};
// Kind 1 measures in its own cell, whatever cell is given.
constexpr INT MeasuredKind = 1;
constexpr INT MeasuredCell = 8;
constexpr DWORD LightGrey = 0xFFDCDCDC;
// The canvas takes the digits' alpha; a custom digit texture is drawn opaque.
constexpr BYTE OpaqueDigits = 255;
constexpr INT CrestWidth = 16;
constexpr INT CrestHeight = 12;
// The source rectangle starts at row 4 and is 12 high, so rows 4 to 15 of the crest texture are
// drawn, unscaled.
constexpr FLOAT CrestTop = 4.f;
// The 3D text options the device passes.
constexpr INT CoordTextOptionA = 2;
constexpr INT CoordTextOptionB = 1;

// The dropped item's name: the colours of its parts and the system strings of the multiplier label.
constexpr DWORD EnchantColor = 0xFFAA6EE6;
constexpr DWORD NameColor = LightGrey;
constexpr DWORD AdditionColor = 0xFFFFD969;
constexpr DWORD CountColor = LightGrey;
constexpr INT MultiplierLabel = 2554;
constexpr INT MultiplierLabelServerType1 = 7312;

// One coloured piece of the label. An empty Text marks a piece that is absent, and both the
// measuring and the drawing loop skip it. Size is filled by the first loop and read by the second.
struct FNamePart
{
    FString Text;
    DWORD Color = 0;
    FTextSize Size;

    void Set(const FString& InText, DWORD InColor)
    {
        Text = InText;
        Color = InColor;
    }
};
}

void NCGDevice::DrawSpecialDigit(INT Kind, INT X, INT Y, FColor Color, const TCHAR* Text, BYTE Transparency)
{
    if (!Text || !m_pCanvas)
        return;
    // An unknown kind is still passed on, with a 0 by 0 cell and no texture.
    const UBOOL bKnown = Kind >= 0 && Kind < DigitTextureCount;
    const FDigitCell Cell = bKnown ? DigitCells[Kind] : FDigitCell{0, 0};
    // Transparency is the inverse of alpha: 0 gives 255 and 55 gives 200. The device's own alpha
    // is not applied.
    m_pCanvas->DrawDigitString(Cell.Width, Cell.Height, m_fOrgX + AsFloat(X), m_fOrgY + AsFloat(Y), Color, Text,
                               bKnown ? m_pDigitTextures[Kind] : nullptr, static_cast<BYTE>(255 - Transparency));
}

// Draws with a texture and cell size chosen by the caller; the colour is fixed, and the two
// unnamed arguments have no effect.
void NCGDevice::DrawSpecialDigit(UTexture* Texture, INT CellWidth, INT CellHeight, INT X, INT Y, INT,
                                 const TCHAR* Text, INT)
{
    if (!Texture || !Text || !m_pCanvas)
        return;
    m_pCanvas->DrawDigitString(CellWidth, CellHeight, m_fOrgX + AsFloat(X), m_fOrgY + AsFloat(Y),
                               FColor::FromDWORD(LightGrey), Text, Texture, OpaqueDigits);
}

void NCGDevice::GetTextSizeSpecialDigit(const TCHAR* Text, FTextSize& Size, INT Kind, INT, INT CellWidth,
                                        INT CellHeight)
{
    Size = FTextSize();
    if (!Text)
        return;
    // The width is the character count times the cell width: "123" is 24 wide for kind 1, whatever
    // CellWidth says, and 15 for another kind with a CellWidth of 5.
    const INT Width = Kind == MeasuredKind ? MeasuredCell : CellWidth;
    Size.Width = AsFloat(appStrlen(Text) * Width);
    Size.Height = AsFloat(Kind == MeasuredKind ? MeasuredCell : CellHeight);
}

void NCGDevice::DrawUnit(INT X, INT Y, const FString& Text, INT, INT)
{
    if (m_pCanvas)
        m_pCanvas->DrawUnit(m_fOrgX + AsFloat(X), m_fOrgY + AsFloat(Y), Text, FColor::FromDWORD(LightGrey), 0);
}

void NCGDevice::GetUnitSize(FTextSize& Size, const FString& Text)
{
    Size = FTextSize();
    if (m_pCanvas)
        m_pCanvas->GetUnitSize(Size, Text);
}

void NCGDevice::DrawRadarBack(FColor Color)
{
    if (m_pCanvas)
        m_pCanvas->DrawRadarBack(Color);
}

void NCGDevice::DrawRadarEtc()
{
    if (m_pCanvas)
        m_pCanvas->DrawRadarEtc();
}

void NCGDevice::DrawRadarTarget(INT X, INT Y)
{
    // The position is passed on without the device's origin, unlike that of DrawMinimapLoc.
    if (m_pCanvas)
        m_pCanvas->DrawRadarTarget(X, Y);
}

void NCGDevice::DrawMinimapLoc(INT X, INT Y, UMaterial* Material, INT)
{
    if (Material && m_pCanvas)
        m_pCanvas->DrawMinimapLoc(m_fOrgX + AsFloat(X), m_fOrgY + AsFloat(Y), Material, GetFinalAlpha(255));
}

// The position arguments are ignored and the crest is drawn at the origin, so callers move the
// origin first. Returns 1 if a crest was drawn, and 0 if the clan has none loaded or no canvas is
// registered.
INT NCGDevice::DrawPledgeCrest(INT, INT, INT ClanID)
{
    guard(NCGDevice::DrawPledgeCrest);
    // Ids of zero or below mean no clan and are not looked up.
    UTexture* Crest = ClanID > 0 && GConsoleWnd ? GConsoleWnd->GetPledgeCrestTex(ClanID) : nullptr;
    if (!IsLoaded(Crest) || !m_pCanvas)
        return 0;
    // The alpha is a plain 255 that skips GetFinalAlpha, so the crest does not fade with the
    // device.
    m_pCanvas->DrawTile(static_cast<INT>(m_fOrgX), static_cast<INT>(m_fOrgY), CrestWidth, CrestHeight, 0.f, CrestTop,
                        AsFloat(CrestWidth), AsFloat(CrestHeight), Crest, FColor(255, 255, 255, 255), 1);
    return 1;
    unguard;
}

void NCGDevice::Draw3DCoordText(const FVector& Position, FColor Color, const FString& Text, INT, INT, INT, INT, INT)
{
    if (m_pCanvas)
        m_pCanvas->Draw3DCoordText(Position, Color, Text, nullptr, CoordTextOptionA, CoordTextOptionB);
}

void NCGDevice::DrawCharacterViewportSceneNode(APawn* Pawn, const FVector& Location, const FRotator& Rotation,
                                               const INT (&Options)[5], UTexture* Texture1, UTexture* Texture2)
{
    if (m_pCanvas)
        m_pCanvas->DrawCharacterViewportSceneNode(Pawn, Location, Rotation, Options, Texture1, Texture2,
                                                  GetFinalAlpha(m_byAlpha));
}

// Projects the item's position to the screen, builds up to five coloured parts, measures them,
// then draws them side by side, centred on that point. It works on the global console canvas, so
// the device's origin, alpha and registered canvas play no part.
void NCGDevice::Draw3DCoordItemName(const FVector& Position, const FQvDroppedItem& Item)
{
    guard(NCGDevice::Draw3DCoordItemName);
    UCanvas* Canvas = GConsoleCanvas;
    UViewport* Viewport = Canvas ? Canvas->GetViewport() : nullptr;
    const AQuorvanePlayerController* Actor = Viewport ? Viewport->Actor : nullptr;
    if (!Actor)
        return;
    const FCameraSceneNode Camera(Viewport, Actor->Location, Actor->Rotation, Actor->FovAngle);
    const FVector Screen = Canvas->ClipToScreen(Camera.Project(Position));
    // Drawn in this order; measured name, addition, count, enchant, multiplier.
    enum
    {
        Enchant,
        Name,
        Addition,
        Multiplier,
        Count,
        PartCount
    };
    FNamePart Parts[PartCount];
    Parts[Name].Set(NItemDataManager::GetObj()->GetRefineryItemName(Item.ClassID, Item.RefineryVariation), NameColor);
    // Without a base name nothing is drawn, not even the count or the enchant level.
    if (Parts[Name].Text.IsEmpty())
        return;
    const FString AdditionalName = GConsoleWnd ? GConsoleWnd->GetAdditionalItemName(Item.ClassID) : FString();
    // The space in front separates this part from the name; the parts are drawn with no gap of
    // their own, so spacing has to be in the texts.
    if (!AdditionalName.IsEmpty())
        Parts[Addition].Set(FString::Printf(TEXT(" %s"), *AdditionalName), AdditionColor);
    if (Item.bShowCount)
        Parts[Count].Set(FString::Printf(TEXT("(%s)"), *NWndUtil::MakeStackableNumStr(Item.Count)), CountColor);
    // Level 5 gives "+5 " in front of the name; level 0 leaves the part empty and takes no room.
    if (Item.EnchantLevel != 0)
        Parts[Enchant].Set(FString::Printf(TEXT("+%d "), Item.EnchantLevel), EnchantColor);
    if (Item.SpecialMultiplier != 0)
    {
        const FString Label =
            GQvGameData->GetSystemString(GQvServerType == 1 ? MultiplierLabelServerType1 : MultiplierLabel);
        Parts[Multiplier].Set(FString::Printf(TEXT(" (%sx%d) "), *Label, Item.SpecialMultiplier), AdditionColor);
    }
    INT TotalWidth = 0;
    FLOAT LastHeight = 0.f;
    // The order matters for the height: the last part present here sets LastHeight. The name is
    // known to be non-empty, so at least one part is measured.
    for (const INT Part : {Name, Addition, Count, Enchant, Multiplier})
    {
        if (Parts[Part].Text.IsEmpty())
            continue;
        Canvas->GetTextSizeTTF(Parts[Part].Size, *Parts[Part].Text, nullptr, 0, 0, nullptr, 0);
        // Each width is cut to a whole number before adding, just as the drawing loop advances X,
        // so the total matches the drawn positions.
        TotalWidth += static_cast<INT>(Parts[Part].Size.Width);
        LastHeight = Parts[Part].Size.Height;
    }
    // With the point at X 400, an enchant part 30 wide and a name 60 wide, the total is 90:
    // drawing starts at 355, the name follows at 385 and ends at 445.
    INT X = static_cast<INT>(Screen.X) - TotalWidth / 2;
    // Lifts the text by its height so that it sits above the projected point.
    const INT Y = static_cast<INT>(Screen.Y) - static_cast<INT>(LastHeight);
    // Walks the array in enum order, which is therefore the left-to-right order on screen.
    for (const FNamePart& Part : Parts)
    {
        if (Part.Text.IsEmpty())
            continue;
        // Just the colour is set here, while measuring passed no font info; a font chosen here
        // would have to be used for measuring too, or the centring would drift.
        FontDrawInfo Info;
        Info.Color = Part.Color;
        Canvas->DrawTextTTFToCanvas(AsFloat(X), AsFloat(Y), *Part.Text, &Info, 255, 0, 0, nullptr, nullptr);
        X += static_cast<INT>(Part.Size.Width);
    }
    unguard;
}
