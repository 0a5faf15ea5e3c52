#include "growth/character/CharacterPages.h"
#include "growth/titles/CurrentTitle.h"

namespace {

// The title tab of the character window: the page takes the window's separator line as its own,
// hidden while the page shows.
class TitlePageHook : public CharacterPage {
public:
    void OnLoaded(const CharacterPageHost& host) override {
        if (CurrentTitle* page = Page())
            page->m_line = host.bgLine;
    }
    void Show() override {
        if (Engine::SceneObject* r = root())
            r->set_active(true);
    }
    void Hide() override {
        if (CurrentTitle* page = Page())
            page->OnHide();
    }

private:
    CurrentTitle* Page() const {
        Engine::SceneObject* r = root();
        return r ? r->GetComponentInChildren<CurrentTitle>(true) : nullptr;
    }
};

const bool registered =
    CharacterPages::Register(CharacterPages::kTitle, [] { return std::make_unique<TitlePageHook>(); });

}  // namespace
