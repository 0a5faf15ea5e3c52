/*
 * Checks the card row of the boss pages: scale, drawing depth and spacing around the chosen card,
 * the scrolling that brings it into view, the swipe that changes the choice and the plain show and
 * hide of the collection page. Card indices count from 1, so index 3 means cards[2]. Scales are
 * reached through a tween and positions through scrolling, so the tests step the world before they
 * measure. Depth bonuses are remembered by the carousel, which lets a new choice or a reset take
 * them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boss/BossCarousel.h"
#include "boss/BossCollection.h"
#include "platform/BoxCollider.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"

namespace {

class BossCarouselTest : public ::testing::Test {
protected:
    // Five cards of collider widths 100, 120, 100, 140, 100, each with a widget at depth 5 and an
    // inactive one at depth 1.
    void SetUp() override {
        const float widths[] = {100, 120, 100, 140, 100};
        for (float w : widths) {
            Engine::SceneObject* card = Engine::SceneObject::Create("Card");
            card->AddComponent<Engine::BoxCollider>()->set_size({w, 200, 0});
            card->AddComponent<Engine::UI::Sprite>()->set_depth(5);
            Engine::SceneObject* hidden = Engine::SceneObject::Create("Hidden");
            // The hidden object becomes child 0 of its card, which is where HiddenDepth looks for
            // it.
            hidden->transform()->SetParent(card->transform(), false);
            hidden->AddComponent<Engine::UI::Sprite>()->set_depth(1);
            // Inactive on purpose: the depth bonus has to reach widgets that are switched off too,
            // or they would appear behind their card once shown.
            hidden->set_active(false);
            cards.push_back(card);
        }
    }
    static int Depth(Engine::SceneObject* card) { return card->GetComponent<Engine::UI::Sprite>()->depth(); }
    static int HiddenDepth(Engine::SceneObject* card) {
        return card->transform()->GetChild(0)->sceneObject()->GetComponent<Engine::UI::Sprite>()->depth();
    }

    // Declared before the cards and the carousel, so the world is built first and destroyed last.
    Engine::TestWorld world;
    std::vector<Engine::SceneObject*> cards;
    BossCarousel carousel;
};

// The chosen card gets scale 1.0 and a depth bonus of 200, its neighbours 0.9 and 150, the others
// 0.8 and 100. From the base depth of 5 that makes 205, 155 and 105.
TEST_F(BossCarouselTest, SetScale_SelectedNeighboursAndOthers_ScaleDepthAndSpacing) {
    carousel.SetScale(cards, 3);
    // Ten steps of 0.1 s make one second, well past the end of the scale tween.
    world.Step(10, 0.1f);
    const float scales[] = {0.8f, 0.9f, 1.0f, 0.9f, 0.8f};
    const int depths[] = {105, 155, 205, 155, 105};
    for (int k = 0; k < 5; ++k) {
        EXPECT_FLOAT_EQ(cards[k]->transform()->localScale().x, scales[k]) << k;
        EXPECT_EQ(Depth(cards[k]), depths[k]) << k;
        // The hidden widget starts at 1, four below its card, and the same bonus keeps that
        // distance: 201 against 205.
        EXPECT_EQ(HiddenDepth(cards[k]), depths[k] - 4) << k;
    }
    // Half of each neighbour's scaled width, less the margin of 10.
    const float xs[] = {0, (80 + 108) * 0.5f - 10, 0, 0, 0};
    // Spacing uses the final scaled widths. Card 1 is 100 * 0.8 = 80 wide and card 2 is 120 * 0.9
    // = 108, so card 2 stands at 94 - 10 = 84, and card 3 at 84 + 104 - 10 = 178.
    EXPECT_FLOAT_EQ(cards[0]->transform()->localPosition().x, xs[0]);
    EXPECT_FLOAT_EQ(cards[1]->transform()->localPosition().x, xs[1]);
    EXPECT_FLOAT_EQ(cards[2]->transform()->localPosition().x, xs[1] + (108 + 100) * 0.5f - 10);
    EXPECT_FLOAT_EQ(cards[4]->transform()->localPosition().x,
                    cards[3]->transform()->localPosition().x + (126 + 80) * 0.5f - 10);
}

// A second choice replaces the first bonus instead of adding to it: card 1 goes from 205 to 155,
// not to 355.
TEST_F(BossCarouselTest, SetScale_Moved_ReplacesBonusAndTweensOverFifthOfASecond) {
    carousel.SetScale(cards, 1);
    // Lets the first tween finish, so that the second starts from a scale of exactly 1.0.
    world.Step(5, 0.1f);
    carousel.SetScale(cards, 2);
    world.Step(1, 0.1f);
    // Halfway through the 0.2 s tween from 1.0 to 0.9.
    const float midway = cards[0]->transform()->localScale().x;
    EXPECT_GT(midway, 0.9f);
    EXPECT_LT(midway, 1.0f);
    world.Step(2, 0.1f);
    EXPECT_FLOAT_EQ(cards[0]->transform()->localScale().x, 0.9f);
    EXPECT_EQ(Depth(cards[0]), 155);
    EXPECT_EQ(Depth(cards[1]), 205);
    EXPECT_EQ(Depth(cards[2]), 155);
    EXPECT_EQ(Depth(cards[3]), 105);

    carousel.ResetDepth(cards);
    for (Engine::SceneObject* card : cards)
        EXPECT_EQ(Depth(card), 5);
    // A second reset must change nothing; taking the bonus off twice would push the depths below
    // 5.
    carousel.ResetDepth(cards);
    EXPECT_EQ(Depth(cards[1]), 5);
}

// Valid indices run from 1 to the number of cards. Both 6 and 0 lie outside the five cards, so no
// tween is added and no depth is remembered.
TEST_F(BossCarouselTest, SetScale_FewerCardsThanIndex_ChangesNothing) {
    carousel.SetScale(cards, 6);
    carousel.SetScale(cards, 0);
    world.Step(5, 0.1f);
    EXPECT_EQ(cards[0]->GetComponent<Engine::UI::TweenScale>(), nullptr);
    EXPECT_EQ(Depth(cards[4]), 5);
    EXPECT_TRUE(carousel.lastDepth.empty());
}

// The VIP boss tab's row: cards 200 wide in a view 600 wide. Whichever card is chosen, it stands in
// the view and every card the view shows is whole: with the last chosen, the first is not left as a
// sliver at the view's edge. A row wider than the view centres its card and ends at its last card.
TEST(BossCarouselView, ChosenCardInView_CardsWhole_ViewKeptWithinTheRow) {
    struct Case {
        int cards, index;
    };
    for (const Case c : {Case{3, 1}, Case{3, 2}, Case{3, 3}, Case{6, 6}, Case{6, 1}}) {
        Engine::TestWorld world;
        Engine::SceneObject* list = Engine::SceneObject::Create("WorldList");
        auto* panel = list->AddComponent<Engine::UI::Panel>();
        panel->set_clipping(Engine::UI::Clipping::SoftClip);
        // The view is 600 wide and centred on 0, so it reaches 300 to each side; the calculation
        // of from relies on that.
        panel->set_baseClipRegion({0, 0, 600, 320});
        list->AddComponent<Engine::UI::ScrollView>()->set_movement(
            Engine::UI::ScrollView::Movement::Horizontal);
        Engine::SceneObject* grid = Engine::SceneObject::Create("Grid");
        grid->transform()->SetParent(list->transform(), false);
        std::vector<Engine::SceneObject*> row;
        for (int k = 0; k < c.cards; ++k) {
            Engine::SceneObject* card = Engine::SceneObject::Create("Card");
            card->transform()->SetParent(grid->transform(), false);
            card->AddComponent<Engine::BoxCollider>()->set_size({200, 300, 0});
            row.push_back(card);
        }
        BossCarousel carousel;
        // The row is scaled and spaced first, then the view is moved to the chosen card; the index
        // counts from 1, hence the minus one in the next line.
        carousel.SetScale(row, c.index);
        BossCarousel::SetClickPos(row[static_cast<std::size_t>(c.index - 1)]);
        world.Step(60, 0.1f);
        // The visible range in the row's own coordinates. Scrolling moves the list the other way:
        // with the list at -100, the view runs from -200 to 400.
        const float from = -list->transform()->localPosition().x - 300, to = from + 600;
        const std::string at = std::to_string(c.cards) + " cards, card " + std::to_string(c.index);
        for (int k = 0; k < c.cards; ++k) {
            const float x = row[static_cast<std::size_t>(k)]->transform()->localPosition().x;
            const float half = 100 * row[static_cast<std::size_t>(k)]->transform()->localScale().x;
            // One unit of tolerance on each side absorbs rounding in the scroll position.
            const bool whole = x - half >= from - 1 && x + half <= to + 1;
            if (k == c.index - 1)
                EXPECT_TRUE(whole) << at << ": the chosen card stands in the view";
            if (c.cards == 3)
                EXPECT_TRUE(whole) << at << ": card " << k + 1 << " of a row that fits is whole";
        }
        // The outer edges of the row, from the centres of the end cards and half their scaled
        // widths.
        const float first =
            row.front()->transform()->localPosition().x - 100 * row.front()->transform()->localScale().x;
        const float last =
            row.back()->transform()->localPosition().x + 100 * row.back()->transform()->localScale().x;
        // Checked for the long row alone: six cards are wider than 600 and can fill the view,
        // while three leave part of it empty wherever they stand.
        if (c.cards == 6) {
            EXPECT_GE(from, first - 1) << at << ": no empty view before the first card";
            EXPECT_LE(to, last + 1) << at << ": no empty view after the last card";
        }
    }
}

// A drag to the right steps back and one to the left steps on, and the result stays between 1 and
// the count. The first drag settles the matter even when it is too small to count, so 0.2 followed
// by -5 leaves index 2.
TEST(BossCardSwipe, FirstDragDecides_StepsStayInRange) {
    struct Case {
        std::vector<float> drags;
        int index, count, expected;
    };
    const Case cases[] = {
        {{3.f}, 2, 5, 1},         // to the right: back one
        {{-3.f}, 2, 5, 3},        // to the left: on one
        {{0.2f, -5.f}, 2, 5, 2},  // the first drag was too small, later ones do not count
        {{}, 2, 5, 2},            // a tap
        {{5.f}, 1, 5, 1},         // already first
        {{-5.f}, 5, 5, 5},        // already last
    };
    for (const Case& c : cases) {
        BossCardSwipe swipe;
        for (float x : c.drags)
            swipe.OnDrag({x, 0});
        EXPECT_EQ(BossCardSwipe::Step(c.index, swipe.Release(), c.count), c.expected);
        // Release also clears the flags, so one swipe does not leak into the next.
        EXPECT_FALSE(swipe.isTouch || swipe.isLeft || swipe.isRight);
    }
}

// Hide and Show are each called twice to show that repeating them does no harm. Init and Locate
// are tried on the hidden page, and Locate on the shown one, and must leave its activity as it
// was.
TEST(BossCollection, ShowHide_ActivityOnly_InitLocateNoEffect) {
    Engine::TestWorld world;
    Engine::SceneObject* page = Engine::SceneObject::Create("Page");
    BossCollection* tab = page->AddComponent<BossCollection>();
    tab->Hide();
    tab->Hide();
    EXPECT_FALSE(page->active());
    tab->Init();
    tab->Locate();
    EXPECT_FALSE(page->active());
    tab->Show();
    tab->Show();
    EXPECT_TRUE(page->active());
    tab->Locate();
    EXPECT_TRUE(page->active());
}

}  // namespace
