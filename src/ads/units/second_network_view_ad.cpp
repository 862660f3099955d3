/*
 * Runs a banner or medium rectangle through its list of identifiers. LoadAd builds a view for the
 * identifier at Priority if there is none, then loads into it. A loaded ad puts Priority back to
 * 0; a failed one asks AdvanceOrWrap whether to go on, and if so the view is dropped and another
 * load is scheduled. Showing and hiding act on the current view and do nothing to it when there is
 * none.
 */
#include "ads/units/second_network_view_ad.h"

#include "core/solar_engine_setup.h"
#include "services/on_main_thread.h"

namespace KestrumPlugin {
namespace {

using services::BannerView;

/// Tied to the view, so that what was still on its way when the view was destroyed is dropped.
template <class... Args>
std::function<void(Args...)> WhileViewLasts(BannerView& view, SecondNetworkViewAd* unit,
                                            void (SecondNetworkViewAd::*handler)(Args...)) {
    return services::OnMainThread(engine::Callback<Args...>{&view, std::bind_front(handler, unit)});
}

}  // namespace

void SecondNetworkViewAd::LoadAd() {
    if (RefusesToLoad()) return;
    // An existing view is loaded again with the identifier it was made for. A changed Priority
    // takes effect only with a new view, which is why OnBannerFailed destroys the old one before
    // it retries.
    if (!_bannerView) CreateBannerView();
    LogAbout("Loading {0} {1}.");
    _bannerView->Load({.loaded = WhileViewLasts(*_bannerView, this, &SecondNetworkViewAd::OnBannerLoaded),
                       .loadFailed = WhileViewLasts(*_bannerView, this, &SecondNetworkViewAd::OnBannerFailed),
                       .paid = WhileViewLasts(*_bannerView, this, &SecondNetworkViewAd::OnBannerPaid)});
}

void SecondNetworkViewAd::CreateBannerView() {
    LogAbout(messages_.creating);
    DestroyAd();
    CurrAdId = adIds[Priority];
    const auto size = type_ == AdType::MREC ? BannerView::Size::MediumRectangle : BannerView::Size::Adaptive;
    _bannerView = services::SecondNetwork::Get().CreateBannerView(IdToRequest(), size, adPosition);
}

void SecondNetworkViewAd::ShowAd() {
    if (!isInit) return LogAbout("{0} {1} Show Called But Returned.");
    if (!_bannerView) return LogAbout("{0} {1} is not ready yet.");
    LogAbout(messages_.showing);
    _bannerView->Show();
}

void SecondNetworkViewAd::HideAd() {
    if (!_bannerView) return;
    LogAbout(messages_.hiding);
    _bannerView->Hide();
}

void SecondNetworkViewAd::DestroyAd() {
    if (!_bannerView) return;
    LogAbout(messages_.destroying);
    _bannerView.reset();
    AdReady = false;
}

void SecondNetworkViewAd::OnBannerLoaded() {
    Priority = 0;
    AdReady = true;
    // The view needs no null check here, since this handler is dropped once the view is destroyed.
    LogAbout(" {0} {1} loaded an ad with response : {3}", _bannerView->Response().text);
}

void SecondNetworkViewAd::OnBannerFailed(const std::string& error) {
    AdReady = false;
    LogAbout("{0} {1} failed to load an ad with error : {3}", error);
    // On false the view stays in place and no retry is scheduled.
    if (!AdvanceOrWrap()) return;
    DestroyAd();
    LoadAgainSoon();
}

void SecondNetworkViewAd::OnBannerPaid(const services::AdValue& value) {
    SolarEngineSetup::Instance().LogAdImpressionForAdmob(_bannerView->Response(), value, type_);
}

}  // namespace KestrumPlugin
