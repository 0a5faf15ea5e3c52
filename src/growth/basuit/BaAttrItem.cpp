/*
 * Draws one attribute row, looking its labels up afresh on each call and skipping one that is not
 * there. InitAttr always shows the row, so a row hidden by Reset can be filled again directly.
 * Reset leaves the old texts in place.
 */
#include "growth/basuit/BaAttrItem.h"

#include "config/TableHelper.h"
#include "helpers/Format.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"

const Engine::ClassInfo<BaAttrItem> BaAttrItem::s_class = Engine::ClassInfo<BaAttrItem>("BaAttrItem");

Engine::UI::Label* BaAttrItem::nameLabel() const {
    return sceneObject()->GetComponent<Engine::UI::Label>();
}

Engine::UI::Label* BaAttrItem::valueLabel() const {
    Engine::Transform* v = transform()->Find("value");
    return v ? v->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr;
}

void BaAttrItem::InitAttr(const std::string& name, int bottomVal, int topVal, const std::string& sign) {
    sceneObject()->set_active(true);
    if (Engine::UI::Label* n = nameLabel())
        n->set_text(name);
    std::string value;
    // bottomVal counts hundredths of a percent here: 250 stands for 2.5, shown with a leading plus
    // when sign is "+". topVal plays no part once a sign is given.
    const std::string percent = TableHelper::FloatText(static_cast<float>(bottomVal) / 100.0f) + "%";
    if (sign.empty())
        value = topVal == -1 ? std::to_string(bottomVal)
                             : std::to_string(bottomVal) + "-" + std::to_string(topVal);
    else if (sign == "!")
        value = percent;
    else
        value = Format("[F9DA2E]{0}[-]", sign + percent);
    if (Engine::UI::Label* v = valueLabel())
        v->set_text(value);
}

void BaAttrItem::Reset() {
    sceneObject()->set_active(false);
}
