// QvSonvaleXMLManager: reads the music companion's replies, which the engine passes on as text.
// A reply is a small XML document (UTF-8, no document type, nothing fetched) of the player's
// state:
//   <api>
//     <mode>radio</mode>
//     <playlist title="Evening Set" prevbutton="true" nextbutton="false"/>
//     <song title="River Lights" prevbutton="false" nextbutton="true"/>
//     <state>play</state>
//     <volume>60</volume>
//   </api>
// The radio mode, the playing state and each button are on only for exactly "radio", "play" and
// "true"; the volume is the leading number of its text (appAtoi). The five elements and the six
// attributes are required; other content is ignored.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Handlers/PremiumRecords.h"

class PANDREL_API QvSonvaleXMLManager : public TSingleton<QvSonvaleXMLManager>
{
public:
    // Reads the reply and hands the state to the console's companion event; false (logged) when
    // the reply is not a whole player state.
    UBOOL ProcessPacket(const FString& Reply);
    // The reading alone: true with Out filled when the reply is a whole player state; Error says
    // why not.
    static UBOOL ParseReply(const FString& Reply, QvSonvaleData& Out, FString& Error);
};
