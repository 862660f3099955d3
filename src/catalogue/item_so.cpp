/*
 * Grants authored rewards by changing the saved player data: cash goes to the currency balance,
 * and a skin is marked as purchased in its record.
 */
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

SkinDB* SkinItem::Record() const {
    // Null comes from either step: no group for the skin's type, or no such identifier within the
    // group.
    SkinsTypeDB* skins = DataHandler::Instance().GetAllSkinsData().GetSkinTypeByType(SkinType);
    return skins ? skins->GetSkinById(SkinIdSO) : nullptr;
}

void SkinItem::AddWeaponCards(int /*amountToAdd*/) const {
    SkinDB* record = Record();
    if (!record) return engine::LogWarning("The skin \"{}\" has no record, so it is not granted", ItemName);

    // The mark is set and saved before the event goes out, so listeners find the skin already
    // owned.
    record->IsSkinPurchased = true;
    DataHandler::Instance().SaveSkinsData();
    RaiseSkinPurchaseEvent(SkinIdSO);
}

bool SkinItem::GrantsAnything() const {
    const SkinDB* record = Record();
    return record && !record->IsSkinPurchased;
}

void SkinItem::RaiseSkinPurchaseEvent(const ::SkinIdSO* skinIdSO) {
    Events::SkinPurchaseEvent.SkinIdSO = skinIdSO;
    KestrumPlugin::EventManager::RaiseEvent(Events::SkinPurchaseEvent);
}
