// The skill, class and action request natives: the values each request reaches the network
// object with, the sub-clan skill's acquire type, and the attack states the console adds.
#include "RequestNativesTest.h"

#include "TargetingScene.h"
#include "Binding/ScriptStructsItem.h"

// Adds the argument builder for natives that take an object and a place. The rest comes from the
// base fixture, including the engine that the assist test hands to its targeting scene.
class SkillActionRequestNativesTest : public RequestNativesTest
{
protected:
    // An object id and a location, as the action natives take them.
    static FArguments Target(INT ObjectID)
    {
        // The id is captured by value because the returned function runs later, inside
        // ExpectSends. The place is fixed, so a line with (1,2,3) shows that the script's location
        // was passed on.
        return [ObjectID](FScriptCall& Call) { Call.Int(ObjectID).Struct(FVector{1.f, 2.f, 3.f}); };
    }
};

// The sub-clan native shares the operation RequestAcquireSkill with the plain one but puts a 0 in
// third place, so 1, 2, 3, 4 becomes 1|2|0|3|4. Its third argument decides whether it sends at
// all: 3 does, while 2 and -3 send nothing. The plain native sends even four zeros.
TEST_F(SkillActionRequestNativesTest, SkillAndClassRequestsSendTheirValuesInOrder)
{
    ExpectSends({
        {TEXT("RequestAcquireSkillInfo"), Ints({1, 2, 3, 4}), {TEXT("RequestAcquireSkillInfo 1|2|3|4")}},
        {TEXT("RequestAcquireSkill"), Ints({0, 0, 0, 0}), {TEXT("RequestAcquireSkill 0|0|0|0")}},
        {TEXT("RequestAcquireSkillSubClan"), Ints({1, 2, 3, 4}), {TEXT("RequestAcquireSkill 1|2|0|3|4")}},
        {TEXT("RequestAcquireSkillSubClan"), Ints({1, 2, 2, 4}), {}},
        {TEXT("RequestAcquireSkillSubClan"), Ints({1, 2, -3, 4}), {}},
        {TEXT("RequestExEnchantSkillInfo"), Ints({5, 6, -7}), {TEXT("RequestExEnchantSkillInfo 5|6|-7")}},
        {TEXT("RequestExEnchantSkillInfoDetail"), Ints({1, 2, 3, 4}), {TEXT("RequestExEnchantSkillInfoDetail 1|2|3|4")}},
        {TEXT("RequestExEnchantSkill"), Ints({4, 3, 2, 1}), {TEXT("RequestExEnchantSkill 4|3|2|1")}},
        {TEXT("RequestAlchemySkillList"), {}, {TEXT("RequestAlchemySkillList")}},
        {TEXT("RequestChangeToAwakenedClass"), Ints({1}), {TEXT("RequestChangeToAwakenedClass 1")}},
        {TEXT("RequestCallToChangeClass"), {}, {TEXT("RequestCallToChangeClass 0")}},
        {TEXT("RequestDispel"),
         [](FScriptCall& Call) {
             // Both ids are filled in, but only the class id 1204 may appear in the line. The
             // server id 99 is there to show up if the wrong field were sent.
             FItemID Skill;
             Skill.ClassID = 1204;
             Skill.ServerID = 99;
             Call.Int(7).Struct(Skill).Int(2).Int(1);
         },
         {TEXT("RequestDispel 7|1204|2|1")}},
    });
}

TEST_F(SkillActionRequestNativesTest, ActionsCarryTheConsolesAttackStates)
{
    // The last 0 is not among the script's arguments; the console supplies it. An attack goes out
    // as the same RequestAction line as an action.
    ExpectSends({
        {TEXT("RequestAction"), Target(200), {TEXT("RequestAction 200|(1,2,3)|0")}},
        {TEXT("RequestAttack"), Target(200), {TEXT("RequestAction 200|(1,2,3)|0")}},
    });
}

TEST_F(SkillActionRequestNativesTest, AssistActsOnTheAssistedPlayersTargetAtThePlayersPlace)
{
    // The scene supplies the other player and a place of its own, (10,20,30), which differs from
    // the (1,2,3) in the arguments. The expected line can therefore tell which of the two was
    // used.
    FTargetingScene Scene(Engine);
    APawn Wolf;
    Wolf.ObjectID = 900;
    Scene.OtherController.Target = &Wolf;
    // The assisted player already has a target here, but the network object does not know id 900
    // yet, so nothing is sent.
    ExpectSends({{TEXT("RequestAssist"), Target(FTargetingScene::OtherID), {}}});
    // Once the id can be looked up, the same call sends the action on 900, the target, and not on
    // the player named in the arguments.
    Network().Objects.Set(900, &Wolf);
    ExpectSends({{TEXT("RequestAssist"), Target(FTargetingScene::OtherID), {TEXT("RequestAction 900|(10,20,30)|0")}}});
}
