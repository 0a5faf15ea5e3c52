#include "growth/character/CharacterPages.h"
#include "growth/rebirth/characterReBirth.h"

namespace {

// The rebirth tab of the character window: each choice of the tab asks the server again.
class RebirthPageHook : public CharacterPage {
public:
    void Show() override {
        if (characterReBirth* page = Page())
            page->Show();
        else
            CharacterPage::Show();
    }
    void Hide() override {
        if (characterReBirth* page = Page())
            page->Hide();
        else
            CharacterPage::Hide();
    }

private:
    characterReBirth* Page() const {
        Engine::SceneObject* r = root();
        return r ? r->GetComponentInChildren<characterReBirth>(true) : nullptr;
    }
};

const bool registered =
    CharacterPages::Register(CharacterPages::kRebirth, [] { return std::make_unique<RebirthPageHook>(); });

}  // namespace
