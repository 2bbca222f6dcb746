// Card numbers: decoding, spoken names and the short text tests and tools write.
#include "cards/codes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace cards::test {
namespace {

TEST(DecodeCard, RankSuitAndColourAtEverySuitsEdges) {
    struct Case {
        std::int16_t card, rank, suit, colour;
    } cases[] = {
        {1, 1, 0, 0},  {10, 10, 0, 0}, {13, 13, 0, 0}, // clubs, black
        {14, 1, 1, 1}, {26, 13, 1, 1},                 // hearts, red
        {27, 1, 2, 1}, {39, 13, 2, 1},                 // diamonds, red
        {40, 1, 3, 0}, {52, 13, 3, 0},                 // spades, black
    };
    for (const Case& c : cases) {
        const DecodedCard d = decodeCard(c.card);
        EXPECT_EQ(d.rank, c.rank) << c.card;
        EXPECT_EQ(d.suit, c.suit) << c.card;
        EXPECT_EQ(d.colour, c.colour) << c.card;
    }
}

// Every later deck of the largest shoe ranks alike and draws as the first deck's card.
TEST(DecodeCard, LaterDecksRankAsTheFirst) {
    for (std::int16_t card = 1; card <= 52; ++card) {
        EXPECT_EQ(firstDeck(card), card);
        for (int deck = 1; deck < 8; ++deck) {
            const auto later = std::int16_t(card + 52 * deck);
            EXPECT_EQ(RankOf(later), RankOf(card)) << later;
            EXPECT_EQ(firstDeck(later), card) << later;
        }
    }
}

TEST(SpokenCard, EveryRankAndSuitOfEveryDeck) {
    const std::pair<std::int16_t, const char*> cases[] = {
        {1, "ace of clubs"},      {2, "two of clubs"},     {10, "ten of clubs"},
        {11, "jack of clubs"},    {12, "queen of clubs"},  {13, "king of clubs"},
        {14, "ace of hearts"},    {27, "ace of diamonds"}, {33, "seven of diamonds"},
        {39, "king of diamonds"}, {40, "ace of spades"},   {50, "jack of spades"},
        {52, "king of spades"},   {53, "ace of clubs"},    {66, "ace of hearts"},
        {104, "king of spades"},  {105, "ace of clubs"},   {416, "king of spades"},
        {0, "no card"},           {417, "no card"},        {-1, "no card"},
    };
    for (const auto& [card, said] : cases)
        EXPECT_EQ(spokenCard(card), said) << card;
}

TEST(ParseCard, ReadsRankAndSuitLetters) {
    const std::pair<std::string_view, std::optional<std::int16_t>> cases[] = {
        {"AC", 1},
        {"7C", 7},
        {"TC", 10},
        {"10C", 10},
        {"KC", 13},
        {"AH", 14},
        {"TD", 36},
        {"10D", 36},
        {"AS", 40},
        {"KS", 52},
        {"", std::nullopt},
        {"7", std::nullopt},
        {"C", std::nullopt},
        {"7X", std::nullopt},
        {"1C", std::nullopt},
        {"11C", std::nullopt},
        {"7c", std::nullopt},
        {"7CC", std::nullopt},
        {"0S", std::nullopt},
    };
    for (const auto& [text, card] : cases)
        EXPECT_EQ(parseCard(text), card) << '"' << text << '"';
}

// Every card's text written from its decoding reads back as that card.
TEST(ParseCard, ReadsBackEveryCard) {
    constexpr std::string_view ranks = "A23456789TJQK", suits = "CHDS";
    for (std::int16_t card = 1; card <= 52; ++card) {
        const DecodedCard d = decodeCard(card);
        const char text[] = {ranks[std::size_t(d.rank - 1)], suits[std::size_t(d.suit)]};
        EXPECT_EQ(parseCard({text, 2}), card);
    }
}

TEST(ParseRank, LettersDigitsAndTen) {
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"A", 1},
        {"2", 2},
        {"9", 9},
        {"T", 10},
        {"10", 10},
        {"J", 11},
        {"Q", 12},
        {"K", 13},
        {"1", std::nullopt},
        {"", std::nullopt},
        {"a", std::nullopt},
        {"AK", std::nullopt},
        {"X", std::nullopt},
    };
    for (const auto& [text, rank] : cases)
        EXPECT_EQ(parseRank(text), rank) << '"' << text << '"';
}

} // namespace
} // namespace cards::test
