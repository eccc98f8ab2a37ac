// NCMinimapWnd: the marks drawn over the map (the player, the party, target marks, grid icons)
// and the tooltip box that the minimap draws itself.
#include "Overlays/NCMinimapWnd.h"

#include "Console/NConsoleWnd.h"
#include "Handlers/ConsoleInfoCache.h"
#include "Controls/NCButton.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCPartyMemberInfo.h"
#include "Texture.h"
#include "Window/NCGDevice.h"
#include "Window/NCTooltip.h"
#include "Window/NCTooltipManager.h"
#include "Window/NWndUtil.h"
#include "Window/TooltipInfo.h"

#include <algorithm>

namespace
{
constexpr const TCHAR* MyLocationMaterial = TEXT("QvUI.MinimapWnd.MinimapPos");
constexpr const TCHAR* TargetMarkTexture = TEXT("QvUI.MinimapWnd.TargetPos");
constexpr const TCHAR* MarkTexture = TEXT("QvUI_CH3.Minimap.MapIcon_Mark");
constexpr const TCHAR* PartyTexture = TEXT("QvUI_CH3.Minimap.minimap_party");
constexpr DWORD PartyButtonStyle = 0x22;
constexpr FLOAT PartyButtonSize = 16.f;
constexpr INT TargetMarkSize = 32;
constexpr INT TooltipFrame = 8;
constexpr INT TooltipEdge = 5;
constexpr DWORD TooltipTextColor = 0xFFDCDCDC;
constexpr INT MinTooltipWidth = -999;
}

void NCMinimapWnd::CreateBackgroundTexture()
{
    m_pMyLocMaterial = LoadTexture(MyLocationMaterial, 0);
    m_pTargetMark = LoadTexture(TargetMarkTexture, 0);
    m_pMark = LoadTexture(MarkTexture, 0);
}

void NCMinimapWnd::CreateCurseWeaponTooltip()
{
    m_pGridTooltip = std::make_unique<NCTooltip>();
    m_bGridTooltipShown = 0;
}

void NCMinimapWnd::CreatePartyMemberButton()
{
    for (NCButton*& Button : m_PartyButtons)
    {
        Button = new NCButton(PartyTexture, PartyTexture, 0);
        RegisterChildWindow(Button, PartyButtonStyle);
        Button->SetWindowSize(PartyButtonSize, PartyButtonSize);
        Button->HideWindow();
    }
}

UBOOL NCMinimapWnd::IsInsideMargin(INT X, INT Y) const
{
    return X > MarkMargin && static_cast<FLOAT>(X) < m_fWidth - MarkMargin && Y > MarkMargin &&
           static_cast<FLOAT>(Y) < m_fHeight - MarkMargin;
}

void NCMinimapWnd::DrawMyLocation(NCGDevice* Device)
{
    if (!IsWorldmapState() && !IsPlayerInCurrentLayer())
        return;
    MinimapLocation Location;
    GetPlayerMinimapPosition(m_nMapIndex, Location);
    m_MyLocMark = NCPoint{static_cast<FLOAT>(Location.X - m_nScrollX), static_cast<FLOAT>(Location.Y - m_nScrollY)};
    if (IsExceptionInOtherContinent(Location) || !m_pMyLocMaterial)
        return;
    const INT X = static_cast<INT>(m_MyLocMark.X);
    const INT Y = static_cast<INT>(m_MyLocMark.Y);
    if (IsInsideMargin(X, Y))
        Device->DrawMinimapLoc(X, Y, m_pMyLocMaterial, 0);
}

void NCMinimapWnd::DrawPartyMember()
{
    guard(NCMinimapWnd::DrawPartyMember);
    INT Next = 0;
    NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    const TMap<INT, PartyInfo*>* Locations = GConsoleWnd ? GConsoleWnd->GetPartyInfoMap() : nullptr;
    if (Data && Locations)
    {
        for (const auto& Entry : *Locations)
        {
            const PartyInfo* Member = Entry.Value;
            if (Next >= PartyButtonCount)
                break;
            const NCPartyMemberInfo* Info = Data->GetPartyMemberInfoWithCreatureID(Member->MemberID);
            if (!Member->HasLocation() || !Info)
                continue;
            INT X = 0, Y = 0;
            if (!GetWindowPosition(Member->X, Member->Y, Member->Z, X, Y) || !IsInsideMargin(X, Y))
                continue;
            NCButton* Button = m_PartyButtons[Next++];
            Button->MoveWindowClient(static_cast<FLOAT>(X), static_cast<FLOAT>(Y));
            Button->ShowWindow();
            Button->SetToolTip(Info->Name.GetRealName());
        }
    }
    for (; Next < PartyButtonCount; ++Next)
        m_PartyButtons[Next]->HideWindow();
    unguard;
}

void NCMinimapWnd::AddTargetLoc(INT X, INT Y, INT Z)
{
    if (X != 0 && Y != 0 && Z != 0)
        m_TargetLocs.AddItem(FVector{static_cast<FLOAT>(X), static_cast<FLOAT>(Y), static_cast<FLOAT>(Z)});
}

void NCMinimapWnd::DeleteTargetLoc(INT X, INT Y, INT Z)
{
    const FVector Gone{static_cast<FLOAT>(X), static_cast<FLOAT>(Y), static_cast<FLOAT>(Z)};
    for (INT Index = m_TargetLocs.Num() - 1; Index >= 0; --Index)
    {
        if (m_TargetLocs[Index] == Gone)
            m_TargetLocs.Remove(Index);
    }
}

void NCMinimapWnd::DrawMinimapTarget(NCGDevice* Device)
{
    if (!m_pTargetMark)
        return;
    for (const FVector& Target : m_TargetLocs)
    {
        INT X = 0, Y = 0;
        if (!GetWindowPosition(static_cast<INT>(Target.X), static_cast<INT>(Target.Y), static_cast<INT>(Target.Z), X,
                               Y) ||
            !IsInsideMargin(X, Y))
            continue;
        Device->DrawTexture(X - TargetMarkSize / 2, Y - (TargetMarkSize - 1), TargetMarkSize, TargetMarkSize, 0, 0,
                            m_pTargetMark->GetUSize(), m_pTargetMark->GetVSize(), m_pTargetMark, 255, 0);
    }
}

void NCMinimapWnd::DrawGridIcon(const FString& Texture, const FString& OverlapTexture, const FVector& Location,
                                INT bRefresh, INT OffsetX, INT OffsetY, const FString& Tooltip)
{
    guard(NCMinimapWnd::DrawGridIcon);
    if (bRefresh)
        m_GridIcons.Empty();
    INT X = static_cast<INT>(Location.X), Y = static_cast<INT>(Location.Y);
    WorldPos2MinimapPos(X, Y, static_cast<INT>(Location.Z), 0, m_nContinent);
    MinimapIconInfo Icon;
    Icon.Column = static_cast<INT>(static_cast<FLOAT>(X) / static_cast<FLOAT>(GridSize));
    Icon.Row = static_cast<INT>(static_cast<FLOAT>(Y) / static_cast<FLOAT>(GridSize));
    Icon.X = Icon.Column * GridSize + OffsetX;
    Icon.Y = Icon.Row * GridSize + OffsetY;
    Icon.Width = GridSize - 2 * OffsetX;
    Icon.Height = GridSize - 2 * OffsetY;
    UBOOL bOverlapped = 0;
    for (INT Index = m_GridIcons.Num() - 1; Index >= 0; --Index)
    {
        if (m_GridIcons[Index].Column == Icon.Column && m_GridIcons[Index].Row == Icon.Row)
        {
            m_GridIcons.Remove(Index);
            bOverlapped = 1;
        }
    }
    Icon.Tooltip = NWndUtil::GetNewLineString(Tooltip);
    Icon.Texture = LoadTexture(bOverlapped ? OverlapTexture : Texture, 0);
    if (Icon.Texture)
        m_GridIcons.AddItem(Icon);
    unguard;
}

UBOOL NCMinimapWnd::IsOverlapped(INT X1, INT Y1, INT X2, INT Y2) const
{
    INT Column1 = 0, Row1 = 0, Column2 = 0, Row2 = 0;
    GetGridNum(X1, Y1, Column1, Row1);
    GetGridNum(X2, Y2, Column2, Row2);
    return Column1 == Column2 && Row1 == Row2;
}

void NCMinimapWnd::DrawCursedWeaponIcon(NCGDevice* Device)
{
    for (const MinimapIconInfo& Icon : m_GridIcons)
    {
        const INT X = Icon.X - m_nScrollX;
        const INT Y = Icon.Y - m_nScrollY;
        if (X < -GridSize || static_cast<FLOAT>(X) >= m_fWidth + GridSize || Y < -GridSize ||
            static_cast<FLOAT>(Y) >= m_fHeight + GridSize)
            continue;
        Device->DrawTexture(X, Y, Icon.Width, Icon.Height, 0, 0, Icon.Width, Icon.Height, Icon.Texture, 255, 0);
    }
}

void NCMinimapWnd::ProcessCursedWeaponTooltip(INT X, INT Y)
{
    guard(NCMinimapWnd::ProcessCursedWeaponTooltip);
    if (!IsWorldmapState() || !m_pGridTooltip)
        return;
    for (const MinimapIconInfo& Icon : m_GridIcons)
    {
        const INT Left = Icon.X - m_nScrollX;
        const INT Top = Icon.Y - m_nScrollY;
        if (X < Left || X >= Left + GridSize || Y < Top || Y >= Top + GridSize)
            continue;
        m_GridTooltipRect = NCRect{static_cast<FLOAT>(Left), static_cast<FLOAT>(Top), static_cast<FLOAT>(GridSize),
                                   static_cast<FLOAT>(GridSize)};
        TooltipInfo* Info = m_pGridTooltip->GetTooltipInfo();
        Info->Clear();
        if (NCTooltipManager* Manager = GConsoleWnd ? GConsoleWnd->GetTooltipManager() : nullptr)
            Manager->MakeTooltipInfo(Icon.Tooltip, Info, 0);
        FTextSize Size;
        NCGDevice::GetTextSizeTTF(*Icon.Tooltip, Size, GetFontDrawInfo(), 0, 0, nullptr, 0);
        Info->SetFixedWidth(std::max(static_cast<INT>(Size.Width), MinTooltipWidth));
        m_bGridTooltipShown = 1;
        return;
    }
    m_bGridTooltipShown = 0;
    unguard;
}

void NCMinimapWnd::DrawTooltipFrame(NCGDevice* Device, INT AnchorX, INT AnchorY, INT Width, INT Height,
                                    UBOOL bMyLocation, INT& TextX, INT& TextY)
{
    INT X0 = bMyLocation ? AnchorX : std::max(TooltipEdge, AnchorX - TooltipEdge);
    INT Y0 = bMyLocation ? AnchorY + 10 : (AnchorY >= 10 ? AnchorY + TooltipEdge : TooltipEdge);
    const INT WindowWidth = static_cast<INT>(m_fWidth);
    const INT WindowHeight = static_cast<INT>(m_fHeight);
    if (X0 + Width + 2 * TooltipFrame > WindowWidth - TooltipEdge)
        X0 = WindowWidth - Width - (2 * TooltipFrame + TooltipEdge);
    if (Y0 + Height + 2 * TooltipFrame > WindowHeight - TooltipEdge)
        Y0 = WindowHeight - Height - (2 * TooltipFrame + TooltipEdge);
    // The frame's pieces lie around the text block: the box is the text plus a frame on each side.
    if (m_pGridTooltip)
        m_pGridTooltip->DrawTooltipBackground(Device, m_pGridTooltip->PlainBackground(), static_cast<FLOAT>(X0),
                                              static_cast<FLOAT>(Y0), static_cast<FLOAT>(Width + 2 * TooltipFrame),
                                              static_cast<FLOAT>(Height + 2 * TooltipFrame));
    TextX = X0 + TooltipFrame;
    TextY = Y0 + TooltipFrame;
}

FTextSize NCMinimapWnd::MeasureTooltipLine(const FString& Line)
{
    FTextSize Size;
    NCGDevice::GetTextSizeTTF(*Line, Size, GetFontDrawInfo(), 0, 0, nullptr, 0);
    return Size;
}

void NCMinimapWnd::DrawTooltipLine(NCGDevice* Device, INT X, INT Y, const FString& Line)
{
    const FontDrawInfo* Font = GetFontDrawInfo();
    FontDrawInfo Text = Font ? *Font : FontDrawInfo();
    Text.Color = TooltipTextColor;
    Device->DrawTextW(X, Y, *Line, &Text, 0);
}

void NCMinimapWnd::DrawTooltipBox(NCGDevice* Device, INT AnchorX, INT AnchorY, const FString& Line,
                                  UBOOL bMyLocation)
{
    guard(NCMinimapWnd::DrawTooltipBox);
    const FTextSize Size = MeasureTooltipLine(Line);
    INT X = 0, Y = 0;
    DrawTooltipFrame(Device, AnchorX, AnchorY, static_cast<INT>(Size.Width), static_cast<INT>(Size.Height),
                     bMyLocation, X, Y);
    DrawTooltipLine(Device, X, Y, Line);
    unguard;
}

void NCMinimapWnd::DrawMyLocationTooltip(NCGDevice* Device)
{
    if (!IsWorldmapState() && !IsPlayerInCurrentLayer())
        return;
    const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    if (Player)
        DrawTooltipBox(Device, static_cast<INT>(m_MyLocMark.X), static_cast<INT>(m_MyLocMark.Y), Player->GetName(), 1);
}
