// The beauty shop: the sale list joined with the game data's styles and colours (prices zeroed
// for the previewed and the bought look, colours last to first, the default colour flagged), the
// current look, entering and leaving the shop's mode, the hair-shop window's toggle, and the
// requests.
#include "PremiumTest.h"
#include "PlayerPawn.h"
#include "Loader/XMLDocument.h"
#include "Loader/XMLManager.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCWnd.h"
#include "Window/NWndUtil.h"

#include <deque>
#include <fstream>
#include <string>

// Builds a shopper and a small catalogue of styles and colours. SetUp only queues the records: a
// test may still change them or the player, then calls StoreGameData and plays a receiver. The
// BeautyShop fields of the user hold the previewed look, hair 10 in colour 104 and face 30, while
// HairStyle 11 and FaceStyle 31 are the player's own, so a result shows which of the two was read.
// Face 30 has no record in the catalogue.
class BeautyShopTest : public PremiumTest
{
protected:
    void SetUp() override
    {
        PremiumTest::SetUp();
        User& Shopper = PlacePlayer();
        // Must equal the mesh type under which StoreGameData files the styles.
        Shopper.BaseFormMeshType = 2;
        Shopper.BeautyShopHairStyle = 10;
        Shopper.BeautyShopHairColor = 104;
        Shopper.BeautyShopFaceStyle = 30;
        Shopper.HairStyle = 11;
        Shopper.FaceStyle = 31;
        AddStyle(0, 10, TEXT("Braid"), 500, 2, 3);
        AddStyle(0, 11, TEXT("Crop"), 400, 0, 1);
        AddStyle(0, 12, TEXT("Spikes"), 300, 0, 1).IsEnable = 0;
        // With this maximum, a remaining count of -1 gives 2147483647 + 1 = 2147483648 used, more
        // than a signed 32-bit value can show.
        AddStyle(0, 13, TEXT("Waves"), 700, 0, MAXINT);
        AddStyle(1, 31, TEXT("Calm"), 100, 0, 1);
        AddColor(10, 101, 50);
        AddColor(10, 104, 60);
        AddColor(13, 101, 10);
        AddColor(13, 102, 20).Enabled = 0;
        AddColor(13, 103, 30);
    }

    // A style of the player's mesh type; its record, to change before it is stored.
    FQvExDatabase& AddStyle(INT Kind, INT StyleID, const TCHAR* Name, INT Zovuz, INT Coin, INT MaxNum)
    {
        PendingStyles.push_back(FPendingStyle{Kind, FQvExDatabase{}});
        FQvExDatabase& Style = PendingStyles.back().Style;
        Style.StyleID = StyleID;
        Style.Name = Name;
        Style.ZovuzPrice = Zovuz;
        Style.CoinPrice = Coin;
        // Half the sale price, which tells the two apart in the results: the current look shows
        // 250 for style 10, whose sale price is 500.
        Style.CurrentStylePrice = Zovuz / 2;
        Style.MaxNum = MaxNum;
        Style.IsEnable = 1;
        Style.UseColor = Kind == 0;
        return Style;
    }
    FQvColorExData& AddColor(INT HairID, INT ColorIdx, INT Zovuz)
    {
        PendingColors.push_back(FPendingColor{HairID, FQvColorExData{}});
        FQvColorExData& Color = PendingColors.back().Color;
        Color.ColorIdx = ColorIdx;
        Color.ZovuzPrice = Zovuz;
        Color.CoinPrice = 1;
        Color.CurrentStylePrice = Zovuz / 2;
        Color.Enabled = 1;
        // The high byte takes the value past a signed INT: colour 104 is 4278190080 + 104 =
        // 4278190184, printed unsigned.
        Color.ColorValue = 0xFF000000u + ColorIdx;
        return Color;
    }
    // Stores the styles and colours made so far.
    void StoreGameData()
    {
        for (const FPendingStyle& Pending : PendingStyles)
            Shop().SetExData(2, Pending.Kind, Pending.Style);
        for (const FPendingColor& Pending : PendingColors)
            Shop().AddColorExData(Pending.HairID, Pending.Color);
    }

    // Quotes the price as the Flash text does. The wording comes from the converter itself, so the
    // tests pin which price is shown and not how it is spelled.
    static std::string Words(INT Price)
    {
        FString Out;
        NWndUtil::ConvertNumToText(Out, *FString::Printf(TEXT("%d"), Price), 0);
        return "'" + Out.ToUtf8() + "'";
    }

    struct FPendingStyle
    {
        INT Kind;
        FQvExDatabase Style;
    };
    struct FPendingColor
    {
        INT HairID;
        FQvColorExData Color;
    };
    // A deque keeps references to its elements valid when more are added at the end, so a record
    // returned by AddStyle can still be changed after the next one is made.
    std::deque<FPendingStyle> PendingStyles;
    std::deque<FPendingColor> PendingColors;
};

// The message is the type, a count with pairs of style and remaining number, a count with pairs of
// bought style and colour, then two flags. The used number is the maximum less the remaining one:
// 3 - 1 = 2 for style 10. Style 12 is disabled and 14 unknown, so both drop out, as does the
// disabled colour 102.
TEST_F(BeautyShopTest, TheHairListJoinsTheSaleWithStylesAndColours)
{
    StoreGameData();
    // On sale: the previewed style, a bought one, one not enabled, one the game data lacks, and
    // one bought in one of its colours, with a remaining count past the most it can sell.
    Play(TEXT("OnReceiveBeautyItemList"), {0, 5, 10, 1, 11, 0, 12, 0, 14, 0, 13, -1, 2, 11, 5, 13, 103, 1, 1});
    const std::string Colour = " isNew=0 sortingOrder=0";
    // Style 10 costs nothing because it is previewed, yet isCashItem stays true, following its
    // stored coin price of 2, and its other colour 101 keeps its 50. Styles 11 and 13 cost nothing
    // because they were bought; of the colours of 13 just the bought 103 is zeroed. Style 11 has
    // no colour records, so its bought colour 5 adds nothing.
    EXPECT_EQ(LastFlash(),
              "9441 {itemType=0 isfulllist=true currentType=10 currentColor=104 "
              "{itemIdx=10 itemName='Braid' itemDesc='' useColor=1 itemZovuz=" + Words(0) +
                  " itemZovuzNum=0 itemCoin=0 isEvent=0 usedNum=2 maxNum=3 isEnable=1 iconName='' isNew=0 "
                  "sortingOrder=0 isCashItem=true ItemPurchased=false "
                  "{colorIdx=104 isDefaultColor=false colorValue=4278190184 colorZovuz=" + Words(0) +
                  " colorZovuzNum=0 colorCoin=0 colorName='' colorDesc=''" + Colour + " ItemPurchased=false} "
                  "{colorIdx=101 isDefaultColor=true colorValue=4278190181 colorZovuz=" + Words(50) +
                  " colorZovuzNum=50 colorCoin=1 colorName='' colorDesc=''" + Colour + " ItemPurchased=false}} "
                  "{itemIdx=11 itemName='Crop' itemDesc='' useColor=1 itemZovuz=" + Words(0) +
                  " itemZovuzNum=0 itemCoin=0 isEvent=0 usedNum=1 maxNum=1 isEnable=1 iconName='' isNew=0 "
                  "sortingOrder=0 isCashItem=false ItemPurchased=true} "
                  "{itemIdx=13 itemName='Waves' itemDesc='' useColor=1 itemZovuz=" + Words(0) +
                  " itemZovuzNum=0 itemCoin=0 isEvent=0 usedNum=2147483648 maxNum=2147483647 isEnable=1 "
                  "iconName='' isNew=0 sortingOrder=0 isCashItem=false ItemPurchased=true "
                  "{colorIdx=103 isDefaultColor=false colorValue=4278190183 colorZovuz=" + Words(0) +
                  " colorZovuzNum=0 colorCoin=0 colorName='' colorDesc=''" + Colour + " ItemPurchased=true} "
                  "{colorIdx=101 isDefaultColor=true colorValue=4278190181 colorZovuz=" + Words(10) +
                  " colorZovuzNum=10 colorCoin=1 colorName='' colorDesc=''" + Colour + " ItemPurchased=false}}}");
}

TEST_F(BeautyShopTest, AListWithoutItemsOrPlayerCarriesOnlyItsHeader)
{
    StoreGameData();
    // 0x100 has a zero low byte and counts as unset: style 31 is left out though it is on sale and
    // known. A face list has no colour, hence the -1.
    Play(TEXT("OnReceiveBeautyItemList"), {1, 1, 31, 0, 0, 0x100, 0});
    EXPECT_EQ(LastFlash(), "9441 {itemType=1 isfulllist=false currentType=30 currentColor=-1}");
    Engine.GetWorldView()->PlayerID = 0;
    SetPlayerPawn(Engine, nullptr);
    const INT Raised = FlashCount();
    Play(TEXT("OnReceiveBeautyItemList"), {1, 1, 31, 0, 0, 1, 0});
    Play(TEXT("SendCurrentUserStyleToUI"), {});
    EXPECT_EQ(FlashCount(), Raised);
}

TEST_F(BeautyShopTest, TheCurrentLookCarriesItsStyleAndColour)
{
    Player.BeautyShopHairColor = 101;
    StoreGameData();
    // The three values do not show in the event; the look comes from the player. Prices are the
    // current ones, 500 / 2 = 250 and 50 / 2 = 25, and face 30, without a record, gives just its
    // type and id.
    Play(TEXT("OnReceiveOriginalSyleList"), {7, 8, 9});
    EXPECT_EQ(LastFlash(), "9445 { {itemType=0 itemIdx=10 itemName='Braid' itemZovuzNum=250 isEvent=0 maxNum=3 "
                           "colorIdx=101 isDefaultColor=true colorZovuzNum=25 colorName='' colorDesc=''} "
                           "{itemType=1 itemIdx=30}}");
}

TEST_F(BeautyShopTest, TheShopsModeIsEnteredByItsMenusAndLeftByItsExit)
{
    const INT Raised = FlashCount();
    // A first value of 2 opens nothing: no event and no engine flag.
    Play(TEXT("OnReceiveShowBeautyMenu"), {2, 1, 2, 3});
    EXPECT_EQ(FlashCount(), Raised);
    EXPECT_EQ(Engine.EngineFlags, 0u);
    Play(TEXT("OnReceiveShowBeautyMenu"), {1, 1, 2, 3});
    EXPECT_EQ(LastFlash(), "9442 {Curface=1 CurHairShape=2 CurHairColor=3}");
    // Entering sets the engine flag 2 and the console state and starts a screen fade. The exit
    // below has to undo the flag and the state and also tell the server.
    EXPECT_EQ(Engine.EngineFlags & 2u, 2u);
    EXPECT_EQ(Console->GetState(), QCS_BeautyShop);
    EXPECT_TEXT_EQ(Engine.ScreenFades, Lines({TEXT("3000 2")}));
    Play(TEXT("OnExitBeautyshop"), {});
    EXPECT_EQ(LastFlash(), "9448 {}");
    EXPECT_EQ(Engine.EngineFlags & 2u, 0u);
    EXPECT_EQ(Console->GetState(), QCS_Game);
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestExBeautyShopExit")}));
}

TEST_F(BeautyShopTest, ASuccessfulPurchaseListsThePlayersNewLook)
{
    StoreGameData();
    const INT Raised = FlashCount();
    Play(TEXT("isSuccessRegistBeauty"), {0, 0});
    EXPECT_EQ(LastFlash(), "9444 {shopType=0 isSuccess=0}");
    Play(TEXT("isSuccessRegistBeauty"), {0, 1});
    // One event comes from the refusal and three from the success, the last being the face list.
    // It holds the player's own face 31 at its full 100, since the previewed face is 30 and
    // nothing is marked as bought.
    EXPECT_EQ(FlashCount(), Raised + 4);
    EXPECT_EQ(LastFlash(), "9441 {itemType=1 isfulllist=false currentType=30 currentColor=-1 {itemIdx=31 "
                           "itemName='Calm' itemDesc='' itemZovuz=" + Words(100) +
                               " itemZovuzNum=100 itemCoin=0 isEvent=0 usedNum=1 maxNum=1 isEnable=1 iconName='' "
                               "isNew=0 sortingOrder=0 isCashItem=false ItemPurchased=false}}");
}

TEST_F(BeautyShopTest, OtherReceiversAndRequests)
{
    Play(TEXT("OnReceiveHairAccessoryPriority"), {2});
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("9439 priority=2")}));
    Play(TEXT("OnReceivePurchaseItemList"), {0, 2, 57, 1, 58, 2});
    EXPECT_EQ(LastFlash(), "9449 {PurchaseNum=2 {ItemID=57 ItemSort=1} {ItemID=58 ItemSort=2}}");
    Play(TEXT("OnSendUserZovuzAndCoin"), {SQWORD(12000000000LL), SQWORD(3)});
    FString Zovuz;
    NWndUtil::ConvertNumToText(Zovuz, TEXT("12000000000"), 0);
    EXPECT_EQ(LastFlash(), "9443 {zovuz='" + Zovuz.ToUtf8() + "' zovuzNum=12000000000 coin=3}");
    // The kind picks which parts of the previewed look are sent, in the order hair, face, colour:
    // 0 the hair with its colour, 1 the face, 2 both, and 3 leaves all at -1.
    SendCases({
        {[](NConsoleWnd& C) { C.OnRequestResetBeauty(0); }, TEXT("OnRequestResetBeauty 10|-1|104")},
        {[](NConsoleWnd& C) { C.OnRequestResetBeauty(1); }, TEXT("OnRequestResetBeauty -1|30|-1")},
        {[](NConsoleWnd& C) { C.OnRequestResetBeauty(2); }, TEXT("OnRequestResetBeauty 10|30|104")},
        {[](NConsoleWnd& C) { C.OnRequestResetBeauty(3); }, TEXT("OnRequestResetBeauty -1|-1|-1")},
        {[](NConsoleWnd& C) { C.OnRequestShowBeautyList(1); }, TEXT("OnRequestShowBeautyList 1")},
        {[](NConsoleWnd& C) { C.OnRequestShowResetShopList(); }, TEXT("OnRequestShowResetShopList")},
        {[](NConsoleWnd& C) { C.OnRequestRegistBeautyItem(13, 31, 103); }, TEXT("OnRequestRegistBeautyItem 13|31|103")},
    });
}

TEST_F(BeautyShopTest, TheHairShopWindowIsCreatedOnceThenShownAndHiddenInTurn)
{
    // Without its definition there is no window to show.
    Console->ShowHairShopWnd();
    // This has to run before the definition is loaded below. A failed opening makes no sound
    // either.
    EXPECT_EQ(Console->FindXMLControl(TEXT("HairshopWnd")), nullptr);
    EXPECT_EQ(Engine.GetAudioSubsystem()->GetCalls().Num(), 0);

    const std::filesystem::path File = TempFolder / "HairShop.xml";
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the document is loaded.
    std::ofstream(File) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QvUI xmlns=\"urn:pandrel:ui\">"
                           "<Window hidden=\"true\"><DefaultProperty name=\"HairshopWnd\"><Size><AbsoluteSize "
                           "width=\"100\" height=\"50\"/></Size><Position/></DefaultProperty></Window></QvUI>\n";
    XMLDocument* Document = nullptr;
    ASSERT_TRUE(XMLManager::GetObj()->LoadDocument(FString::FromUtf8(File.string()), &Document));
    XMLDataManager& Store = XMLUIManager::GetObj()->GetDataManager();
    ASSERT_TRUE(Store.PreProcessDocument(Document) && Store.ProcessDocument(Document));

    Play(TEXT("ShowHairShopWnd"), {});
    NCWnd* Window = Console->FindXMLControl(TEXT("HairshopWnd"));
    ASSERT_NE(Window, nullptr);
    EXPECT_TRUE(Window->IsShowWindow(0));
    EXPECT_EQ(NCWindowBase::GetFocusedHandle(), Window->GetHandle());
    // The second call hides the same window rather than making another, which the pointer
    // comparison shows.
    Play(TEXT("ShowHairShopWnd"), {});
    EXPECT_FALSE(Window->IsShowWindow(0));
    EXPECT_EQ(Console->FindXMLControl(TEXT("HairshopWnd")), Window);
    const TArray<FString> Sounds = {TEXT("PlaySound itemsound.window_open 0"),
                                    TEXT("PlaySound itemsound.window_close 0")};
    EXPECT_EQ(Engine.GetAudioSubsystem()->GetCalls(), Sounds);
}
