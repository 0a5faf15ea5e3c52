/*
 * Runs the forge's magic page, which switches between a weapon and an armour sub-page. The forge
 * enters through MagicWeaponPage, which finds the MagicWeapon component below its root and calls
 * the same handlers as a tab click. Red dots are only drawn here: MagicWuMgr works out the flags
 * and raises MagicPartRed, and ShowHideRed copies them to the scene.
 */
#include "growth/magic/MagicWeapon.h"

#include "equip/forge/ForgePages.h"
#include "growth/magic/MagicWuMgr.h"
#include "platform/SceneObject.h"
#include "ui/framework/UIEventManager.h"

// The compiler does not compare these strings with the members, so renaming a member does not
// rename its entry.
const Engine::ClassInfo<MagicWeapon> MagicWeapon::s_class =
    Engine::ClassInfo<MagicWeapon>("MagicWeapon")
        .Field("m_BingTrans", &MagicWeapon::m_BingTrans)
        .Field("m_JiaTrans", &MagicWeapon::m_JiaTrans)
        .Field("m_bingCheck", &MagicWeapon::m_bingCheck)
        .Field("m_jiaCheck", &MagicWeapon::m_jiaCheck)
        .Field("m_bingRed", &MagicWeapon::m_bingRed)
        .Field("m_jiaRed", &MagicWeapon::m_jiaRed)
        .Field("m_RuleTips", &MagicWeapon::m_RuleTips)
        .Method("OnClickHuanBing", &MagicWeapon::OnClickHuanBing)
        .Method("OnClickHuanJia", &MagicWeapon::OnClickHuanJia)
        .Method("OpenTips", &MagicWeapon::OpenTips)
        .Method("CloseTips", &MagicWeapon::CloseTips);

namespace {

// An empty reference is skipped, so callers need no check of their own.
void Show(const MagicWeapon::ObjRef& obj, bool show) {
    if (Engine::SceneObject* o = obj.Get())
        o->set_active(show);
}

// The forge's hook: tabs 13 and 14 open a sub-page.
class MagicWeaponPage : public ForgePage {
public:
    // Inside this class the name hides the free Show helper above. The base runs first, and any
    // index other than 13 or 14 leaves the sub-page as it was.
    void Show(int index) override {
        ForgePage::Show(index);
        Engine::SceneObject* r = root();
        MagicWeapon* page = r ? r->GetComponentInChildren<MagicWeapon>(true) : nullptr;
        if (!page)
            return;
        // The forge has set the manager's tab flag already.
        if (index == MagicWeapon::kWeaponTab)
            page->OnClickHuanBing();
        else if (index == MagicWeapon::kArmorTab)
            page->OnClickHuanJia();
    }
    void UpdatePartRed() override {
        Engine::SceneObject* r = root();
        if (MagicWeapon* page = r ? r->GetComponentInChildren<MagicWeapon>(true) : nullptr)
            page->ShowHideRed();
    }
};

// The variable exists so that registration runs during static initialisation; the lambda builds a
// new page on each call.
[[maybe_unused]] const bool registered =
    ForgePages::Register(ForgePages::kMagicWeapon, [] { return std::make_unique<MagicWeaponPage>(); });

}  // namespace

// The flag is used once. If the forge has opened tab 14 before this runs, the armour page stays
// and the flag is cleared; with no flag the weapon page is the default.
void MagicWeapon::OnStart() {
    MagicWuMgr& mgr = MagicWuMgr::instance();
    if (mgr.isTabShow)
        mgr.isTabShow = false;
    else
        OnClickHuanBing();
    UIEM::instance().AddEvent(UIEventEnum::MagicPartRed, this, &MagicWeapon::ShowHideRed);
}

void MagicWeapon::OnDestroy() {
    // Must name the same event, object and method as AddEvent, or the event could still call a
    // destroyed page.
    UIEM::instance().RemoveEvent(UIEventEnum::MagicPartRed, this, &MagicWeapon::ShowHideRed);
}

void MagicWeapon::OnEnable() {
    // Catches up with flags that changed before OnStart subscribed.
    ShowHideRed();
}

// Mark and sub-page change together, and the other pair goes off, so the two tabs are not shown at
// once.
void MagicWeapon::OnClickHuanBing() {
    Show(m_bingCheck, true);
    Show(m_BingTrans, true);
    Show(m_jiaCheck, false);
    Show(m_JiaTrans, false);
}

void MagicWeapon::OnClickHuanJia() {
    Show(m_bingCheck, false);
    Show(m_BingTrans, false);
    Show(m_jiaCheck, true);
    Show(m_JiaTrans, true);
}

void MagicWeapon::ShowHideRed() {
    const MagicWuMgr& mgr = MagicWuMgr::instance();
    Show(m_bingRed, mgr.HuanBingRed);
    Show(m_jiaRed, mgr.HuanJiaRed);
}

void MagicWeapon::OpenTips() {
    Show(m_RuleTips, true);
}

void MagicWeapon::CloseTips() {
    Show(m_RuleTips, false);
}
