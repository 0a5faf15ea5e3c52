#pragma once

#include <array>
#include <memory>
#include <string>

#include "equip/forge/ForgePages.h"
#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Grid;
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine

// The forge's tab host: seven tabs, a selection marker, the two pages of the window's layout and
// five pages loaded on first use. Every tab switch tells the forge pages to reset.
class ForgeCurrent : public Engine::Behaviour {
public:
    using ObjRef = Engine::Ref<Engine::SceneObject>;
    using SpriteRef = Engine::Ref<Engine::UI::Sprite>;
    using LabelRef = Engine::Ref<Engine::UI::Label>;

    Engine::Ref<Engine::UI::Grid> m_buttongGrid;
    ObjRef IntensifyBtn, m_ObjGodCast, m_ObjMagicWu, m_ObjTurnIntoGold, m_ObjfourInages, m_RuneButton,
        SmritiBtn;
    SpriteRef m_intensifybk, m_godcastbk, m_MagicWubk, m_turntogoldbk, m_fourInagesbk, m_runebk, m_smritibk;
    LabelRef m_intensifylbl, m_godcastlbl, m_MagicWulbl, m_turntogoldlbl, m_fourInageslbl, m_runelbl,
        m_smritilbl;
    // The gem compound page's tab: the page is loaded on first use, as the tabs' own pages are.
    ObjRef m_ObjGemCompound;
    SpriteRef m_gemcompoundbk;
    LabelRef m_gemcompoundlbl;
    ObjRef m_IntensifyReminder, m_MagicWuRed, m_RuneButtonRed, m_TurnIntoGoldRed, m_FourInagesRed,
        m_godcastRed;
    ObjRef SelectBtn;
    ObjRef IntensifyPanel;
    // The rune page of the layout (its component is the rune feature's).
    ObjRef m_RuneControl;
    ObjRef m_CloseBtn;
    // The up-star and baptize pages of the layout: no tab of their own, opened by index.
    ObjRef m_UpStartPanel;
    ObjRef m_BaptizePanel;

    // The index of each page that no tab button shows.
    static constexpr int kBaptizeIndex = 2;
    static constexpr int kUpStartIndex = 6;

    // Opens a tab by index (1, 8, 10 to 14) or a page without a tab (the baptize page 2, the
    // up-star page 6); any other index does nothing.
    void OpenThisPanel(int index);
    // A tab button's click.
    void EventCallBack(Engine::SceneObject* sender) { SetFlag(sender, 0); }
    void Close();
    void NoOpenTips();

    void OnEquipIntensify(bool show) { Mark(m_IntensifyReminder, show); }
    void RuneReminder(bool show) { Mark(m_RuneButtonRed, show); }
    void TurnIntoGoldRed(bool show) { Mark(m_TurnIntoGoldRed, show); }
    void FourInagesRed(bool show);
    void GodCastReminder(bool show) { Mark(m_godcastRed, show); }
    void MagicWuReminder(bool show) { Mark(m_MagicWuRed, show); }

    // A loaded page by resource name, or null before its first show (or when none is built).
    ForgePage* LoadedPage(const std::string& name) const;
    // The tab button marked last; null before any.
    Engine::SceneObject* currentTab() const { return m_current.Get(); }

    static constexpr const char* kChosenTab = "ui_common_tab_01";
    static constexpr const char* kTab = "ui_common_tab_04";
    // Unchosen tab captions: light enough to read on the dark face of an unchosen tab.
    static constexpr Engine::Color kUnchosenText{170 / 255.f, 170 / 255.f, 170 / 255.f, 1};

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Loaded {
        const char* name;
        std::unique_ptr<ForgePage> page;
        bool tried = false;
    };
    enum Page {
        kSmritiPage,
        kGoldPage,
        kFourInagesPage,
        kGodCastPage,
        kMagicWeaponPage,
        kGemCompoundPage,
        PageCount
    };

    void SetFlag(Engine::SceneObject* sender, int index);
    bool Check(Engine::SceneObject* sender) const;
    // What the 四象 tab says while the server is too young for it; empty once open.
    static std::string FourInagesLock();
    void ShowPage(Engine::SceneObject* sender, int index);
    void TurnIntoGold();
    // Shows a page that has no tab: every tab unmarked, the other pages hidden and reset.
    void ShowUntabbedPage(const ObjRef& panel);
    // The page, loaded on first use; null when it is not built or cannot be loaded.
    ForgePage* Load(Page which, Engine::Vector3 position);
    void HideAllPages();
    static void Mark(const ObjRef& mark, bool show);

    std::array<Loaded, PageCount> m_pages{{{ForgePages::kSmriti, nullptr},
                                           {ForgePages::kTurnIntoGold, nullptr},
                                           {ForgePages::kFourInages, nullptr},
                                           {ForgePages::kGodCast, nullptr},
                                           {ForgePages::kMagicWeapon, nullptr},
                                           {ForgePages::kGemCompound, nullptr}}};
    ObjRef m_current;
    bool m_redDots = false;
    static const Engine::ClassInfo<ForgeCurrent> s_class;
};
