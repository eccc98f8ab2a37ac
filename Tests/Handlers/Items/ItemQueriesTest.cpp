// The console's item queries: names and grades, class steps, slot and weapon captions, the
// enchant bonuses, castles, shot powers, actions and line breaks, by table.
#include "ItemHandlerTest.h"

#include "GameData.h"
#include "Binding/ScriptStructsItem.h"

// Calls the console's item queries directly and compares their answers with tables of inputs and
// results. The data behind them is first put into the global game-data and item tables, often with
// made-up texts that tell which entry was read. Much of the checking is about the edges: ids
// outside a table, missing entries, and output arguments that must stay as they were when nothing
// is found.
TEST_F(ItemHandlerTest, NamesAndGradesAnswerOnlyInsideTheirTables)
{
    // An item with an additional name, which is joined to the name with a hyphen, and with the
    // armour type that counts as a sigil.
    FQvItemDataBase Blessed;
    Blessed.Name = TEXT("Sword");
    Blessed.AdditionalName = TEXT("Haste");
    Blessed.ItemKind = QVITEM_Armor;
    Blessed.ArmorType = 4;
    GQvItemData->SetItemData(500, Blessed);
    FString Name = TEXT("untouched");
    EXPECT_TRUE(NConsoleWnd::MakeFullItemName(Name, 500));
    EXPECT_TEXT_EQ(Name, FString(TEXT("Sword-Haste")));
    EXPECT_TRUE(NConsoleWnd::MakeFullItemName(Name, SwordID));
    EXPECT_TEXT_EQ(Name, FString(TEXT("Short Sword")));
    // Reset to a marker, so the check after the failed call shows that the output was left alone
    // and not emptied.
    Name = TEXT("untouched");
    EXPECT_FALSE(NConsoleWnd::MakeFullItemName(Name, UnknownID));
    EXPECT_TEXT_EQ(Name, FString(TEXT("untouched")));
    EXPECT_TRUE(NConsoleWnd::IsSigilArmor(500));
    EXPECT_FALSE(NConsoleWnd::IsMagicalArmor(500));
    // A negative class id must answer false instead of reading outside the item table.
    EXPECT_FALSE(NConsoleWnd::IsSigilArmor(-1));

    // Grades 0 and 12 lie just outside the named range, whose last entry is 11, and answer null
    // rather than an empty text.
    EXPECT_EQ(NConsoleWnd::GetItemGradeString(0), nullptr);
    EXPECT_EQ(NConsoleWnd::GetItemGradeString(12), nullptr);
    EXPECT_TEXT_EQ(FString(NConsoleWnd::GetItemGradeString(11)), FString(TEXT("event")));
    EXPECT_FALSE(NConsoleWnd::IsGradeString(TEXT("[event]")));

    // Pairs of class id and step. Neighbouring ids can differ: 57 is step 3 while 58 has none, so
    // the step cannot be taken from ranges of ids alone. An id without a step gives -1.
    const std::pair<INT, INT> Steps[] = {{0, 1}, {124, 1}, {56, 2}, {57, 3}, {100, 3}, {58, -1}, {140, 4},
                                         {147, -1}, {181, 5}, {192, -1}};
    for (const auto& [ClassID, Step] : Steps)
        EXPECT_EQ(NConsoleWnd::GetClassStep(ClassID), Step) << ClassID;
}

TEST_F(ItemHandlerTest, CaptionsComeFromTheSystemStringsOfTheirRules)
{
    // Each string is named after its own index, so a wrong caption tells which system string was
    // read instead.
    for (const INT Index : {229, 231, 235, 242, 243, 245, 1024, 1638, 1987, 3638, 43, 1649, 306, 310, 1049, 1056})
        GQvGameData->SetSystemString(Index, FString::Printf(TEXT("s%d"), Index));
    // The expected text "old" means the caption is left as it was. Slot 0x4001 contains the bit of
    // 0x4000 but matches nothing, so the slot is compared as a whole value. Armour in slot 0x400
    // joins slot and armour type, and with type 0 the part after the slash stays empty. The last
    // row is bit 40, which would be lost if the slot were cut to 32 bits.
    const struct
    {
        INT Kind;
        SQWORD Slot;
        INT ArmorType;
        const TCHAR* Expected;
    } Slots[] = {
        {0, 0x100, 0, TEXT("s242")},     {0, 0x4000, 0, TEXT("s243")},   {0, 0x4001, 0, TEXT("old")},
        {1, 0x1, 0, TEXT("s229")},       {1, 0x100, 4, TEXT("s1987")},   {1, 0x100, 1, TEXT("s231")},
        {1, 0x400, 1, TEXT("s235 / s245")}, {1, 0x400, 0, TEXT("s235 / ")}, {1, 0x40000, 0, TEXT("s1024")},
        {1, 0x100000, 0, TEXT("old")},   {2, 0x1000000, 0, TEXT("s1638")}, {2, 0x1, 0, TEXT("old")},
        {2, 0x100LL << 32, 0, TEXT("s3638")},
    };
    for (const auto& Case : Slots)
    {
        // Set again for each row, so that an untouched caption can be told from one left by the
        // row before.
        FString Caption = TEXT("old");
        NConsoleWnd::GetSlotTypeString(Case.Kind, Case.Slot, Caption, Case.ArmorType);
        EXPECT_TEXT_EQ(Caption, FString(Case.Expected)) << Case.Kind << " " << Case.Slot;
    }
    EXPECT_TEXT_EQ(NConsoleWnd::GetWeaponTypeString(1), FString(TEXT("s43")));
    EXPECT_TEXT_EQ(NConsoleWnd::GetWeaponTypeString(17), FString(TEXT("s1649")));
    EXPECT_TEXT_EQ(NConsoleWnd::GetWeaponTypeString(9), FString());
    EXPECT_TEXT_EQ(NConsoleWnd::GetAttackSpeedString(259), FString(TEXT("s310")));
    EXPECT_TEXT_EQ(NConsoleWnd::GetAttackSpeedString(406), FString(TEXT("s306")));
    EXPECT_TEXT_EQ(NConsoleWnd::GetManorName(1), FString(TEXT("s1049")));
    // Manor 1 reads string 1049 and manor 9 reads 1056, not 1057, so the index is no fixed offset
    // from the manor id. Manor 10 has no name and gives an empty text.
    EXPECT_TEXT_EQ(NConsoleWnd::GetManorName(9), FString(TEXT("s1056")));
    EXPECT_TEXT_EQ(NConsoleWnd::GetManorName(10), FString());
}

TEST_F(ItemHandlerTest, AClassNameIsTheSystemStringItsClassTablePointsAt)
{
    GQvGameData->SetSystemString(258, TEXT("Arcanist"));
    // Checks the table entry the next line relies on, so a changed class table fails here and not
    // as a wrong name.
    ASSERT_EQ(Console->GetDataManager()->GetClassNameSysStringIndexByClassIndex(11), 258);
    EXPECT_TEXT_EQ(FString(Console->GetClassType(11)), FString(TEXT("Arcanist")));
    // Two kinds of missing name are kept apart: an empty text when the class has a string index
    // but no string, and null when the class has no index or is out of range.
    EXPECT_TEXT_EQ(FString(Console->GetClassType(88)), FString()) << "a class whose system string is missing";
    EXPECT_EQ(Console->GetClassType(60), nullptr) << "a class the table has no string for";
    EXPECT_EQ(Console->GetClassType(-1), nullptr);
}

TEST_F(ItemHandlerTest, EnchantValuesFollowTheirTablesAndTiers)
{
    // Below R the armour bonus is 3 at level 3 and 6 at level 4. The R sword at level 16 adds up
    // its tiers: 3*6 + 3*12 + 3*18 + 3*24 + 4*30 = 300. The second kind gives one and a half times
    // the ordinary bonus: 63 for 42, and 27 for 18 at level 3. The functions that take a base add
    // the bonus to it: 100 + 9 = 109 for physical defence, and 10 + 63 = 73 for magical defence at
    // R.
    const struct
    {
        const char* Name;
        INT Value;
        INT Expected;
    } Cases[] = {
        {"armour below R, level 4", NConsoleWnd::GetArmorEnchantedValue(4, 5, 0), 6},
        {"armour below R, level 3", NConsoleWnd::GetArmorEnchantedValue(3, 5, 0), 3},
        {"armour R, ordinary", NConsoleWnd::GetArmorEnchantedValue(10, 8, 0), 42},
        {"armour R, second kind", NConsoleWnd::GetArmorEnchantedValue(10, 8, 1), 63},
        {"armour R, other kind", NConsoleWnd::GetArmorEnchantedValue(10, 8, 2), 0},
        {"weapon level 4", NConsoleWnd::GetWeaponEnchantedNum(4), 5},
        {"two-handed sword, C grade, level 5", NConsoleWnd::GetEnchantedPhysicalDamageBonus(1, 0x4000, 2, 5, 0), 28},
        {"one-handed sword, C grade, level 5", NConsoleWnd::GetEnchantedPhysicalDamageBonus(1, 0x80, 2, 5, 0), 21},
        {"magic, D grade, level 2", NConsoleWnd::GetEnchantedMagicalDamageBonus(3, 0, 1, 2, 0), 4},
        {"level 0", NConsoleWnd::GetEnchantedPhysicalDamageBonus(1, 0, 9, 0, 0), 0},
        // Tiers of levels 1 to 16 with k 6: 6 6 6 12 12 12 18 18 18 24 24 24 30 30 30 30.
        {"R sword, level 16", NConsoleWnd::GetEnchantedPhysicalDamageBonus(3, 0, 8, 16, 0), 300},
        {"R sword, second kind", NConsoleWnd::GetEnchantedPhysicalDamageBonus(3, 0, 8, 3, 1), 27},
        {"R magic, level 4", NConsoleWnd::GetMagicalDamage(3, 0, 9, 4, 100, 0), 125},
        {"defence below R uses the table", NConsoleWnd::GetPhysicalDefense(2, 5, 100, 0), 109},
        {"shield defence", NConsoleWnd::GetEnchantedShieldDefenseBonus(3, 4, 0), 6},
        {"defence R", NConsoleWnd::GetMagicalDefense(8, 10, 10, 1), 73},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Case.Value, Case.Expected) << Case.Name;
    EXPECT_EQ(NConsoleWnd::GetEnchantTableValue(0, 1, 6), 5.f);
    EXPECT_EQ(NConsoleWnd::GetEnchantTableValue(1, 3, 4), 8.f);
    // A row outside the table answers 0 instead of reading past its end.
    EXPECT_EQ(NConsoleWnd::GetEnchantTableValue(12, 1, 0), 0.f);
    EXPECT_EQ(NConsoleWnd::GetEnchantTableValue(2, 3, 5), 10.f);
    // The server type is global and changes the answer for the same arguments from 10 to 8, so it
    // is set after the look-ups that expect the other values.
    GQvServerType = 2;
    EXPECT_EQ(NConsoleWnd::GetEnchantTableValue(2, 3, 5), 8.f);
    EXPECT_EQ(NConsoleWnd::GetEnchantTableValue(3, 0, 0), 3.f);
}

TEST_F(ItemHandlerTest, RGradeBonusesSetOrAddTheirMembers)
{
    FArmorEnchantBonusValue Armor;
    Armor.BonusValues[0] = 1.f;
    NConsoleWnd::GetArmorBonusEnchantValue(0x400, 8, 6, 0, Armor);
    EXPECT_FLOAT_EQ(Armor.BonusValues[0], 7.f);
    EXPECT_FLOAT_EQ(Armor.BonusValues[1], 4.2f);
    // Three calls that must change nothing: a grade below R, an unsupported kind, and a slot
    // without this bonus.
    NConsoleWnd::GetArmorBonusEnchantValue(0x400, 7, 6, 0, Armor);
    NConsoleWnd::GetArmorBonusEnchantValue(0x400, 8, 6, 2, Armor);
    NConsoleWnd::GetArmorBonusEnchantValue(0x2000, 8, 6, 0, Armor);
    EXPECT_FLOAT_EQ(Armor.BonusValues[0], 7.f);

    FQvItemDataBase Ring;
    Ring.ItemKind = QVITEM_Armor;
    // These bits choose which members receive a bonus. Members 0 and 10 change below, while member
    // 4 has no bit here and keeps its 9.
    Ring.EnchantStatBits = 0x4 | 0x80;
    GQvItemData->SetItemData(600, Ring);
    FItemEnchantBonusValue Item;
    // The members start at 9 so that adding can be told from overwriting: 9 plus five times 1.2
    // gives 15.
    Item.BonusValues[0] = 9.f;
    Item.BonusValues[4] = 9.f;
    NConsoleWnd::GetItemBonusEnchantValue(600, 8, 7, 1, Item);
    // Levels 4 to 6 give k, level 7 gives 2k: 5k.
    EXPECT_FLOAT_EQ(Item.BonusValues[0], 15.f);
    EXPECT_FLOAT_EQ(Item.BonusValues[10], 1.5f);
    EXPECT_FLOAT_EQ(Item.BonusValues[4], 9.f);
    // Neither an item without data nor a grade below R may add a second bonus.
    NConsoleWnd::GetItemBonusEnchantValue(UnknownID, 8, 7, 1, Item);
    NConsoleWnd::GetItemBonusEnchantValue(600, 2, 7, 1, Item);
    EXPECT_FLOAT_EQ(Item.BonusValues[0], 15.f);
}

TEST_F(ItemHandlerTest, CastlesShotPowersActionsAndLineBreaksComeFromTheGameData)
{
    // The columns are split by tabs: id, name, location, description, region. The second row stops
    // after the name, so its missing texts answer null and its region 0, the same as for castle
    // 99, which is not in the table.
    GQvGameData->ImportCastleTable(TEXT("1\tAshford\tAshford Vale\tA river keep.\t11\n2\tBrightwater\n"), TEXT("C.tsv"));
    const struct
    {
        INT CastleID;
        const TCHAR* Name;
        const TCHAR* Location;
        const TCHAR* Description;
        INT Region;
    } Castles[] = {
        {1, TEXT("Ashford"), TEXT("Ashford Vale"), TEXT("A river keep."), 11},
        {2, TEXT("Brightwater"), nullptr, nullptr, 0},
        {99, nullptr, nullptr, nullptr, 0},
    };
    // Turns null into a word, so that null can be compared as text and stays distinct from an
    // empty string.
    const auto Text = [](const TCHAR* Found) { return Found ? FString(Found) : FString(TEXT("none")); };
    for (const auto& Case : Castles)
    {
        EXPECT_TEXT_EQ(Text(NConsoleWnd::GetCastleName(Case.CastleID)), Text(Case.Name)) << Case.CastleID;
        EXPECT_TEXT_EQ(Text(NConsoleWnd::GetCastleLocationName(Case.CastleID)), Text(Case.Location)) << Case.CastleID;
        EXPECT_TEXT_EQ(Text(NConsoleWnd::GetCastleDesc(Case.CastleID)), Text(Case.Description)) << Case.CastleID;
        EXPECT_EQ(NConsoleWnd::GetCastleRegionID(Case.CastleID), Case.Region) << Case.CastleID;
    }

    // The power is this constant times the level, with the level capped at 30: level 10 gives 10 *
    // 1.5 = 15, and levels 30 and 45 both give 45. A pair of keys without a constant, or a
    // negative key, gives 0.
    GQvGameData->SetEnchantStatBonusConstant(1, 2, 0, FQvEnchantStatBonus{1.5f, 2.5f});
    const struct
    {
        INT First, Level, Second;
        FLOAT Soul, Spirit;
    } Shots[] = {{1, 10, 2, 15.f, 25.f}, {1, 30, 2, 45.f, 75.f}, {1, 45, 2, 45.f, 75.f}, {1, 10, 3, 0.f, 0.f},
                 {-1, 10, 2, 0.f, 0.f}};
    for (const auto& Case : Shots)
    {
        EXPECT_FLOAT_EQ(NConsoleWnd::GetSoulShotPower(Case.First, Case.Level, Case.Second, 0), Case.Soul) << Case.Level;
        EXPECT_FLOAT_EQ(NConsoleWnd::GetSpiritShotPower(Case.First, Case.Level, Case.Second, 0), Case.Spirit)
            << Case.Level;
    }

    FQvActionData Sit;
    // Id 0 is a valid action and must be found, not treated as no action.
    Sit.ActionID = 0;
    Sit.Name = TEXT("Sit");
    GQvGameData->SetActionData(Sit);
    // Asserted because the next line follows the pointer.
    ASSERT_NE(NConsoleWnd::GetActionData(0), nullptr);
    EXPECT_TEXT_EQ(NConsoleWnd::GetActionData(0)->Name, TEXT("Sit"));
    EXPECT_EQ(NConsoleWnd::GetActionData(1), nullptr);

    FString Lines = TEXT("untouched");
    // A null source leaves the output as it was.
    NConsoleWnd::GetNewLineString(nullptr, Lines);
    EXPECT_TEXT_EQ(Lines, TEXT("untouched"));
    // The source holds a backslash and the letter n as two characters, and the pair is replaced by
    // a carriage return and a line feed.
    NConsoleWnd::GetNewLineString(TEXT("Hold\\nfast"), Lines);
    EXPECT_TEXT_EQ(Lines, TEXT("Hold\r\nfast"));
}
