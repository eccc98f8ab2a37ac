// The beauty shop's callback set: the preview and sound by body size, the player's render
// settings kept across opens and exits, the camera, the styles on the preview, and the shop's
// requests for good and bad arguments.
#include "GlobalDelegateTest.h"

#include "BeautyShopCamera.h"
#include "Config.h"
#include "DelegateNames.h"
#include "DisplayGlobals.h"
#include "GameData.h"
#include "Level.h"
#include "NetworkRequests.h"
#include "OptionGlobals.h"
#include "UserRecord.h"
#include "WorldPlayer.h"
#include "Viewport.h"
#include "WorldView.h"
#include "Flash/BeautyshopWndGFxDelegate.h"
#include "Window/NWndUtil.h"

#include <cmath>
#include <string>
#include <vector>

using Scaleform::GFx::Value;

namespace
{
// Gives each test a player with a known look and equipment, a shop level with its camera, and
// non-default render settings. The callbacks keep the preview and saved settings beyond a single
// call, so TearDown has to run a complete exit.
class FBeautyshopDelegateTest : public FGlobalDelegateTest
{
protected:
    void SetUp() override
    {
        FGlobalDelegateTest::SetUp();
        Caller->GetDelegate()->RegisterHandler(Manager()->GetDelegateHandler(GFxUIManager::EDHandler_BeautyshopWnd));
        Player.ID = 9;
        Player.SetClassType(1, 0, 0);
        Player.BaseFormPawnClassName = Player.PawnClassName;
        Player.BaseFormMeshType = 1;
        // The player's own look is 2, 3, 4 and the shop's is 5, 6, 7. No number is shared, so a
        // result shows which of the two was used.
        Player.HairStyle = 2;
        Player.HairColor = 3;
        Player.FaceStyle = 4;
        Player.BeautyShopHairStyle = 5;
        Player.BeautyShopHairColor = 6;
        Player.BeautyShopFaceStyle = 7;
        // Slot 6 is carried over to the preview, while 7 and 38 are filled to show that they are
        // skipped.
        Player.ItemClassIDs[6] = 600;
        Player.ItemClassIDs[7] = 700;
        Player.ItemClassIDs[38] = 3800;
        // The world view is given the address of a fixture member, so TearDown must remove the
        // entry before the fixture is destroyed.
        Engine.GetWorldView()->Users.Set(Player.ID, &Player);
        PlayerBody.Place(Engine, Player.ID);
        // Size type 0, 1 and 2 stand at x = 0, 100 and 200, so the spawn position in a recorded
        // call tells which size was chosen.
        for (INT Type = 0; Type < ABeautyShopCamera::SizeTypeCount; ++Type)
            Camera.SpawnLocations[Type] = FVector{static_cast<FLOAT>(Type * 100), 0.f, 0.f};
        // Index 1 is the size type of mesh type 1, the player's default. The other entries are not
        // set here.
        Camera.NormalLocations[1] = FVector{1.f, 1.f, 1.f};
        Camera.CloseUpLocations[1] = FVector{2.f, 2.f, 2.f};
        Camera.Yaw = 16384;
        Level.BeautyShopCamera = &Camera;
        Engine.BeautyShopLevel = &Level;
        GConfig->SetString(TEXT("BeautyshopSound"), TEXT("tallsize"), TEXT("Tall"), TEXT("ALAudio.int"));
        GConfig->SetString(TEXT("BeautyshopSound"), TEXT("middlesize"), TEXT("Middle"), TEXT("ALAudio.int"));
        GConfig->SetString(TEXT("BeautyshopSound"), TEXT("shortsize"), TEXT("Short"), TEXT("ALAudio.int"));
        // Applied before a test opens the shop, because opening is what saves the player's values.
        SetPlayerRenderSettings();
        Engine.GetNetworkHandler()->ClearRequests();
    }
    void TearDown() override
    {
        // Some tests leave the level detached, and an exit without it keeps the preview. It is put
        // back first, so that the exit below really removes the pawn while the level, camera and
        // player still exist.
        Engine.BeautyShopLevel = &Level;
        Call("ExitBeautyshop");
        Engine.BeautyShopLevel = nullptr;
        Engine.GetWorldView()->Users.Remove(Player.ID);
        Engine.GetWorldView()->PlayerID = 0;
        SetPlayerPawn(Engine, nullptr);
        GQvGameData->Clear();
        SetPlayerRenderSettings();
        // Zero is the state left for later tests; the values these tests use would change how
        // others run.
        GQvShowDamageText = 0;
        GQvKeepMinFrameRate = 0;
        GQvUseSkipAnim = 0;
        GQvTextureDetail = 0;
        GQvUseReducePawnLOD = 0;
        GEffectLevel = 0;
        FGlobalDelegateTest::TearDown();
    }

    // The player's own render settings, none of them the shop's.
    static void SetPlayerRenderSettings()
    {
        // All six are non-zero, so the zeros of an open shop stand out, and the last prints as 3
        // where the texture detail prints as 2.
        GQvShowDamageText = 1;
        GQvKeepMinFrameRate = 1;
        GQvUseSkipAnim = 1;
        GQvTextureDetail = 2;
        GQvUseReducePawnLOD = 1;
        GEffectLevel = 3;
    }
    static FString RenderSettings()
    {
        // The first three are reduced to 0 or 1, since another non-zero value would mean the same
        // but print differently.
        return FString::Printf(TEXT("%d %d %d %d %d %d"), GQvShowDamageText ? 1 : 0, GQvKeepMinFrameRate ? 1 : 0,
                               GQvUseSkipAnim ? 1 : 0, GQvTextureDetail, GQvUseReducePawnLOD, GEffectLevel);
    }
    // The preview's record: the user whose pawn the camera holds.
    const APawn* PreviewPawn() const { return Camera.AttachedPawn; }
    // Unlike the camera calls, the requests are not forgotten here. A test that looks more than
    // once has to clear the handler itself.
    TArray<FString> Sent() { return NetworkRequestLines(*Engine.GetNetworkHandler()); }
    TArray<FString> TakeCameraCalls()
    {
        // Copied before the camera's list is emptied, so each look returns only the calls made
        // since the last.
        TArray<FString> Calls = Camera.Calls;
        Camera.Calls.Empty();
        return Calls;
    }

    User Player;
    FWorldPlayerPawn PlayerBody;
    ULevel Level;
    ABeautyShopCamera Camera;
};
}

TEST_F(FBeautyshopDelegateTest, TheSetRegistersTheShopsNamesInOrder)
{
    // The comparison covers the order of registration too.
    const std::vector<std::string> Expected = {
        "OpenBeautyshop", "IsSuccessSettingBeautyItem", "RequestBeautyItemList", "RequestResetShopItemList",
        "RequestResetBeauty", "ExitBeautyshop", "PickedStyle", "GetZovuzString", "TurnTo", "ZoomInOut",
        "UseSocialAction"};
    EXPECT_EQ(DelegateNames(*Manager()->GetDelegateHandler(GFxUIManager::EDHandler_BeautyshopWnd)), Expected);
}

TEST_F(FBeautyshopDelegateTest, OpenPlacesThePreviewAndPlaysTheSoundOfTheBodysSize)
{
    // Mesh type 11 is tall and spawns at size slot 0, 16 is short at slot 2 (x = 200), and 1 is
    // middle at slot 1 (x = 100). The last number of a spawn is the camera's yaw, 16384.
    const struct
    {
        INT MeshType;
        const TCHAR* Sound;
        const TCHAR* Spawn;
    } Cases[] = {
        {11, TEXT("PlayMusic Tall 1.5 1 0 1 0 0"), TEXT("SpawnPawn Pawn.Race1Sex0 0 0 0 16384")},
        {16, TEXT("PlayMusic Short 1.5 1 0 1 0 0"), TEXT("SpawnPawn Pawn.Race1Sex0 200 0 0 16384")},
        {1, TEXT("PlayMusic Middle 1.5 1 0 1 0 0"), TEXT("SpawnPawn Pawn.Race1Sex0 100 0 0 16384")},
    };
    // The handle of the sound from the open before, 0 for none. Each open starts one sound and
    // handles count up from 1, so the second open stops handle 1 and the third stops handle 2.
    INT Previous = 0;
    for (const auto& Case : Cases)
    {
        Player.BaseFormMeshType = Case.MeshType;
        // The records are emptied for each case, since the call count and the positions below
        // refer to one open alone.
        Engine.GetAudioSubsystem()->ClearCalls();
        Level.Calls.Empty();
        Call("OpenBeautyshop");
        // The sound of an earlier open is stopped before the new one plays.
        const TArray<FString>& Audio = Engine.GetAudioSubsystem()->GetCalls();
        // Three calls for a first open and one more, the stop, for each later one. It is an ASSERT
        // because the lines after it index into the list.
        ASSERT_EQ(Audio.Num(), Previous ? 4 : 3) << Case.MeshType;
        if (Previous)
        {
            EXPECT_EQ(Audio[0], FString::Printf(TEXT("StopSoundHandle %d 2"), Previous));
        }
        EXPECT_EQ(Audio.Last(2), TEXT("MusicSwitch 0"));
        EXPECT_EQ(Audio.Last(1), TEXT("SoundVolume 1 0"));
        EXPECT_EQ(Audio.Last(), Case.Sound);
        ++Previous;
        EXPECT_TRUE(Level.Calls.ContainsItem(Case.Spawn)) << Case.MeshType;
    }
    // Each open replaced the preview before: one pawn stands in the level.
    EXPECT_EQ(Level.GetPawns().Num(), 1);
}

TEST_F(FBeautyshopDelegateTest, ThePreviewWearsThePlayersLookAndTheShopsStyles)
{
    Call("OpenBeautyshop");
    const User* Preview = BeautyshopWnd_GFxDelegate::GetPreviewUser();
    ASSERT_NE(Preview, nullptr);
    // The preview's record and the camera have to hold the same pawn, or the styles would go on
    // one body while the camera shows another.
    ASSERT_EQ(Preview->Pawn, PreviewPawn());
    const APawn& Pawn = *Preview->Pawn;
    EXPECT_EQ(Pawn.Rotation, (FRotator{0, 16384, 0}));
    // Both bits of 0x1010 must be set; comparing with 0 would already pass with one of them.
    EXPECT_EQ(Pawn.ActorFlags & 0x1010u, 0x1010u);
    EXPECT_TRUE(Pawn.Calls.ContainsItem(TEXT("SetPhysicsState 1 0 (0,0,1)")));
    const TArray<FString> CameraCalls = TakeCameraCalls();
    // Keeps the two indexed reads below inside the list. Their order matters to the test: the mesh
    // type is set before the normal location for size type 1.
    ASSERT_GE(CameraCalls.Num(), 2);
    EXPECT_EQ(CameraCalls[0], TEXT("SetMeshType 1"));
    EXPECT_EQ(CameraCalls[1], TEXT("SetCameraLocation 1 1 1"));
    EXPECT_TRUE(CameraCalls.ContainsItem(TEXT("AttachPawn")));
    // The equipment but the skipped slots, and the styles the shop last showed.
    EXPECT_EQ(Preview->ItemClassIDs[6], 600);
    EXPECT_EQ(Preview->ItemClassIDs[7], 0);
    EXPECT_EQ(Preview->ItemClassIDs[38], 0);
    EXPECT_EQ(FString::Printf(TEXT("%d %d %d"), Preview->HairStyle, Preview->HairColor, Preview->FaceStyle),
              TEXT("5 6 7"));
    EXPECT_TRUE(Preview->EngineCalls.ContainsItem(TEXT("UpdatePawnMeshContainer 0")));
}

TEST_F(FBeautyshopDelegateTest, PickedStylesGoOnThePreviewAndMinusOneKeepsThePlayers)
{
    Call("OpenBeautyshop");
    // Each call starts from the player's look, not from the last pick: after a face of 8, a face
    // of -1 gives the player's 4. A fraction is cut, so 11.9 becomes 11. A text, a missing
    // argument or NaN leaves the whole look as it was, including the parts that were given
    // correctly.
    const struct
    {
        std::vector<Value> Args;
        const TCHAR* Look;
    } Cases[] = {
        {{Value(-1), Value(-1), Value(8)}, TEXT("2 3 8")},
        {{Value(10), Value(11.9), Value(-1)}, TEXT("10 11 4")},
        {{Value(TEXT("1")), Value(1), Value(1)}, TEXT("10 11 4")},
        {{Value(1), Value(1)}, TEXT("10 11 4")},
        {{Value(1), Value(std::nan("")), Value(1)}, TEXT("10 11 4")},
    };
    for (const auto& Case : Cases)
    {
        Call("PickedStyle", Case.Args);
        // Looked up again after each call, as a pointer kept from before would go stale if the
        // preview were replaced.
        const User* Preview = BeautyshopWnd_GFxDelegate::GetPreviewUser();
        ASSERT_NE(Preview, nullptr);
        EXPECT_EQ(FString::Printf(TEXT("%d %d %d"), Preview->HairStyle, Preview->HairColor, Preview->FaceStyle),
                  Case.Look);
    }
    // The picks went on the preview's record only; the player's own styles are unchanged.
    EXPECT_EQ(FString::Printf(TEXT("%d %d %d"), Player.HairStyle, Player.HairColor, Player.FaceStyle), TEXT("2 3 4"));
}

TEST_F(FBeautyshopDelegateTest, ThePlayersRenderSettingsSurviveEveryOrderOfOpensAndExits)
{
    // Hides the fixture's Player: here it is the text of SetPlayerRenderSettings as RenderSettings
    // prints it.
    const FString Player = TEXT("1 1 1 2 1 3");
    // A second open must not save the shop's zeros over the player's values, whichever arguments
    // it has. The effect level stays 3 throughout, since the shop lowers that detail through the
    // engine and not through the global. An exit without an open changes nothing.
    const struct
    {
        std::vector<std::pair<const char*, std::vector<Value>>> Calls;
        const TCHAR* While;
    } Cases[] = {
        {{{"OpenBeautyshop", {}}}, TEXT("0 0 0 0 0 3")},
        {{{"OpenBeautyshop", {}}, {"OpenBeautyshop", {}}}, TEXT("0 0 0 0 0 3")},
        {{{"OpenBeautyshop", {}}, {"OpenBeautyshop", {Value(0), Value(1)}}}, TEXT("0 0 0 0 0 3")},
        {{{"OpenBeautyshop", {Value(0), Value(1)}}}, TEXT("0 0 0 0 0 3")},
        {{{"ExitBeautyshop", {}}}, TEXT("1 1 1 2 1 3")},
    };
    for (const auto& Case : Cases)
    {
        for (const auto& [Name, Args] : Case.Calls)
            Call(Name, Args);
        EXPECT_EQ(RenderSettings(), Case.While) << Case.Calls.size();
        Call("ExitBeautyshop");
        EXPECT_EQ(RenderSettings(), Player);
        // A second exit, after the player changed a setting, keeps the change.
        GQvTextureDetail = 1;
        Call("ExitBeautyshop");
        EXPECT_EQ(GQvTextureDetail, 1);
        SetPlayerRenderSettings();
        // The exit detached the level, and the next case needs it to open the shop again.
        Engine.BeautyShopLevel = &Level;
    }
}

TEST_F(FBeautyshopDelegateTest, RenderDetailIsAppliedOnOpenAndExit)
{
    Engine.SettingsCalls.Empty();
    Call("OpenBeautyshop");
    Call("ExitBeautyshop");
    // The open asks the engine for detail 0, and the exit asks for 3, the value that GEffectLevel
    // still holds.
    const TArray<FString> Expected = {TEXT("SetEffectDetail 0"), TEXT("SetEffectDetail 3")};
    EXPECT_EQ(Engine.SettingsCalls, Expected);
}

TEST_F(FBeautyshopDelegateTest, ExitLeavesTheShopAndReturnsToTheGame)
{
    Call("OpenBeautyshop");
    // Two bits are set so the check can tell clearing one from clearing all: 0x2 must go and 0x4
    // must stay.
    Engine.EngineFlags = 0x2 | 0x4;
    // Removes what the open recorded, so the lists below hold the exit's calls alone.
    Engine.GetAudioSubsystem()->ClearCalls();
    Level.Calls.Empty();
    Call("ExitBeautyshop");
    EXPECT_EQ(Sent(), (TArray<FString>{TEXT("RequestExBeautyShopExit")}));
    EXPECT_EQ(Engine.EngineFlags, 0x4u);
    EXPECT_EQ(Level.ObjectFlags & 0x400u, 0x400u);
    EXPECT_EQ(Engine.SceneCalls, (TArray<FString>{TEXT("DetachLevel")}));
    EXPECT_EQ(Engine.GetBeautyShopLevel(), nullptr);
    EXPECT_EQ(Level.GetPawns().Num(), 0);
    EXPECT_EQ(PreviewPawn(), nullptr);
    // The game's music is switched back on before the shop's sound, handle 1 from the single open,
    // is stopped.
    EXPECT_EQ(Engine.GetAudioSubsystem()->GetCalls(),
              (TArray<FString>{TEXT("MusicSwitch 1"), TEXT("StopSoundHandle 1 2")}));
}

TEST_F(FBeautyshopDelegateTest, ThePreviewStaysUntilAnExitFindsTheShopsLevel)
{
    Call("OpenBeautyshop");
    const User* Preview = BeautyshopWnd_GFxDelegate::GetPreviewUser();
    ASSERT_NE(Preview, nullptr);
    // Stands for a shop level that can't be found at exit. The same preview, its pawn and the
    // camera's hold on it must survive, so that a later exit can still remove them.
    Engine.BeautyShopLevel = nullptr;
    Call("ExitBeautyshop");
    EXPECT_EQ(BeautyshopWnd_GFxDelegate::GetPreviewUser(), Preview);
    EXPECT_EQ(PreviewPawn(), Preview->Pawn);
    EXPECT_EQ(Level.GetPawns().Num(), 1);
    EXPECT_EQ(Level.ObjectFlags & 0x400u, 0u);

    // With the level back, the second exit completes what the first could not, so the first must
    // not have dropped the preview's record.
    Engine.BeautyShopLevel = &Level;
    Call("ExitBeautyshop");
    EXPECT_EQ(BeautyshopWnd_GFxDelegate::GetPreviewUser(), nullptr);
    EXPECT_EQ(PreviewPawn(), nullptr);
    EXPECT_EQ(Level.GetPawns().Num(), 0);
}

TEST_F(FBeautyshopDelegateTest, TheCameraTurnsAndZoomsOnlyOnChange)
{
    Call("OpenBeautyshop");
    // Discards the camera calls of the open itself, which would otherwise be counted for the first
    // case.
    TakeCameraCalls();
    // The rows form one sequence and can't be reordered. Zoom 0 does nothing at first because the
    // open left the camera there; after zoom 1 it moves back to (1,1,1). Zoom 5 goes to (0,0,0).
    // Turning takes 0, 1 and 2 for one way, the other way and stop, and ignores 3. A text, a
    // boolean or a missing argument does nothing.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        TArray<FString> Camera;
    } Cases[] = {
        {"TurnTo", {Value(0)}, {TEXT("Turn 1 840")}},
        {"TurnTo", {Value(1)}, {TEXT("Turn 1 -840")}},
        {"TurnTo", {Value(2)}, {TEXT("Turn 0 0")}},
        {"TurnTo", {Value(3)}, {}},
        {"TurnTo", {Value(TEXT("0"))}, {}},
        {"ZoomInOut", {Value(0)}, {}},
        {"ZoomInOut", {Value(1)}, {TEXT("SetCameraLocation 2 2 2")}},
        {"ZoomInOut", {Value(0)}, {TEXT("SetCameraLocation 1 1 1")}},
        {"ZoomInOut", {Value(5)}, {TEXT("SetCameraLocation 0 0 0")}},
        {"ZoomInOut", {}, {}},
        {"UseSocialAction", {Value(12)}, {TEXT("SetMeshType 1")}},
        // The social action took the close-up level.
        {"ZoomInOut", {Value(1)}, {}},
        {"UseSocialAction", {Value(true)}, {}},
    };
    for (const auto& Case : Cases)
    {
        Call(Case.Name, Case.Args);
        EXPECT_EQ(TakeCameraCalls(), Case.Camera) << Case.Name << " " << Case.Args.size();
    }
}

TEST_F(FBeautyshopDelegateTest, RequestsSendTheirArgumentsAndBadArgumentsSendNothing)
{
    // Style, colour and face arrive as 5, 6, 7 but are sent as 5|7|6, with the colour last. A
    // style of -1 goes out unchanged while the player has no hair style of its own. The reset
    // sends the player's shop face 7 between two values of -1 and does not send its argument.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        TArray<FString> Sent;
    } Cases[] = {
        {"RequestBeautyItemList", {Value(5)}, {TEXT("OnRequestShowBeautyList 5")}},
        {"RequestBeautyItemList", {Value(TEXT("5"))}, {}},
        {"RequestBeautyItemList", {}, {}},
        {"RequestResetShopItemList", {Value(1)}, {TEXT("OnRequestShowResetShopList")}},
        {"RequestResetBeauty", {Value(1)}, {TEXT("OnRequestResetBeauty -1|7|-1")}},
        {"RequestResetBeauty", {Value(std::nan(""))}, {}},
        {"IsSuccessSettingBeautyItem", {Value(5), Value(6), Value(7)}, {TEXT("OnRequestRegistBeautyItem 5|7|6")}},
        {"IsSuccessSettingBeautyItem", {Value(-1), Value(6), Value(7)}, {TEXT("OnRequestRegistBeautyItem -1|7|6")}},
        {"IsSuccessSettingBeautyItem", {Value(5), Value(6)}, {}},
        {"IsSuccessSettingBeautyItem", {Value(5), Value(true), Value(7)}, {}},
    };
    for (const auto& Case : Cases)
    {
        // Sent() keeps the requests, so without this each case would also see those of the cases
        // before it.
        Engine.GetNetworkHandler()->ClearRequests();
        EXPECT_EQ(Call(Case.Name, Case.Args), TEXT("none")) << Case.Name;
        EXPECT_EQ(Sent(), Case.Sent) << Case.Name << " " << Case.Args.size();
    }
}

TEST_F(FBeautyshopDelegateTest, AColourWithoutAHairStyleTakesThePlayersStyleOnceItHasOne)
{
    // With this flag the -1 is replaced by the player's own hair style 2, not by the shop style 5.
    // The same arguments without the flag send -1.
    Player.bHasHairStyle = 1;
    Call("IsSuccessSettingBeautyItem", {Value(-1), Value(6), Value(7)});
    EXPECT_EQ(Sent(), (TArray<FString>{TEXT("OnRequestRegistBeautyItem 2|7|6")}));
}

TEST_F(FBeautyshopDelegateTest, TracesNameTheCallAndMissingStyleData)
{
    // The trace depends on this global, which is switched off again right after the two calls so
    // later tests are not traced.
    GQvShowUIScriptDebugInfo = 1;
    FLogCapture Log;
    Call("IsSuccessSettingBeautyItem", {Value(5), Value(6), Value(7)});
    Call("RequestBeautyItemList", {Value(TEXT("x"))});
    GQvShowUIScriptDebugInfo = 0;
    // The trace lists the values in the order they are sent, 5, 7, 6, not in the order the movie
    // gave them. No style data is stored by this fixture, hence the second message.
    EXPECT_TRUE(Log.Contains(TEXT("XMLUI - called function name : IsSuccessSettingBeautyItem\r\n"
                                  "param : 5, 7, 6 \r\nNo data of hair index : 5 or face index 7")));
    EXPECT_TRUE(Log.Contains(TEXT("XMLUI - called function name : RequestBeautyItemList\r\n")));
    // A bad argument is traced to the debug window only, not to the log.
    INT Plain = 0;
    // Counts lines that name the call but lack the XMLUI mark, which is how the bad-argument
    // message would look if it reached the log.
    for (const FLogCapture::FLine& Line : Log.Lines())
        Plain += Line.Text.InStr(TEXT("XMLUI")) < 0 && Line.Text.InStr(TEXT("RequestBeautyItemList")) >= 0 ? 1 : 0;
    EXPECT_EQ(Plain, 0);
}

TEST_F(FBeautyshopDelegateTest, GetZovuzStringReadsAnEightBitDecimalText)
{
    FString Expected;
    // The expected text comes from the same formatter, so the test is about the argument getting
    // through unchanged, not about the wording of the result.
    NWndUtil::ConvertNumToText(Expected, TEXT("1200"), 0);
    EXPECT_EQ(Call("GetZovuzString", {Value("1200")}), Expected);
    // The same digits as a wide string, or as a number, are not accepted and answer "none".
    EXPECT_EQ(Call("GetZovuzString", {Value(TEXT("1200"))}), TEXT("none"));
    EXPECT_EQ(Call("GetZovuzString", {Value(1200)}), TEXT("none"));
    // An amount longer than the client's buffer is formatted whole.
    const std::string LongDigits(2100, '9');
    FString Long;
    NWndUtil::ConvertNumToText(Long, *FString::FromUtf8(LongDigits), 0);
    EXPECT_EQ(Call("GetZovuzString", {Value(LongDigits.c_str())}), Long);
}
