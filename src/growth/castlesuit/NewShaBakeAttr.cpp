/*
 * Fills and hides the attribute rows of the castle suit page and of its combo panel. Both row
 * types turn a name and a pair of numbers into label text through CastleAttrValue, and the page's
 * row may then wrap the two texts in colour markup. Reset hides a row and InitAttr shows it again,
 * so a list is redrawn by resetting its rows and initialising just those that have a value.
 */
#include "growth/castlesuit/NewShaBakeAttr.h"

#include "config/TableHelper.h"
#include "helpers/Format.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"

const Engine::ClassInfo<NewShaBakeAttr> NewShaBakeAttr::s_class =
    Engine::ClassInfo<NewShaBakeAttr>("NewShaBakeAttr")
        .Field("m_name", &NewShaBakeAttr::m_name)
        .Field("m_val", &NewShaBakeAttr::m_val)
        .Field("isNeedChangeCol", &NewShaBakeAttr::isNeedChangeCol);

const Engine::ClassInfo<NewShaBakeCommboAttrItem> NewShaBakeCommboAttrItem::s_class =
    Engine::ClassInfo<NewShaBakeCommboAttrItem>("NewShaBakeCommboAttrItem")
        .Field("m_name", &NewShaBakeCommboAttrItem::m_name)
        .Field("m_val", &NewShaBakeCommboAttrItem::m_val);

std::string CastleAttrValue(int bottomVal, int topVal, const std::string& sign) {
    // Without a sign, a topVal of -1 marks a single number: (5, -1) gives "5" and (5, 9) gives
    // "5-9".
    if (sign.empty())
        return topVal == -1 ? std::to_string(bottomVal)
                            : std::to_string(bottomVal) + "-" + std::to_string(topVal);
    // With a sign topVal is ignored. The division is done in float because integer division would
    // drop the fraction: 25 becomes 0.25, not 0.
    return Format("[F9DA2E]{0}[-]",
                  sign + TableHelper::FloatText(static_cast<float>(bottomVal) / 100.0f) + "%");
}

void NewShaBakeAttr::InitAttr(const std::string& name, int bottomVal, int topVal, const std::string& sign,
                              bool isActive) {
    sceneObject()->set_active(true);
    std::string shownName = name;
    std::string value = CastleAttrValue(bottomVal, topVal, sign);
    // The colour goes round the finished value, so a signed value keeps its gold tag inside the
    // row's own.
    if (isNeedChangeCol) {
        shownName = Format(isActive ? titleCol : noCol, shownName);
        value = Format(isActive ? valCol : noCol, value);
    }
    if (Engine::UI::Label* n = m_name.Get())
        n->set_text(shownName);
    if (Engine::UI::Label* v = m_val.Get())
        v->set_text(value);
}

void NewShaBakeAttr::Reset() {
    sceneObject()->set_active(false);
}

void NewShaBakeCommboAttrItem::InitAttr(const std::string& name, int bottomVal, int topVal,
                                        const std::string& sign) {
    sceneObject()->set_active(true);
    if (Engine::UI::Label* n = m_name.Get())
        n->set_text(name);
    if (Engine::UI::Label* v = m_val.Get())
        v->set_text(CastleAttrValue(bottomVal, topVal, sign));
}

void NewShaBakeCommboAttrItem::Reset() {
    sceneObject()->set_active(false);
}
