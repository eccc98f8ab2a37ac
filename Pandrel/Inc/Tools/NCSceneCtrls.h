// The cut-scene editor's item controls: each keeps an editing buffer of one kind of group of a
// scene step (camera, screen, music: one record; NPC and player-character actions: a list of
// copies). The editor's script moves a step's group into the buffer (Update...Data) and back
// (Save...Data) by step index, and reads and writes the buffer through the UI editor's property
// access. An index without a step, or no scene, changes nothing. The controls draw nothing.
#pragma once

#include "Tools/NCSceneItemRecords.h"
#include "Window/NCWnd.h"

#include <memory>
#include <vector>

// The owned copies of a list control.
template <typename T>
class TSceneItemCopies
{
public:
    INT Num() const { return static_cast<INT>(Items.size()); }
    // None outside 0 to count - 1.
    T* Get(INT Index) const { return Index >= 0 && Index < Num() ? Items[Index].get() : nullptr; }
    // Appends a copy of Item.
    void Add(const T& Item)
    {
        auto Copy = std::make_unique<T>();
        Copy->Init();
        *Copy = Item;
        Items.push_back(std::move(Copy));
    }
    void Remove(INT Index)
    {
        if (Get(Index))
            Items.erase(Items.begin() + Index);
    }
    void Empty() { Items.clear(); }

private:
    std::vector<std::unique_ptr<T>> Items;
};

class PANDREL_API NCSceneCameraCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCSceneCameraCtrl, NControl)

public:
    NCSceneCameraCtrl() { m_Item.Init(); }
    NCSceneCameraItem* GetItem() { return &m_Item; }
    void UpdateCameraData(INT Index);
    void SaveCameraData(INT Index);

    void CreateScriptHandle() override;

private:
    NCSceneCameraItem m_Item;
};

class PANDREL_API NCSceneScreenCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCSceneScreenCtrl, NControl)

public:
    NCSceneScreenCtrl() { m_Item.Init(); }
    NCSceneScreenItem* GetItem() { return &m_Item; }
    void UpdateScreenData(INT Index);
    void SaveScreenData(INT Index);

    void CreateScriptHandle() override;

private:
    NCSceneScreenItem m_Item;
};

class PANDREL_API NCSceneMusicCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCSceneMusicCtrl, NControl)

public:
    NCSceneMusicCtrl() { m_Item.Init(); }
    NCSceneMusicItem* GetItem() { return &m_Item; }
    void UpdateMusicData(INT Index);
    void SaveMusicData(INT Index);

    void CreateScriptHandle() override;

private:
    NCSceneMusicItem m_Item;
};

class PANDREL_API NCSceneNpcCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCSceneNpcCtrl, NControl)

public:
    INT GetCount() const { return m_Items.Num(); }
    NCSceneNpcItem* GetItem(INT Index) const { return m_Items.Get(Index); }
    void AddItem(const NCSceneNpcItem& Item) { m_Items.Add(Item); }
    void RemoveItem(INT Index) { m_Items.Remove(Index); }
    // The step's actions become the copies; a bad index keeps the copies.
    void UpdateNpcData(INT Index);
    // The step's actions become exactly the copies.
    void SaveNpcData(INT Index);

    // Releases every copy.
    void Clear() override;
    INT OnDestroy() override;
    void CreateScriptHandle() override;

private:
    TSceneItemCopies<NCSceneNpcItem> m_Items;
};

class PANDREL_API NCScenePcCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCScenePcCtrl, NControl)

public:
    INT GetCount() const { return m_Items.Num(); }
    NCScenePcItem* GetItem(INT Index) const { return m_Items.Get(Index); }
    void AddItem(const NCScenePcItem& Item) { m_Items.Add(Item); }
    void RemoveItem(INT Index) { m_Items.Remove(Index); }
    void UpdatePcData(INT Index);
    void SavePcData(INT Index);

    void Clear() override;
    INT OnDestroy() override;
    void CreateScriptHandle() override;

private:
    TSceneItemCopies<NCScenePcItem> m_Items;
};
