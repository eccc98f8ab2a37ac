// FScrollParts: making the parts of a built-in vertical scroll bar.
#include "Controls/ScrollParts.h"

#include "Controls/NCPushButton.h"
#include "Controls/NCSliderBar.h"

// Builds the up button, down button and slider of a scroll bar and hands them to Attach, which
// gives each its ID, path name and size and registers it as a shown child of Owner. Owner and all
// three parts must be non-null, as Attach uses them unchecked.
FScrollParts FScrollParts::Make(NCWnd* Owner, INT UpID, INT DownID, INT SliderID)
{
    using Look = FDefaultScrollBarTextures;
    FScrollParts Parts;
    Parts.Up = new NCPushButton(Look::Up, Look::UpPushed);
    Parts.Down = new NCPushButton(Look::Down, Look::DownPushed);
    Parts.Slider = new NCSliderBar(Look::ThumbTop, Look::ThumbMiddle, Look::ThumbBottom, 0);
    return Attach(Owner, Parts, UpID, DownID, SliderID);
}

FScrollParts FScrollParts::Attach(NCWnd* Owner, FScrollParts Parts, INT UpID, INT DownID, INT SliderID)
{
    const struct
    {
        NControl* Part;
        INT Identity;
        const TCHAR* Suffix;
    } Made[] = {{Parts.Up, UpID, TEXT(".UpBtn")}, {Parts.Down, DownID, TEXT(".DownBtn")},
                {Parts.Slider, SliderID, TEXT(".Slider")}};
    for (const auto& Part : Made)
    {
        Part.Part->SetControlID(Part.Identity);
        Part.Part->SetFullPathName(Owner->GetFullPathNameW() + Part.Suffix);
        Part.Part->SetWindowSize(static_cast<FLOAT>(Extent), static_cast<FLOAT>(Extent));
        // Registered last, when the part already has its ID, name and size.
        Owner->RegisterChildWindow(Part.Part, NCWS_Shown);
    }
    return Parts;
}
