// The definitions of the cut-scene editor's item controls: "SceneCameraCtrl", "SceneScreenCtrl"
// and "SceneMusicCtrl" (one item record each) and "SceneNpcCtrl" and "ScenePcCtrl" (a list of
// item records). They have nothing of their own in a document; their cache records carry their
// item records, which a definition gets only from the cache. The UI editor reads and writes the
// buffers of the live controls: "Camera.<property>", "Screen.<property>", "Music.<property>",
// "Npc.<index>.<property>" and "Pc.<index>.<property>".
#pragma once

#include "Elements/XMLUIData.h"
#include "Tools/NCSceneCtrls.h"

#include <memory>
#include <vector>

// The item records of the cache, field by field in record order.
struct XMLSceneCameraItemData
{
    INT Values[14] = {};
    void Serialize(FArchive& Ar);
};

struct XMLSceneScreenItemData
{
    INT Numbers[14] = {};
    FString MsgText;
    INT SlideNumbers[2] = {};
    FString SlideTexName;
    INT SlideSizes[5] = {};
    void Serialize(FArchive& Ar);
};

struct XMLSceneMusicItemData
{
    INT UseMusic = 0;
    FString MusicName;
    // Volume (255 by default), the three stop switches, the fade times, the sound and voice
    // switches.
    INT Values[8] = {255, 0, 0, 0, 0, 0, 0, 0};
    void Serialize(FArchive& Ar);
};

struct XMLSceneNpcItemData
{
    FString NpcDesc;
    // Item type, NPC id, index, target index, location x, y and z, yaw, skill id.
    INT Values[9] = {};
    FString AnimName;
    // Fly, run, loop, immediate insight.
    INT Switches[4] = {};
    void Serialize(FArchive& Ar);
};

struct XMLScenePcItemData
{
    XMLScenePcItemData();
    FString PcDesc;
    INT Numbers[4] = {};
    FString Text;
    INT MoreNumbers[7] = {};
    FString AnimName;
    INT SetItem[2] = {};
    INT Items[44];
    INT Switches[4] = {};
    void Serialize(FArchive& Ar);
};

// The common part of the five: nothing of their own in a document, and a control of class TCtrl.
template <typename TCtrl>
class XMLSceneCtrlDataBase : public XMLUIData
{
public:
    using SceneBase = XMLSceneCtrlDataBase;

    UBOOL Process(XMLNode* Node, const FString& ParentName) override { return XMLUIData::Process(Node, ParentName); }
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override
    {
        m_pWnd = new TCtrl;
        return CreateDefaultProperty(NameTable, Parent);
    }
};

// A definition whose control edits one record: its cache record carries exactly one item record
// (a default one when it holds none).
template <typename TCtrl, typename TRecord>
class XMLSceneRecordCtrlData : public XMLSceneCtrlDataBase<TCtrl>
{
public:
    using SceneBase = XMLSceneRecordCtrlData;

    void Serialize(FArchive& Ar) override
    {
        XMLUIData::Serialize(Ar);
        if (Ar.IsSaving())
        {
            TRecord Default;
            (m_pItem ? *m_pItem : Default).Serialize(Ar);
            return;
        }
        m_pItem = std::make_unique<TRecord>();
        m_pItem->Serialize(Ar);
    }
    void Destroy() override
    {
        XMLUIData::Destroy();
        m_pItem.reset();
    }
    const TRecord* GetItem() const { return m_pItem.get(); }

private:
    std::unique_ptr<TRecord> m_pItem;
};

// A definition whose control edits a list: its cache record carries the count and the records.
template <typename TCtrl, typename TRecord, INT MinRecordSize>
class XMLSceneListCtrlData : public XMLSceneCtrlDataBase<TCtrl>
{
public:
    using SceneBase = XMLSceneListCtrlData;

    void Serialize(FArchive& Ar) override
    {
        XMLUIData::Serialize(Ar);
        INT Count = static_cast<INT>(m_Items.size());
        Ar << Count;
        if (Ar.IsSaving())
        {
            for (TRecord& Item : m_Items)
                Item.Serialize(Ar);
            return;
        }
        m_Items.clear();
        if (Ar.IsError() || Count < 0 || Count > (Ar.TotalSize() - Ar.Tell()) / MinRecordSize)
        {
            Ar.SetError();
            return;
        }
        for (INT Index = 0; Index < Count && !Ar.IsError(); ++Index)
            m_Items.emplace_back().Serialize(Ar);
    }
    void Destroy() override
    {
        XMLUIData::Destroy();
        m_Items.clear();
    }
    const std::vector<TRecord>& GetItems() const { return m_Items; }

private:
    std::vector<TRecord> m_Items;
};

// The operations of one scene definition, each its common one under the guard that names the class.
#define XML_SCENE_CTRL_DATA_OPERATIONS                                                                          \
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;                                          \
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;                                    \
    void Serialize(FArchive& Ar) override;                                                                     \
    void Destroy() override;

class PANDREL_API XMLSceneCameraCtrlData : public XMLSceneRecordCtrlData<NCSceneCameraCtrl, XMLSceneCameraItemData>
{
public:
    XML_SCENE_CTRL_DATA_OPERATIONS
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;
};

class PANDREL_API XMLSceneScreenCtrlData : public XMLSceneRecordCtrlData<NCSceneScreenCtrl, XMLSceneScreenItemData>
{
public:
    XML_SCENE_CTRL_DATA_OPERATIONS
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;
};

class PANDREL_API XMLSceneMusicCtrlData : public XMLSceneRecordCtrlData<NCSceneMusicCtrl, XMLSceneMusicItemData>
{
public:
    XML_SCENE_CTRL_DATA_OPERATIONS
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;
};

// Two texts (one byte each when empty) and thirteen integers.
inline constexpr INT XMLSceneNpcItemMinSize = 2 * 1 + 13 * 4;
// Three texts and 61 integers.
inline constexpr INT XMLScenePcItemMinSize = 3 * 1 + 61 * 4;

class PANDREL_API XMLSceneNpcCtrlData
    : public XMLSceneListCtrlData<NCSceneNpcCtrl, XMLSceneNpcItemData, XMLSceneNpcItemMinSize>
{
public:
    XML_SCENE_CTRL_DATA_OPERATIONS
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;
};

class PANDREL_API XMLScenePcCtrlData : public XMLSceneListCtrlData<NCScenePcCtrl, XMLScenePcItemData, XMLScenePcItemMinSize>
{
public:
    XML_SCENE_CTRL_DATA_OPERATIONS
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;
};
