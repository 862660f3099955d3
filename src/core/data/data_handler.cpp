/*
 * Keeps the cash balance and announces its changes. Adding and paying both pass through
 * ChangeCash, which limits the sum and emits the signal, and the record is saved after that, so
 * listeners run before the save.
 */
#include "core/data/data_handler.h"

#include "engine/base/log.h"
#include "engine/base/saturate.h"

namespace KestrumStudio::Plugin {

void DataHandler::OnCreate() {
    Singelton::OnCreate();
    Init();
}

int DataHandler::GetCurrencyValue(CurrencyType type) const {
    return type == CurrencyType::Cash ? gameData.cashInHand.value : 0;
}

void DataHandler::AddCurrency(Currency currency, bool updateCurrencyOnEventReceived) {
    if (HasBalance(currency.type)) ChangeCash(currency.value, updateCurrencyOnEventReceived);
    gameData.SaveCashInHandData();
}

bool DataHandler::MinusCurrency(Currency currency, bool updateCurrencyOnEventReceived) {
    if (!HasBalance(currency.type) || gameData.cashInHand.value < currency.value) return false;
    // Widened before the negation, because the lowest int has no positive counterpart in 32 bits.
    ChangeCash(-std::int64_t{currency.value}, updateCurrencyOnEventReceived);
    gameData.SaveCashInHandData();
    return true;
}

void DataHandler::Log(std::string_view message) const {
    if (debug) engine::Log("{}", message);
}

bool DataHandler::HasBalance(CurrencyType type) const {
    // Gold is a known type without a balance, so it answers false with no log line.
    if (type != CurrencyType::Cash && type != CurrencyType::Gold)
        Log("Currency Not Matched In Data Handler.");
    return type == CurrencyType::Cash;
}

void DataHandler::ChangeCash(std::int64_t change, bool updateCurrencyOnEventReceived) {
    Currency& cash = gameData.CashInHand();
    const int oldValue = cash.value;
    // The sum is made in 64 bits and then cut: 2147483647 plus 1 stays 2147483647.
    cash.value = engine::Saturate<int>(oldValue + change);
    OnCurrencyValueUpdate.Emit(cash, oldValue, updateCurrencyOnEventReceived);
}

}  // namespace KestrumStudio::Plugin
