/*
 * Copies the awards into props in server order; without a configuration props stay empty and
 * weaponModel stays 0.
 */
#include "pay/FirstPayData.h"

FirstPayData::FirstPayData() : data(FirstPayManager::instance().data()) {
    if (!data)
        return;
    props.reserve(data->awards().size());
    for (const auto& award : data->awards()) {
        props.emplace_back(award.award_id(), award.award_num(), false);
        if (award.is_show() == 1)
            weaponModel = award.award_id();
    }
}
