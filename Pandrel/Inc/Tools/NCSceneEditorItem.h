// The cut scene being edited (NCSceneEditorItem): its play settings and its steps (NCSceneItem),
// each with a time, a description, a play rate, its camera, screen and music groups and its NPC
// and player-character actions. The scene is described to the editor's window as a UI event
// parameter text, previewed through the engine's scene player, written as a scene class's script
// source and read back from the compiled class.
//
// Scene names are identifiers: the source of a scene goes only into the scene folder, under its
// name, and the texts written into it are escaped, so that no name or text can reach another
// file or change the source around it.
#pragma once

#include "Binding/Package.h"
#include "Tools/NCSceneItemRecords.h"

#include <memory>
#include <vector>

class NCParam;
class UQvSceneItem;

class PANDREL_API NCSceneItem
{
public:
    // Time 0, no description, play rate 1, no groups.
    void Init();
    // Releases the groups (a later access makes fresh default ones) and every NPC and PC action.
    void Destroy();

    // The group, made in its default state on first access.
    NCSceneCameraItem* GetCameraItem();
    NCSceneScreenItem* GetScreenItem();
    NCSceneMusicItem* GetMusicItem();
    // The action at Index; Index equal to the count appends a new default one; else none.
    NCSceneNpcItem* GetNpcItem(INT Index);
    NCScenePcItem* GetPcItem(INT Index);
    INT GetNpcItemCount() const { return static_cast<INT>(m_NpcItems.size()); }
    INT GetPcItemCount() const { return static_cast<INT>(m_PcItems.size()); }
    // Removes and releases the action at a valid index; nothing otherwise.
    void RemoveNpcItem(INT Index);
    void RemovePcItem(INT Index);
    // Makes this step a copy of Other (its groups made where missing); nothing for none.
    void CopyFrom(NCSceneItem* Other);

    INT Time = 0;
    FString Desc;
    FLOAT SceneItemPlayRate = 1.f;

private:
    std::unique_ptr<NCSceneCameraItem> m_pCameraItem;
    std::unique_ptr<NCSceneScreenItem> m_pScreenItem;
    std::unique_ptr<NCSceneMusicItem> m_pMusicItem;
    std::vector<std::unique_ptr<NCSceneNpcItem>> m_NpcItems;
    std::vector<std::unique_ptr<NCScenePcItem>> m_PcItems;
};

// What saving a scene is given: the class name, the folder (ending with its separator) and the
// play settings written into the source.
struct FSceneSaveRequest
{
    FString ClassName;
    FString Folder;
    INT ForceToPlay = 0;
    INT IsEscapable = 0;
    INT IsShowMyPC = 0;
    INT IsShowOtherPCs = 0;
    FLOAT PlayRate = 0.f;
    FLOAT NearClippingPlane = -1.f;
    FLOAT FarClippingPlane = -1.f;
};

class PANDREL_API NCSceneEditorItem
{
public:
    // The script package of the compiled scene classes.
    static const TCHAR* const ScenePackage;
    // Where the scene sources are written, beside the client's folder: the package's own folder.
    static const TCHAR* const SceneSourceFolder;
    // The longest class name a scene may have: the name goes into a file name and into generated
    // source, so it is bounded like an identifier (unsafe input from the editor).
    static constexpr INT MaxClassNameLength = 64;

    // The seven play settings to their defaults; the steps stay.
    void Init();
    // Releases every step.
    void Destroy();
    void Clear()
    {
        Destroy();
        Init();
    }

    // Appends a new step; or inserts one at 0 <= Index <= count (other indexes add nothing).
    void AddItem();
    void AddItem(INT Index);
    void RemoveItem(INT Index);
    // None outside 0 to count - 1.
    NCSceneItem* GetItem(INT Index) const;
    INT GetCount() const { return static_cast<INT>(m_Items.size()); }

    // "IsNew"; with bNew the seven settings; "TotalCount"; per step "Time<i>", "Desc<i>" and
    // "SceneItemPlayRate<i>". Always true.
    UBOOL GetSceneItemUpdateParam(NCParam& Param, UBOOL bNew) const;

    // Builds a scene of the steps 0 to LastStep (at least the first) and gives it to the engine's
    // scene player with the three values it passes on; only in the gaming, arena and pawn viewer
    // states and while no scene plays. bStats is handed to the engine's statistics first, always.
    void Play(INT PassOn1, INT LastStep, INT PassOn2, INT bStats, INT PassOn3);
    // Writes the scene's source, the file folder + class name + ".uc" (the folder ends with its
    // separator), with the request's settings; nonzero when written, 0 outside the three states
    // above. A class name that is not an identifier, or a file outside the scene source folder,
    // is refused with a warning in the log and 0.
    INT SaveUCFile(const FSceneSaveRequest& Request);
    // Appends the steps of the compiled scene class and takes its settings; nothing for a class
    // that cannot be loaded.
    void LoadUCFile(const FString& Name);

    // Text as the inside of a script string literal: backslash and double quote escaped by a
    // backslash, control characters (which would end the line) as blanks.
    static FString EscapeSourceText(const FString& Text);

    INT IsForceToPlay = 0;
    INT IsEscapable = 1;
    INT IsShowMyPC = 0;
    INT IsShowOtherPCs = 1;
    FLOAT PlayRate = 1.f;
    FLOAT NearClippingPlane = -1.f;
    FLOAT FarClippingPlane = -1.f;

private:
    std::vector<std::unique_ptr<NCSceneItem>> m_Items;
};
