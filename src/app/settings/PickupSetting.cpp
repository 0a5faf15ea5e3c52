/*
 * Links the pickup toggles to their flags in the local save through one table. OnStart walks the
 * table twice, first to attach the click handlers and then to show the stored values; from then on
 * a click goes straight to the Flip of its row's SaveFileSwitch. The handlers need nothing from
 * the panel itself.
 */
#include "app/settings/PickupSetting.h"

#include "app/settings/SaveFileSwitch.h"
#include "helpers/LocallySaveFile.h"
#include "helpers/UICommonMethod.h"
#include "platform/ui/Toggle.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<PickupSetting> PickupSetting::s_class =
    Engine::ClassInfo<PickupSetting>("PickupSetting")
        .Field("drugToggle", &PickupSetting::drugToggle)
        .Field("matToggle", &PickupSetting::matToggle)
        .Field("moneyToggle", &PickupSetting::moneyToggle)
        .Field("equWhiteToggle", &PickupSetting::equWhiteToggle)
        .Field("equGreenToggle", &PickupSetting::equGreenToggle)
        .Field("equBlueToggle", &PickupSetting::equBlueToggle)
        .Field("equPurpleToggle", &PickupSetting::equPurpleToggle)
        .Field("equGoldToggle", &PickupSetting::equGoldToggle)
        .Field("otherToggle", &PickupSetting::otherToggle);

namespace {

using LSF = LocallySaveFile;

struct PickupSwitch {
    // A pointer to member, so the constant table can name the field without a panel; OnStart
    // applies it to its own object.
    Engine::Ref<Engine::SceneObject> PickupSetting::*object;
    SaveFileSwitch flag;
};

// A further pickup kind needs a row here as well as its field: OnStart handles only what the table
// lists.
constexpr PickupSwitch kSwitches[] = {
    {&PickupSetting::drugToggle, {&LSF::DrugPickup, &LSF::set_DrugPickup}},
    {&PickupSetting::matToggle, {&LSF::PropPickup, &LSF::set_PropPickup}},
    {&PickupSetting::moneyToggle, {&LSF::MoneyPickup, &LSF::set_MoneyPickup}},
    {&PickupSetting::equWhiteToggle, {&LSF::EquWhitePickup, &LSF::set_EquWhitePickup}},
    {&PickupSetting::equGreenToggle, {&LSF::EquGreenPickup, &LSF::set_EquGreenPickup}},
    {&PickupSetting::equBlueToggle, {&LSF::EquBluePickup, &LSF::set_EquBluePickup}},
    {&PickupSetting::equPurpleToggle, {&LSF::EquPurplePickup, &LSF::set_EquPurplePickup}},
    {&PickupSetting::equGoldToggle, {&LSF::EquGoldPickup, &LSF::set_EquGoldPickup}},
    {&PickupSetting::otherToggle, {&LSF::OtherPickup, &LSF::set_OtherPickup}},
};

}  // namespace

void PickupSetting::OnStart() {
    for (const PickupSwitch& s : kSwitches) {
        Engine::SceneObject* object = (this->*s.object).Get();
        // An unassigned object skips just its own row; the other switches still work.
        if (!object)
            continue;
        // The handler outlives this loop, so it takes its own Ref to the toggle and its own copy
        // of the flag.
        Engine::Ref<Engine::UI::Toggle> toggle = object->GetComponent<Engine::UI::Toggle>();
        UICommonMethod::SetUiEventListenerClick(
            object, [toggle, flag = s.flag](Engine::SceneObject*) { flag.Flip(toggle.Get()); });
    }
    for (const PickupSwitch& s : kSwitches)
        if (Engine::SceneObject* object = (this->*s.object).Get())
            s.flag.Show(object->GetComponent<Engine::UI::Toggle>());
}
