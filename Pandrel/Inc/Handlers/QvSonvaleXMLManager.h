// QvSonvaleXMLManager: reads the music companion's replies, which the engine passes on as text.
// A reply is a small XML document (at most MaxReplyBytes of UTF-8, no document type, nothing
// fetched) of the player's state:
//   <SonvaleReply>
//     <Mode radio="0"/>
//     <PlayList name="Evening Set" prev="1" next="0"/>
//     <Song name="River Lights" prev="0" next="1"/>
//     <State playing="1"/>
//     <Volume value="60"/>
//   </SonvaleReply>
// Flags are 0 to 255, the volume an int; every element and attribute is required.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Handlers/PremiumRecords.h"

class PANDREL_API QvSonvaleXMLManager : public TSingleton<QvSonvaleXMLManager>
{
public:
    static constexpr INT MaxReplyBytes = 64 * 1024;

    // Reads the reply and hands the state to the console's companion event; false (logged) when
    // the reply does not parse.
    UBOOL ProcessPacket(const FString& Reply);
    // The reading alone: true with Out filled when the reply is a whole player state; Error says
    // why not.
    static UBOOL ParseReply(const FString& Reply, QvSonvaleData& Out, FString& Error);
};
