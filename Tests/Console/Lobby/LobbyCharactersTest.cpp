#include "LobbyTest.h"

#include "Controller.h"

class LobbyCharactersTest : public LobbyTest
{
};

TEST_F(LobbyCharactersTest, AShorterListRemovesFromTheFirstMissingOneAndPlacesTheNewOnes)
{
    Console->SetState(QCS_CharacterSelect);
    Console->AddAllLobbyCharacter(MakeList({TEXT("Ann"), TEXT("Bob"), TEXT("Cid"), TEXT("Dee"), TEXT("Eve")}));
    APawn* FirstPawn = Console->GetLobbyUser(0)->Pawn;
    ASSERT_NE(FirstPawn, nullptr);
    ASSERT_EQ(Level.GetPawns().Num(), 5);

    // Bob was deleted: the server's new list holds the other four, and Ann's level changed.
    TMap<FString, User> NewList = MakeList({TEXT("Ann"), TEXT("Cid"), TEXT("Dee"), TEXT("Eve")});
    NewList.Find(TEXT("Ann"))->Level = 40;
    Listen({3021});
    Console->AddAllLobbyCharacter(NewList);

    EXPECT_TEXT_EQ(LobbyNames(), (TArray<FString>{TEXT("Ann"), TEXT("Cid"), TEXT("Dee"), TEXT("Eve")}));
    EXPECT_EQ(Console->GetLobbyUser(0)->Pawn, FirstPawn);
    EXPECT_EQ(Console->GetLobbyUser(0)->Level, 40);
    EXPECT_EQ(Level.GetPawns().Num(), 4);
    EXPECT_EQ(Level.GetControllers().Num(), 4);
    for (INT Spot = 1; Spot <= 3; ++Spot)
    {
        const APawn* Pawn = Console->GetLobbyUser(Spot)->Pawn;
        ASSERT_NE(Pawn, nullptr);
        EXPECT_EQ(Pawn->Location.X, GQvLobbySpots[Spot].X);
        EXPECT_EQ(Pawn->Location.Y, GQvLobbySpots[Spot].Y);
        EXPECT_TEXT_EQ(Pawn->ClassName, Console->GetLobbyUser(Spot)->PawnClassName);
    }
    EXPECT_EQ(EventCount(3021), 4);
}
