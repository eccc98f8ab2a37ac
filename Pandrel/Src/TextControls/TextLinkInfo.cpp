#include "TextControls/TextLinkInfo.h"

TextLinkInfo::TextLinkInfo(const TextLinkInfo& Other)
    : Kind(Other.Kind), Type(Other.Type), ID(Other.ID), Color(Other.Color), Underline(Other.Underline),
      Title(Other.Title), Relation(Other.Relation), Level(Other.Level)
{
}
