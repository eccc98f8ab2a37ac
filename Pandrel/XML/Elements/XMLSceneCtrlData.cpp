#include "Elements/XMLSceneCtrlData.h"

namespace
{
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

XMLScenePcItemData::XMLScenePcItemData()
{
    for (INT& Item : Items)
        Item = -1;
}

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
