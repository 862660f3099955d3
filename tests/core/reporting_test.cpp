/*
 * Checks what reaches the analytics and attribution services, by reading back the events and
 * records they were sent. Boot takes FirebaseSetup from its start to the scene it leads to, and it
 * must run before any event that is expected to arrive. The last test needs no Boot, since
 * SolarEngineSetup starts by itself with the next frame.
 */
#include "core/firebase_setup.h"
#include "core/solar_engine_setup.h"
#include "services/mediation.h"
#include "services/second_network.h"
#include "support/services_test.h"

namespace {

using namespace KestrumPlugin;
using testing::ElementsAre;
using testing::HasSubstr;

struct Reporting : support::ServicesTest {
    void Boot() {
        engine::World::Get().RegisterScene("Next", [](engine::SceneObject&) {});
        // Has to be set before time passes, because the setup loads this scene by name once the
        // service has answered.
        FirebaseSetup::Instance().nextSceneName = "Next";
        Frames(2);
        // Two frames are too few for the service to be ready. This event is dropped and not
        // queued, so it is missing from every list below.
        FirebaseSetup::Instance().LogEvent("TooEarly");
        EXPECT_NE(Scene().name, "Next");
        RunFor(1);
        EXPECT_EQ(Scene().name, "Next");
    }
};

TEST_F(Reporting, EventsAreSentOnlyOnceTheServiceIsReady) {
    Boot();
    FirebaseSetup::Instance().LogEvent("Plain");
    FirebaseSetup::Instance().LogEvent("Keyed", "Key", "Value");
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("Plain", "Keyed Key=Value"));
}

TEST_F(Reporting, AnUnavailableServiceStillLeadsOnAndGetsNothing) {
    // Set before Boot, as the answer is given while the setup starts. Boot's own checks then show
    // that the next scene is reached all the same.
    SetServices(R"({"analyticsReady": false})");
    Boot();
    FirebaseSetup::Instance().LogEvent("Plain");
    EXPECT_THAT(AnalyticsEvents(), ElementsAre());
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("dependencies")));
}

TEST_F(Reporting, RevenueGoesToAnalyticsUnlessTheSecondNetworkServedTheAd) {
    Boot();
    // Both spellings of the second network are held back here, so of three impressions only the
    // one from "Other" is sent. The first argument of the call does not show up in the event.
    for (const char* network : {"AdMob", "AD_MOB", "Other"}) {
        FirebaseSetup::Instance().LogAdImpressionForAppLovinMax("unused",
                                                                {"unit", "banner", network, "", 0.5});
    }
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("ad_impression ad_platform=AppLovin ad_source=Other "
                                               "ad_unit_name=unit ad_format=banner value=0.5 currency=USD"));
}

TEST_F(Reporting, AttributionStartsAndTakesEitherNetworksImpressionsAsEcpm) {
    auto& attribution = SolarEngineSetup::Instance();
    // Given before the frame that starts attribution; it returns as adAppId in the second
    // network's record.
    attribution.secondNetworkAppId = "app";
    Frames(1);
    // An impression with no data writes nothing, so these two calls add no records.
    attribution.LogAdImpressionForAdmob({}, {2500, "EUR"}, AdType::Splash);
    attribution.LogAdImpressionForMax({}, AdType::MREC);
    // The networks count in different units: 2500 is divided by 1000 and 0.0025 is multiplied by
    // 1000, and both come out as an ecpm of 2.5.
    attribution.LogAdImpressionForAdmob({{{"source", "id"}}}, {2500, "EUR"}, AdType::Splash);
    attribution.LogAdImpressionForMax({"unit", "mrec", "network", "place", 0.0025}, AdType::MREC);

    const std::vector<engine::Json> records = Records("attribution.jsonl");
    // Two records come from the start and two from impressions. The test ends here on any other
    // number, since the records are indexed below.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(*records[0].Find("event"), "pre_initialise");
    EXPECT_EQ(*records[1].Find("event"), "initialise");
    EXPECT_EQ(records[2].Find("params")->Dump(),
              R"({"adPlatform":"source","mediationPlatform":"ad_mob","adAppId":"app","adId":"id",)"
              R"("adType":1,"ecpm":2.5,"currency":"EUR","rendered":true})");
    EXPECT_EQ(records[3].Find("params")->Dump(),
              R"({"adPlatform":"network","mediationPlatform":"max","adAppId":"unit","adId":"place",)"
              R"("adType":9,"ecpm":2.5,"currency":"USD","rendered":true})");
}

}  // namespace
