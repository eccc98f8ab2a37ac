// NCBenchMarkResultWnd: the full-screen result page of a benchmark replay, shown in
// "BenchMarkResultState": the score (reread at each showing), the machine's description and a
// button that returns to the replay menu.
#pragma once

#include "Window/NCWnd.h"

class NCButton;
class UTexture;

class PANDREL_API NCBenchMarkResultWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCBenchMarkResultWnd, NCWnd)

public:
    static constexpr INT ReturnButtonID = static_cast<INT>(0xAFF22015u);

    const FString& GetScoreText() const { return m_strScore; }
    NCButton* GetReturnButton() const { return m_pReturnButton; }

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    void ShowWindow() override;
    INT OnDestroy() override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnCreate() override;
    // Ends the benchmark and goes back to the replay menu.
    virtual void OnReturnToReplayMenu();

private:
    UTexture* m_pBackTex = nullptr;
    UTexture* m_pLogoTex = nullptr;
    NCButton* m_pReturnButton = nullptr;
    FString m_strScore;
};
