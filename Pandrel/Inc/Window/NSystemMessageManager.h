// NSystemMessageManager: the numbered system messages of the game data (ids 0 to 9,999) composed
// with typed parameters and shown in chat, in popups, with sound and voice, and as UI events for
// the scripts (580) and the Flash screen messages (542).
//
// The server's parameters arrive one by one (AddSystemMessageParam) and are used, then cleared,
// by the next EndSystemMessageParam, SetSystemMessageParam or GetSystemMsgWithParamNumber. In a
// format, "$" with a letter and a digit n stands for parameter n, and "%" before a Korean
// particle marker (이, 을, 은, 와, 로) picks the particle that fits the word before it. Every
// composition writes into a growable string: a parameter from the server may be of any length.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class NCParam;

// One parameter of a server system message; an empty text counts as none.
struct PANDREL_API FQvServerSysMsgParam
{
    FString Text;

    // A null text leaves the parameter empty.
    void SetString(const TCHAR* InText) { Text = InText; }
    // Plain digits.
    void SetInt(INT Value);
    void SetInt64(SQWORD Value);
    // Digits grouped by "," in threes, "-" before a negative value.
    void SetNumber(SQWORD Value);
};

class PANDREL_API NSystemMessageManager : public TSingleton<NSystemMessageManager>
{
public:
    // Reads one typed parameter from the stack and appends it; its index in the list.
    INT AddSystemMessageParam(QvParamStack& Stack);
    // Reads one typed parameter from an event parameter text ("Type", "param1" ... "param3").
    void AddSystemMessageParam(const FString& ParamText);

    // Reads the message id from the stack and composes the message with the pending parameters.
    // bConfirm (a confirmation asked by the server) reads the gauge and reserved values next and
    // shows the confirmation dialog; an id 0 with bConfirm only hides the confirmation dialog box
    // and keeps the parameters. Otherwise bIntoText writes the text into OutText (when given) and
    // shows nothing; without it the message is shown by its kind.
    void EndSystemMessageParam(QvParamStack& Stack, UBOOL bIntoText, FString* OutText, UBOOL bConfirm);
    // Shows a message without parameters; an unknown id is ignored. Pending parameters stay.
    void AddSystemMessage(INT Id);
    // Message Id with the pending parameters and one more of plain digits, into OutText.
    void GetSystemMsgWithParamNumber(INT Id, INT Number, FString& OutText);
    // Reads the id, a parameter count and the parameters from the stack, and composes the message
    // into OutText in the short form; OutText is left as it was for an unknown id.
    void SetSystemMessageParam(QvParamStack& Stack, FString& OutText);
    void ClearSystemMessageParam() { m_Params.Empty(); }
    // The Flash screen message of Id (UI event 542), with the pending parameters.
    void AddGFxScrMsg(INT Id);

    // The client-side formatter: appends Format to Out with "$s<n>"/"$c<n>" replaced by parameter
    // n and, with bKoreanParticle, "%" and a marker replaced by the particle.
    static void MakeFullSystemMsg(FString& Out, const FString& Format, const TArray<FString>& Params,
                                  UBOOL bKoreanParticle);
    // The same with five parameters and Korean particles.
    static void MakeFullSystemMsg(FString& Out, const FString& Format, const FString& Param1, const FString& Param2,
                                  const FString& Param3, const FString& Param4, const FString& Param5);
    // The particle a marker stands for after a word with or without a final consonant; empty for
    // any other character.
    static FString MatchKoreanChongSungChar(TCHAR Marker, UBOOL bNoFinalConsonant);

    const TArray<FQvServerSysMsgParam>& GetParams() const { return m_Params; }

private:
    // The server form: "$" placeholders and the five markers; the pairs "Param<n>" go to Param
    // when given. A character name ("$c") takes its registered virtual name, in the parameter
    // itself, so that a particle after it fits the name shown.
    FString ComposeFull(const FString& Format, NCParam* Param);
    // The short form of SetSystemMessageParam.
    FString ComposeShort(const FString& Format) const;
    void ShowComposed(INT Id, const FString& Text, const NCParam& Param);
    void ShowConfirmation(QvParamStack& Stack, INT Id, const FString& Text);
    void HideConfirmation();

    TArray<FQvServerSysMsgParam> m_Params;
};
