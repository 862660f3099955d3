/*
 * Builds the two answers to a skin that cannot be had: a toast for a locked one and a dialog for
 * one that costs too much. Each function fills its component's fields, switches the finished
 * object off and returns the component, so the caller has to bind it to whatever will show it.
 */
#include "content/skins/skin_popups.h"

#include "content/catalogue/catalogue.h"
#include "content/skins/widgets.h"
#include "content/sound.h"
#include "content/theme/theme.h"
#include "skins/selection/locked_notices.h"
#include "skins/selection/ui_not_enough_currency_dialog.h"
#include "skins/shop/ui_free_item.h"

namespace content {

using engine::SceneObject;

UILockedNotification& AddLockedToast(SceneObject& page) {
    SceneObject& plate = AddPlate(page, Center(0, 176, 840, 120)).Object();
    auto& toast = plate.Add<UILockedNotification>();
    AddIcon(plate, Left(76, 0, 84, 84), "lock");
    toast._missionsLeftText = AddHeading(plate, Stretch(140, 0, 44, 0), "", 54);
    // The plate is at once the toast's rectangle, the home of its sound and the object that is
    // switched off.
    toast._rectTransform = plate;
    toast._audioSource = AddSound(plate);
    toast._audioClip = engine::AudioClip("locked");
    plate.SetActive(false);
    return toast;
}

UINotEnoughCurrencyDialog& AddNotEnoughCashDialog(SceneObject& page, AdNotAvailablePanel& notice) {
    // The picture, the amount and the claim button all take this one offer, so what the dialog
    // shows is what the button is built for.
    const FreeOffer& offer = Catalogue::Get().rewards.notEnoughCash;
    SceneObject& object = AddRect(page, "NotEnoughCash");
    auto& dialog = object.Add<UINotEnoughCurrencyDialog>();
    AddDimmer(object);
    SceneObject& panel = AddDialog(object, "Dialog", Center(0, 0, 880, 900), "NEED CASH?", Paint::Red);
    dialog._closeButton = AddCloseButton(panel, "short.close").button;
    AddBody(panel, Top(0, 175, 760, 130), "You can't afford this skin yet.\nWatch a video to top up!");

    SceneObject& well = AddWell(panel, Center(0, -10, 720, 370)).Object();
    AddRays(well, Left(200, 0, 360, 360));
    AddImage(well, Left(200, 0, 280, 280), offer.Reward().Sprite).keepAspect = true;
    AddHeading(well, Right(190, 0, 320, 150), AmountOf(offer), 124, colors::kGold);

    // Must be made before the next assignment, which reads its `_claimButton`. Both fields then
    // lead to the same button.
    dialog._uIFreeCoinsItem =
        AddFreeItem(panel, "short.claim", Bottom(0, 140, 480, 150), "CLAIM", offer, notice);
    // Cash is not for sale, so the one way to get some is the video.
    dialog._purchaseButton = dialog._uIFreeCoinsItem->_claimButton;
    object.SetActive(false);
    return dialog;
}

}  // namespace content
