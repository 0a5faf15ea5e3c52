#include "growth/character/CharacterPages.h"
#include "growth/fashion/FashionWnd.h"

namespace {

// The fashion tab of the character window: the page drives the window's right tab bar, its line
// and the two look tabs' check marks.
class FashionPageHook : public CharacterPage {
public:
    void OnLoaded(const CharacterPageHost& host) override {
        if (FashionWnd* page = Page()) {
            page->m_rightTab = host.rightTab;
            page->m_rightLine = host.rightLine;
            page->m_tab1_check = host.tab1Check;
            page->m_tab2_check = host.tab2Check;
        }
    }
    void Show() override {
        if (FashionWnd* page = Page())
            page->Show();
    }
    void OnClickTab1() override {
        if (FashionWnd* page = Page())
            page->OnClickTab1();
    }
    void OnClickTab2() override {
        if (FashionWnd* page = Page())
            page->OnClickTab2();
    }

private:
    FashionWnd* Page() const {
        Engine::SceneObject* r = root();
        return r ? r->GetComponentInChildren<FashionWnd>(true) : nullptr;
    }
};

const bool registered =
    CharacterPages::Register(CharacterPages::kFashion, [] { return std::make_unique<FashionPageHook>(); });

}  // namespace
