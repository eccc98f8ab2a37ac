// The "ShortcutItemWindow" element: its two switches, the cache record, the slot it builds with
// its bar position, and the editor's rows.
#include "ElementsTest.h"

#include "Elements/XMLShortcutItemWindowData.h"
#include "ItemWindows/NCShortcutItemWnd.h"
#include "Tools/NUIEditorTaskManager.h"

namespace
{
class ShortcutItemWindowElementTest : public ElementsTest
{
protected:
    // Four slots for all the tests here: one with no switches, one with both, one with a word that
    // is not "true", and one named Shortcut7 inside a bar window, so that it gets a bar position.
    static std::string Slots()
    {
        return Element("ShortcutItemWindow", "Plain", "") +
               Element("ShortcutItemWindow", "Outlined", R"( alwaysShowOutline="true" useReservedShortcut="true")") +
               Element("ShortcutItemWindow", "Odd", R"( alwaysShowOutline="yes")") +
               Window("ShortcutWndVertical_2", Element("ShortcutItemWindow", "Shortcut7", ""));
    }
};
}

TEST_F(ShortcutItemWindowElementTest, TheSwitchesReadBackAndWriteTheSameBytesAgain)
{
    XMLDataManager Original;
    ASSERT_TRUE(TryDefine(Slots(), Original));
    EXPECT_EQ(Definition<XMLShortcutItemWindowData>(TEXT("Outlined"), Original)->GetAlwaysShowOutline(), 1);
    EXPECT_EQ(Definition<XMLShortcutItemWindowData>(TEXT("Outlined"), Original)->GetUseReservedShortcut(), 1);
    // "yes" is not taken for true; the switch reads as 0.
    EXPECT_EQ(Definition<XMLShortcutItemWindowData>(TEXT("Odd"), Original)->GetAlwaysShowOutline(), 0);
    // The first store writes the cache and a second, empty one reads it, so what is compared below
    // has been through the cache and is not the original object.
    ASSERT_TRUE(Original.SaveXdat());
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    for (const TCHAR* Name : {TEXT("Plain"), TEXT("Outlined"), TEXT("Odd")})
    {
        XMLShortcutItemWindowData* Read = Definition<XMLShortcutItemWindowData>(Name, Imported);
        ASSERT_NE(Read, nullptr);
        EXPECT_EQ(RecordBytes(*Read), RecordBytes(*Definition<XMLShortcutItemWindowData>(Name, Original)))
            << Utf8(Name);
    }
    // The record ends with the two switches as 32-bit ints.
    const TArray<BYTE> Outlined = RecordBytes(*Definition<XMLShortcutItemWindowData>(TEXT("Outlined"), Imported));
    const TArray<BYTE> Switches = Written(INT(1), INT(1));
    // Without this the index in the loop would go below zero for a record shorter than the two
    // switches.
    ASSERT_GE(Outlined.Num(), Switches.Num());
    for (INT Index = 0; Index < Switches.Num(); ++Index)
        EXPECT_EQ(Outlined[Outlined.Num() - Switches.Num() + Index], Switches[Index]);
}

TEST_F(ShortcutItemWindowElementTest, ASlotTakesItsBarPositionFromItsAndItsBarsNames)
{
    // Shortcut7 is place 6 counted from 0, and the numbers fit twelve places to a bar: 24 + 6 = 30
    // for ShortcutWndVertical_2, 12 + 6 = 18 for the flight bar, and 6 for the horizontal one. An
    // unknown bar or slot name gives -1.
    const struct
    {
        const TCHAR* Parent;
        const TCHAR* Name;
        INT SlotID;
    } Cases[] = {
        {TEXT("ShortcutWndVertical_2"), TEXT("Shortcut7"), 30}, {TEXT("FlightShortCutWnd"), TEXT("Shortcut7"), 18},
        {TEXT("ShortcutWndHorizontal"), TEXT("Shortcut7"), 6},  {TEXT("ShortcutWndVertical_2"), TEXT("Slot7"), -1},
        {TEXT("MacroWnd"), TEXT("Shortcut7"), -1},
        // Digits past the integer range give no slot rather than an overflowed number.
        {TEXT("ShortcutWndVertical_99999999999"), TEXT("Shortcut7"), -1},
        {TEXT("ShortcutWndVertical_1"), TEXT("Shortcut2147483647999"), -1},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(XMLShortcutItemWindowData::SlotIDFromNames(Case.Parent, Case.Name), Case.SlotID) << Utf8(Case.Name);

    Define(Slots());
    NCShortcutItemWnd* Bound = Created<NCShortcutItemWnd>(TEXT("Shortcut7"));
    ASSERT_NE(Bound, nullptr);
    // The created slot must arrive at the same 30 as the table above, this time from the names of
    // the real windows.
    EXPECT_EQ(Bound->GetShortcutSlotID(), 30);
    NCShortcutItemWnd* Outlined = Created<NCShortcutItemWnd>(TEXT("Outlined"));
    ASSERT_NE(Outlined, nullptr);
    EXPECT_EQ(Outlined->GetAlwaysShowOutline(), 1);
    EXPECT_EQ(Outlined->GetUseReservedShortcut(), 1);
    EXPECT_EQ(Created<NCShortcutItemWnd>(TEXT("Plain"))->GetShortcutSlotID(), -1);
}

TEST_F(ShortcutItemWindowElementTest, TheEditorRowsReadAndSetTheSwitches)
{
    Define(Slots());
    XMLShortcutItemWindowData* Data = Definition<XMLShortcutItemWindowData>(TEXT("Plain"));
    NCShortcutItemWnd* Slot = Created<NCShortcutItemWnd>(TEXT("Plain"));
    ASSERT_TRUE(Data && Slot);
    NUIEditorPropertyValue Value;
    Value.Number = 1;
    // A first mode value of 1 writes Value into the slot, a 0 reads the slot into Value.
    EXPECT_TRUE(Data->AccessProperty(Slot, TEXT("useReservedShortcut"), Value, XMLPropertyMode{1, 0, 0}));
    EXPECT_EQ(Slot->GetUseReservedShortcut(), 1);
    // Cleared before reading, so the 1 found afterwards must have come from the slot and not from
    // the earlier write.
    Value.Number = 0;
    EXPECT_TRUE(Data->AccessProperty(Slot, TEXT("useReservedShortcut"), Value, XMLPropertyMode{0, 0, 0}));
    EXPECT_EQ(Value.Number, 1);
    // A name the element does not know is answered with false, not silently accepted.
    EXPECT_FALSE(Data->AccessProperty(Slot, TEXT("Unknown"), Value, XMLPropertyMode{0, 0, 0}));
}
