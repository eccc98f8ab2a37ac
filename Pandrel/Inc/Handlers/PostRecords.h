// The engine's records of the post receivers: a letter of the received or sent mail list, and a
// received letter's contents.
#pragma once

#include "Core.h"

struct FPostListEntry
{
    INT MailID = 0;
    FString Title;
    // The sender of a received letter, the receiver of a sent one.
    FString Name;
    // Cash on delivery.
    INT Trade = 0;
    FLOAT DiffTime = 0.f;
    INT bNotOpened = 0;
    INT bReturnable = 0;
    INT bWithItem = 0;
    // Received letters only.
    INT bReturned = 0;
    INT bSentBySystem = 0;
};

struct FReceivedPostRecord
{
    // Fire, water, wind, earth, holy and unholy.
    static constexpr INT AttributeCount = 6;

    INT MailID = 0;
    FString SenderName;
    INT SenderID = 0;
    FString Title;
    // System messages that replace the title or the content.
    INT TitleSystemMsgID = 0;
    FString Content;
    INT ContentSystemMsgID = 0;
    SQWORD TradeMoney = 0;
    INT bReturnable = 0;
    INT bSentBySystem = 0;
    INT Enchant = 0;
    INT ClassID = 0;
    INT Attributes[AttributeCount] = {};
};
