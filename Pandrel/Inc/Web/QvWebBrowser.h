// The event receiver and paint buffer of a web device (derived by the host that makes one), and
// the request record a device loads.
#pragma once

#include "Core.h"
#include "ParamStack.h"
#include "Binding/Package.h"

#include <utility>

class QvWebDevice;

class PANDREL_API QvWebBrowser
{
public:
    struct PANDREL_API QvURLRequest
    {
        enum EMethod : INT
        {
            MethodGet = 0,
            MethodPost = 1,
        };

        INT Method = MethodGet;
        TArray<std::pair<FString, FString>> Params;
        TArray<std::pair<FString, FString>> Headers;
        FString URL;
        TArray<FString> JavaScriptFunctions;

        // "name=value" pairs joined by "&" in order, names and values as given (not encoded).
        FString GetFullRequestParamString() const;
        void Clear();
    };

    QvWebBrowser(INT InWidth, INT InHeight);
    // Releases the device, frees the buffer, then deletes the device.
    virtual ~QvWebBrowser();
    QvWebBrowser(const QvWebBrowser&) = delete;
    QvWebBrowser& operator=(const QvWebBrowser&) = delete;

    virtual void OnFocusedNodeChanged(bool) {}
    virtual void OnTitleChange(const FString&) {}
    virtual void OnCallBackJavaScriptFunc(const FString&, QvParamStack&) {}
    virtual void OnLoadEnd(const FString&) {}
    virtual void OnCaretPositionChanged(double, double, double, double) {}

    // Copies a painted image into the buffer at the offset; the painted mark is set when it did.
    void OnPaintOffscreen(const BYTE* Pixels, INT ImageWidth, INT ImageHeight, INT OffsetX, INT OffsetY);

    // 4 bytes a pixel, rows packed. Copies the overlap of the source placed at (OffsetX, OffsetY)
    // with the destination; false when a pointer is missing, a destination side is not positive or
    // the overlap is empty.
    static bool CopyBuf(BYTE* Destination, INT DestWidth, INT DestHeight, const BYTE* Source, INT SourceWidth,
                        INT SourceHeight, INT OffsetX, INT OffsetY);

    void SetDevice(QvWebDevice* InDevice) { Device = InDevice; }
    QvWebDevice* GetDevice() const { return Device; }
    const BYTE* GetBuffer() const { return Buffer.GetData(); }
    bool IsPainted() const { return bPainted; }
    void ClearPainted() { bPainted = false; }

    INT X = 0;
    INT Y = 0;
    INT Width;
    INT Height;

private:
    QvWebDevice* Device = nullptr;
    TArray<BYTE> Buffer;
    bool bPainted = false;
};
