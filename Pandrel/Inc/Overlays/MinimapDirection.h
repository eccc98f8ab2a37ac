// TargetDirection: the minimap's direction arrows. Each arrow points from the window's centre
// toward a destination outside the visible part of the map, drawn where that line crosses a
// rail rectangle near the window's edge; it can be clicked and shows a tooltip.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Window/NCGeometry.h"

#include <memory>
#include <vector>

class NCGDevice;
class NCMinimapWnd;
class NCTextureCtrl;

class PANDREL_API TargetDirectionIcon
{
public:
    static constexpr FLOAT IconSize = 37.f;

    // An arrow showing the picture, sized 37 x 37, shown, pointing nowhere.
    explicit TargetDirectionIcon(const FString& Picture);
    TargetDirectionIcon(const TargetDirectionIcon& Other);
    TargetDirectionIcon& operator=(const TargetDirectionIcon&) = delete;
    ~TargetDirectionIcon();

    // The rail and centre for a window of that size, and whether the destination is on view
    // (or on the other continent).
    void Update(NCMinimapWnd& Minimap, FLOAT Width, FLOAT Height);
    // The crossings of the line with the rail's edges, each drawn turned toward the destination.
    void Draw(NCGDevice* Device, NCMinimapWnd& Minimap);
    // UI event 1893 with the destination when the point lies strictly inside the arrow.
    void OnLButtonDown(INT X, INT Y);
    void DrawTooltip(NCGDevice* Device, const NCRect& WindowRect, INT X, INT Y);

    FVector Destination;
    FVector MapCenter;
    NCRect Rail;
    UBOOL bEnabled = 0;
    UBOOL bDestinationVisible = 0;
    NCTextureCtrl* GetControl() const { return m_pControl.get(); }

private:
    UBOOL IsPointInside(INT X, INT Y) const;
    void DrawOnEdge(NCGDevice* Device, const NCRect& WindowRect, FLOAT Px, FLOAT Py, FLOAT Angle);

    struct FControlDeleter
    {
        void operator()(NCTextureCtrl* Control) const;
    };
    std::unique_ptr<NCTextureCtrl, FControlDeleter> m_pControl;
    FString m_Picture;
};

class PANDREL_API TargetDirection
{
public:
    enum EArrow : INT
    {
        ARROW_Quest = 0,
        ARROW_Me = 1,
        ARROW_Count = 2,
    };

    // The quest arrow and the "me" arrow.
    void Initialize();
    void SetDestination(INT Index, const FVector& Destination);
    void SetMapCenter(INT Index, const FVector& Center);
    void SetTooltip(INT Index, const FString& Text);
    void EnableIcon(INT Index, UBOOL bEnable);
    void Update(NCMinimapWnd& Minimap, FLOAT Width, FLOAT Height);
    void Draw(NCGDevice* Device, NCMinimapWnd& Minimap);
    void OnLButtonDown(INT X, INT Y);
    void DrawTooltip(NCGDevice* Device, const NCRect& WindowRect, INT X, INT Y);
    // Null outside the arrows.
    TargetDirectionIcon* GetIcon(INT Index);

private:
    std::vector<TargetDirectionIcon> m_Icons;
};
