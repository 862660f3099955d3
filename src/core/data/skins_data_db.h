#pragma once

#include <string>
#include <vector>

enum class SkinType { None = 0, Flags = 1 };

/// The identity of something that can be previewed. Identities are compared by address, never by content.
struct IDSO {};

struct SkinIdSO : IDSO {
    /// Stands for the skin in the save file.
    std::string id;

    explicit SkinIdSO(std::string savedId) : id(std::move(savedId)) {}
};

/// The saved state of one skin.
struct SkinDB {
    /// Null in a stored record of a skin that the catalogue does not know.
    const ::SkinIdSO* SkinIdSO = nullptr;
    bool IsSkinPurchased = false;
    bool IsSkinSelected = false;
};

/// The saved skins of one type. A lookup answers the first match, or null. Nothing here saves.
struct SkinsTypeDB {
    ::SkinType SkinType = ::SkinType::None;
    std::vector<SkinDB> _skinsDataDBList;

    SkinDB* GetSkinById(const SkinIdSO* skinIdSO);
    SkinDB* GetSelectedSkinFromDB();

    /// A skin with no record reads as false, and cannot be set. The setters answer `status`.
    bool GetSkinPurchasedStatusById(const SkinIdSO* skinIdSO);
    bool SetSkinPurchasedStatusById(const SkinIdSO* skinIdSO, bool status);
    bool GetSkinSelectStatusById(const SkinIdSO* skinId);
    bool SetSkinSelectStatusById(const SkinIdSO* skinIdSO, bool status);

    int GetTotalSkinsCount() const { return static_cast<int>(_skinsDataDBList.size()); }
    std::vector<SkinDB>& GetAllSkins() { return _skinsDataDBList; }
};

/// Which skins the player owns and wears. Once it is loaded, every authored skin has a record, exactly one
/// skin of each type is selected, and pointers to its entries and records stay valid.
struct SkinsDataDB {
    std::vector<SkinsTypeDB> _skinsTypeDBList;

    SkinsTypeDB* GetSkinTypeByType(SkinType skinType);
    /// The equipped skin of the type.
    const SkinIdSO* GetSelectedSkinIdByType(SkinType skinType);

    int GetTotalSkinsTypeCount() const { return static_cast<int>(_skinsTypeDBList.size()); }
    std::vector<SkinsTypeDB>& GetAllSkinsType() { return _skinsTypeDBList; }
};
