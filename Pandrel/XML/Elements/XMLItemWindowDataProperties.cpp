// The UI editor's property rows of the "ItemWindow" element on its live item grid: the plain
// numbers and switches, the window type as a word, the five cell texture groups (width, height,
// texture) and the outline group. A write of a texture group's side passes the group's current
// values for the rest, with the new-toggle offsets and the blank dependency back at 0.
#include "Elements/XMLItemWindowData.h"
#include "Elements/XMLPropertyRows.h"

#include "ItemWindows/NCItemWnd.h"

namespace
{
using FTextureGetter = void (NCItemWnd::*)(FString&, INT&, INT&) const;
using FTextureSetter = void (*)(NCItemWnd&, const FString&, INT, INT);

// Ties a group's name to the calls that read and write it. Get is a member pointer because the
// five getters share one signature. Set is a plain function pointer because the grid's setters
// differ in their parameter count, and a lambda without captures converts to it while filling in
// the extra arguments.
struct FTextureGroup
{
    const TCHAR* Name;
    FTextureGetter Get;
    FTextureSetter Set;
};

const FTextureGroup TextureGroups[] = {
    {TEXT("BackgroundItem"), &NCItemWnd::GetBackgroundTexture,
     [](NCItemWnd& Grid, const FString& Path, INT Width, INT Height) { Grid.SetBackgroundTexture(Path, Width, Height); }},
    {TEXT("SelectedItem"), &NCItemWnd::GetSelectedTexture,
     [](NCItemWnd& Grid, const FString& Path, INT Width, INT Height) { Grid.SetSelectedTexture(Path, Width, Height); }},
    {TEXT("NewToggleItem"), &NCItemWnd::GetNewToggleTexture,
     [](NCItemWnd& Grid, const FString& Path, INT Width, INT Height) {
         Grid.SetNewToggleTexture(Path, Width, Height, 0, 0);
     }},
    {TEXT("UnselectedItem"), &NCItemWnd::GetUnselectedTexture,
     [](NCItemWnd& Grid, const FString& Path, INT Width, INT Height) { Grid.SetUnselectedTexture(Path, Width, Height); }},
    {TEXT("BlankItem"), &NCItemWnd::GetBlankTexture,
     [](NCItemWnd& Grid, const FString& Path, INT Width, INT Height) { Grid.SetBlankTexture(Path, Width, Height, 0); }},
};

const XMLPropertyWord WindowTypeWords[] = {{TEXT("ScrollType"), NCItemWnd::ITEMWNDTYPE_ScrollType},
                                           {TEXT("SideButtonType"), NCItemWnd::ITEMWNDTYPE_SideButtonType}};

// Each row pairs a property name with a read and a write of the live grid. The noScroll row is
// inverted, since the grid keeps whether the bar is shown: writing 5 calls ShowScrollBar(0), and
// writing 0 calls ShowScrollBar(1). A read gives just 0 or 1, so a written 5 does not come back as
// 5.
const XMLNumberRow<NCItemWnd> NumberRows[] = {
    {TEXT("col"), [](NCItemWnd& G) { return G.GetCol(); }, [](NCItemWnd& G, INT V) { G.SetCol(V); }},
    {TEXT("row"), [](NCItemWnd& G) { return G.GetRow(); }, [](NCItemWnd& G, INT V) { G.SetRow(V); }},
    {TEXT("maxItem"), [](NCItemWnd& G) { return G.GetMaxItem(); }, [](NCItemWnd& G, INT V) { G.SetMaxItem(V); }},
    {TEXT("itemWidth"), [](NCItemWnd& G) { return G.GetIconWidth(); }, [](NCItemWnd& G, INT V) { G.SetIconWidth(V); }},
    {TEXT("itemHeight"), [](NCItemWnd& G) { return G.GetIconHeight(); },
     [](NCItemWnd& G, INT V) { G.SetIconHeight(V); }},
    {TEXT("gapX"), [](NCItemWnd& G) { return G.GetGapX(); }, [](NCItemWnd& G, INT V) { G.SetGapX(V); }},
    {TEXT("gapY"), [](NCItemWnd& G) { return G.GetGapY(); }, [](NCItemWnd& G, INT V) { G.SetGapY(V); }},
    {TEXT("NoSelectItem"), [](NCItemWnd& G) { return G.GetNoSelectItem(); },
     [](NCItemWnd& G, INT V) { G.SetNoSelectItem(V); }},
    {TEXT("NoItemDrag"), [](NCItemWnd& G) { return G.GetNoItemDrag(); }, [](NCItemWnd& G, INT V) { G.SetNoItemDrag(V); }},
    {TEXT("OffsetX"), [](NCItemWnd& G) { return G.GetOffsetX(); }, [](NCItemWnd& G, INT V) { G.SetOffsetX(V); }},
    {TEXT("OffsetY"), [](NCItemWnd& G) { return G.GetOffsetY(); }, [](NCItemWnd& G, INT V) { G.SetOffsetY(V); }},
    {TEXT("ButtonClick"), [](NCItemWnd& G) { return G.GetButtonClick(); },
     [](NCItemWnd& G, INT V) { G.SetButtonClick(V); }},
    {TEXT("UseCoolTime"), [](NCItemWnd& G) { return G.GetUseCoolTime(); },
     [](NCItemWnd& G, INT V) { G.SetUseCoolTime(V); }},
    {TEXT("noScroll"), [](NCItemWnd& G) { return G.IsShowScrollBar() ? 0 : 1; },
     [](NCItemWnd& G, INT V) { G.ShowScrollBar(V == 0 ? 1 : 0); }},
    {TEXT("ShowIconFrame"), [](NCItemWnd& G) { return G.GetShowIconFrame(); },
     [](NCItemWnd& G, INT V) { G.SetShowIconFrame(V); }},
    {TEXT("SimpleTooltip"), [](NCItemWnd& G) { return G.GetSimpleTooltip(); },
     [](NCItemWnd& G, INT V) { G.SetSimpleTooltip(V); }},
    {TEXT("CompareTooltip"), [](NCItemWnd& G) { return G.GetCompareTooltip(); },
     [](NCItemWnd& G, INT V) { G.SetCompareTooltip(V); }},
};

// The selected group's defaults are the frame the grid loads when the definition names none.
// Each side is marked by its own value only: the editor does not write a value marked default,
// so marking a custom texture because the width is 34 would drop it from the saved document
// (lost data).
void MarkSelectedDefaults(const FString& Side, NUIEditorPropertyValue& Value)
{
    // The flag is raised here but not lowered, so a value that differs from the default keeps
    // whatever bDefault the caller passed in.
    if ((Side == TEXT("width") || Side == TEXT("height")) && Value.Number == NCItemWnd::DefaultSelectedSize)
        Value.bDefault = 1;
    if (Side == TEXT("texture") && Value.Text.Equals(NCItemWnd::DefaultSelectedTexture))
        Value.bDefault = 1;
}

// Reads all three values of the group before anything else, because Set takes them together and a
// write of one side must hand back the other two unchanged. With a 32 by 32 group, writing width
// 40 calls Set with the current path, 40 and 32. The answer is 1 for a known side and 0 for
// another word.
INT AccessTextureGroup(NCItemWnd& Grid, const FTextureGroup& Group, const TArray<FString>& Parts,
                       NUIEditorPropertyValue& Value, const XMLPropertyMode& Mode)
{
    FString Path;
    INT Width = 0;
    INT Height = 0;
    (Grid.*Group.Get)(Path, Width, Height);
    // The group name without a side answers only a check, and then only when the group has a
    // texture path. A read or write of the bare name gives 0.
    if (Parts.Num() < 2)
        return Mode.bCheck && Path.Len() > 0;
    const FString& Side = Parts[1];
    // The lambdas refer to the locals Path, Width and Height, so they must not be kept beyond this
    // call.
    if (Side == TEXT("width"))
        XMLAccessIntegerRow(Value, Mode.bSet, [&] { return Width; }, [&](INT V) { Group.Set(Grid, Path, V, Height); });
    else if (Side == TEXT("height"))
        XMLAccessIntegerRow(Value, Mode.bSet, [&] { return Height; }, [&](INT V) { Group.Set(Grid, Path, Width, V); });
    else if (Side == TEXT("texture"))
        XMLAccessTextRow(Value, Mode.bSet, [&] { return Path; },
                         [&](const FString& Text) { Group.Set(Grid, Text, Width, Height); });
    else
        return 0;
    // The getter's address identifies the selected group, the only one whose defaults are marked.
    // This has to follow the row calls above, because the marking compares what they have put in
    // Value. A write is left out, as it reports nothing back.
    if (!Mode.bSet && Group.Get == &NCItemWnd::GetSelectedTexture)
        MarkSelectedDefaults(Side, Value);
    return 1;
}

// The two outline textures have a setter each, so a write touches one and need not pass the other
// along, unlike the groups with a size.
INT AccessOutLines(NCItemWnd& Grid, const TArray<FString>& Parts, NUIEditorPropertyValue& Value,
                   const XMLPropertyMode& Mode)
{
    const FString Up = Grid.GetOutLineUpTextureName();
    const FString Down = Grid.GetOutLineDownTextureName();
    // For the bare group name, one named texture out of the two is enough for a check to succeed.
    if (Parts.Num() < 2)
        return Mode.bCheck && (Up.Len() > 0 || Down.Len() > 0);
    // Past the test below, a false bUp can only mean "OutLineDown". The later choices between the
    // two sides rely on that.
    const UBOOL bUp = Parts[1] == TEXT("OutLineUp");
    if (!bUp && Parts[1] != TEXT("OutLineDown"))
        return 0;
    if (Mode.bSet)
    {
        if (bUp)
            Grid.SetOutLineUpTexture(Value.Text);
        else
            Grid.SetOutLineDownTexture(Value.Text);
        return 1;
    }
    // The texture is compared with the default of its own side, so the up default set as the down
    // texture is not marked. An empty texture is still answered with 1 here; only the bare group
    // name depends on the text.
    Value.Text = bUp ? Up : Down;
    if (Value.Text.Equals(bUp ? NCItemWnd::DefaultOutLineUpTexture : NCItemWnd::DefaultOutLineDownTexture))
        Value.bDefault = 1;
    return 1;
}
}

// Offers the path's first part to the number rows, then to the window type, the texture groups and
// the outline group, and stops at the first that knows it. The lambda writes its result into the
// caller's Value, and a name that none of them knows gives 0.
INT XMLItemWindowData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                      const XMLPropertyMode& Mode)
{
    guard(XMLItemWindowData::AccessProperty);
    return XMLAccessElementRows<NCItemWnd>(*this, Control, Path, Value, Mode, [&](NCItemWnd& Grid,
                                                                                  const TArray<FString>& Parts) {
        // Taken without a length test, so the path must arrive split into at least one part.
        const FString& Name = Parts[0];
        if (XMLAccessNumberRow(NumberRows, Grid, Name, Value, Mode.bSet))
            return 1;
        if (Name == TEXT("ItemWndType"))
        {
            // A write first goes back to the scroll type, so that a word outside the two leaves it.
            if (Mode.bSet)
                Grid.SetWndType(NCItemWnd::ITEMWNDTYPE_ScrollType);
            // The read sorts the grid's type into two cases: 1 for the side-button type and 0 for
            // anything else.
            XMLAccessWordRow(WindowTypeWords, NCItemWnd::ITEMWNDTYPE_ScrollType, Value, Mode.bSet,
                             [&] { return Grid.GetWndType() == NCItemWnd::ITEMWNDTYPE_SideButtonType ? 1 : 0; },
                             [&](INT Type) { Grid.SetWndType(Type); });
            return 0;
        }
        for (const FTextureGroup& Group : TextureGroups)
        {
            if (Name == Group.Name)
                return AccessTextureGroup(Grid, Group, Parts, Value, Mode);
        }
        // The outline group stands outside TextureGroups because it holds two textures and no
        // size, which does not fit the path, width and height shape of FTextureGroup.
        if (Name == TEXT("ButtonItem"))
            return AccessOutLines(Grid, Parts, Value, Mode);
        return 0;
    });
    unguard;
}
