/*
 * Small helpers shared by guild windows: they fill a prize slot, read a slot's number from its
 * object name, turn table line breaks into real ones and open an item's tips. They keep no state
 * between calls, and a null slot or item makes the call do nothing.
 */
#include "guild/GuildFaceParts.h"

#include "config/TableHelper.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIManager.h"

const Engine::ClassInfo<GuildModelPos> GuildModelPos::s_class =
    Engine::ClassInfo<GuildModelPos>("GuildModelPos");

namespace GuildFaceParts {

namespace {

// Gives null both for a null object and for a path that is not found.
Engine::SceneObject* Child(Engine::SceneObject* object, std::string_view path) {
    Engine::Transform* child = object ? object->transform()->Find(path) : nullptr;
    return child ? child->sceneObject() : nullptr;
}

}  // namespace

void FillPrize(Engine::SceneObject* slot, const Item& item, bool withNumber) {
    if (!slot)
        return;
    using UICommon::UICommonMethod;
    UICommonMethod::SetSprite(Child(slot, "Icon"), item.Icon());
    UICommonMethod::SetSprite(Child(slot, "Quality"),
                              GameHelpers::instance().GetQualityIconName(item.Quality()));
    if (withNumber)
        UICommonMethod::SetLabel(Child(slot, "Num"), TableHelper::GetNumberString(item.number()));
}

std::int32_t SlotNumber(const std::string& name) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (name.rfind("Reward", 0) != 0)
        return 0;
    const std::size_t bar = name.find('_');
    std::int32_t n = 0;
    // "Reward_12" gives 12, while "Reward12" has no underscore and gives 0.
    if (bar == std::string::npos || !TableHelper::TryParseInt32(std::string_view(name).substr(bar + 1), n))
        return 0;
    return n;
}

std::string Lines(std::string text) {
    // The two characters shrink to one, so the search resumes just after the new break and finds a
    // directly following "/n" too.
    for (std::size_t at = text.find("/n"); at != std::string::npos; at = text.find("/n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

void ShowTips(const std::shared_ptr<Item>& item) {
    if (!item)
        return;
    if (UIGoodsTips* tips =
            UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, item, false);
}

}  // namespace GuildFaceParts
