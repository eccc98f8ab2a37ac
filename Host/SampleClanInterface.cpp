// The engine's clan interface as the host's engine hands it to the started console: the clan data
// natives' requests and skill levels reach the console's current clan manager. Without a manager
// the requests do nothing and the levels answer -1.
#include "ClanInterface.h"
#include "PledgeManagerBase.h"
#include "Console/NConsoleWnd.h"

namespace
{
class FSampleClanInterface : public FQvClanInterface
{
public:
    void RequestClanInfo() override
    {
        if (QvPledgeManagerBase* Manager = CurrentManager())
            Manager->HandleUIRequestRenewPledgeInfo();
    }
    void RequestClanSkillList() override
    {
        if (QvPledgeManagerBase* Manager = CurrentManager())
            Manager->HandleUIRequestGetPledgeSkill();
    }
    void RequestSubClanSkillList(INT SubClan) override
    {
        if (QvPledgeManagerBase* Manager = CurrentManager())
            Manager->HandleUIRequestGetSubPledgeSkill(SubClan);
    }
    INT GetClanSkillLevel(INT SkillID) override
    {
        QvPledgeManagerBase* Manager = CurrentManager();
        return Manager ? Manager->GetSkillLevel(SkillID) : -1;
    }
    INT GetSubClanSkillLevel(INT SkillID, INT ClanIndex) override
    {
        QvPledgeManagerBase* Manager = CurrentManager();
        return Manager ? Manager->GetSubClanSkillLevel(SkillID, ClanIndex) : -1;
    }
    void RequestClanMemberList() override
    {
        if (QvPledgeManagerBase* Manager = CurrentManager())
            Manager->RequestPledgeMemberList();
    }

private:
    // The manager the console holds now: it replaces its manager whenever the engine asks it to.
    static QvPledgeManagerBase* CurrentManager() { return GConsoleWnd ? GConsoleWnd->GetPledgeManager() : nullptr; }
};

FSampleClanInterface GSampleClanInterface;
}

extern "C" __attribute__((visibility("default"))) void PandrelSampleUI_GiveClanInterface()
{
    if (GConsoleWnd)
        GConsoleWnd->SetClanInterface(&GSampleClanInterface);
}
