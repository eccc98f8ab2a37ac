/*
 * Sets up the fonts the movie loader uses, from the localization file's sections for the current
 * country. InitFontSetting installs a provider, a font map and a translator, then has the font
 * library loaded. ReadFontMap splits each map line into tokens and turns them into a font name,
 * style flags and a scale; LoadFontLibrary collects fonts out of movie files.
 */
#include "Flash/GFxUIManager.h"

#include "Config.h"
#include "Flash/GFxAdapters.h"

namespace
{
const TCHAR LocalizationIni[] = TEXT("localization.ini");
constexpr INT HintedSize = 24;
// Italic (1) and bold (2), the styles that "normal" excludes; the other words may stand beside it.
constexpr UINT StyleMask = 1 | 2;

struct FFontStyleWord
{
    const TCHAR* Word;
    UINT Flags;
};
const FFontStyleWord FontStyleWords[] = {
    {TEXT("bold"), 2},     {TEXT("normal"), 0},     {TEXT("italic"), 1},
    {TEXT("fauxbold"), 8}, {TEXT("fauxitalic"), 4}, {TEXT("noautofit"), 32},
};

UBOOL IsBlank(TCHAR Ch)
{
    return Ch == TEXT(' ') || Ch == TEXT('\t');
}
}

UBOOL GFxUIManager::NextToken(FFontToken& Token, const FString& Line, INT& Pos)
{
    const INT Length = Line.Len();
    while (Pos < Length && IsBlank(Line[Pos]))
        ++Pos;
    if (Pos >= Length)
        return 0;
    const INT Start = Pos;
    // A quoted name may hold blanks: "Arial Bold" 1.2 italic gives a quoted token, a number and a
    // word. With no closing quote the rest of the line becomes one token, opening quote included.
    if (Line[Start] == TEXT('"'))
    {
        Pos = Start + 1;
        while (Pos < Length && Line[Pos] != TEXT('"'))
            ++Pos;
        if (Pos < Length)
        {
            Token.Type = FT_Quoted;
            Token.Text = Line.Mid(Start + 1, Pos - Start - 1);
            ++Pos;
            return 1;
        }
    }
    else
    {
        while (Pos < Length && !IsBlank(Line[Pos]))
            ++Pos;
    }
    Token.Text = Line.Mid(Start, Pos - Start);
    // A token worth zero does not count as a number: 0 becomes FT_Char, for which ReadFontMap only
    // logs a warning.
    if (appAtof(*Token.Text) != 0.f)
        Token.Type = FT_Number;
    else
        Token.Type = Token.Text.Len() < 2 ? FT_Char : FT_Word;
    return 1;
}

void GFxUIManager::TokenizeLine(const FString& Line, TArray<FFontToken>& Tokens)
{
    Tokens.Empty();
    INT Pos = 0;
    FFontToken Token;
    while (NextToken(Token, Line, Pos))
        Tokens.AddItem(Token);
}

UINT GFxUIManager::UpdateFontFlags(UINT Flags, const FString& Word)
{
    const FFontStyleWord* Style = nullptr;
    for (const FFontStyleWord& Known : FontStyleWords)
    {
        if (Word == Known.Word)
            Style = &Known;
    }
    if (!Style)
    {
        debugf(NAME_Warning, TEXT("Localization.ini [%s_FontMap] - unknown map font style '%s'"), GCountryName, *Word);
        return Flags;
    }
    // The first word replaces the unset marker instead of being merged into it, so "normal" counts
    // as a choice.
    if (Flags == FontFlagsUnset)
        return Style->Flags;
    // "bold italic" gives 2 | 1 = 3. "normal bold" warns and keeps 0, the reverse order warns and
    // keeps 2, and "normal fauxbold" gives 8.
    if ((Flags == 0 && (Style->Flags & StyleMask)) || (Style->Flags == 0 && (Flags & StyleMask)))
    {
        debugf(NAME_Warning, TEXT("Localization.ini [%s_FontMap] - unexpected map font style '%s'"), GCountryName,
               *Word);
        return Flags;
    }
    return Flags | Style->Flags;
}

UBOOL GFxUIManager::InitFontSetting()
{
    using namespace Scaleform;
    guard(GFxUIManager::InitFontSetting);
    GFx::FontProvider* Provider = GFx::FontProvider::Create(nullptr);
    if (!Provider)
        return 0;
    Provider->SetHintingAllFonts(0, 1, HintedSize, HintedSize);
    m_Loader.SetFontProvider(Provider);
    // Gives up the reference that came from Create; Provider must not be used after this.
    Provider->Release();
    Ptr<GFx::FontMap> Map = Ptr<GFx::FontMap>::Adopt(new GFx::FontMap());
    ReadFontMap(*Map.Get());
    // Clears any earlier library, since LoadFontLibrary returns without setting one when GetValues
    // fails.
    m_Loader.SetFontLib(nullptr);
    m_Loader.SetFontMap(Map.Get());
    m_Loader.SetTranslator(Ptr<GFx::Translator>::Adopt(new QvGFxTranslator()).Get());
    LoadFontLibrary();
    if (GLanguageType != 0)
        m_Loader.SetFontPackParams(Ptr<GFx::FontPackParams>::Adopt(new GFx::FontPackParams()).Get());
    return 1;
    unguard;
}

void GFxUIManager::ReadFontMap(Scaleform::GFx::FontMap& Map)
{
    TArray<FString> Keys, Values;
    GConfig->GetSectionPairs(*FString::Printf(TEXT("%s_FontMap"), GCountryName), Keys, Values, LocalizationIni);
    TArray<FFontToken> Tokens;
    for (INT Pair = 0; Pair < Keys.Num(); ++Pair)
    {
        TokenizeLine(Values[Pair], Tokens);
        FString FontName;
        // Reset for each pair, so a line without a style passes FontFlagsUnset and one without a
        // number uses scale 1. Name and number may stand anywhere in the line; the last of each
        // wins.
        UINT Flags = FontFlagsUnset;
        FLOAT Scale = 1.0f;
        for (const FFontToken& Token : Tokens)
        {
            if (Token.Type == FT_Quoted)
                FontName = Token.Text;
            else if (Token.Type == FT_Number)
                Scale = appAtof(*Token.Text);
            else if (Token.Type == FT_Word)
                Flags = UpdateFontFlags(Flags, Token.Text);
            else
                debugf(NAME_Warning, TEXT("Localization.ini [%s_FontMap] - Unknown token Type"), GCountryName);
        }
        Map.MapFont(std::u16string(*Keys[Pair], Keys[Pair].Len()), std::u16string(*FontName, FontName.Len()), Flags,
                    Scale);
    }
}

void GFxUIManager::LoadFontLibrary()
{
    using namespace Scaleform;
    TArray<FString> Files;
    if (!GConfig->GetValues(GCountryName, *FString::Printf(TEXT("%s_FontLib"), GCountryName), Files, LocalizationIni))
        return;
    Ptr<GFx::FontLib> Library = Ptr<GFx::FontLib>::Adopt(new GFx::FontLib());
    m_Loader.SetFontLib(Library.Get());
    for (const FString& File : Files)
    {
        GFx::MovieDef* Def = m_Loader.CreateMovie(File.ToUtf8().c_str(), 0);
        // A file that does not load is skipped, and the remaining ones are still added.
        if (!Def)
            continue;
        Library->AddFontsFrom(Def, false);
        Def->Release();
    }
}
