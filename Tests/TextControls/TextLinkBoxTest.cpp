// The text link box: the character link's icons, room for icons, the click events 3000, 3010 and
// 4960, the linked item's request and the item made from the game data.
#include "TextBoxesTest.h"

#include "ItemData.h"
#include "NetworkHandler.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "GameData/NServerItemManager.h"
#include "ItemWindows/NCItem.h"
#include "TextControls/NCTextLinkBox.h"
#include "Window/NCParam.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NWndUtil.h"
#include "Window/UIEventIDs.h"

namespace
{
// The box sits at (20, 20) in the frame: (120, 120) on the screen.
constexpr INT LinkBoxX = 120;
constexpr INT LinkBoxY = 120;

// Adds the textures a link box looks up by name and helpers that make a link and spell out what it
// should raise or show.
class TextLinkBoxTest : public TextBoxesTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the boxes made later need its console and frame.
        TextBoxesTest::SetUp();
        TArray<FString> Names;
        // Eleven level steps, each in a G and an R form, give 22 names; the mark and the four
        // button plates below bring them to 27. They share one prefix and are 16 x 16, while the
        // two item icons are 12 x 12, the sizes the expected widths count on.
        for (const TCHAR* Suffix : {TEXT("01"), TEXT("10"), TEXT("20"), TEXT("30"), TEXT("40"), TEXT("50"), TEXT("60"),
                                    TEXT("70"), TEXT("80"), TEXT("90"), TEXT("100")})
        {
            Names.AddItem(FString(TEXT("G")) + Suffix);
            Names.AddItem(FString(TEXT("R")) + Suffix);
        }
        for (const TCHAR* Name : {TEXT("GM"), TEXT("BtnGreen"), TEXT("BtnRed"), TEXT("BtnGreen_over"), TEXT("BtnRed_over")})
            Names.AddItem(Name);
        for (const FString& Name : Names)
            RegisterEngineTexture(new UTexture(*(TEXT("QvUI_CT1.ChatWindow.ChatLevelIcon_") + Name), FImage(16, 16)));
        RegisterEngineTexture(new UTexture(TEXT("QvUI_CT1.ChatWindow.ChatAssistIcon"), FImage(16, 16)));
        RegisterEngineTexture(new UTexture(TEXT("QvUI_CT1.ChatWindow_Df_ItemInfoIcon"), FImage(12, 12)));
        RegisterEngineTexture(new UTexture(TEXT("QvUI_CT1.ChatWindow_Df_ItemInfoIcon_Over"), FImage(12, 12)));
    }

    // The 10 x 10 given here is only a starting size, as SetTextLink fits the box to its title and
    // icons. All links sit at the same place, so a test removes one before it adds the next.
    NCTextLinkBox* AddLink(INT Type, INT ID, const TCHAR* Title, INT Relation = 0, INT Level = 0, INT ClassID = 0)
    {
        NCTextLinkBox* Box = Add(new NCTextLinkBox, TEXT("Link"), 20.f, 20.f, 10.f, 10.f);
        Box->SetTextLink(Type, ID, Title, Relation, Level, ClassID);
        return Box;
    }

    // "event Id Type=.. ID=.. Title=.. LinkName=.." as the listener notes UI event 3000.
    static FString ClickEvent(NCTextLinkBox* Box, INT Type, INT ID, const TCHAR* Title)
    {
        // String values stand between \x7F characters, numbers stand bare. The link's name is the
        // window path of the box, so the text has to be built while the box is still registered.
        return FString::Printf(TEXT("event 3000 Type=%d ID=%d Title=\x7F%s\x7F LinkName=\x7F"), Type, ID, Title) +
               NWndUtil::GetWindowPathName(Box) + TEXT("\x7F");
    }

    // Cuts the common prefix by length without comparing it:
    // "QvUI_CT1.ChatWindow.ChatLevelIcon_R50" becomes "ChatLevelIcon_R50". A missing texture reads
    // as "none", which lets the case table name it.
    static FString IconName(UTexture* Texture)
    {
        return Texture ? Texture->GetName().Mid(FString(TEXT("QvUI_CT1.ChatWindow.")).Len()) : FString(TEXT("none"));
    }

    // A reference to the handler's own list, so each call sees the requests made so far.
    const TArray<FNetworkRequest>& Requests() { return Engine.GetNetworkHandler()->GetRequests(); }
};
}

TEST_F(TextLinkBoxTest, ACharacterLinkShowsItsLevelOrMarkIconOnThePlateOfItsRelation)
{
    struct FCase
    {
        INT Level;
        INT Relation;
        const TCHAR* Icon;
        const TCHAR* Plate;
    };
    // Levels fall to the step below: 57 shows 50, 120 stops at 100, and 5 takes the lowest icon,
    // 01. Relation 0 gives the red set, 0x01 and 0x20 the green one. Bit 0x10 replaces the level
    // with the GM mark, and 0x40 shows the assist icon without a plate. With both bits, 0x50, the
    // GM mark wins.
    const FCase Cases[] = {
        {57, 0x00, TEXT("ChatLevelIcon_R50"), TEXT("ChatLevelIcon_BtnRed")},
        {57, 0x01, TEXT("ChatLevelIcon_G50"), TEXT("ChatLevelIcon_BtnGreen")},
        {5, 0x00, TEXT("ChatLevelIcon_R01"), TEXT("ChatLevelIcon_BtnRed")},
        {120, 0x20, TEXT("ChatLevelIcon_G100"), TEXT("ChatLevelIcon_BtnGreen")},
        {57, 0x10, TEXT("ChatLevelIcon_GM"), TEXT("ChatLevelIcon_BtnGreen")},
        {57, 0x40, TEXT("ChatAssistIcon"), TEXT("none")},
        {57, 0x50, TEXT("ChatLevelIcon_GM"), TEXT("ChatLevelIcon_BtnGreen")},
    };
    for (const FCase& Case : Cases)
    {
        NCTextLinkBox* Box = AddLink(TLT_Character, 9, TEXT("Ann"), Case.Relation, Case.Level);
        EXPECT_TEXT_EQ(IconName(Box->GetUserIcon()), Case.Icon) << Case.Level << " " << Case.Relation;
        EXPECT_TEXT_EQ(IconName(Box->GetUserPlate(0)), Case.Plate) << Case.Level << " " << Case.Relation;
        // The icon's room comes before the title.
        EXPECT_EQ(Box->GetWindowRect().Width, 3.f * Advance + NCTextLinkBox::UserIconExtent);
        Paint();
        // The order matters: the plate is drawn first and the icon over it. A case without a plate
        // expects the icon alone.
        TArray<FString> Expected;
        if (!FString(Case.Plate).Equals(TEXT("none")))
            Expected.AddItem(FString(TEXT("QvUI_CT1.ChatWindow.")) + Case.Plate);
        Expected.AddItem(FString(TEXT("QvUI_CT1.ChatWindow.")) + Case.Icon);
        EXPECT_TEXT_EQ(DrawnTextures(), Expected);
        // The box starts at 120 and the icon takes 16 pixels, so the title starts at 136.
        EXPECT_TEXT_EQ(DrawnTexts(), (TArray<FString>{TEXT("136,120 Ann")}));
        // Without this the next case would paint this link as well, and its texture list would not
        // match.
        RemoveWnd(Box);
    }

    // Without a level there is no icon and no room for it.
    NCTextLinkBox* Hidden = AddLink(TLT_Character, 9, TEXT("Ann"), 0, -1);
    // Level -1 turns the icon off, so the width is that of the three characters alone, 30 pixels.
    EXPECT_FALSE(Hidden->IsUserIconShowable());
    EXPECT_EQ(Hidden->GetWindowRect().Width, 3.f * Advance);
    Paint();
    EXPECT_EQ(DrawnTextures().Num(), 0);
}

TEST_F(TextLinkBoxTest, ClicksRaiseTheLinkEventsWithTheirParameters)
{
    // Only the events named here reach the journal, so the exact comparisons below cover these
    // three and no others.
    Listen({TextLinkClickedEvent, TextLinkRightClickedEvent, WebLinkClickedEvent});
    NCTextLinkBox* Item = AddLink(TLT_ItemKind, 57, TEXT("Sword"));
    // The leading colon and space do not reach the event: ChatMsg is expected as "hello".
    Item->SetTempChatMsg(TEXT(": hello"));
    // The title, not the item icon at its end.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(LinkBoxX + 5, LinkBoxY + 5));
    // X and Y get different offsets, so swapped coordinates would show: the event must carry
    // PosX=126 and PosY=127.
    Send(WM_RBUTTONDOWN, 0, MakePointLParam(LinkBoxX + 6, LinkBoxY + 7));
    // One left and one right click give exactly two entries, in click order. The right click's
    // event has the same fields as the left one's and adds the position and the chat text.
    EXPECT_TEXT_EQ(Journal(), (TArray<FString>{
                                  ClickEvent(Item, TLT_ItemKind, 57, TEXT("Sword")),
                                  FString::Printf(TEXT("event 3010 Type=2 ID=57 Title=\x7FSword\x7F LinkName=\x7F%s\x7F"
                                                       " PosX=%d PosY=%d ChatMsg=\x7Fhello\x7F"),
                                                  *NWndUtil::GetWindowPathName(Item), LinkBoxX + 6, LinkBoxY + 7),
                              }));
    RemoveWnd(Item);

    // A right click on a link with an item class raises nothing.
    Journal().Empty();
    // The same link as before except for the last argument, the item class, which is now 57
    // instead of 0.
    NCTextLinkBox* Classed = AddLink(TLT_ItemKind, 57, TEXT("Sword"), 0, 0, 57);
    Send(WM_RBUTTONDOWN, 0, MakePointLParam(LinkBoxX + 5, LinkBoxY + 5));
    EXPECT_EQ(Journal().Num(), 0);
    RemoveWnd(Classed);

    // A web link raises 4960 first; only http and https addresses are offered, and the click
    // itself (3000) is raised for every address.
    struct FCase
    {
        const TCHAR* URL;
        UBOOL bRaised;
    };
    // The upper-case row shows that the scheme is matched without regard to case. Its address is
    // still expected in the event exactly as it was set. The last row covers a link whose address
    // is empty.
    const FCase Cases[] = {{TEXT("https://example.org/a"), 1},
                           {TEXT("HTTP://example.org"), 1},
                           {TEXT("javascript:alert(1)"), 0},
                           {TEXT("file:///etc/passwd"), 0},
                           {TEXT(""), 0}};
    for (const FCase& Case : Cases)
    {
        // Emptied for each case, because the whole journal is compared.
        Journal().Empty();
        NCTextLinkBox* Web = AddLink(TLT_WebAddress, -2, TEXT("Site"));
        Web->SetURL(Case.URL);
        Send(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(LinkBoxX + 5, LinkBoxY + 5));
        // Comparing the whole list checks the order too: 4960 has to come before 3000. A refused
        // address must leave 3000 as the only entry.
        if (Case.bRaised)
            EXPECT_TEXT_EQ(Journal(),
                           (TArray<FString>{FString(TEXT("event 4960 Text=\x7FSite\x7F Url=\x7F")) + Case.URL + TEXT("\x7F"),
                                            ClickEvent(Web, TLT_WebAddress, -2, TEXT("Site"))}));
        else
            EXPECT_TEXT_EQ(Journal(), TArray<FString>{ClickEvent(Web, TLT_WebAddress, -2, TEXT("Site"))})
                << FString(Case.URL).ToUtf8();
        RemoveWnd(Web);
    }
}

TEST_F(TextLinkBoxTest, TheItemIconAsksForAHeldItemAndMakesAKindOfItemFromTheGameData)
{
    Listen({TextLinkClickedEvent});
    // "Bow" is 30 pixels; the 12-pixel icon follows it.
    NCTextLinkBox* Held = AddLink(TLT_HeldItem, 77, TEXT("Bow"));
    // 30 pixels of title and 12 of icon make 42; the height is one line.
    EXPECT_EQ(Held->GetWindowRect(), (NCRect{120.f, 120.f, 42.f, 12.f}));
    // The icon covers x from 150 up to 162, so 155 falls on it.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(LinkBoxX + 35, LinkBoxY + 5));
    // An ASSERT, since the next lines read the first request.
    ASSERT_EQ(Requests().Num(), 1);
    EXPECT_TEXT_EQ(Requests()[0].Operation, TEXT("RequestLinkedItemInfo"));
    EXPECT_TEXT_EQ(Requests()[0].Arguments, (TArray<FString>{TEXT("77")}));
    EXPECT_TRUE(Held->IsItemTooltipShown());
    // A click on the icon still counts as a click on the link, so the ordinary event is raised as
    // well.
    EXPECT_EQ(JournalCount(ClickEvent(Held, TLT_HeldItem, 77, TEXT("Bow"))), 1);
    // Leaving the icon ends the tooltip; a click on the title asks for nothing.
    Held->DispatchWndMsg(WM_MOUSEMOVE, 0, MakePointLParam(LinkBoxX + 5, LinkBoxY + 5));
    EXPECT_FALSE(Held->IsItemTooltipShown());
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(LinkBoxX + 5, LinkBoxY + 5));
    // Still the one request from the icon click; the title added none.
    EXPECT_EQ(Requests().Num(), 1);
    RemoveWnd(Held);

    // The item's icon is its first icon, or the no-image icon when that does not load.
    UTexture* Quiver = new UTexture(TEXT("Icon.Quiver"), FImage(32, 32));
    UTexture* NoImage = new UTexture(TEXT("Icon.NoImage"), FImage(32, 32));
    RegisterEngineTexture(Quiver);
    RegisterEngineTexture(NoImage);
    FQvItemDataBase Row;
    Row.ItemKind = QVITEM_Armor;
    Row.Name = TEXT("Helm");
    Row.IconName = TEXT("Icon.Missing");
    Row.BodyPart = 33;
    GQvItemData->SetItemData(57, Row);
    // The same row is changed and stored again under 58. Name and BodyPart carry over, and class
    // 57 must keep the values it was stored with.
    Row.ItemKind = QVITEM_Etc;
    Row.IconName = TEXT("Icon.Quiver");
    Row.bArrow = 1;
    GQvItemData->SetItemData(58, Row);
    struct FCase
    {
        INT ClassID;
        SQWORD SlotMask;
        INT ItemType;
        INT Arrow;
        UTexture* Icon;
    };
    // Body part 33 is expected as slot mask 0x400 for the armor. The second item still holds body
    // part 33 but expects mask 0, so the mask depends on the kind of item too.
    const FCase Cases[] = {{57, 0x400, QVITEM_Armor, 0, NoImage}, {58, 0, 5, 1, Quiver}};
    for (const FCase& Case : Cases)
    {
        NCTextLinkBox* Kind = AddLink(TLT_ItemKind, Case.ClassID, TEXT("Helm"));
        // "Helm" takes 40 pixels, so its icon starts at 160 and the click at 165 hits it. The
        // click is what makes the item read next.
        Send(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(LinkBoxX + 45, LinkBoxY + 5));
        NCItem* Item = Kind->GetOwnItem();
        ASSERT_NE(Item, nullptr);
        EXPECT_TEXT_EQ(Item->Name, TEXT("Helm"));
        EXPECT_EQ(Item->GetIconTex(), Case.Icon);
        // The stored icon name follows the texture in use: for class 57 it is "Icon.NoImage", not
        // the name in the game data.
        EXPECT_TEXT_EQ(Item->IconName, Case.Icon->GetName());
        EXPECT_EQ(Item->SlotBitType, Case.SlotMask);
        EXPECT_EQ(Item->ItemType, Case.ItemType);
        EXPECT_EQ(Item->bArrow, Case.Arrow);
        RemoveWnd(Kind);
    }
    // No item data: an empty item and no tooltip.
    NCTextLinkBox* Unknown = AddLink(TLT_ItemKind, 99, TEXT("Helm"));
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(LinkBoxX + 45, LinkBoxY + 5));
    // Even for a class without data the click makes an item, so a caller gets an object with an
    // empty name and not a null pointer.
    ASSERT_NE(Unknown->GetOwnItem(), nullptr);
    EXPECT_TEXT_EQ(Unknown->GetOwnItem()->Name, TEXT(""));
}

// A clicked item icon shows the tooltip of the item the server described for the link's id, and
// nothing before the server answered.
TEST_F(TextLinkBoxTest, AHeldItemLinkShowsTheTooltipOfTheItemTheServerDescribed)
{
    Listen({TooltipRequestEvent});
    NCTextLinkBox* Held = AddLink(TLT_HeldItem, 77, TEXT("Bow"));
    // This type has to come back unchanged in the tooltip request checked at the end.
    Held->SetTooltipType(TEXT("InventoryWithIcon"));
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(LinkBoxX + 35, LinkBoxY + 5));
    // The tooltip counts as shown from the click on, before there is an item to describe.
    ASSERT_TRUE(Held->IsItemTooltipShown());
    NCVirtualWndMain* Main = Console->GetVirtualWndMain();
    // Paints just this box: the device is borrowed from the main window for the one message and
    // released again. The journal is emptied first, so what it holds afterwards comes from this
    // paint.
    auto PostPaint = [&] {
        Journal().Empty();
        Main->SetGDevice(Canvas());
        Held->DispatchWndMsg(WM_NC_POSTPAINT, reinterpret_cast<WPARAM>(Main->GetGDevice()), 0);
        Main->ReleaseGDevice();
    };
    PostPaint();
    EXPECT_EQ(Journal().Num(), 0);

    ItemSlotRecord Bow;
    // The server id equals the link's ID, 77, which is how the box finds the record. The class
    // differs, so a lookup by class would not pass for one by id.
    Bow.ServerID = 77;
    Bow.ClassID = 57;
    NServerItemManager::GetObjPtr()->AddServerItemData(Bow);
    PostPaint();
    ASSERT_EQ(Journal().Num(), 1);
    const FString Prefix = FString::Printf(TEXT("event %d "), TooltipRequestEvent);
    // Position 0 means the entry starts with the prefix, so cutting its length below leaves
    // exactly the parameter text.
    ASSERT_EQ(Journal()[0].InStr(Prefix), 0);
    const NCParam Request(Journal()[0].Mid(Prefix.Len()));
    // Starts at 0, so 77 can only have come from the request.
    INT ServerID = 0;
    FString TooltipType;
    EXPECT_TRUE(Request.GetValue(FString(TEXT("ServerID")), ServerID));
    EXPECT_EQ(ServerID, 77);
    EXPECT_TRUE(Request.GetValue(FString(TEXT("TooltipType")), TooltipType));
    EXPECT_TEXT_EQ(TooltipType, TEXT("InventoryWithIcon"));
}
