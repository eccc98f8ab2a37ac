// NCHtmlControlHost: what a laid-out page asks of the viewer that owns it. When the layout is
// final, every link, action, button, form field and image unit registers a real control (or
// loads its texture) at its place in the viewer; the viewer's controls then draw and take input.
#pragma once

#include "Engine.h"
#include "Binding/Package.h"

class NCHtmlTagInfo;
class UTexture;

// Where a link or action run lies: its position in the viewer, the second position (x for centred
// runs, y the cell's vertical offset), its size and wrap width, where its last line ends, its
// parent's position in the viewer and the font of the run.
struct FHtmlRunPlace
{
    INT X = 0;
    INT Y = 0;
    INT SecondX = 0;
    INT SecondY = 0;
    INT Width = 0;
    INT Height = 0;
    INT WrapWidth = 0;
    INT LinkEndX = 0;
    INT ParentX = 0;
    INT ParentY = 0;
    FONTID Font;
};

class PANDREL_API NCHtmlControlHost
{
public:
    virtual ~NCHtmlControlHost() = default;

    virtual void RegisterLinker(const FHtmlRunPlace& Place, const FString& Target, const FString& Value,
                                NCHtmlTagInfo* Unit) = 0;
    virtual void RegisterAction(const FHtmlRunPlace& Place, const FString& Target, const FString& Value,
                                NCHtmlTagInfo* Unit) = 0;
    virtual void RegisterButton(INT X, INT Y, INT Width, INT Height, const FString& NormalTexture,
                                const FString& PressedTexture, const FString& Action, const FString& Caption,
                                const FString& Message, const FString& Icon, INT Align, NCHtmlTagInfo* Unit) = 0;
    virtual void RegisterMultiEdit(INT X, INT Y, INT Width, INT Height, const FString& Var) = 0;
    virtual void RegisterEdit(INT X, INT Y, INT Width, INT Height, const FString& Var, INT EditType,
                              const FString& Action, INT MaxLength) = 0;
    virtual void RegisterComboBox(INT X, INT Y, INT Width, INT Height, const FString& Var, const FString& List,
                                  const FString& Selected) = 0;
    // The texture an image or background names; null when there is none.
    virtual UTexture* RegisterImage(const FString& Source) = 0;
};
