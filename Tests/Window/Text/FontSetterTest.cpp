/*
 * Checks how a window stores its font record through the setters by id, by name, by style and by
 * single attribute. SetUp nests a child in a parent under the console, so that a test can see
 * which calls reach the child and which stay with the window. FontOf reads the font back from the
 * window's record.
 */
#include "TextTest.h"
#include "Window/NCWnd.h"
#include "Window/NStyleManager.h"

namespace
{
class FontSetterTest : public FTextTest
{
protected:
    void SetUp() override
    {
        FTextTest::SetUp();
        Other = Fonts()->CreateFixedFont(TEXT("Other"), 4, 6);
        Parent = AddWnd(Console->GetConsole());
        Child = AddWnd(Parent);
    }

    static NCWnd* AddWnd(NCWindowBase* Owner)
    {
        NCWnd* Window = new NCWnd;
        Window->SetPosition(0.f, 0.f, 10.f, 10.f);
        EXPECT_NE(Owner->RegisterChildWindow(Window, NCWS_Shown), nullptr);
        return Window;
    }
    static FONTID FontOf(NCWnd* Window) { return Window->GetFontDrawInfo()->Font; }

    FONTID Other;
    NCWnd* Parent = nullptr;
    NCWnd* Child = nullptr;
};
}

TEST_F(FontSetterTest, FontIDKeepsOnlyValidFontsAndReachesTheChildren)
{
    // The last argument 1 passes the font on to the children, 0 keeps it to the window. An invalid
    // id is ignored.
    Parent->SetFontID(Other, 1);
    EXPECT_EQ(FontOf(Parent), Other);
    EXPECT_EQ(FontOf(Child), Other);
    Parent->SetFontID(FONTID(), 1);
    EXPECT_EQ(FontOf(Parent), Other);
    Child->SetFontID(Fonts()->GetFont(TEXT("Fixed")), 0);
    EXPECT_EQ(FontOf(Parent), Other);
    EXPECT_NE(FontOf(Child), Other);
}

TEST_F(FontSetterTest, FontByNameStoresWhatTheManagerAnswers)
{
    // The lookup ignores case. An unknown name gives an invalid id, which is stored, unlike in
    // SetFontID.
    EXPECT_EQ(Parent->SetFontIDByName(TEXT("other"), 1), Other);
    EXPECT_EQ(FontOf(Child), Other);
    EXPECT_FALSE(Parent->SetFontIDByName(TEXT("NoSuchFont"), 0).IsValid());
    EXPECT_FALSE(FontOf(Parent).IsValid());
    EXPECT_EQ(FontOf(Child), Other);
}

TEST_F(FontSetterTest, StyleReplacesTheRecordThatAPlainCopyKeeps)
{
    Parent->SetFontID(Fonts()->GetFont(TEXT("Fixed")), 0);
    NStyleManager::GetObj()->AddStyleData(TEXT("Bright"), new FontDrawInfo(Other, 0xFF00FF00, 0, FLT_UnderLine, 0.f, 0));
    Parent->SetFontDrawInfo(FontDrawInfo(Other, 0xFF0000FF, 0, FLT_None, 0.f, 0), 0);
    EXPECT_NE(FontOf(Parent), Other);
    Parent->SetFontStyle(TEXT("NoSuchStyle"));
    EXPECT_NE(FontOf(Parent), Other);
    // A known style replaces the whole record: font, colour and line type together.
    Parent->SetFontStyle(TEXT("Bright"));
    EXPECT_EQ(*Parent->GetFontDrawInfo(), FontDrawInfo(Other, 0xFF00FF00, 0, FLT_UnderLine, 0.f, 0));

    Child->SetFontColor(FColor(1, 2, 3));
    Child->SetFontLine(FLT_LineThrough);
    EXPECT_EQ(Child->GetFontDrawInfo()->Color, 0xFF010203u);
    EXPECT_EQ(Child->GetFontDrawInfo()->LineType, FLT_LineThrough);
    // Colour and line were set on the child, but no font ever reached it from the parent.
    EXPECT_FALSE(FontOf(Child).IsValid());
}
