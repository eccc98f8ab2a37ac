// FScrollParts: the built-in vertical scroll bar of the list boxes and the multi-line edit: an up
// and a down push button (15 x 15) and a slider, with the default scroll bar textures. The owner
// places them; their notifications (0x501 with a part's identity) reach the owner's handlers
// through DispatchScrollPartNotify.
#pragma once

#include "Window/NCWnd.h"

class NCPushButton;
class NCSliderBar;

struct PANDREL_API FScrollParts
{
    static constexpr INT Extent = 15;

    // Makes the three parts and registers them shown under Owner with their identities and the
    // owner's full path name followed by ".UpBtn", ".DownBtn" and ".Slider".
    static FScrollParts Make(NCWnd* Owner, INT UpID, INT DownID, INT SliderID);
    // Registers parts the owner made itself, as Make registers its own.
    static FScrollParts Attach(NCWnd* Owner, FScrollParts Parts, INT UpID, INT DownID, INT SliderID);

    NCPushButton* Up = nullptr;
    NCPushButton* Down = nullptr;
    NCSliderBar* Slider = nullptr;
};

// A part's notification to an owner that names the identities UpButtonID, DownButtonID and
// SliderID and answers OnUpBtnClick, OnDownBtnClick and OnScrollMove; 0 for another identity.
template <typename TOwner>
INT DispatchScrollPartNotify(TOwner& Owner, WPARAM ControlID, LPARAM Position)
{
    switch (static_cast<INT>(ControlID))
    {
    case TOwner::UpButtonID:
        return Owner.OnUpBtnClick();
    case TOwner::DownButtonID:
        return Owner.OnDownBtnClick();
    case TOwner::SliderID:
        return Owner.OnScrollMove(static_cast<INT>(Position));
    default:
        return 0;
    }
}
