#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

/// Shows and hides a panel by fading its canvas group. Input switches at the start of a fade, not at its end.
/// A view hides itself when it is created.
class View : public engine::Component {
public:
    engine::Signal<> onInit;
    engine::Signal<> onShow;
    /// Also raised by the hide at creation.
    engine::Signal<> onHide;

    bool isInit = false;
    bool debug = false;
    /// The last show or hide that took place was a show, however far its fade has come.
    bool isActiveView = false;
    std::string viewID;

    // The group's input flags while the view is shown.
    bool interactable = true;
    bool blockRaycasts = true;
    bool ignoreParentGroups = true;

    virtual void Init();
    /// At once for a delay of 0. A delayed show is not cancelled by a later hide, nor the other way round.
    virtual void Show(float delay);
    virtual void Hide(float delay);
    virtual void UpdateView() {}

    void AssignViewID();
    void Log(std::string_view message) const;

protected:
    void OnCreate() override { Init(); }

    engine::Ref<engine::CanvasGroup> cg;

private:
    void ShowView();
    void HideView();
    void Switch(bool shown);
};
