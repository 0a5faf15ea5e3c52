#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine
class Item;

// The up-star page: the chosen piece with its stars, what the next star adds, what it costs, and
// the button that asks for it.
class EquipUpStartLeft : public Engine::Behaviour {
public:
    static constexpr const char* Start_Bor = "ui_common_star_101";
    static constexpr const char* Start_Blak = "ui_common_star_102";
    static constexpr const char* kStarEffect = "ui_shengxing";
    static constexpr std::size_t kShownMaterials = 3;

    std::shared_ptr<Item> currentItem;
    std::vector<std::shared_ptr<Item>> MaterialItem;
    bool materialhas = false;
    int materialhasindex = 0;
    std::int32_t m_NeedCoin = 0;

    Engine::Ref<Engine::UI::Sprite> m_Icon, m_Qua, m_StrenglevelBg;
    Engine::Ref<Engine::SceneObject> m_Level, m_Lock, m_UpStartButton, m_label;
    Engine::Ref<Engine::UI::Label> m_LevelValue, m_EquipName, m_Stranglevel, m_MoneyNum;
    std::vector<Engine::Ref<Engine::UI::Sprite>> m_StartList, mMaterial;
    std::vector<Engine::Ref<Engine::UI::Label>> m_OldAttribute, m_NewAttribute, mMaterialNum;

    void Recaver();
    void SetDataforItem(std::shared_ptr<Item> item);
    void ActionStart(bool isUp);
    void Ref();
    void MareCallBack(Engine::SceneObject* icon);
    void UpStartCallBack();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // Sends the request for the piece, spending bound materials when `bind`.
    static void Send(const Item& item, bool bind);
    static void ShortageDialog(const std::string& text, int rowIndex);
    bool m_subscribed = false;
    // A piece is drawn; an emptied page keeps currentItem but has nothing to ask for.
    bool m_showing = false;
    static const Engine::ClassInfo<EquipUpStartLeft> s_class;
};
