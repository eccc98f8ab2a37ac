/*
 * Streams the scene editor's item records for cameras, screens, music, NPCs and player characters,
 * and gives the five matching control data classes their basic operations. Each record saves and
 * loads through the same statements, so the order of those statements is the stored layout. The
 * control classes only forward to SceneBase, each call inside a guard block that carries the
 * class's own name.
 */
#include "Elements/XMLSceneCtrlData.h"

namespace
{
// Streams a fixed array element by element. N comes from the array's type and no count is stored,
// so changing the length of a record's array shifts everything after it in existing data.
template <size_t N>
void SerializeSceneNumbers(FArchive& Ar, INT (&Numbers)[N])
{
    for (INT& Number : Numbers)
        Ar << Number;
}
}

void XMLSceneCameraItemData::Serialize(FArchive& Ar)
{
    SerializeSceneNumbers(Ar, Values);
}

// The numbers are split into several arrays because texts sit between them in the stored order.
void XMLSceneScreenItemData::Serialize(FArchive& Ar)
{
    SerializeSceneNumbers(Ar, Numbers);
    Ar << MsgText;
    SerializeSceneNumbers(Ar, SlideNumbers);
    Ar << SlideTexName;
    SerializeSceneNumbers(Ar, SlideSizes);
}

void XMLSceneMusicItemData::Serialize(FArchive& Ar)
{
    Ar << UseMusic << MusicName;
    SerializeSceneNumbers(Ar, Values);
}

void XMLSceneNpcItemData::Serialize(FArchive& Ar)
{
    Ar << NpcDesc;
    SerializeSceneNumbers(Ar, Values);
    Ar << AnimName;
    SerializeSceneNumbers(Ar, Switches);
}

// Sets each slot to -1, so an untouched slot differs from one that holds 0.
XMLScenePcItemData::XMLScenePcItemData()
{
    for (INT& Item : Items)
        Item = -1;
}

// SetItem, Items and Switches follow one another with no marker between them. Swapping two of
// these lines would load numbers into the wrong array without raising an error.
void XMLScenePcItemData::Serialize(FArchive& Ar)
{
    Ar << PcDesc;
    SerializeSceneNumbers(Ar, Numbers);
    Ar << Text;
    SerializeSceneNumbers(Ar, MoreNumbers);
    Ar << AnimName;
    SerializeSceneNumbers(Ar, SetItem);
    SerializeSceneNumbers(Ar, Items);
    SerializeSceneNumbers(Ar, Switches);
}

// Defines Process, Create, Serialize and Destroy for one class, which has to declare them and be
// able to resolve the name SceneBase. The unguard after a return is still needed, since it closes
// the block that guard opens. AccessProperty is left out because each class has its own property
// rows.
#define IMPLEMENT_XML_SCENE_CTRL_DATA_OPERATIONS(Class)                                                         \
    UBOOL Class::Process(XMLNode* Node, const FString& ParentName)                                             \
    {                                                                                                          \
        guard(Class::Process);                                                                                 \
        return SceneBase::Process(Node, ParentName);                                                           \
        unguard;                                                                                               \
    }                                                                                                          \
    UBOOL Class::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)                                       \
    {                                                                                                          \
        guard(Class::Create);                                                                                  \
        return SceneBase::Create(NameTable, Parent);                                                           \
        unguard;                                                                                               \
    }                                                                                                          \
    void Class::Serialize(FArchive& Ar)                                                                        \
    {                                                                                                          \
        guard(Class::Serialize);                                                                               \
        SceneBase::Serialize(Ar);                                                                              \
        unguard;                                                                                               \
    }                                                                                                          \
    void Class::Destroy()                                                                                      \
    {                                                                                                          \
        guard(Class::Destroy);                                                                                 \
        SceneBase::Destroy();                                                                                  \
        unguard;                                                                                               \
    }

// A further control data class of this kind needs its own line here, or its four operations stay
// undefined at link time.
IMPLEMENT_XML_SCENE_CTRL_DATA_OPERATIONS(XMLSceneCameraCtrlData)
IMPLEMENT_XML_SCENE_CTRL_DATA_OPERATIONS(XMLSceneScreenCtrlData)
IMPLEMENT_XML_SCENE_CTRL_DATA_OPERATIONS(XMLSceneMusicCtrlData)
IMPLEMENT_XML_SCENE_CTRL_DATA_OPERATIONS(XMLSceneNpcCtrlData)
IMPLEMENT_XML_SCENE_CTRL_DATA_OPERATIONS(XMLScenePcCtrlData)
