#include "growth/character/CharacterPages.h"

#include <gtest/gtest.h>

namespace {

class CountingPage : public CharacterPage {
public:
    explicit CountingPage(int* made) { ++*made; }
    void OnClickTab1() override { ++tab1; }
    int tab1 = 0;
};

}  // namespace

TEST(CharacterPagesTest, CreatesRegisteredPagesByNameAndNothingForOthers) {
    int made = 0;
    CharacterPages::Register("TestPageA", [&made] { return std::make_unique<CountingPage>(&made); });

    EXPECT_TRUE(CharacterPages::Has("TestPageA"));
    EXPECT_FALSE(CharacterPages::Has("NoSuchPage"));
    EXPECT_EQ(CharacterPages::Create("NoSuchPage"), nullptr);

    // Each call makes a fresh hook; the window keeps the one it made at the page's first use.
    auto first = CharacterPages::Create("TestPageA");
    auto second = CharacterPages::Create("TestPageA");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(made, 2);
    first->OnClickTab1();
    EXPECT_EQ(static_cast<CountingPage*>(first.get())->tab1, 1);
}

TEST(CharacterPagesTest, DefaultHooksShowAndHideTheRootAndToleratePagesWithoutOne) {
    CharacterPage page;
    page.Show();  // no root yet: nothing to do, no crash
    page.Hide();
    EXPECT_EQ(page.HostedRedDot(), nullptr);

    Engine::SceneObject* root = Engine::SceneObject::Create("Page");
    root->set_active(false);
    page.m_root = root;
    page.Show();
    EXPECT_TRUE(root->active());
    page.Hide();
    EXPECT_FALSE(root->active());
    Engine::DestroyNow(root);
}
