/*
 * A texture control that plays its texture as an animation and tells the UI script when a pass or
 * the whole run ends. CreateTexture builds the animated texture from the frame the base control
 * loaded, and the control owns it until it is replaced or the window is destroyed. Playback calls
 * do nothing while there is no animated texture. Tick advances the animation and finds the ends by
 * comparing state and loop count with the values it kept.
 */
#include "ItemWindows/NCAnimTextureCtrl.h"

#include "Binding/UIScript.h"
#include "Handles/UAnimTextureHandle.h"
#include "ItemWindows/NCAnimTexture.h"

IMPLEMENT_SCRIPT_CLASS(NCAnimTextureCtrl)

void NCAnimTextureCtrl::DeleteAnimTexture()
{
    delete m_pAnimTexture;
    m_pAnimTexture = nullptr;
}

INT NCAnimTextureCtrl::OnDestroy()
{
    guard(NCAnimTextureCtrl::OnDestroy);
    DeleteAnimTexture();
    return NCWnd::OnDestroy();
    unguard;
}

void NCAnimTextureCtrl::CreateScriptHandle()
{
    guard(NCAnimTextureCtrl::CreateScriptHandle);
    CreateScriptHandleT<UAnimTextureHandle>();
    unguard;
}

// The animated texture it replaces is released, so that a control given textures again and
// again keeps one.
void NCAnimTextureCtrl::CreateTexture(const FString& Name)
{
    guard(NCAnimTextureCtrl::CreateTexture);
    NCTextureCtrl::CreateTexture(Name);
    // The qualified call fetches the loaded frame; this class's own GetTexture would return the
    // animated texture instead.
    UTexture* Frame = NCTextureCtrl::GetTexture();
    DeleteAnimTexture();
    m_pAnimTexture = new NCAnimTexture(Frame);
    check(m_pAnimTexture);
    m_pAnimTexture->SetStartTex(Frame);
    unguard;
}

UTexture* NCAnimTextureCtrl::GetTexture()
{
    return m_pAnimTexture;
}

void NCAnimTextureCtrl::Play()
{
    if (!m_pAnimTexture)
        return;
    m_pAnimTexture->Play();
    m_bPlaying = 1;
    // Taken now so that a loop count set before playing is not mistaken for a finished pass.
    m_LastLoopCount = m_pAnimTexture->GetLoopCount();
    EnableTick();
}

void NCAnimTextureCtrl::Pause()
{
    if (m_pAnimTexture)
        m_pAnimTexture->Pause();
}

void NCAnimTextureCtrl::Stop()
{
    // No event is sent here: the next Tick that runs sees the state change and sends it.
    if (m_pAnimTexture)
        m_pAnimTexture->Stop();
}

void NCAnimTextureCtrl::SetLoopCount(INT Count)
{
    if (m_pAnimTexture)
        m_pAnimTexture->SetLoopCount(Count);
}

void NCAnimTextureCtrl::SetTimes(FLOAT Speed)
{
    if (m_pAnimTexture)
        m_pAnimTexture->SetTimes(Speed);
}

void NCAnimTextureCtrl::SendAnimEndEvent()
{
    if (UUIScript* Script = GetUIScript())
        Script->eventOnTextureAnimEnd(GetScriptHandle());
}

void NCAnimTextureCtrl::Tick(FLOAT Delta)
{
    guard(NCAnimTextureCtrl::Tick);
    if (!m_bPlaying || !m_pAnimTexture)
        return;
    m_pAnimTexture->Tick(Delta);
    const INT State = m_pAnimTexture->GetAnimTextureState();
    if (State != m_LastState)
    {
        // Ends the run. The last pass stops the animation without lowering its count, so it is
        // reported here and not by the loop test below.
        if (State == NCAnimTexture::ANIM_Stopped &&
            (m_LastState == NCAnimTexture::ANIM_Playing || m_LastState == NCAnimTexture::ANIM_Paused))
            SendAnimEndEvent();
        if (State == NCAnimTexture::ANIM_Stopped)
            m_bPlaying = 0;
        m_LastState = State;
        return;
    }
    const INT Loops = m_pAnimTexture->GetLoopCount();
    if (Loops != m_LastLoopCount)
    {
        // With a count of 3, the drops to 2 and to 1 each send an event, and the stop sends the
        // third. An endless animation keeps its count at -1 and sends none here.
        if (Loops == m_LastLoopCount - 1)
            SendAnimEndEvent();
        m_LastLoopCount = Loops;
    }
    unguard;
}
