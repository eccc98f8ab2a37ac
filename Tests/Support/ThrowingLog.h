// FThrowingLog: the host log while it lives, failing as a log device whose write fails would: it
// writes each line as the host log does and throws the host's exception at the first line of the
// kind given. A test sees through it what the guards of the methods the exception passes write;
// UnwindLines gives those lines of a capture.
#pragma once

#include "Guard.h"
#include "Log.h"

class FThrowingLog : public FOutputDeviceLog
{
public:
    explicit FThrowingLog(INT InFailingKind) : FailingKind(InFailingKind), Previous(GLog)
    {
        bEchoToStderr = Previous->bEchoToStderr;
        GLog = this;
    }
    ~FThrowingLog() override { GLog = Previous; }
    FThrowingLog(const FThrowingLog&) = delete;
    FThrowingLog& operator=(const FThrowingLog&) = delete;

    void Serialize(const TCHAR* Text, INT Kind) override
    {
        FOutputDeviceLog::Serialize(Text, Kind);
        if (Kind != FailingKind || bThrown)
            return;
        bThrown = 1;
        throw QvException(FString::Printf(TEXT("the log failed at: %s"), Text));
    }

    // The unwind lines of a capture, in order.
    static TArray<FString> UnwindLines(const FLogCapture& Log)
    {
        TArray<FString> Lines;
        for (const FLogCapture::FLine& Line : Log.Lines())
        {
            if (Line.Kind == NAME_Unwind)
                Lines.AddItem(Line.Text);
        }
        return Lines;
    }

private:
    const INT FailingKind;
    FOutputDeviceLog* const Previous;
    UBOOL bThrown = 0;
};
