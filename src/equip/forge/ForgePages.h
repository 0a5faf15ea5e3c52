#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Ref.h"
#include "platform/SceneObject.h"

class Press4Intensify;

// One page the forge loads from "UIPrefab/<name>" on first use. A page's own file registers it
// under that name, so the forge needs no page's header; the hooks let a page do what the forge
// asks of it beyond being shown and hidden.
class ForgePage {
public:
    virtual ~ForgePage() = default;

    // Once, after the page's object was made under the forge.
    virtual void OnLoaded() {}
    // Shown by a tab; `index` is the tab index asked for (13 and 14 pick the magic-weapon
    // sub-pages), 0 for a click.
    virtual void Show(int index) {
        (void)index;
        if (Engine::SceneObject* r = root())
            r->set_active(true);
    }
    virtual void Hide() {
        if (Engine::SceneObject* r = root())
            r->set_active(false);
    }
    // The red marks of the page's own parts, when the forge's tab mark changes.
    virtual void UpdatePartRed() {}
    // The hold repeater the forge stops when it is switched off.
    virtual Press4Intensify* press4() { return nullptr; }

    Engine::SceneObject* root() const { return m_root.Get(); }
    Engine::Ref<Engine::SceneObject> m_root;
};

namespace ForgePages {

using Factory = std::function<std::unique_ptr<ForgePage>()>;

// One line per page file: `static const bool registered = ForgePages::Register("UIGodCast", ...);`
bool Register(const std::string& name, Factory factory);
// A new hook object for the page, or null when no page of that name is built.
std::unique_ptr<ForgePage> Create(const std::string& name);
bool Has(const std::string& name);

// The forge's loaded pages, by resource name.
inline constexpr const char* kSmriti = "UIEquipSmriti";
inline constexpr const char* kTurnIntoGold = "UITurnIntoGold";
inline constexpr const char* kFourInages = "UIFourInages";
inline constexpr const char* kGodCast = "UIGodCast";
inline constexpr const char* kMagicWeapon = "MagicWeapon";
inline constexpr const char* kGemCompound = "UIGemCompound";

}  // namespace ForgePages
