#pragma once

#include <string>
#include <vector>

#include "core/data/skins_data_db.h"
#include "engine/render/sprite.h"

enum class ItemType { SkillCard, CharacterCard, WeaponCard, Currency, Weapon, Character };

/// An authored reward. The item decides what granting it means; callers never look at its kind.
class ItemSO {
public:
    ::ItemType ItemType = ::ItemType::SkillCard;
    std::string ItemName;
    int Amount = 0;
    engine::Sprite Sprite;

    virtual ~ItemSO() = default;
    virtual void AddItem(int rewardMultiplier, int bonusAmount) const = 0;
    virtual void AddItem(int amountToAdd) const = 0;
    /// Whether a grant would give the player anything, so that nobody watches a video for nothing.
    virtual bool GrantsAnything() const { return true; }
};

/// Cash. The change is announced without the count-up flag, so whoever grants it refreshes the display.
class GameCurrencyItem : public ItemSO {
public:
    void AddItem(int /*rewardMultiplier*/, int /*bonusAmount*/) const override {}
    void AddItem(int amountToAdd) const override { AddGameCurrency(amountToAdd); }

    void AddGameCurrency(int /*rewardMultiplier*/, int /*bonusAmount*/) const {}
    void AddGameCurrency(int amountToAdd) const;
};

/// One skin, whatever the amount. It becomes owned, not equipped.
class SkinItem : public ItemSO {
public:
    const ::SkinIdSO* SkinIdSO = nullptr;
    ::SkinType SkinType = ::SkinType::None;

    void AddItem(int /*rewardMultiplier*/, int /*bonusAmount*/) const override {}
    void AddItem(int amountToAdd) const override { AddWeaponCards(amountToAdd); }
    /// Not once the skin is owned, nor when it has no record to mark.
    bool GrantsAnything() const override;

private:
    /// Null when the saved skins hold none for it.
    SkinDB* Record() const;
    void AddWeaponCards(int amountToAdd) const;
    static void RaiseSkinPurchaseEvent(const ::SkinIdSO* skinIdSO);
};

/// What a free item offers.
struct FreeItemSO {
    std::string Name;
    /// Names the preference that holds the moment of the last claim.
    std::string Id;
    /// Never empty. A claim grants only the first entry.
    std::vector<const ItemSO*> ItemsSOList;
};
