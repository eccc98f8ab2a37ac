// The web device's event receiver and paint buffer, and its request record.
#include "Web/QvWebBrowser.h"

#include "Web/QvWebDevice.h"

#include <algorithm>
#include <cstring>

// Joins the pairs as stored: a=1 and b=2 give "a=1&b=2", and no pairs give an empty string. There
// is no leading "?", because the same text serves as a GET's query and as a POST's body.
FString QvWebBrowser::QvURLRequest::GetFullRequestParamString() const
{
    FString Result;
    for (const auto& [Name, Value] : Params)
    {
        if (!Result.IsEmpty())
            Result += u'&';
        Result += Name;
        Result += u'=';
        Result += Value;
    }
    return Result;
}

void QvWebBrowser::QvURLRequest::Clear()
{
    Method = MethodGet;
    Params.Empty();
    Headers.Empty();
    URL.Empty();
    JavaScriptFunctions.Empty();
}

QvWebBrowser::QvWebBrowser(INT InWidth, INT InHeight) : Width(InWidth), Height(InHeight)
{
    // Four bytes a pixel, zeroed. With a size of zero or less the buffer stays empty.
    if (Width > 0 && Height > 0)
        Buffer.AddZeroed(Width * Height * 4);
}

QvWebBrowser::~QvWebBrowser()
{
    // The view is closed before the buffer it paints into goes; the device object is deleted last.
    if (Device)
        Device->Release();
    Buffer.Empty();
    delete Device;
}

void QvWebBrowser::OnPaintOffscreen(const BYTE* Pixels, INT ImageWidth, INT ImageHeight, INT OffsetX, INT OffsetY)
{
    // Set only when pixels were really copied; an image wholly outside the buffer leaves the flag
    // as it was.
    if (CopyBuf(Buffer.GetData(), Width, Height, Pixels, ImageWidth, ImageHeight, OffsetX, OffsetY))
        bPainted = true;
}

bool QvWebBrowser::CopyBuf(BYTE* Destination, INT DestWidth, INT DestHeight, const BYTE* Source, INT SourceWidth,
                           INT SourceHeight, INT OffsetX, INT OffsetY)
{
    if (!Destination || !Source || DestWidth <= 0 || DestHeight <= 0 || SourceWidth <= 0 || SourceHeight <= 0)
        return false;
    // Same size and no offset: the rows lie alike in both, so one copy does it.
    if (DestWidth == SourceWidth && DestHeight == SourceHeight && OffsetX == 0 && OffsetY == 0)
    {
        std::memcpy(Destination, Source, static_cast<size_t>(DestWidth) * DestHeight * 4);
        return true;
    }
    // The overlap, in destination coordinates.
    const INT Left = std::max(OffsetX, 0);
    const INT Top = std::max(OffsetY, 0);
    const INT Right = std::min(OffsetX + SourceWidth, DestWidth);
    const INT Bottom = std::min(OffsetY + SourceHeight, DestHeight);
    if (Left >= Right || Top >= Bottom)
        return false;
    for (INT Row = Top; Row < Bottom; ++Row)
    {
        // Clipping moves the start within the source too: an image 4 wide at OffsetX -1 has Left 0
        // and Right 3, so columns 1 to 3 of each row are copied.
        const BYTE* From = Source + (static_cast<size_t>(Row - OffsetY) * SourceWidth + (Left - OffsetX)) * 4;
        std::memcpy(Destination + (static_cast<size_t>(Row) * DestWidth + Left) * 4, From,
                    static_cast<size_t>(Right - Left) * 4);
    }
    return true;
}
