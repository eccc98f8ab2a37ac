// NCRegionInfoCtrl: a region marker of the minimap: an optional image button, an optional
// description text next to it and an optional tooltip at a world position. It lives in the
// region-type layer window of its continent and type, follows the map as it scrolls or changes,
// and reports clicks on its button with UI event 2990.
#pragma once

#include "Window/NCWnd.h"

class NCButton;
class NCTextBox;

class PANDREL_API NCRegionInfoCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCRegionInfoCtrl, NControl)

public:
    static constexpr INT ButtonControlID = 0x12300000;
    static constexpr INT TextControlID = 12400000;

    NCRegionInfoCtrl() = default;
    // Computes the map position for the world map.
    NCRegionInfoCtrl(INT RegionType, INT Index, INT WorldX, INT WorldY, INT WorldZ, INT Continent, FLOAT IconOffsetX,
                     FLOAT IconOffsetY);

    // Moves the control to its map position less the scroll, recomputing that position when the
    // map changed; its size is its button's.
    void Reposition(INT ScrollX, INT ScrollY, INT MapIndex);
    void RearrangeMinimapPos(NCPoint& Out, INT MapIndex);
    void UpdateImageBtn(const FString& Normal, const FString& Pushed, const FString& Over, INT Width, INT Height);
    void UpdateDescriptionText(const FString& Text, FLOAT OffsetX, FLOAT OffsetY, const FString& FontName,
                               DWORD FontColor);
    INT OnImageBtnClick();

    INT GetRegionType() const { return m_nRegionType; }
    INT GetIndex() const { return m_nIndex; }
    INT GetContinent() const { return m_nContinent; }
    NCPoint GetMapPos() const { return m_MapPos; }
    NCButton* GetImageButton() const { return m_pButton; }
    NCTextBox* GetTextBox() const { return m_pTextBox; }

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnDestroy() override;
    INT OnPostPaint(NCGDevice* Device) override;

private:
    INT m_nRegionType = 0;
    INT m_nIndex = 0;
    NCPoint m_MapPos;
    NCPoint m_DescOffset;
    NCPoint m_IconOffset;
    INT m_nWorldX = 0;
    INT m_nWorldY = 0;
    INT m_nWorldZ = 0;
    INT m_nContinent = 0;
    INT m_nMapIndex = 0;
    NCButton* m_pButton = nullptr;
    NCTextBox* m_pTextBox = nullptr;
};
