#include "catalogue/item_so.h"

#include "core/data/data_handler.h"
#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "engine/base/log.h"

using KestrumStudio::Plugin::CurrencyType;
using KestrumStudio::Plugin::DataHandler;

void GameCurrencyItem::AddGameCurrency(int amountToAdd) const {
    DataHandler::Instance().AddCurrency({CurrencyType::Cash, amountToAdd}, false);
}

void SkinItem::AddWeaponCards(int /*amountToAdd*/) const {
    DataHandler& data = DataHandler::Instance();
    SkinsTypeDB* skins = data.GetAllSkinsData().GetSkinTypeByType(SkinType);
    SkinDB* record = skins ? skins->GetSkinById(SkinIdSO) : nullptr;
    if (!record) return engine::LogWarning("The skin \"{}\" has no record, so it is not granted", ItemName);

    record->IsSkinPurchased = true;
    data.SaveSkinsData();
    RaiseSkinPurchaseEvent(SkinIdSO);
}

void SkinItem::RaiseSkinPurchaseEvent(const ::SkinIdSO* skinIdSO) {
    Events::SkinPurchaseEvent.SkinIdSO = skinIdSO;
    KestrumPlugin::EventManager::RaiseEvent(Events::SkinPurchaseEvent);
}
