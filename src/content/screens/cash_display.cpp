/*
 * Shows the balance in a counter and ties a coin shower to it. An uncounted change of cash plays
 * the shower, and the particles that finish then set off the counter's two animations.
 */
#include "content/screens/cash_display.h"

#include "content/screens/wiring.h"
#include "content/theme/theme.h"
#include "core/data/data_handler.h"
#include "screens/hud/coin_ui.h"

namespace content {

using KestrumStudio::Plugin::Currency;
using KestrumStudio::Plugin::DataHandler;

void AddCashDisplay(engine::SceneObject& canvas) {
    engine::SceneObject& column = AddColumn(canvas);
    const Readout counter = AddCounter(column, "Cash", TopLeft(180, 75, 290, 84), "cash");
    AddSound(counter.object, "coins");
    auto& display = counter.object.Add<CoinUI>();
    display.currencyText = counter.label;
    display._currencyImage = counter.image;
    display._audioClip = engine::AudioClip("coin");

    // The counter's icon is passed as the target that the coins fly to.
    engine::ParticleImage& coins = AddCoinShower(column, Center(0, 0, 160, 160), &counter.image.Object());
    coins.onParticleFinished.Connect(&display, &CoinUI::PlayCurrencyAddedAnimation);
    coins.onParticleFinished.Connect(&display, &CoinUI::PlayCurrencyUpdatedAnimation);
    DataHandler::OnCurrencyValueUpdate.Connect(&coins,
                                               [&coins](const Currency& cash, int before, bool counted) {
                                                   // Counted changes are left out, and so is an update
                                                   // that keeps the value, such as 50 to 50.
                                                   if (!counted && cash.value != before) coins.Play();
                                               });
}

}  // namespace content
