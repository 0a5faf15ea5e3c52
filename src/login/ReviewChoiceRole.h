#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "protocol/block_25xxx.pb.h"

namespace Engine {
class SceneObject;
namespace UI {
class InputField;
}  // namespace UI
}  // namespace Engine

class ReviewChoiceRole;

// One role slot of the review role window. Pictures: 0 empty, 1/2 warrior male/female, 3/4
// taoist, 5/6 mage, 7 the selection highlight.
class ReviewSelectRoleItem : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> m_Items;
    // 1 warrior, 2 mage, 3 taoist.
    std::int32_t m_career = 1;
    Engine::Ref<ReviewChoiceRole> mR;
    std::optional<ProtoNetWorkMessage::user_player_data> mData;

    // Select mode: the role, or none.
    void Init(const ProtoNetWorkMessage::user_player_data* role);
    // Create mode: no role, the career's picture for the window's sex.
    void Reset();
    void ShowCreate(std::int32_t sex);
    void SetHighlight(bool on);
    void OnClick();

private:
    void ShowOnly(int picture);
    static const Engine::ClassInfo<ReviewSelectRoleItem> s_class;
};

// Role choice and creation in one window, for store-review mode.
class ReviewChoiceRole : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<ReviewSelectRoleItem>> Roles;
    Engine::Ref<Engine::SceneObject> Back;
    Engine::Ref<Engine::SceneObject> Into;
    Engine::Ref<Engine::SceneObject> Create;
    Engine::Ref<Engine::SceneObject> Random;
    Engine::Ref<Engine::UI::InputField> Input;
    Engine::Ref<Engine::SceneObject> SexNan;
    Engine::Ref<Engine::SceneObject> SexNv;
    Engine::Ref<Engine::SceneObject> SexNanOn;
    Engine::Ref<Engine::SceneObject> SexNvOn;

    bool InCreate = false;
    std::int32_t m_career = 1;
    // 1 male, 0 female.
    std::int32_t m_sex = 1;
    Engine::Ref<ReviewSelectRoleItem> cur;
    std::optional<ProtoNetWorkMessage::user_player_data> m_SelectData;

    void OnClickInto();
    void OnClickCreate();
    void OnClickRandom();
    void OnClickSexNan();
    void OnClickSexNv();
    void OnClickInput();
    void OnClickBack() {}

    void InToSelectMode();
    void InToCreateMode();
    // A slot's click: a role is chosen, or an empty slot switches to create mode.
    void Choose(ReviewSelectRoleItem& slot);
    void HideHighlights();

protected:
    void OnStart() override;

private:
    void SetSex(std::int32_t sex);
    static const Engine::ClassInfo<ReviewChoiceRole> s_class;
};
