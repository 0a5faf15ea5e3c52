#pragma once

#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/SingleInstance.h"
#include "core/resources/GameUnitCreater.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/IUIPanel.h"

namespace Engine {
class Component;
class SceneObject;
class Transform;
}  // namespace Engine

// Creates, opens, closes, stacks and destroys every window, keyed by class name (or, for the name
// route, by the name it was asked for). Windows are held weakly: a window whose object was
// destroyed counts as never created. Main thread only.
class UIManager : public SingleInstance::SingleInstance<UIManager> {
public:
    // A saved window set.
    class UIShowState {
    public:
        struct Depthshow {
            float z = 0;
            std::vector<std::pair<std::string, int>> paneldepth;  // panel object name -> depth
        };
        void AddPanelState(const std::string& name, Depthshow b);
        const std::vector<std::pair<std::string, Depthshow>>& GetPanel() const { return m_panelShowState; }
        void AddRootState(std::vector<std::pair<Engine::Ref<Engine::SceneObject>, bool>> state) {
            m_rootShowState = std::move(state);
        }
        const std::vector<std::pair<Engine::Ref<Engine::SceneObject>, bool>>& GetRoot() const {
            return m_rootShowState;
        }

    private:
        std::vector<std::pair<std::string, Depthshow>> m_panelShowState;
        std::vector<std::pair<Engine::Ref<Engine::SceneObject>, bool>> m_rootShowState;
    };

    // --- class route ---
    template <class T>
    T* OpenUI(ePanelShowStyle _style = ePanelShowStyle::Nomal,
              EUICameraType cameraType = EUICameraType::Normal) {
        return BeginShowPanel<T>(true, _style, cameraType);
    }
    template <class T>
    void CloseUI(ePanelShowStyle _style = ePanelShowStyle::Nomal,
                 EUICameraType cameraType = EUICameraType::Normal) {
        BeginShowPanel<T>(false, _style, cameraType);
    }
    template <class T>
    void Close(ePanelShowStyle _style) {
        CloseUI<T>(_style, EUICameraType::Normal);
    }
    template <class T>
    T* Open(bool isActiveRoot, bool isSetting, ePanelShowStyle _style) {
        (void)isActiveRoot;
        (void)isSetting;
        return OpenUI<T>(_style, EUICameraType::Normal);
    }
    // Opens T and records U as the window to show again when T closes.
    template <class T, class U>
    T* Open(bool isActiveRoot, bool isSetting, ePanelShowStyle _style) {
        T* opened = Open<T>(isActiveRoot, isSetting, _style);
        PushRelevan<T, U>();
        return opened;
    }
    template <class T>
    T* Open(ePanelShowStyle _style) {
        (void)_style;
        return nullptr;
    }
    template <class T>
    T* GetUI() {
        return dynamic_cast<T*>(Find(KeyOf<T>()));
    }
    template <class T>
    T* BeginShowPanel(bool Isopen, ePanelShowStyle _style, EUICameraType cameraType) {
        const std::string key = KeyOf<T>();
        Engine::Component* window = Find(key);
        if (!window) {
            if (!Isopen)
                return nullptr;
            window = OrrinCommon::GameUnitCreater::CreateGameUnit<T>();
            AddWindow(key, window);
        }
        ShowClassRoute(window, Isopen, _style, cameraType, true);
        return dynamic_cast<T*>(window);
    }
    template <class T>
    T* OpenUIPushState(ePanelShowStyle _style) {
        PushState();
        T* opened = BeginShowPanel<T>(true, _style, EUICameraType::Normal);
        DelAllUIExcept<T>();
        return opened;
    }
    template <class T>
    void CloseUIPopState(ePanelShowStyle _style) {
        BeginShowPanel<T>(false, _style, EUICameraType::Normal);
        RevertState();
    }
    template <class T, class U>
    void PushRelevan() {
        PushRelevan(KeyOf<T>(), KeyOf<U>());
    }
    template <class T>
    void DelUI() {
        DelUI(KeyOf<T>());
    }
    template <class T>
    void DelAllUIExcept() {
        DelAllUIExcept(KeyOf<T>());
    }

    // --- name route ---
    Engine::Component* OpenUI(const std::string& panleName, ePanelShowStyle _style);
    Engine::Component* BeginShowPanel(const std::string& panleName, bool Isopen, ePanelShowStyle _style);
    Engine::Component* GetUI(const std::string& name) { return Find(name); }
    void OpenUIByName(const std::string& panelName) { (void)panelName; }
    // The class route for a window class named at run time, by code below the windows that cannot
    // name its type: created by that name as the name route creates it, shown with the camera and
    // anchor as OpenUI<T> shows it. The name is the class's own, so OpenUI<T>, GetUI<T> and DelUI
    // by that name find the same window. Null when no window class has that name.
    Engine::Component* ShowUIByClassName(const std::string& className, bool Isopen,
                                         ePanelShowStyle _style = ePanelShowStyle::Nomal,
                                         EUICameraType cameraType = EUICameraType::Normal);

    // --- hot-update route: windows whose behaviour is a module class, keyed by panel name ---
    Engine::Component* HFOpenUI(const std::string& pPanelName, const std::string& pUIClassName, bool Isopen,
                                ePanelShowStyle _style = ePanelShowStyle::Nomal,
                                EUICameraType cameraType = EUICameraType::Normal);
    void HFCloseUI(const std::string& pPanelName);

    // --- whole set ---
    void CloseAllUI();
    void CloseAllUINoClearRelevan();
    void DelAllUI();
    void PushState();
    void RevertState();
    void ClearState() { m_stateStack.clear(); }
    void ResetMainUI(bool coseall);

    // --- show styles ---
    void ShowNormal(IUIPanel& _sender, Engine::SceneObject* _senderObj, bool isopen);
    void ShowCenterScaleBigNomal(IUIPanel& _sender, Engine::SceneObject* _senderObj, bool isopen);
    void ShowTopDownToSlide(IUIPanel& _sender, Engine::SceneObject* _senderObj, bool IsTop, bool isopen);
    void ShowLeftRigthToSlide(IUIPanel& _sender, Engine::SceneObject* _senderObj, bool IsRight, bool isopen);
    // Shows the recorded parent of a window that has finished closing.
    void CheakRecaver(IUIPanel& _sender);

    // --- do-not-show-again list ---
    void AddKeyToDontShowAgain(const std::string& tipsName);
    void RemoveDontShowAgain(const std::string& tipsName);
    bool DontShowAgain(const std::string& tipsName) const;
    void ClearDontShowList() { m_dontShowAgainlist.clear(); }

    // Key look-ups and the relevance map, for the name-keyed callers and tests.
    void PushRelevan(const std::string& childKey, const std::string& parentKey);
    void DelUI(const std::string& key);
    void DelAllUIExcept(const std::string& key);
    // The parent recorded for a window, or null.
    Engine::Component* RelevanParentOf(const Engine::Component* child) const;
    std::size_t RelevanCount() const { return m_relevanStack.size(); }
    std::size_t StateCount() const { return m_stateStack.size(); }
    // Live windows in the table.
    std::vector<Engine::Component*> Windows() const;

    // --- depth and z bookkeeping (process-wide) ---
    static constexpr int INIT_DEPTH = 1;
    static constexpr float DEPTH_POSZ = -200;
    static void JoinPanel(Engine::Transform* control);
    static void LeavePanel(Engine::Transform* control);
    static void ClearDepth();
    static int CURRENT_MAX_DEPTH();
    static float CURRENT_MAX_POSZ();
    static void SetWindowDepth(Engine::Transform* control);
    static void SetWindowZPos(Engine::Transform* control);
    static void LeaveWindowDepth(Engine::Transform* control);
    static void LeaveWindowZPos(Engine::Transform* control);
    static int offsetDepth(Engine::Transform* go, int depth);
    static void recaverDepth(Engine::Transform* go, int depth);
    static float offsetPosZ(Engine::Transform* tra, float depth);
    static float GetPanelMaxDepth(Engine::Transform* tra);
    static void ResetDepth();
    static void ResetZPos();

    // A class's name never changes: it is looked up once, not at each of the many look-ups a
    // frame makes.
    template <class T>
    static const std::string& KeyOf() {
        static const std::string key = Engine::ClassRegistry::TypeName(typeid(T));
        return key;
    }

private:
    struct Window {
        std::string key;
        Engine::Ref<Engine::Component> window;
    };

    Engine::Component* Find(const std::string& key) const;
    void AddWindow(const std::string& key, Engine::Component* window);
    // Shielding with the look at other windows, camera, anchor and the show style.
    void ShowClassRoute(Engine::Component* window, bool Isopen, ePanelShowStyle _style,
                        EUICameraType cameraType, bool skipWithoutObject);
    void ApplyStyle(IUIPanel& panel, bool Isopen, ePanelShowStyle _style);
    void CloseAll(bool clearRelevan);

    std::vector<std::string> m_dontShowAgainlist;
    std::vector<Window> m_table;
    std::vector<UIShowState> m_stateStack;
    std::vector<std::pair<Engine::Ref<Engine::Component>, Engine::Ref<Engine::Component>>> m_relevanStack;
};
