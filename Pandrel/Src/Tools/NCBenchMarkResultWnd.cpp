/*
 * Shows the result of a benchmark replay: the score, the machine's description, a logo and a
 * button back to the replay menu. The score is fetched from the engine when the window is shown,
 * and painting only reads the stored text. The button's notification arrives in DispatchWndMsg,
 * which ends the benchmark state and opens the replay window.
 */
#include "Tools/NCBenchMarkResultWnd.h"

#include "Console/NConsoleWnd.h"
#include "Controls/NCButton.h"
#include "GameEngine.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"

IMPLEMENT_SCRIPT_CLASS(NCBenchMarkResultWnd)

namespace
{
const TCHAR* const BenchMarkBackTexture = TEXT("QvUI_CH3.BenchMarkWnd.BenchMark_Result");
const TCHAR* const BenchMarkDefaultLogo = TEXT("QvFont.start_minilogo-k");
const TCHAR* const BenchMarkButtonTexture = TEXT("QvUI_CH3.Button.BigButton");
const TCHAR* const BenchMarkButtonDownTexture = TEXT("QvUI_CH3.Button.BigButton_down");
const TCHAR* const BenchMarkScoreSeparator = TEXT(" -- ");
constexpr INT BenchMarkReturnCaption = 140;
// The score line is kept to the characters of its line buffer (less the terminator).
constexpr INT BenchMarkScoreCapacity = 263;

// Null until the console window exists; callers test the result.
UGameEngine* BenchMarkEngine()
{
    return GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
}
}

INT NCBenchMarkResultWnd::OnCreate()
{
    guard(NCBenchMarkResultWnd::OnCreate);
    NCWnd::OnCreate();
    m_pBackTex = LoadTexture(BenchMarkBackTexture, 1);
    // The default is in place before the lookup, for a country whose section names no logo.
    FString Logo = BenchMarkDefaultLogo;
    GConfig->GetString(GCountryName, *NWndUtil::JoinTexts(GCountryName, TEXT("_MiniLogoTexture")), Logo,
                       TEXT("localization.ini"));
    m_pLogoTex = LoadTexture(Logo, 1);
    m_pReturnButton = new NCButton(BenchMarkButtonTexture, BenchMarkButtonDownTexture, 0);
    m_pReturnButton->SetControlID(ReturnButtonID);
    // Placed from the lower right corner: on a 1024 by 768 screen the button is at (878, 645). The
    // place is worked out once, at creation.
    m_pReturnButton->SetPosition(static_cast<FLOAT>(GSEKScreenX - 146), static_cast<FLOAT>(GSEKScreenY - 123), 96.f,
                                 23.f);
    if (RegisterChildWindow(m_pReturnButton, NCWS_Shown))
    {
        m_pReturnButton->SetButtonName(BenchMarkReturnCaption);
    }
    else
    {
        // A refused button belongs to nobody else, so it is deleted and the pointer cleared.
        delete m_pReturnButton;
        m_pReturnButton = nullptr;
    }
    return 1;
    unguard;
}

INT NCBenchMarkResultWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCBenchMarkResultWnd::DispatchWndMsg);
    // The base class sees each message first; what it handles does not reach the button test.
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg == WM_NC_NOTIFY && static_cast<INT>(wParam) == ReturnButtonID)
    {
        OnReturnToReplayMenu();
        return 1;
    }
    return 0;
    unguard;
}

void NCBenchMarkResultWnd::ShowWindow()
{
    // Fetched before the window appears, so the first paint has the new score. Without an engine
    // the earlier text stays.
    if (UGameEngine* Engine = BenchMarkEngine())
        m_strScore = Engine->GetBenchMarkScoreOnReplay();
    NCWnd::ShowWindow();
}

INT NCBenchMarkResultWnd::OnDestroy()
{
    const INT Result = NCWnd::OnDestroy();
    m_pReturnButton = nullptr;
    return Result;
}

INT NCBenchMarkResultWnd::OnPaint(NCGDevice* Device)
{
    guard(NCBenchMarkResultWnd::OnPaint);
    Device->SetClip(GetWindowRect());
    // From here on, coordinates are relative to the window's corner.
    Device->SetOrg(m_fX, m_fY);
    Device->DrawStretchedTexture(0, 0, static_cast<INT>(m_fWidth), static_cast<INT>(m_fHeight), 0, 0, 1024, 768,
                                 m_pBackTex, 255);
    Device->DrawTexture(0, 0, 232, 120, 0, 0, 232, 120, m_pLogoTex, static_cast<BYTE>(255), 0);
    const FString Score = m_strScore.Left(BenchMarkScoreCapacity);
    // "Fps 60 -- Min 30" splits at 6: "Fps 60" goes on the first line and " -- Min 30", separator
    // included, on the second. Without a separator the whole score is drawn on one line.
    const INT Split = Score.InStr(BenchMarkScoreSeparator);
    FontDrawInfo* Font = GetFontDrawInfo();
    Device->DrawTextW(100, 150, *(Split < 0 ? Score : Score.Left(Split)), Font, 0);
    if (Split >= 0)
        Device->DrawTextW(170, 180, *Score.Mid(Split), Font, 0);
    Device->DrawTextW(100, 230, GMachineOS, Font, 0);
    Device->DrawTextW(100, 260, GMachineCPU, Font, 0);
    Device->DrawTextW(100, 290, GMachineVideo, Font, 0);
    Device->DrawTextW(100, 320, GMachineDirectX, Font, 0);
    // Puts the origin back so that later drawing is not shifted by this window's position.
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

void NCBenchMarkResultWnd::OnReturnToReplayMenu()
{
    guard(NCBenchMarkResultWnd::OnReturnToReplayMenu);
    // The flag is cleared even when no engine exists. The engine's benchmark data is then reset
    // before the replay menu state is set, and the replay window opens last.
    GIsBenchmarking = 0;
    if (UGameEngine* Engine = BenchMarkEngine())
    {
        Engine->ResetBenchMarkDataOnReplay();
        Engine->SetReplayMenuStateOnReplay();
    }
    if (GConsoleWnd)
        GConsoleWnd->ShowReplayWnd();
    unguard;
}
