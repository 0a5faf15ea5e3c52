#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Ref.h"
#include "platform/SceneObject.h"

// Widgets of the character window's right half that a page may take over when it is loaded.
struct CharacterPageHost {
    Engine::Ref<Engine::SceneObject> rightTab;
    Engine::Ref<Engine::SceneObject> rightLine;
    Engine::Ref<Engine::SceneObject> tab1Check;
    Engine::Ref<Engine::SceneObject> tab2Check;
    // The separator line some pages move or hide.
    Engine::Ref<Engine::SceneObject> bgLine;
};

// One page the character window loads from "UIPrefab/<name>" on first use. A page's own file
// registers it under that name, so the window needs no page's header; the hooks let a page do
// what the window asks of it beyond being shown and hidden.
class CharacterPage {
public:
    virtual ~CharacterPage() = default;

    // Once, after the page's object was made under the window's right half.
    virtual void OnLoaded(const CharacterPageHost& host) { (void)host; }
    // The page's tab was chosen.
    virtual void Show() {
        if (Engine::SceneObject* r = root())
            r->set_active(true);
    }
    // Another tab is about to be chosen.
    virtual void Hide() {
        if (Engine::SceneObject* r = root())
            r->set_active(false);
    }
    // The two sub-tab buttons the window keeps for the page (fashion's looks).
    virtual void OnClickTab1() {}
    virtual void OnClickTab2() {}
    // A red dot inside the page that the window's own red-dot node also drives; null when none.
    virtual Engine::SceneObject* HostedRedDot() const { return nullptr; }

    Engine::SceneObject* root() const { return m_root.Get(); }
    Engine::Ref<Engine::SceneObject> m_root;
};

namespace CharacterPages {

using Factory = std::function<std::unique_ptr<CharacterPage>()>;

// One line per page file: `static const bool registered = CharacterPages::Register("FashionPanel", ...);`
bool Register(const std::string& name, Factory factory);
// A new hook object for the page, or null when no page of that name is built.
std::unique_ptr<CharacterPage> Create(const std::string& name);
bool Has(const std::string& name);

// The window's loaded pages, by resource name under "UIPrefab/".
inline constexpr const char* kTitle = "CurrentTitle";
inline constexpr const char* kRebirth = "RebirthPanel";
inline constexpr const char* kTalent = "UITianFu";
inline constexpr const char* kBaEquip = "BaEquipPanel";
inline constexpr const char* kFashion = "FashionPanel";

}  // namespace CharacterPages
