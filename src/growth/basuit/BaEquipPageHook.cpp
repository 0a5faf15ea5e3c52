#include "growth/basuit/UIBaEquipWnd.h"
#include "growth/character/CharacterPages.h"

namespace {

// The 'ba' tab of the character window: the window's own red-dot node also lights the page's
// compose button.
class BaEquipPageHook : public CharacterPage {
public:
    void Show() override {
        if (UIBaEquipWnd* page = Page())
            page->Show();
        else
            CharacterPage::Show();
    }
    Engine::SceneObject* HostedRedDot() const override {
        UIBaEquipWnd* page = Page();
        return page ? page->m_hcRed.Get() : nullptr;
    }

private:
    UIBaEquipWnd* Page() const {
        Engine::SceneObject* r = root();
        return r ? r->GetComponentInChildren<UIBaEquipWnd>(true) : nullptr;
    }
};

const bool registered =
    CharacterPages::Register(CharacterPages::kBaEquip, [] { return std::make_unique<BaEquipPageHook>(); });

}  // namespace
