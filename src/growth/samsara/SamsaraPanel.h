#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class SamsaraLh;
class SamsaraJinJie;
class SamsaraEquip;
class SamsaraLunHuiBoss;
class SamsaraMJ;

// The samsara window's body: five tabs, their pages (the level page in the layout, the others
// loaded from "UIPrefab/" the first time their tab is chosen and kept), and three reminders.
class SamsaraPanel : public Engine::Behaviour {
public:
    void Show();
    void OnClickLunHui();
    void OnClickTaoZhuang();
    void OnClickJinJie();
    void OnClickLiuDaoLunHui();
    void OnClickMiJing();
    void OnClickClose();
    Engine::SceneObject* LoadUI(const std::string& path);
    void ClearState();
    void ShowSamsaraZSReminder(bool isShow);
    void ShowSamsaraLDReminder(bool isShow);
    void ShowSamsaraMJReminder(bool isShow);
    // Pages made from their layouts, for the window's tests and the logs.
    int PagesLoaded() const { return m_loads; }

    Engine::Ref<Engine::SceneObject> m_check1, m_check2, m_check3, m_check4, m_check5;
    Engine::Ref<Engine::SceneObject> m_precheck;
    Engine::Ref<SamsaraLh> m_lh;
    Engine::Ref<SamsaraJinJie> m_jinJie;
    Engine::Ref<SamsaraEquip> m_equip;
    Engine::Ref<SamsaraLunHuiBoss> m_lhBoss;
    Engine::Ref<SamsaraMJ> m_mj;
    Engine::Ref<Engine::SceneObject> m_zsRed, m_ldRed, m_mjRed;
    Engine::Ref<Engine::SceneObject> m_parentTrans;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // Steps 1 to 3 of every tab: out of the depth bookkeeping, the check mark, every page hidden.
    void Begin(const Engine::Ref<Engine::SceneObject>& check);
    void End();
    template <class Page>
    Page* Loaded(Engine::Ref<Page>& page, const char* layout);

    int m_loads = 0;
    static const Engine::ClassInfo<SamsaraPanel> s_class;
};
