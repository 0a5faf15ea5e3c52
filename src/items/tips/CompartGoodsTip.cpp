#include "items/tips/CompartGoodsTip.h"

#include "helpers/UICommonMethod.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<CompartGoodsTip> CompartGoodsTip::s_class =
    Engine::ClassInfo<CompartGoodsTip>("CompartGoodsTip");

void CompartGoodsTip::OnInit() {
    m_isEquip = UICommonMethod::FindGameObject(sceneObject(), "IsEquip");
}

void CompartGoodsTip::ShowTips(const ItemPtr& item, bool isright) {
    OnShow();
    m_CurrentItem = item;
    isRight = isright;
    SetShowData(item);
}
