/*
 * Turns a button click into a call of a static module method, looked up on the first click and
 * reused afterwards.
 */
#include "core/hotfix/HFButtonClick.h"

#include "core/DebugHelper.h"
#include "core/hotfix/HotFixManager.h"
#include "platform/ClassRegistry.h"

ORRIN_CLASS(HFButtonClick, "HFButtonClick")
    .Field("mHFClassName", &HFButtonClick::mHFClassName)
    .Field("mHFMethodName", &HFButtonClick::mHFMethodName)
    .Method("OnBtnClick", &HFButtonClick::OnBtnClick);

void HFButtonClick::OnBtnClick() {
    if (!_Method) {
        _Method = HFMethod::FindStatic(mHFClassName, mHFMethodName, 1);
        // A failed lookup leaves _Method empty, so the next click searches and logs again, and
        // succeeds once the method can be found.
        if (!_Method) {
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "HFButtonClick : 没有找到HF里面的类型或者方法 : " +
                                                               mHFClassName + "." + mHFMethodName);
            return;
        }
    }
    HotFixManager::sPara1[0] = Engine::Module::Value(name());
    const Engine::Module::Value args[1] = {Engine::Module::Value(name())};
    _Method->Invoke(args);
}
