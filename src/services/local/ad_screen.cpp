/*
 * Keeps the placed views and at most one full-screen ad, and emits `onChanged` so that a drawer
 * can follow. `Present` covers the game, `Advance` counts the ad's time and `Close` uncovers the
 * game again.
 */
#include "services/local/ad_screen.h"

#include "engine/engine.h"

namespace services {

using engine::Engine;

void AdScreen::Add(View view) {
    views_.push_back(view);
    onChanged.Emit();
}

void AdScreen::Remove(View view) {
    const auto found = std::ranges::find(views_, view);
    if (found != views_.end()) views_.erase(found);
    onChanged.Emit();
}

bool AdScreen::Present(FullScreenAd ad) {
    if (fullScreen_) return false;
    fullScreen_ = std::move(ad);
    Engine::Get().SetCovered(true);
    onChanged.Emit();
    return true;
}

void AdScreen::Close() {
    if (!fullScreen_ || !fullScreen_->CanClose()) return;
    // The slot is emptied before any handler runs, so `onClose` may present the next ad.
    const engine::Callback<> onClose = std::exchange(fullScreen_, std::nullopt)->onClose;
    Engine::Get().SetCovered(false);
    onChanged.Emit();
    onClose();
}

void AdScreen::Advance(float realSeconds) {
    if (!fullScreen_ || Engine::Get().IsMinimised()) return;
    fullScreen_->secondsShown += realSeconds;
    // `HasPaid` stays true in later frames, so the handler is taken out as it runs and pays once.
    if (fullScreen_->HasPaid()) std::exchange(fullScreen_->onReward, {})();
    onChanged.Emit();
}

void PlacedView::Set(bool loaded, bool wanted) {
    const bool wasUp = loaded_ && wanted_;
    loaded_ = loaded;
    wanted_ = wanted;
    if (!screen_ || wasUp == (loaded && wanted)) return;
    if (wasUp) return screen_->Remove(view_);
    screen_->Add(view_);
    std::exchange(onImpression, {})();
}

}  // namespace services
