// "HDLayout": the name plates' layout switches and the Flash chat box's settings from
// "ChatBoxConfig.ini".
#include "Chat/NCBldToolCommands.h"

#include "NCBldCmdShared.h"
#include "Flash/GFxFlashObj.h"
#include "GFxMovie.h"
#include "Overlays/NCTargetNameManager.h"

namespace
{
// Passed with each GConfig call below, so that the flush and the reads work on the same file.
const TCHAR* const ChatBoxConfigFile = TEXT("ChatBoxConfig.ini");
// The chat box's "onEvent" of new settings, and the distance of its far event.
constexpr DOUBLE ChatBoxSettingsEvent = 100.0;
// Goes out with the far opacity; the near event uses distance 0.
constexpr INT ChatBoxFarDistance = 4;
}

// The first matching word decides and the rest of the line is left unread, except by "chattext",
// which takes everything behind it as the new text. "chatshow" and "chatbox" flip the present
// state, while the box and element words set a fixed one. An unknown word gives 0.
INT NCBldCmdShowHeadDisplayLayout::RunCmd(const TCHAR* Args)
{
    NCTargetNameManager* Plates = NCTargetNameManager::GetObj();
    const TCHAR* Stream = Args;
    if (ParseCommand(&Stream, TEXT("showbox")))
        Plates->SetShowLayoutBox(1);
    else if (ParseCommand(&Stream, TEXT("hidebox")))
        Plates->SetShowLayoutBox(0);
    else if (ParseCommand(&Stream, TEXT("all")))
        Plates->SetShowAllElement(1);
    else if (ParseCommand(&Stream, TEXT("none")))
        Plates->SetShowAllElement(0);
    else if (ParseCommand(&Stream, TEXT("chatshow")))
        Plates->SetShowChatBox(!Plates->IsShowChatBox());
    else if (ParseCommand(&Stream, TEXT("chattext")))
        Plates->SetDefaultChatText(Stream);
    else if (ParseCommand(&Stream, TEXT("chatbox")))
        Plates->UseGFxChatBox(!Plates->IsUseGFxChatBox());
    else if (ParseCommand(&Stream, TEXT("chatload")))
        ApplyChatBoxConfig();
    else
        return 0;
    return 1;
}

// Takes the settings over in two ways: those the plate manager keeps are set there one by one, and
// the chat box's movie then gets two events, one for near and one for far.
void NCBldCmdShowHeadDisplayLayout::ApplyChatBoxConfig()
{
    NCTargetNameManager* Plates = NCTargetNameManager::GetObj();
    // Drops the cached copy, so the reads below take the file from disk again. Without it, changes
    // saved in the file after its first read would not show.
    GConfig->Flush(1, ChatBoxConfigFile);
    // A key that is missing keeps the manager's value; the event's values are then 0 or empty.
    FLOAT FarRange = Plates->GetGfxChatBoxFarRange();
    FLOAT NearRange = Plates->GetGfxChatBoxNearRange();
    UBOOL bForceShow = Plates->IsShowChatBox();
    INT Range = Plates->GetGfxChatBoxVisibleRange();
    UBOOL bUseGfx = Plates->IsUseGFxChatBox();
    FString Text = Plates->GetDefaultChatText();
    INT Type = Plates->GetGfxChatBoxMessageType();
    // These five are not kept by the plate manager; they live just long enough to be put into the
    // events.
    INT MaxWidth = 0, FontSize = 0, TitleSize = 0, NearAlpha = 0, FarAlpha = 0;

    // The result of the read is ignored on purpose of the start value: a missing key leaves the
    // variable alone, and the setter then writes back what the manager already had.
    GConfig->GetFloat(TEXT("depth"), TEXT("far_range"), FarRange, ChatBoxConfigFile);
    Plates->SetGfxChatBoxFarRange(FarRange);
    GConfig->GetFloat(TEXT("depth"), TEXT("near_range"), NearRange, ChatBoxConfigFile);
    Plates->SetGfxChatBoxNearRange(NearRange);
    GConfig->GetBool(TEXT("visible"), TEXT("forceShow"), bForceShow, ChatBoxConfigFile);
    Plates->SetShowChatBox(bForceShow);
    GConfig->GetInt(TEXT("visible"), TEXT("range"), Range, ChatBoxConfigFile);
    Plates->SetGfxChatBoxVisibleRange(Range);
    GConfig->GetBool(TEXT("visible"), TEXT("useGfx"), bUseGfx, ChatBoxConfigFile);
    Plates->UseGFxChatBox(bUseGfx);
    GConfig->GetString(TEXT("detail"), TEXT("default_text"), Text, ChatBoxConfigFile);
    Plates->SetDefaultChatText(Text);
    GConfig->GetInt(TEXT("detail"), TEXT("type"), Type, ChatBoxConfigFile);
    Plates->SetGfxChatBoxMessageType(Type);
    GConfig->GetInt(TEXT("detail"), TEXT("max_width"), MaxWidth, ChatBoxConfigFile);
    GConfig->GetInt(TEXT("font"), TEXT("size"), FontSize, ChatBoxConfigFile);
    GConfig->GetInt(TEXT("font"), TEXT("titleSize"), TitleSize, ChatBoxConfigFile);
    GConfig->GetInt(TEXT("opacity"), TEXT("near"), NearAlpha, ChatBoxConfigFile);
    // Both events carry the same text, type, sizes and width and differ in distance and opacity
    // alone. With near=100 and far=40 the movie gets distance 0 with 100, then distance 4 with 40.
    SendChatBoxEvent(Text, Type, FontSize, TitleSize, 0, NearAlpha, MaxWidth);
    GConfig->GetInt(TEXT("opacity"), TEXT("far"), FarAlpha, ChatBoxConfigFile);
    SendChatBoxEvent(Text, Type, FontSize, TitleSize, ChatBoxFarDistance, FarAlpha, MaxWidth);
}

// The six numbers share one type, so the compiler does not notice two swapped arguments; keep the
// calls in this order.
void NCBldCmdShowHeadDisplayLayout::SendChatBoxEvent(const FString& Text, INT Type, INT FontSize, INT TitleSize,
                                                     INT Distance, INT Alpha, INT MaxWidth)
{
    using Scaleform::GFx::Value;
    // Without the chat box's movie there is nobody to tell.
    GFxFlashObj* ChatBox = NCTargetNameManager::GetObj()->GetChatBoxFlash();
    // The Flash object can exist without a movie, so both are tested before the movie is used.
    if (!ChatBox || !ChatBox->GetMovie())
        return;
    Value Event = ChatBox->GetMovie()->CreateObject();
    // The member names are what the movie's script reads, so they must stay the same on both
    // sides. Numbers are cast to DOUBLE because ActionScript's Number is a double.
    Event.SetMember("txt", Value(*Text));
    Event.SetMember("typeNum", Value(static_cast<DOUBLE>(Type)));
    Event.SetMember("fontSize", Value(static_cast<DOUBLE>(FontSize)));
    Event.SetMember("titleSize", Value(static_cast<DOUBLE>(TitleSize)));
    Event.SetMember("distance", Value(static_cast<DOUBLE>(Distance)));
    Event.SetMember("alphaNum", Value(static_cast<DOUBLE>(Alpha)));
    Event.SetMember("maxWidth", Value(static_cast<DOUBLE>(MaxWidth)));
    // The event code comes first and the settings object second; the count given to Invoke must
    // match the size of this array.
    const Value Arguments[2] = {Value(ChatBoxSettingsEvent), Event};
    ChatBox->Invoke("onEvent", nullptr, Arguments, 2);
}
