// The request natives of UUIScript for learning and enchanting skills, the alchemy skills, class
// changes, and the action, attack, assist and dispel commands of the scripts. The console adds
// the keyboard's attack states to the action requests itself.
#include "Binding/RequestNative.h"
#include "Binding/ScriptStructsItem.h"
#include "Binding/UIScript.h"

// Carries skill, class and action commands from the scripts to the console window. Requests made
// only of ints go through SkillActionSendIntStack, which moves them unchanged and in order from
// the script's frame to a QvParamStack. The others use RunConsoleRequest with a callback, where
// values are fixed, dropped or checked before the console method is called. No state is kept
// between calls.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAcquireSkillInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAcquireSkill)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAcquireSkillSubClan)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestExEnchantSkillInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestExEnchantSkillInfoDetail)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestExEnchantSkill)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAlchemySkillList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestChangeToAwakenedClass)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestCallToChangeClass)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAction)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAttack)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAssist)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestDispel)

namespace
{
// The only acquire type for which the sub-clan skill request is sent.
constexpr INT SkillActionSubClanAcquireType = 3;

using FSkillActionStackRequest = INT (NConsoleWnd::*)(QvParamStack&);

// Reads Count ints, finishes, and hands a stack of them, in order, to Send on the console.
template <INT Count>
void SkillActionSendIntStack(FFrame& Stack, FSkillActionStackRequest Send)
{
    // The values are collected before anything is sent, because the parameters have to be read and
    // finished even when there is no console. Count must equal the number of ints the script
    // declares for the native: too few or too many would put the reading out of step with the
    // script's parameter list.
    INT Values[Count];
    for (INT& Value : Values)
        Value = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // This test must stay behind FinishParams; returning earlier would leave parameters unread in
    // the frame.
    if (!GConsoleWnd)
        return;
    QvParamStack Request;
    // The stack receives the ints in the order they were read, so for <3> and the script values 5,
    // 1, 2 the request is 5, 1, 2.
    for (const INT Value : Values)
        PushInt(Request, Value);
    (GConsoleWnd->*Send)(Request);
}
}

void UUIScript::execRequestAcquireSkillInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestAcquireSkillInfo);
    SkillActionSendIntStack<4>(Stack, &NConsoleWnd::RequestAcquireSkillInfo);
    unguard;
}

void UUIScript::execRequestAcquireSkill(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestAcquireSkill);
    SkillActionSendIntStack<4>(Stack, &NConsoleWnd::RequestAcquireSkill);
    unguard;
}

void UUIScript::execRequestAcquireSkillSubClan(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestAcquireSkillSubClan);
    RunConsoleRequest<INT, INT, INT, INT>(
        Stack, [](NConsoleWnd& Console, INT First, INT Second, INT AcquireType, INT Fourth) {
            // For another acquire type the call ends here without a request, and the script is not
            // told, since the native has no result.
            if (AcquireType != SkillActionSubClanAcquireType)
                return;
            QvParamStack Request;
            // A 0 is put in between the second and third script values, so the four parameters
            // become five. A call with 10, 2, 3, 7 passes the test, as its third value is 3, and
            // pushes 10, 2, 0, 3, 7.
            for (const INT Value : {First, Second, 0, AcquireType, Fourth})
                PushInt(Request, Value);
            // The request goes to the same console method as execRequestAcquireSkill, which sends
            // four values with no 0 in the middle; the type is therefore in fourth place here.
            Console.RequestAcquireSkill(Request);
        });
    unguard;
}

void UUIScript::execRequestExEnchantSkillInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestExEnchantSkillInfo);
    // This request takes three ints where the detail and enchant requests below take four, so the
    // template argument can't simply be copied between them.
    SkillActionSendIntStack<3>(Stack, &NConsoleWnd::RequestExEnchantSkillInfo);
    unguard;
}

void UUIScript::execRequestExEnchantSkillInfoDetail(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestExEnchantSkillInfoDetail);
    SkillActionSendIntStack<4>(Stack, &NConsoleWnd::RequestExEnchantSkillInfoDetail);
    unguard;
}

void UUIScript::execRequestExEnchantSkill(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestExEnchantSkill);
    SkillActionSendIntStack<4>(Stack, &NConsoleWnd::RequestExEnchantSkill);
    unguard;
}

void UUIScript::execRequestAlchemySkillList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestAlchemySkillList);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) {
        // The console method wants a stack even though the script has nothing to pass, so an empty
        // one is handed over.
        QvParamStack Request;
        Console.RequestAlchemySkillList(Request);
    });
    unguard;
}

void UUIScript::execRequestChangeToAwakenedClass(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestChangeToAwakenedClass);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Value) { Console.RequestChangeToAwakenedClass(Value); });
    unguard;
}

void UUIScript::execRequestCallToChangeClass(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestCallToChangeClass);
    // The script gives no parameter, and the console's argument is always 0 from here.
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestCallToChangeClass(0); });
    unguard;
}

void UUIScript::execRequestAction(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestAction);
    // The template list states the script's parameters in order, an int and then a vector; it has
    // to agree with the callback's parameters and with the script declaration.
    RunConsoleRequest<INT, FVector>(Stack, [](NConsoleWnd& Console, INT ObjectID, const FVector& Location) {
        Console.RequestAction(ObjectID, Location);
    });
    unguard;
}

void UUIScript::execRequestAttack(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestAttack);
    RunConsoleRequest<INT, FVector>(Stack, [](NConsoleWnd& Console, INT ObjectID, const FVector& Location) {
        // Unlike execRequestAction, the attack needs two more arguments after the location. The
        // script has no say in them, and both are 0.
        Console.RequestAttack(ObjectID, Location, 0, 0);
    });
    unguard;
}

void UUIScript::execRequestAssist(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestAssist);
    // The console acts at the player's own place; the script's location is not used.
    RunConsoleRequest<INT, FVector>(Stack, [](NConsoleWnd& Console, INT ObjectID, const FVector&) {
        Console.RequestAssist(ObjectID);
    });
    unguard;
}

void UUIScript::execRequestDispel(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestDispel);
    // The second parameter is a whole FItemID and must be read as one, although only its ClassID
    // reaches the console. Reading it as an int would leave the rest of the structure in the frame
    // and spoil the two ints after it.
    RunConsoleRequest<INT, FItemID, INT, INT>(
        Stack, [](NConsoleWnd& Console, INT First, const FItemID& Skill, INT Third, INT Fourth) {
            Console.RequestDispel(First, Skill.ClassID, Third, Fourth);
        });
    unguard;
}
