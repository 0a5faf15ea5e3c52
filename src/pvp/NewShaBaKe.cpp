#include "pvp/NewShaBaKe.h"

#include "growth/castlesuit/NewShaBakeSuit.h"

const Engine::ClassInfo<NewShaBaKe> NewShaBaKe::s_class =
    Engine::ClassInfo<NewShaBaKe>("NewShaBaKe")
        .Field("m_suit", &NewShaBaKe::m_suit)
        .Method("OnClickTab1", &NewShaBaKe::OnClickTab1)
        .Method("OnClickTab2", &NewShaBaKe::OnClickTab2);

void NewShaBaKe::OnClickTab1() {
    if (NewShaBakeSuit* suit = m_suit.Get())
        suit->SetHide();
}

void NewShaBaKe::OnClickTab2() {
    if (NewShaBakeSuit* suit = m_suit.Get())
        suit->Show();
}
