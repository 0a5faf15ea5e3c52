/*
 * Registers the gilding tab with the forge and hands the forge the hold repeater that sits on the
 * tab's gilding button.
 */
#include "equip/forge/ForgePages.h"
#include "equip/forge/Press4Intensify.h"
#include "equip/gilding/characterTurnIntoGold.h"
#include "platform/SceneObject.h"

namespace {

// The forge's gilding tab: the page, and the hold repeater of its gilding button.
class TurnIntoGoldPage : public ForgePage {
public:
    void OnLoaded() override {
        // Each step passes null on, so a missing root, page or button leaves m_press4 empty.
        Engine::SceneObject* r = root();
        characterTurnIntoGold* page = r ? r->GetComponentInChildren<characterTurnIntoGold>(true) : nullptr;
        Engine::SceneObject* button = page ? page->mTurnIntoGoldBtn.Get() : nullptr;
        m_press4 = Engine::Ref<Press4Intensify>(button ? button->GetComponent<Press4Intensify>() : nullptr);
    }
    Press4Intensify* press4() override { return m_press4.Get(); }

private:
    Engine::Ref<Press4Intensify> m_press4;
};

// The variable exists for its initializer, which registers the page factory during static
// initialization, before any code asks for the tab by its key.
[[maybe_unused]] const bool registered =
    ForgePages::Register(ForgePages::kTurnIntoGold, [] { return std::make_unique<TurnIntoGoldPage>(); });

}  // namespace
