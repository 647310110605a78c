/*
 * Checks CardDeck on a three-card list: how next and previous wrap around it, where slides rest,
 * which text each side and direction shows, turning, a slide interrupted after its wrap, and the
 * single-card and empty cases. Every move is run to its stop with slideToStop unless a test needs
 * the ticks themselves.
 */
#include "activities/drills/01cardflip/rules/CardDeck.h"

#include <gtest/gtest.h>

using namespace cardflip;

namespace {

std::vector<FlashCard> threeCards()
{
    // The second card has an empty second translation, and the others have one, so both back-side
    // texts are covered.
    return {{"le pain", "the bread", "bread"},
            {"la pomme", "the apple", ""},
            {"le fromage", "the cheese", "cheese"}};
}

// Runs the slide in progress to its stop; the number of ticks it took.
int slideToStop(CardDeck& deck)
{
    int ticks = 0;
    // The 1000-tick cap ends the loop if a slide never stops; a normal slide takes about 40 ticks.
    while (deck.slide() != Slide::None && ticks < 1000) {
        deck.slideTick();
        ++ticks;
    }
    return ticks;
}

}  // namespace

TEST(CardDeck, NextAndPreviousWrapAroundTheList)
{
    struct Case {
        const char* moves;  // n = next, p = previous
        int card;
    };
    // Cards are counted from 1 here; "np" goes to card 1, then back to card 3, and "ppp" from no
    // card goes 3, 2, 1.
    for (const Case& c : {Case{"p", 3}, Case{"n", 1}, Case{"nnn", 3}, Case{"nnnn", 1}, Case{"np", 3},
                          Case{"nnp", 1}, Case{"ppp", 1}}) {
        CardDeck deck(threeCards());
        for (const char move : std::string(c.moves)) {
            move == 'n' ? deck.next() : deck.previous();
            slideToStop(deck);
        }
        // cardIndex is an optional; comparing it with the int also fails when no card is shown.
        EXPECT_EQ(deck.cardIndex(), c.card - 1) << c.moves;
        EXPECT_EQ(deck.counterText(), QStringLiteral("%1/3").arg(c.card)) << c.moves;
    }
}

TEST(CardDeck, SlidesWrapOnceAndStopAtTheirRestPlaces)
{
    CardDeck deck(threeCards());
    EXPECT_EQ(deck.counterText(), "0/3");
    deck.next();
    int wraps = 0;
    int stops = 0;
    while (deck.slide() != Slide::None) {
        const SlideStep step = deck.slideTick();
        wraps += step.wrapped;
        stops += step.stopped;
        if (step.wrapped) {
            EXPECT_EQ(deck.cardLeft(), kForwardReentry);
        }
    }
    EXPECT_EQ(wraps, 1);
    EXPECT_EQ(stops, 1);
    // A forward slide from rest 2775 rests at 3000, the first step past the stop line.
    EXPECT_EQ(deck.cardLeft(), 3000);

    deck.previous();
    slideToStop(deck);
    // The backward slide rests at 2500, the first step at or below 2700.
    EXPECT_EQ(deck.cardLeft(), 2500);
    // slideTick without a slide returns an empty step.
    EXPECT_EQ(deck.slideTick().stopped, false) << "no slide runs after the stop";
}

TEST(CardDeck, TheTextFollowsTheSideAndTheDirection)
{
    struct Case {
        int card;
        bool back;
        bool forward;
        const char* text;
    };
    // Card 1's back shows both translations only when it comes in forward; card 2 has no second
    // translation.
    for (const Case& c : {Case{1, false, true, "le pain"}, Case{1, true, true, "the bread, bread"},
                          Case{2, true, true, "the apple"}, Case{1, true, false, "the bread"},
                          Case{3, false, false, "le fromage"}}) {
        CardDeck deck(threeCards());
        // Reach the card by Next, turn to the side asked for, then come back to it.
        for (int i = 0; i < c.card; ++i) {
            deck.next();
            slideToStop(deck);
        }
        if (c.back)
            deck.turn();
        if (c.forward) {
            // Three moves on three cards bring the same card back; they run without ticks, so only
            // one slide and one wrap follow.
            for (int i = 0; i < 3; ++i)
                deck.next();
        } else {
            for (int i = 0; i < 3; ++i)
                deck.previous();
        }
        slideToStop(deck);
        EXPECT_EQ(deck.cardIndex(), c.card - 1);
        EXPECT_EQ(deck.cardText(), c.text) << c.card << (c.back ? " back" : " front");
    }
}

TEST(CardDeck, TurningShowsTheOtherSideInItsColour)
{
    CardDeck deck(threeCards());
    EXPECT_FALSE(deck.canTurn());
    deck.turn();
    EXPECT_EQ(deck.side(), Side::Front) << "no card to turn before the first";
    // No text is set until a card has arrived.
    EXPECT_EQ(deck.cardText(), "");

    deck.next();
    EXPECT_TRUE(deck.canTurn());
    slideToStop(deck);
    deck.turn();
    EXPECT_EQ(deck.side(), Side::Back);
    // Card 1 has a second translation, but turning shows the first one only.
    EXPECT_EQ(deck.cardText(), "the bread") << "turning shows the translation alone";
    EXPECT_EQ(deck.textColour(), kBackColour);
    deck.turn();
    EXPECT_EQ(deck.cardText(), "le pain");
    EXPECT_EQ(deck.textColour(), kFrontColour);
}

TEST(CardDeck, ASlideInterruptedAfterItsWrapStillBringsTheNewCard)
{
    CardDeck deck(threeCards());
    // Previous from no card makes card 3 current.
    deck.previous();
    // Run until the card has wrapped and is sliding in towards its stop.
    while (!deck.slideTick().wrapped) {
    }
    // One tick past the wrap leaves the card between its re-entry and its stop.
    deck.slideTick();
    EXPECT_EQ(deck.counterText(), "3/3");
    deck.next();
    deck.previous();  // back to card 3 the other way, before the card stopped
    EXPECT_EQ(deck.cardIndex(), 2);
    // startSlide resets the wrapped flag; otherwise this forward slide, already past 2700, would
    // stop on its first tick still showing card 3.
    deck.next();  // card 1, forward again
    bool wrapped = false;
    while (deck.slide() != Slide::None)
        wrapped |= deck.slideTick().wrapped;
    EXPECT_TRUE(wrapped) << "the card must leave and come back as the new card";
    EXPECT_EQ(deck.counterText(), "1/3");
    EXPECT_EQ(deck.cardText(), "le pain");
}

TEST(CardDeck, ASingleCardIsItsOwnNextAndPrevious)
{
    CardDeck deck({{"oui", "yes", ""}});
    deck.previous();
    slideToStop(deck);
    EXPECT_EQ(deck.counterText(), "1/1");
    deck.next();
    slideToStop(deck);
    EXPECT_EQ(deck.cardText(), "oui");
    // An empty list throws at construction.
    EXPECT_THROW(CardDeck({}), std::invalid_argument);
}
