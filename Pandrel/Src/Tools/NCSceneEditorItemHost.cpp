// The scene editor's work with the engine's scene objects: the preview through the engine's
// scene player, the scene class's script source and the compiled class read back.
#include "Tools/NCSceneEditorItem.h"

#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "SceneInfo.h"
#include "Stats.h"

#include <algorithm>
#include <filesystem>

namespace
{
constexpr DWORD SceneObjectLoadFlags = 1;
constexpr DWORD SceneClassLoadFlags = 0x2000;
constexpr DWORD SceneFileWriteFlags = 4;

// How a step goes into a scene object: for the preview the camera's settings only in its
// special view and the texts as they are; for the source every camera setting and the texts
// escaped for a string literal.
enum class ESceneFill
{
    Preview,
    Source,
};

// Compares the whole state name, so a state outside these three gives 0. Play calls this after its
// engine test, which also covers a missing console window.
UBOOL IsSceneUIState()
{
    const FString& State = GConsoleWnd->GetUIState();
    return State == TEXT("GamingState") || State == TEXT("ArenaGamingState") || State == TEXT("PawnViewerState");
}

// One object of the engine's class of that name in the transient package; none when the class
// or the object cannot be made.
template <typename T>
T* NewSceneObject(const TCHAR* ClassName)
{
    // The class must be T or a subclass of it. The transient package makes the object a working
    // copy that is not part of a saved package.
    UClass* Class = UObject::StaticLoadClass(T::StaticClass(), nullptr, ClassName, nullptr, SceneObjectLoadFlags, nullptr);
    return Class ? Cast<T>(UObject::StaticConstructObject(Class, UObject::GetTransientPackage(), FName(), 0, nullptr,
                                                          GError, nullptr))
                 : nullptr;
}

void FillSceneCamera(UQvSceneItem& Host, const NCSceneCameraItem& Camera, ESceneFill Fill)
{
    // The cast keeps the low 8 bits, so the value must lie within 0 to 255.
    Host.UseCamera = static_cast<BYTE>(Camera.UseCamera);
    // UseCamera 1 in a preview sets that one field and leaves distance, angles and timing at the
    // class's defaults; the source fill goes on and writes them, so they can be loaded again.
    if (Fill == ESceneFill::Preview && Camera.UseCamera != 0)
        return;
    Host.TargetIndex = Camera.TargetIndex;
    Host.Dist = Camera.Dist;
    Host.Yaw = Camera.Yaw;
    Host.Pitch = Camera.Pitch;
    // The host object is flat and its Time already holds the step's time, so the camera's own time
    // has a separate field.
    Host.CameraTime = Camera.Time;
    Host.Duration = Camera.Duration;
    Host.RelYaw = Camera.RelYaw;
    Host.RelPitch = Camera.RelPitch;
    Host.RelRoll = Camera.RelRoll;
    // Comparing with 0 turns a nonzero number into a plain yes, so 2 and 1 give the same result.
    Host.Wide = Camera.Wide != 0;
    Host.RelAngle = Camera.RelAngle != 0;
    Host.ImmTarget = Camera.ImmTarget != 0;
    Host.Fov = Camera.Fov;
}

void FillSceneScreen(UQvSceneItem& Host, const NCSceneScreenItem& Screen, FString (*Text)(const FString&))
{
    // Without a screen type the remaining settings stay behind in the editor, for preview and
    // source alike, and the host keeps its class's values.
    if (Screen.ScreenType == 0)
        return;
    Host.ScreenType = static_cast<BYTE>(Screen.ScreenType);
    Host.DelayedFadeType = static_cast<BYTE>(Screen.DelayedFadeType);
    Host.FadeOutDuration = Screen.FadeOutDuration;
    Host.FadeInDuration = Screen.FadeInDuration;
    Host.BlackOutDuration = Screen.BlackOutDuration;
    Host.Color = Screen.Color;
    Host.WindowType = Screen.WindowType;
    Host.AnimationType = Screen.AnimationType;
    Host.FontType = Screen.FontType;
    Host.BackgroundType = Screen.BackgroundType;
    Host.MsgNo = Screen.MsgNo;
    Host.MsgText = Text(Screen.MsgText);
    Host.SlideDirection = Screen.SlideDirection;
    Host.SlidingTime = Screen.SlidingTime;
    Host.SlideTexName = Text(Screen.SlideTexName);
    Host.SlideTexUSize = Screen.SlideTexUSize;
    Host.SlideTexVSize = Screen.SlideTexVSize;
    Host.SlideMoveRatio = Screen.SlideMoveRatio;
    Host.SlideWndRatio = Screen.SlideWndRatio;
    Host.PostEffectID = Screen.PostEffectID;
}

void FillSceneMusic(UQvSceneItem& Host, const NCSceneMusicItem& Music, FString (*Text)(const FString&))
{
    // A step without music passes on none of its music settings; otherwise the switch is
    // normalised, so UseMusic 3 goes out as 1.
    if (Music.UseMusic == 0)
        return;
    Host.UseMusic = 1;
    Host.MusicName = Text(Music.MusicName);
    Host.Volume = Music.Volume;
    Host.StopMapMusic = Music.StopMapMusic != 0;
    Host.StopMapSoundFx = Music.StopMapSoundFx != 0;
    Host.StopMapAmbient = Music.StopMapAmbient != 0;
    Host.FadeInTime = Music.FadeInTime;
    Host.FadeOutTime = Music.FadeOutTime;
    Host.IsSound = Music.IsSound != 0;
    Host.IsVoice = Music.IsVoice != 0;
}

FQvSceneNpcRecord SceneNpcRecord(const NCSceneNpcItem& Npc, FString (*Text)(const FString&))
{
    FQvSceneNpcRecord Record;
    Record.NpcDesc = Text(Npc.NpcDesc);
    Record.NpcItemType = static_cast<BYTE>(Npc.NpcItemType);
    Record.NpcID = Npc.NpcID;
    Record.Index = Npc.Index;
    Record.TargetIndex = Npc.TargetIndex;
    // Positions are whole numbers in the editor and FLOAT in the record. They convert exactly up
    // to 16777216; beyond that they may be rounded.
    Record.LocX = static_cast<FLOAT>(Npc.LocX);
    Record.LocY = static_cast<FLOAT>(Npc.LocY);
    Record.LocZ = static_cast<FLOAT>(Npc.LocZ);
    Record.Yaw = Npc.Yaw;
    Record.SkillID = Npc.SkillID;
    Record.AnimName = Text(Npc.AnimName);
    Record.IsFly = Npc.IsFly != 0;
    Record.IsRun = Npc.IsRun != 0;
    Record.IsLoop = Npc.IsLoop != 0;
    Record.ImmInsight = Npc.ImmInsight != 0;
    return Record;
}

FQvScenePcRecord ScenePcRecord(const NCScenePcItem& Pc, FString (*Text)(const FString&))
{
    FQvScenePcRecord Record;
    Record.PcDesc = Text(Pc.PcDesc);
    Record.PcItemType = static_cast<BYTE>(Pc.PcItemType);
    Record.LocX = static_cast<FLOAT>(Pc.LocX);
    Record.LocY = static_cast<FLOAT>(Pc.LocY);
    Record.LocZ = static_cast<FLOAT>(Pc.LocZ);
    Record.Index = Pc.Index;
    Record.TargetIndex = Pc.TargetIndex;
    Record.IsSelfPawn = Pc.IsSelfPawn != 0;
    Record.Race = Pc.Race;
    Record.IsMage = Pc.IsMage != 0;
    Record.Sex = Pc.Sex;
    Record.Yaw = Pc.Yaw;
    Record.SkillID = Pc.SkillID;
    Record.AnimName = Text(Pc.AnimName);
    Record.SetItemName = Pc.SetItemName;
    Record.SetItemType = Pc.SetItemType;
    // Slots are copied by position, including the -1 of an untouched slot, so both arrays need at
    // least ItemSlotCount entries.
    for (INT Slot = 0; Slot < NCScenePcItem::ItemSlotCount; ++Slot)
        Record.Items[Slot] = Pc.Items[Slot];
    Record.IsRun = Pc.IsRun != 0;
    Record.IsLoop = Pc.IsLoop != 0;
    Record.UseSpirit = Pc.UseSpirit != 0;
    Record.ImmInsight = Pc.ImmInsight != 0;
    return Record;
}

// Gives the preview a function with the same signature as EscapeSourceText, so one pointer serves
// both fills.
FString SceneTextAsIs(const FString& Text)
{
    return Text;
}

// Appends to the host's action lists and so expects a newly made host; a second call on the same
// one would double the actions. The step is not const because its getters create missing groups.
void FillSceneItem(UQvSceneItem& Host, NCSceneItem& Step, ESceneFill Fill)
{
    FString (*Text)(const FString&) = Fill == ESceneFill::Source ? &NCSceneEditorItem::EscapeSourceText : &SceneTextAsIs;
    Host.Time = static_cast<FLOAT>(Step.Time);
    Host.Desc = Text(Step.Desc);
    Host.PlayRate = Step.SceneItemPlayRate;
    FillSceneCamera(Host, *Step.GetCameraItem(), Fill);
    FillSceneScreen(Host, *Step.GetScreenItem(), Text);
    FillSceneMusic(Host, *Step.GetMusicItem(), Text);
    // Stops at the count, since asking for the item one past the end would add an empty action to
    // the step being edited.
    for (INT Index = 0; Index < Step.GetNpcItemCount(); ++Index)
        Host.NpcItems.AddItem(SceneNpcRecord(*Step.GetNpcItem(Index), Text));
    for (INT Index = 0; Index < Step.GetPcItemCount(); ++Index)
        Host.PcItems.AddItem(ScenePcRecord(*Step.GetPcItem(Index), Text));
}

// Copies the settings whatever UseCamera says, as the source fill does, so a loaded step regains
// those that a preview skips.
void ReadSceneCamera(NCSceneCameraItem& Camera, const UQvSceneItem& Host)
{
    Camera.UseCamera = Host.UseCamera;
    Camera.TargetIndex = Host.TargetIndex;
    Camera.Dist = Host.Dist;
    Camera.Yaw = Host.Yaw;
    Camera.Pitch = Host.Pitch;
    Camera.Time = Host.CameraTime;
    Camera.Duration = Host.Duration;
    Camera.RelYaw = Host.RelYaw;
    Camera.RelPitch = Host.RelPitch;
    Camera.RelRoll = Host.RelRoll;
    Camera.Wide = Host.Wide;
    Camera.RelAngle = Host.RelAngle;
    Camera.ImmTarget = Host.ImmTarget;
    Camera.Fov = Host.Fov;
}

// Takes the fields even when ScreenType is 0; what the fill left out then comes back as the
// class's default.
void ReadSceneScreen(NCSceneScreenItem& Screen, const UQvSceneItem& Host)
{
    Screen.ScreenType = Host.ScreenType;
    Screen.DelayedFadeType = Host.DelayedFadeType;
    Screen.FadeOutDuration = Host.FadeOutDuration;
    Screen.FadeInDuration = Host.FadeInDuration;
    Screen.BlackOutDuration = Host.BlackOutDuration;
    Screen.Color = Host.Color;
    Screen.WindowType = Host.WindowType;
    Screen.AnimationType = Host.AnimationType;
    Screen.FontType = Host.FontType;
    Screen.BackgroundType = Host.BackgroundType;
    Screen.MsgNo = Host.MsgNo;
    Screen.MsgText = Host.MsgText;
    Screen.SlideDirection = Host.SlideDirection;
    Screen.SlidingTime = Host.SlidingTime;
    Screen.SlideTexName = Host.SlideTexName;
    Screen.SlideTexUSize = Host.SlideTexUSize;
    Screen.SlideTexVSize = Host.SlideTexVSize;
    Screen.SlideMoveRatio = Host.SlideMoveRatio;
    Screen.SlideWndRatio = Host.SlideWndRatio;
    Screen.PostEffectID = Host.PostEffectID;
}

void ReadSceneMusic(NCSceneMusicItem& Music, const UQvSceneItem& Host)
{
    Music.UseMusic = Host.UseMusic;
    Music.MusicName = Host.MusicName;
    Music.Volume = Host.Volume;
    Music.StopMapMusic = Host.StopMapMusic;
    Music.StopMapSoundFx = Host.StopMapSoundFx;
    Music.StopMapAmbient = Host.StopMapAmbient;
    Music.FadeInTime = Host.FadeInTime;
    Music.FadeOutTime = Host.FadeOutTime;
    Music.IsSound = Host.IsSound;
    Music.IsVoice = Host.IsVoice;
}

void ReadSceneNpc(NCSceneNpcItem& Npc, const FQvSceneNpcRecord& Record)
{
    Npc.NpcDesc = Record.NpcDesc;
    Npc.NpcItemType = Record.NpcItemType;
    Npc.NpcID = Record.NpcID;
    Npc.Index = Record.Index;
    Npc.TargetIndex = Record.TargetIndex;
    // The cast drops the fraction toward zero: 10.9 becomes 10 and -10.9 becomes -10. Positions
    // that came from the editor are whole already.
    Npc.LocX = static_cast<INT>(Record.LocX);
    Npc.LocY = static_cast<INT>(Record.LocY);
    Npc.LocZ = static_cast<INT>(Record.LocZ);
    Npc.Yaw = Record.Yaw;
    Npc.SkillID = Record.SkillID;
    Npc.AnimName = Record.AnimName;
    Npc.IsFly = Record.IsFly;
    Npc.IsRun = Record.IsRun;
    Npc.IsLoop = Record.IsLoop;
    Npc.ImmInsight = Record.ImmInsight;
}

void ReadScenePc(NCScenePcItem& Pc, const FQvScenePcRecord& Record)
{
    Pc.PcDesc = Record.PcDesc;
    Pc.PcItemType = Record.PcItemType;
    Pc.LocX = static_cast<INT>(Record.LocX);
    Pc.LocY = static_cast<INT>(Record.LocY);
    Pc.LocZ = static_cast<INT>(Record.LocZ);
    Pc.Index = Record.Index;
    Pc.TargetIndex = Record.TargetIndex;
    Pc.IsSelfPawn = Record.IsSelfPawn;
    Pc.Race = Record.Race;
    Pc.IsMage = Record.IsMage;
    Pc.Sex = Record.Sex;
    Pc.Yaw = Record.Yaw;
    Pc.SkillID = Record.SkillID;
    Pc.AnimName = Record.AnimName;
    Pc.SetItemName = Record.SetItemName;
    Pc.SetItemType = Record.SetItemType;
    for (INT Slot = 0; Slot < NCScenePcItem::ItemSlotCount; ++Slot)
        Pc.Items[Slot] = Record.Items[Slot];
    Pc.IsRun = Record.IsRun;
    Pc.IsLoop = Record.IsLoop;
    Pc.UseSpirit = Record.UseSpirit;
    Pc.ImmInsight = Record.ImmInsight;
}

void ReadSceneItem(NCSceneItem& Step, const UQvSceneItem& Host)
{
    Step.Time = static_cast<INT>(Host.Time);
    Step.Desc = Host.Desc;
    Step.SceneItemPlayRate = Host.PlayRate;
    ReadSceneCamera(*Step.GetCameraItem(), Host);
    ReadSceneScreen(*Step.GetScreenItem(), Host);
    ReadSceneMusic(*Step.GetMusicItem(), Host);
    // On a newly added step Index equals the list's length at each pass, so the getter appends. On
    // a step that already had actions, the first ones would be overwritten and any surplus kept.
    for (INT Index = 0; Index < Host.NpcItems.Num(); ++Index)
        ReadSceneNpc(*Step.GetNpcItem(Index), Host.NpcItems[Index]);
    for (INT Index = 0; Index < Host.PcItems.Num(); ++Index)
        ReadScenePc(*Step.GetPcItem(Index), Host.PcItems[Index]);
}

// The class name becomes the class line of the generated source and the file's name: only an
// identifier of bounded length may be either, so that no text from the editor adds source lines or
// path parts.
UBOOL IsSceneClassName(const FString& Name)
{
    const auto IsLetter = [](TCHAR C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; };
    const auto IsLetterOrDigit = [&](TCHAR C) { return IsLetter(C) || (C >= '0' && C <= '9'); };
    const INT Length = Name.Len();
    // The length is tested before Name[0] is read, so an empty name is refused without touching a
    // character. Scene_01 passes if short enough, 1Scene fails here and a.b fails in the loop at
    // the dot.
    if (Length == 0 || Length > NCSceneEditorItem::MaxClassNameLength || !IsLetter(Name[0]))
        return 0;
    for (INT Index = 1; Index < Length; ++Index)
        if (!IsLetterOrDigit(Name[Index]))
            return 0;
    return 1;
}

// Whether the file, found as the file manager finds it and with the links of its folders
// followed, lies inside the scene source folder: the folder comes from the editor, and a source
// written elsewhere could replace any file the client may write.
UBOOL IsInSceneSourceFolder(const FString& Path)
{
    namespace fs = std::filesystem;
    // The error_code form reports a failure instead of throwing, and a path that cannot be
    // resolved counts as outside.
    std::error_code Error;
    const fs::path Folder =
        fs::weakly_canonical(GFileManager->GetDiskPath(NCSceneEditorItem::SceneSourceFolder).ToUtf8(), Error);
    if (Error)
        return 0;
    // The weak form accepts a path whose last parts do not exist yet, which a new file needs, and
    // it resolves .. parts before the comparison.
    const fs::path File = fs::weakly_canonical(GFileManager->GetDiskPath(*Path).ToUtf8(), Error);
    if (Error)
        return 0;
    // Compares part by part, not letter by letter. With the folder /g/S, the file
    // /g/S/Classes/A.uc has Classes as its next part and passes; /g/S2/A.uc differs at S2; /g/S
    // itself has no next part and is refused.
    const auto [FolderEnd, FileNext] = std::mismatch(Folder.begin(), Folder.end(), File.begin(), File.end());
    return FolderEnd == Folder.end() && FileNext != File.end();
}

// The property lines of an exported object: from after its first line feed to two characters
// before its last "Name="; empty when the export has no such part.
FString ScenePropertyText(const FString& Export)
{
    // InStr gives -1 when nothing is found, so Start is 0 without a line feed.
    const INT Start = Export.InStr(TEXT("\n")) + 1;
    // Searches from the end because properties such as MusicName and SlideTexName also contain
    // this text. With the line feed at 20 and the last match at 60, Start is 21, End is 58 and 37
    // characters are kept; without a match End is -3 and the result is empty.
    const INT End = Export.InStr(TEXT("Name="), 1) - 2;
    return Start > 0 && End > Start ? Export.Mid(Start, End - Start) : FString();
}
}

// Builds a separate scene from the steps and hands it to the engine's player, so editing the steps
// afterwards does not alter that scene. The three PassOn values go to the engine unchanged.
void NCSceneEditorItem::Play(INT PassOn1, INT LastStep, INT PassOn2, INT bStats, INT PassOn3)
{
    guard(NCSceneEditorItem::Play);
    // Set before the exits below, so the statistics switch follows the argument even when nothing
    // gets played.
    GStats.bSceneStats = bStats != 0;
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    if (!Engine || Engine->IsPlayingScene())
        return;
    if (Engine->HasSceneManager())
        Engine->bSceneForceToPlay = IsForceToPlay;
    if (!IsSceneUIState())
        return;
    UQvSceneInfo* Scene = NewSceneObject<UQvSceneInfo>(TEXT("Engine.QvSceneInfo"));
    if (!Scene)
        return;
    Scene->IsEscapable = IsEscapable != 0;
    Scene->IsShowMyPC = IsShowMyPC != 0;
    Scene->IsShowOtherPCs = IsShowOtherPCs != 0;
    Scene->PlayRate = PlayRate;
    Scene->NearClippingPlane = NearClippingPlane;
    Scene->FarClippingPlane = FarClippingPlane;
    // Step 0 is included whatever LastStep says. With 5 steps, LastStep 2 takes 0 to 2, -1 takes
    // just step 0 and 9 takes all five.
    for (INT Index = 0; Index < GetCount() && (Index == 0 || Index <= LastStep); ++Index)
    {
        UQvSceneItem* Item = NewSceneObject<UQvSceneItem>(TEXT("Engine.QvSceneItem"));
        if (!Item)
            break;
        FillSceneItem(*Item, *m_Items[Index], ESceneFill::Preview);
        Scene->SceneInfo.AddItem(Item);
    }
    Engine->PlaySceneManagerByPlayer(Scene, PassOn1, PassOn2, PassOn3);
    unguard;
}

// Writes the scene as script source and returns 0 when refused, otherwise the result of the file
// write. The scene-wide values come from the request but the steps from this object, so the caller
// must put the current values into the request.
INT NCSceneEditorItem::SaveUCFile(const FSceneSaveRequest& Request)
{
    guard(NCSceneEditorItem::SaveUCFile);
    if (!IsSceneUIState())
        return 0;
    // The folder and the name as the editor gives them: the folder ends with its separator.
    const FString Path = Request.Folder + Request.ClassName + TEXT(".uc");
    // Tested before the path because the name is part of it; a name that passes holds no
    // separators or dots, which leaves the folder as the part that can lead elsewhere.
    if (!IsSceneClassName(Request.ClassName))
    {
        debugf(NAME_Warning,
               TEXT("Scene not saved: the class name '%s' is not an identifier of at most %d letters, digits and '_'"),
               *Request.ClassName, NCSceneEditorItem::MaxClassNameLength);
        return 0;
    }
    if (!IsInSceneSourceFolder(Path))
    {
        debugf(NAME_Warning, TEXT("Scene not saved: %s is outside the scene source folder %s"), *Path,
               NCSceneEditorItem::SceneSourceFolder);
        return 0;
    }
    FString Text = FString::Printf(TEXT("class %s extends QvSceneInfo;\r\n\r\ndefaultproperties\r\n{\r\n"),
                                   *Request.ClassName);
    Text += FString::Printf(TEXT("ForceToPlay=%d\r\nIsEscapable=%d\r\nIsShowMyPC=%d\r\nIsShowOtherPCs=%d\r\n"),
                            Request.ForceToPlay, Request.IsEscapable, Request.IsShowMyPC, Request.IsShowOtherPCs);
    // The casts match %f, which takes a double and prints six decimals: -1 is written as
    // -1.000000.
    Text += FString::Printf(TEXT("PlayRate=%f\r\nNearClippingPlane=%f\r\nFarClippingPlane=%f\r\n"),
                            static_cast<double>(Request.PlayRate), static_cast<double>(Request.NearClippingPlane),
                            static_cast<double>(Request.FarClippingPlane));
    for (INT Index = 0; Index < GetCount(); ++Index)
    {
        UQvSceneItem* Item = NewSceneObject<UQvSceneItem>(TEXT("Engine.QvSceneItem"));
        if (!Item)
            break;
        // Escaping happens on the object's strings before the export, so the exported lines
        // already carry the escaped text.
        FillSceneItem(*Item, *m_Items[Index], ESceneFill::Source);
        FStringOutputDevice Export;
        UObjectExporterT3D Exporter;
        UExporter::ExportToOutputDevice(Item, &Exporter, Export, TEXT("copy"), 0);
        // The index makes the object name unique in the file, as in QvSceneItem0 and QvSceneItem1,
        // and the SceneInfo line after the block refers to the object by it.
        const FString ObjectName = FString::Printf(TEXT("%s%d"), Item->GetClass()->GetName(), Index);
        Text += FString::Printf(TEXT("Begin Object Class=%s Name=%s\r\n"), Item->GetClass()->GetName(), *ObjectName);
        // The export's own first line and trailing name are cut off, since the lines around this
        // one supply both under the new name.
        Text += ScenePropertyText(Export.Output);
        Text += FString::Printf(TEXT("End Object\r\nSceneInfo(%d)=QvSceneItem'%s'\r\n\r\n"), Index, *ObjectName);
    }
    Text += TEXT("}\r\n");
    return appSaveStringToFile(Text, *Path, GFileManager, SceneFileWriteFlags);
    unguard;
}

// Reads the compiled class and not the source file, so a scene just saved shows up here only after
// its script has been compiled.
void NCSceneEditorItem::LoadUCFile(const FString& Name)
{
    guard(NCSceneEditorItem::LoadUCFile);
    const FString ClassPath = FString::Printf(TEXT("%s.%s"), ScenePackage, *Name);
    UClass* Class =
        UObject::StaticLoadClass(UQvSceneInfo::StaticClass(), nullptr, *ClassPath, nullptr, SceneClassLoadFlags, nullptr);
    auto* Scene = Class ? Cast<UQvSceneInfo>(UObject::StaticConstructObject(Class, UObject::GetTransientPackage(),
                                                                            FName(), 0, nullptr, GError, nullptr))
                        : nullptr;
    // Nothing has been changed up to here, so a class that cannot be loaded leaves the edited
    // scene as it was.
    if (!Scene)
        return;
    IsForceToPlay = Scene->ForceToPlay;
    IsEscapable = Scene->IsEscapable;
    IsShowMyPC = Scene->IsShowMyPC;
    IsShowOtherPCs = Scene->IsShowOtherPCs;
    PlayRate = Scene->PlayRate;
    NearClippingPlane = Scene->NearClippingPlane;
    FarClippingPlane = Scene->FarClippingPlane;
    // Steps go after those already held: 2 held and 3 read give 5. A caller that wants the loaded
    // scene alone must empty the list first.
    for (UQvSceneItem* Host : Scene->SceneInfo)
    {
        // An empty entry is passed over and later ones close up: if entry 1 is empty, entry 2
        // becomes step 1 in a scene that started without steps.
        if (!Host)
            continue;
        AddItem();
        ReadSceneItem(*m_Items.back(), *Host);
    }
    unguard;
}
