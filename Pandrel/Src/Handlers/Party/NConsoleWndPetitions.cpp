// The console's petition receivers and requests: the petition window chosen by the host's
// petition method, the new-user petition wizard (categories in two steps, then a description,
// contents or a page) and the feedback prompt.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/PartyEventIDs.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
// The host's petition methods.
constexpr INT PetitionPlainWindow = 0;
// The one method that asks the server first; the other two open a window directly with the
// optional message.
constexpr INT PetitionWizard = 1;
constexpr INT PetitionThirdWindow = 2;

// The server writes line breaks of the wizard's texts as a backslash and an "n".
FString WithLineBreaks(const FString& Text)
{
    // The escaped literal matches two characters, a backslash and an "n", not a real newline. A
    // text such as "first\nsecond", sent with those two characters, becomes "first<BR>second".
    return Text.Substitute(TEXT("\\n"), TEXT("<BR>"));
}

// Shared by both category steps, which differ only in the event raised and in the receiver name
// given to the value reader.
void RaiseCategory(QvParamStack& Stack, const TCHAR* Receiver, INT EventID)
{
    NCReceiverValues Values(Stack, Receiver);
    NCParam Param;
    // The reads stand in separate statements to fix their order, ID before name. Inside one call's
    // argument list, C++ would not guarantee it. The parameters are filled before the validity
    // check, but a bad message is dropped without raising anything.
    Param.AddParam(TEXT("CategoryId_"), Values.ReadInt());
    Param.AddParam(TEXT("CategoryName_"), Values.ReadText());
    if (Values.IsValid())
        ExecuteUIEvent(EventID, Param.GetText());
}
}

void NConsoleWnd::SetPetitionFeedBackEnable()
{
    guard(NConsoleWnd::SetPetitionFeedBackEnable);
    // The parameter text is written by hand in key=value form, since the value is constant. This
    // receiver can only enable the prompt.
    ExecuteUIEvent(PetitionFeedBackEnableEvent, TEXT("Enable=1"));
    unguard;
}

void NConsoleWnd::OnShowNewUserPetitionWnd()
{
    guard(NConsoleWnd::OnShowNewUserPetitionWnd);
    RaiseEmptyEvent(NewUserPetitionEvent);
    unguard;
}

void NConsoleWnd::OnAddNewCategoryStepOne(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnAddNewCategoryStepOne);
    // Step one and step two use the same "it" layout and the same keys, so the event number is the
    // only thing that tells the listener which list the category belongs to.
    RaiseCategory(Stack, TEXT("NConsoleWnd::OnAddNewCategoryStepOne"), PetitionCategoryStepOneEvent);
    unguard;
}

void NConsoleWnd::OnShowNewUserPetitionDescription(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnShowNewUserPetitionDescription);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnShowNewUserPetitionDescription"));
    const INT Count = Values.ReadInt();
    const FString Description = Values.ReadText();
    if (!Values.IsValid())
        return;
    NCParam Param;
    Param.AddParam(TEXT("Count"), Count);
    // Only the description is converted; the count is passed on as it was read.
    Param.AddParam(TEXT("CategoryDescription"), WithLineBreaks(Description));
    ExecuteUIEvent(PetitionDescriptionEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnAddNewCategoryStepTwo(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnAddNewCategoryStepTwo);
    RaiseCategory(Stack, TEXT("NConsoleWnd::OnAddNewCategoryStepTwo"), PetitionCategoryStepTwoEvent);
    unguard;
}

void NConsoleWnd::OnShowNewUserPetitionContents(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnShowNewUserPetitionContents);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnShowNewUserPetitionContents"));
    const FString Contents = Values.ReadText();
    if (!Values.IsValid())
        return;
    NCParam Param;
    // Contents go through the same line break conversion as the description, because both are
    // shown as markup where a backslash and an "n" would appear literally.
    Param.AddParam(TEXT("Contents"), WithLineBreaks(Contents));
    ExecuteUIEvent(PetitionContentsEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnShowNewUserPetitionHtml(const FString& Html)
{
    guard(NConsoleWnd::OnShowNewUserPetitionHtml);
    NCParam Param;
    // The page is passed on unchanged, without WithLineBreaks, so any breaks have to be in its
    // markup already.
    Param.AddParam(TEXT("HtmlString"), Html);
    ExecuteUIEvent(PetitionHtmlEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::RequestPetitionAsMethod(const FString* Message)
{
    guard(NConsoleWnd::RequestPetitionAsMethod);
    NCParam Param;
    // A null pointer leaves the key out altogether, while an empty string still adds it, so the
    // window can tell "no message" from "empty message".
    if (Message)
        Param.AddParam(TEXT("Message"), *Message);
    // Exactly one path is taken for the host's method. The wizard path sends a request to the
    // server and drops the message, and a method other than 0, 1 or 2 does nothing.
    switch (GQvPetitionMethod)
    {
    case PetitionPlainWindow:
        ExecuteUIEvent(PetitionWndEvent, Param.GetText());
        break;
    case PetitionWizard:
        RequestShowNewUserPetition();
        break;
    case PetitionThirdWindow:
        ExecuteUIEvent(ThirdPetitionWndEvent, Param.GetText());
        break;
    default:
        break;
    }
    unguard;
}

void NConsoleWnd::ReceivePetitionReplyAlarm()
{
    guard(NConsoleWnd::ReceivePetitionReplyAlarm);
    // The reply event belongs to the third window, so under the other methods the alarm is
    // ignored.
    if (GQvPetitionMethod == PetitionThirdWindow)
        RaiseEmptyEvent(ThirdPetitionReplyEvent);
    unguard;
}

// Yields 0 without an engine. The call's own parentheses protect its commas, so requests with
// several arguments still form a single macro argument.
#define NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

INT NConsoleWnd::RequestShowNewUserPetition()
{
    guard(NConsoleWnd::RequestShowNewUserPetition);
    return NETWORK_OR_ZERO(Request(TEXT("RequestShowNewUserPetition")));
    unguard;
}

INT NConsoleWnd::RequestShowStepTwo(INT CategoryID)
{
    guard(NConsoleWnd::RequestShowStepTwo);
    // The name in the string is what the network handler receives, so renaming the method does not
    // rename the request. The category ID is forwarded without a check.
    return NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestShowStepTwo"), CategoryID));
    unguard;
}

INT NConsoleWnd::RequestShowStepThree(INT CategoryID)
{
    guard(NConsoleWnd::RequestShowStepThree);
    return NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestShowStepThree"), CategoryID));
    unguard;
}

INT NConsoleWnd::RequestPetitionFeedBack(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestPetitionFeedBack);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestPetitionFeedBack"), Stack));
    unguard;
}

namespace
{
// The message is optional: a message without values asks without one.
void PlayPetitionAsMethod(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    // Turns the message's optional value into the pointer that RequestPetitionAsMethod expects: no
    // values gives null, one text gives its address.
    NCReceiverValues Values(Stack, Name);
    // This has to be tested before reading, because a missing text is a legal case here and not a
    // malformed message.
    if (Values.Remaining() == 0)
    {
        Console.RequestPetitionAsMethod(nullptr);
        return;
    }
    // The text lives only until this function returns, so RequestPetitionAsMethod may use the
    // pointer during the call but must not keep it.
    const FString Message = Values.ReadText();
    if (Values.IsValid())
        Console.RequestPetitionAsMethod(&Message);
}

const UBOOL PetitionReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // RequestPetitionAsMethod has a hand-written entry because its value may be absent,
             // which a fixed layout such as "it" does not express. The remaining rows use the
             // helpers.
             ArgsReceiver<&NConsoleWnd::SetPetitionFeedBackEnable>(TEXT("SetPetitionFeedBackEnable")),
             ArgsReceiver<&NConsoleWnd::OnShowNewUserPetitionWnd>(TEXT("OnShowNewUserPetitionWnd")),
             StackReceiver<&NConsoleWnd::OnAddNewCategoryStepOne>(TEXT("OnAddNewCategoryStepOne"), TEXT("it")),
             StackReceiver<&NConsoleWnd::OnShowNewUserPetitionDescription>(TEXT("OnShowNewUserPetitionDescription"),
                                                                           TEXT("it")),
             StackReceiver<&NConsoleWnd::OnAddNewCategoryStepTwo>(TEXT("OnAddNewCategoryStepTwo"), TEXT("it")),
             StackReceiver<&NConsoleWnd::OnShowNewUserPetitionContents>(TEXT("OnShowNewUserPetitionContents"),
                                                                        TEXT("t")),
             ArgsReceiver<&NConsoleWnd::OnShowNewUserPetitionHtml>(TEXT("OnShowNewUserPetitionHtml")),
             FReceiverEntry{TEXT("RequestPetitionAsMethod"), TEXT("+"), PlayPetitionAsMethod},
             ArgsReceiver<&NConsoleWnd::ReceivePetitionReplyAlarm>(TEXT("ReceivePetitionReplyAlarm")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
