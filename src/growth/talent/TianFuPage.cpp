#include "growth/character/CharacterPages.h"
#include "growth/talent/UITianFuWindow.h"

namespace {

// The character window's talent tab: the page is shown and then told to redraw its chains.
class TianFuPage : public CharacterPage {
public:
    void Show() override {
        CharacterPage::Show();
        if (Engine::SceneObject* r = root())
            if (UITianFuWindow* page = r->GetComponent<UITianFuWindow>())
                page->Show();
    }
};

[[maybe_unused]] const bool registered =
    CharacterPages::Register(CharacterPages::kTalent, [] { return std::make_unique<TianFuPage>(); });

}  // namespace
