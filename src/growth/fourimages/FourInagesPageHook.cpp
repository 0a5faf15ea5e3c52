/*
 * Ties the four-images page to the forge's tabs: a factory registered during static initialization
 * builds the tab object, whose load step finds the page component that later show and red-dot
 * calls are forwarded to.
 */
#include "equip/forge/ForgePages.h"
#include "growth/fourimages/FourInages.h"
#include "platform/SceneObject.h"

namespace {

// The forge's four-images tab: each show starts the page in its inlay state.
class FourInagesPage : public ForgePage {
public:
    void OnLoaded() override {
        Engine::SceneObject* r = root();
        m_page = Engine::Ref<FourInages>(r ? r->GetComponentInChildren<FourInages>(true) : nullptr);
    }
    void Show(int index) override {
        ForgePage::Show(index);
        // Without a page component only the base step runs.
        if (FourInages* page = m_page.Get())
            page->Show();
    }
    void UpdatePartRed() override {
        if (FourInages* page = m_page.Get())
            if (FourInagesLeft* left = page->m_fourLeft.Get())
                left->UpdatePartRed();
    }

private:
    Engine::Ref<FourInages> m_page;
};

[[maybe_unused]] const bool registered =
    ForgePages::Register(ForgePages::kFourInages, [] { return std::make_unique<FourInagesPage>(); });

}  // namespace
