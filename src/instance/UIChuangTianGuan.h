/*
 * Declares a page and the stage buttons it holds, both of them scene behaviours. The page keeps
 * references to its buttons in m_TianGuans, and each button carries an m_SkyID of its own, while
 * OnSelectTianGuan on the page takes such an id. The state that outlives a single page object is
 * static, so code elsewhere can reach it without holding a page.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Label;
}
namespace ProtoNetWorkMessage {
class gs2c_refine_copy_info;
}
class BreakTheSkyDef;
class Prop;
class UIChuangTianGuan;

// One stage button of the break-the-sky page.
class UITianGuan : public Engine::Behaviour {
public:
    void Init(std::int32_t pSkyID);
    void ReSet();
    void OnClickTianGuan();
    void OnClickSaoDang();
    void OnSelected(bool pShow);

    Engine::Ref<Engine::SceneObject> m_Not;
    Engine::Ref<Engine::SceneObject> m_OK;
    Engine::Ref<Engine::SceneObject> m_Btn;
    Engine::Ref<Engine::UI::Label> m_TianGuanID;
    Engine::Ref<Engine::SceneObject> m_Selected;
    std::int32_t m_SkyID = 0;
    std::int32_t m_Number = 0;

private:
    static const Engine::ClassInfo<UITianGuan> s_class;
};

// The break-the-sky page of the refining window: a chapter's five stages, the selected stage's
// drops, the challenges left and the chapter's box.
class UIChuangTianGuan : public Engine::Behaviour {
public:
    void UpdateInfos();
    void OnSelectTianGuan(int pSkyID);
    void OnClickLeft();
    void OnClickRight();
    void OnClickGoto();
    void OnClickAward();
    void OnClickNot();

    Engine::Ref<Engine::UI::Label> m_TianGuanName;
    std::vector<Engine::Ref<Prop>> m_Awards;
    Engine::Ref<Engine::UI::Label> m_Count;
    Engine::Ref<Engine::SceneObject> m_Yet;
    Engine::Ref<Engine::SceneObject> m_Can;
    Engine::Ref<Engine::SceneObject> m_Not;
    std::vector<Engine::Ref<UITianGuan>> m_TianGuans;
    // Both rows are plain pointers to const data and start as null, so test them before reading a
    // field.
    const BreakTheSkyDef* m_SelectedSkyCfgData = nullptr;
    const BreakTheSkyDef* m_LastSkyCfgData = nullptr;
    // Shared ownership keeps the message alive while the page holds it; it is empty until
    // assigned.
    std::shared_ptr<ProtoNetWorkMessage::gs2c_refine_copy_info> m_SkyData;
    std::int32_t m_MapID = 0;
    bool isfirst = true;

    // These two are shared by the whole class, and inline lets the header define them once however
    // many sources include it.
    inline static Engine::Ref<UIChuangTianGuan> m_Ins;
    inline static bool isInSaoDang = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitButtons(const std::vector<std::int32_t>& ids);
    static const Engine::ClassInfo<UIChuangTianGuan> s_class;
};
