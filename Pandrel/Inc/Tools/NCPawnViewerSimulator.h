// NCPawnViewer_Simulator: the pawn viewer's crowd test page. It fills the scene around the
// player's pawn with a chosen number of test characters spawned straight into the level (nothing
// goes to the server) and, every paint while it runs, lets each of them at random use a skill or
// attack another, cancel its skill, or be replaced by a new random character. The rates are
// percentages per second, scaled by the real frame time.
#pragma once

#include "Array.h"
#include "Window/NCWnd.h"

class APawn;
class NCButton;
class NCEditBox;

class PANDREL_API NCPawnViewer_Simulator : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnViewer_Simulator, NCWnd)

public:
    static constexpr INT RunButtonID = 275;
    static constexpr INT RunCaptionID = 428;
    // The kinds of test character: any class type with a weapon, and a bow user.
    static constexpr INT RandomClassPC = 1;
    static constexpr INT BowPC = 2;

    // A test character: its pawn (the level's; null when the spawn failed or it was destroyed)
    // and its kind (0 for none).
    struct FTestPC
    {
        APawn* Pawn = nullptr;
        INT Kind = 0;
    };

    // The edit boxes in their order on the page.
    enum EField
    {
        FIELD_PCCount,
        FIELD_SkillUse,
        FIELD_SkillCancel,
        FIELD_PCDelete,
        FIELD_Bow,
        FIELD_Count
    };

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // The labels; while running, one frame step of the test.
    INT OnPaint(NCGDevice* Device) override;
    // The controls, then the list of skills test characters may use.
    INT OnCreate() override;

    // Starts the test, or changes the count and rates of a running one. Does nothing while any
    // box is empty.
    virtual INT OnRunBtnClick();
    // Spawns one random test character beside the player.
    virtual FTestPC SpawnTestPC();
    // Each 1 when the action happened or was decided, 0 when not.
    virtual INT TryUseSkill(INT Index);
    virtual INT TryCancelSkill(INT Index);
    virtual INT TryReplacePC(INT Index);

    // One frame of the test: each character tries a skill, else a cancel, else a replacement.
    void StepFrame();

    NCEditBox* GetField(EField Field) const { return m_pFields[Field]; }
    NCButton* GetRunButton() const { return m_pRunButton; }
    INT IsRunning() const { return m_bRunning; }
    INT GetPCCount() const { return m_nPCCount; }
    const TArray<FTestPC>& GetTestPCs() const { return m_TestPCs; }
    const TArray<INT>& GetSkills() const { return m_Skills; }

private:
    // Whether a rate in percent per second comes up in this frame (a new random draw).
    UBOOL PassesRate(FLOAT Rate) const;
    // A random target among the other characters with a kind; -1 when there is none.
    INT DrawTarget(INT Index) const;
    void DestroyPC(FTestPC& PC);

    NCEditBox* m_pFields[FIELD_Count] = {};
    NCButton* m_pRunButton = nullptr;
    INT m_bRunning = 0;
    INT m_nPCCount = 0;
    FLOAT m_fSkillUseRate = 0.f;
    FLOAT m_fSkillCancelRate = 0.f;
    FLOAT m_fPCDeleteRate = 0.f;
    FLOAT m_fBowRate = 0.f;
    DOUBLE m_LastTime = 0.0;
    DOUBLE m_FrameTime = 0.0;
    TArray<FTestPC> m_TestPCs;
    TArray<INT> m_Skills;
    INT m_nSkillCount = 0;
};
