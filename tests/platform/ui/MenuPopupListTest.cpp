/*
 * Drives a MenuPopupList through a probe subclass that records the hooks the base class calls. A
 * header click reaches Show, which opens the entries; clicks and presses on those entries then
 * come back through the overridden handlers, and a second header click closes the list. The
 * remaining tests follow the Btable flag over several frames and check how an entry's name is
 * turned into an index.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/MenuPopupList.h"
#include "platform/ui/ScrollView.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// A menu that records what the shared header and entry handling hands it.
class ProbeMenu : public MenuPopupList {
public:
    bool presses = true;
    std::vector<std::string> seen, clicked;
    std::vector<bool> tweens;
    int pressed = 0, closed = 0;

    void Show() override {
        // The callback gets each entry with its index while the list is opened. The presses flag
        // is read anew at each opening, so a test can change it while the menu is closed.
        OpenEntries(12, presses, [this](SceneObject* entry, int index) {
            seen.push_back(entry->name() + "@" + std::to_string(index));
        });
    }
    void SetTween(bool open) override { tweens.push_back(open); }

protected:
    void OnMenuClosed() override {
        ++closed;
        MenuPopupList::OnMenuClosed();
    }
    void OnEntryClick(SceneObject* entry) override { clicked.push_back(entry->name()); }
    void OnEntryPress(SceneObject* entry, bool down) override {
        (void)entry;
        // Releases arrive here too, with down false, and are not counted.
        pressed += down ? 1 : 0;
    }
};
ORRIN_CLASS(ProbeMenu, "TestProbeMenu").Base<MenuPopupList>();

class MenuPopupListTest : public UiFixture {
protected:
    ProbeMenu* Menu(std::initializer_list<const char*> items) {
        auto* widget = Add<Widget>("menu", {});
        widget->SetDimensions(100, 30);
        auto* menu = widget->sceneObject()->AddComponent<ProbeMenu>();
        for (const char* item : items)
            menu->AddItem(item);
        world.Step();
        return menu;
    }
    // Needs an open list, and relies on the entries being the list object's children in index
    // order.
    static SceneObject* Entry(ProbeMenu* menu, int i) {
        return menu->listObject()->transform()->GetChild(i)->sceneObject();
    }
};

TEST_F(MenuPopupListTest, TheHeaderOpensWiredEntriesAndClosesThem_ThePressElsewhereKeepsThemOpen) {
    ProbeMenu* menu = Menu({"old"});
    auto* header = Add<Label>("name", {}, menu->sceneObject());
    menu->name = header;
    // Replaces the "old" item. The header's 7 goes through the same formatter as the entries but
    // need not be one of them.
    menu->SetMenu(7, {1, 2}, [](std::int32_t v) { return "kind " + std::to_string(v); });
    EXPECT_EQ(header->text(), "kind 7");
    EXPECT_EQ(menu->items(), (std::vector<std::string>{"kind 1", "kind 2"}));
    menu->HandleClick();
    ASSERT_TRUE(menu->isOpen());
    EXPECT_EQ(menu->tweens, std::vector<bool>{true});
    EXPECT_TRUE(menu->Btable);
    EXPECT_EQ(menu->listObject()->transform()->parent(), menu->transform());
    EXPECT_EQ(menu->seen, (std::vector<std::string>{"0@0", "1@1"}));
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(Entry(menu, i)->GetComponent<DragScrollView>(), nullptr);
    // Calls the wired handlers directly, without a hit test. Entries are named by their index, so
    // the second one is recorded as "1", not "kind 2".
    EventListener::Get(Entry(menu, 1))->onClick(Entry(menu, 1));
    EventListener::Get(Entry(menu, 0))->onPress(Entry(menu, 0), true);
    EXPECT_EQ(menu->clicked, std::vector<std::string>{"1"});
    EXPECT_EQ(menu->pressed, 1);

    // The menu reaches 50 across and 15 up or down from the middle, so this tap lands well outside
    // it.
    Tap(Screen(500, 300));
    EXPECT_TRUE(menu->isOpen());
    menu->HandleClick();
    EXPECT_FALSE(menu->isOpen());
    EXPECT_FALSE(menu->Btable);
    EXPECT_EQ(menu->closed, 1);
    EXPECT_EQ(menu->tweens, (std::vector<bool>{true, false}));

    // Disabled, the header does nothing; a menu without presses leaves them unwired.
    menu->set_enabled(false);
    menu->HandleClick();
    EXPECT_FALSE(menu->isOpen());
    menu->set_enabled(true);
    menu->presses = false;
    menu->HandleClick();
    ASSERT_TRUE(menu->isOpen());
    EXPECT_FALSE(EventListener::Get(Entry(menu, 0))->onPress);
}

TEST_F(MenuPopupListTest, TheTableIsLaidOutUntilTheListSettles) {
    ProbeMenu* menu = Menu({"Sword"});
    auto* table = Add<Table>("table", {});
    menu->table = table;
    menu->HandleClick();
    ASSERT_TRUE(menu->Btable);
    // Open with Btable set: the routine clears it after the settle time, and then it stays clear.
    world.Step(12);
    EXPECT_FALSE(menu->Btable);
    // In these tests an enabled header click flips Btable. Closing at once took it from true to
    // false above; here it was already cleared, so closing sets it, and the following frames leave
    // it set because the list is no longer open.
    menu->HandleClick();
    world.Step(12);
    EXPECT_TRUE(menu->Btable);
}

TEST_F(MenuPopupListTest, EntryIndexTakesOnlyAWholeIndexBelowTheCount) {
    SceneObject* entry = SceneObject::Create("entry");
    // With a count of 3, "2" is the last valid name. "1x" and " 1" must fail although a lenient
    // parser such as strtol would read a 1 from both.
    const struct {
        const char* name;
        bool ok;
        std::size_t index;
    } cases[] = {{"0", true, 0},   {"2", true, 2},   {"3", false, 0}, {"", false, 0},
                 {"-1", false, 0}, {"1x", false, 0}, {" 1", false, 0}};
    for (const auto& c : cases) {
        entry->set_name(c.name);
        // Starts at a value no case expects, so an accepted name passes only if the call really
        // wrote the index.
        std::size_t index = 99;
        EXPECT_EQ(MenuPopupList::EntryIndex(entry, 3, index), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(index, c.index) << c.name;
        }
    }
    std::size_t index = 0;
    EXPECT_FALSE(MenuPopupList::EntryIndex(nullptr, 3, index));
}

}  // namespace
