/*
 * Broken copies of the shipped files must be refused, a small table built in place pins down how
 * many wins away a prize is, and the shipped catalogue must offer its premium skins and no others
 * as prizes. For the refusals, LoadWith builds the tables through one reading lambda that spoils
 * just the file the mistake names.
 */
#include "content/catalogue/catalogue.h"

#include <gmock/gmock.h>

#include "engine/base/assets.h"

namespace content {
namespace {

/// Breaks one of the catalogue's files by replacing some of its text.
struct Mistake {
    std::string file;
    std::string text;
    std::string replacement;
    std::string message;
};

void LoadWith(const Mistake& mistake) {
    const auto read = [&](const std::string& file) {
        std::string text = engine::ReadAsset("catalogue/" + file);
        // The first occurrence alone is replaced. If the text is not in the file, replace throws
        // std::out_of_range, which fails the test because a FatalError is expected.
        if (file == mistake.file)
            text.replace(text.find(mistake.text), mistake.text.size(), mistake.replacement);
        return engine::AssetNode::Parse(text, file);
    };
    // The reward table takes the skins to resolve the skin ids in its items, so they are built
    // first. A mistake in the skins stops the load here, before the item files are read.
    const SkinTable skins(read("skins.json"));
    const RewardTable rewards(read("items.json"), read("free_items.json"), skins);
}

TEST(CatalogueTest, AMistakeStopsTheStartAndNamesItsFile) {
    const Mistake mistakes[] = {
        {"skins.json", R"("id": "germany")", R"("id": "france")", "another skin has this id"},
        {"skins.json", R"("flag": "italy")", R"("flag": "atlantis")", "atlantis"},
        {"skins.json", R"("equipped": "plain")", R"("equipped": "gold")", "no skin has this id"},
        {"skins.json", R"(["brazil", "usa", "uk", "canada", "brazil", "usa", "uk", "canada"])", "[]",
         "at least one skin"},
        {"items.json", R"("skin": "south_africa")", R"("skin": "gold")", "no skin has this id"},
        {"free_items.json", R"(["cash_large"])", "[]", "at least one item"},
        {"free_items.json", "cash_large", "gems", "no item has this id"},
        {"free_items.json", "Seconds", "Minutes", "counts down in \"Seconds\""},
        {"free_items.json", "TopUpCash", "ShopSkin", "another free item has this id"}};
    for (const Mistake& mistake : mistakes) {
        using testing::HasSubstr;
        // Both parts must be in the message, so the right reason blamed on another file still
        // fails.
        EXPECT_THAT([&] { LoadWith(mistake); }, testing::ThrowsMessage<engine::FatalError>(testing::AllOf(
                                                    HasSubstr(mistake.file), HasSubstr(mistake.message))));
    }
}

TEST(CatalogueTest, APrizeIsAsFarAwayAsItsNextOffer) {
    // The four offers fall on wins 5, 10, 15 and 20, as a, b, a, b.
    const SkinTable table(engine::AssetNode::Parse(R"({
        "skins": [{"id": "a", "name": "A"}, {"id": "b", "name": "B"}],
        "equipped": "a", "everyFifthLevel": ["a", "b", "a", "b"]})",
                                                   "skins.json"));
    const SkinSO &a = *table.All()[0], &b = *table.All()[1];
    const auto none = [](const SkinSO&) { return false; };
    EXPECT_EQ(table.WinsUntilOffered(a, 0, none), 5);
    EXPECT_EQ(table.WinsUntilOffered(a, 4, none), 1);
    // The offer at win 5 has passed, so the next a is the one at win 15, ten away. After 15 wins
    // the list holds no further a.
    EXPECT_EQ(table.WinsUntilOffered(a, 5, none), 10) << "skipped, but it comes again";
    EXPECT_EQ(table.WinsUntilOffered(a, 15, none), std::nullopt);
    EXPECT_EQ(table.WinsUntilOffered(b, 20, none), 5) << "the last one comes for ever";
    // The next multiple of five is 2147483650, which does not fit in an int, so adding up to it in
    // 32 bits would overflow.
    EXPECT_EQ(table.WinsUntilOffered(b, 2'147'483'647, none), 3);

    // A skin that the player owns gives its place to the next that they lack.
    const auto onlyA = [&](const SkinSO& skin) { return &skin == &a; };
    EXPECT_EQ(table.WinsUntilOffered(b, 0, onlyA), 5);
    EXPECT_EQ(table.WinsUntilOffered(a, 0, onlyA), std::nullopt);
    const auto onlyB = [&](const SkinSO& skin) { return &skin == &b; };
    // The repeated last offer, at win 25, would be b. As b is owned, the search goes on past the
    // end of the list and comes to a.
    EXPECT_EQ(table.WinsUntilOffered(a, 20, onlyB), 5) << "past the end, round to the first";
    EXPECT_EQ(table.WinsUntilOffered(a, 20, [](const SkinSO&) { return true; }), std::nullopt);
}

TEST(CatalogueTest, EveryPremiumSkinCanBeWonSomewhere) {
    const Catalogue catalogue;
    std::set<const SkinIdSO*> prizes;
    for (const SkinSO* skin : catalogue.skins.UnlocksByLevel()) prizes.insert(skin->SkinIdSO);
    for (const FreeOffer& offer : catalogue.rewards.shop) {
        // Offers that give something other than a skin yield null here and are passed over.
        if (const auto* item = dynamic_cast<const SkinItem*>(&offer.Reward())) prizes.insert(item->SkinIdSO);
    }
    for (const SkinSO* skin : catalogue.skins.All()) {
        // This holds both ways: a premium skin that nothing offers fails, and so does a plain skin
        // that is offered as a prize.
        EXPECT_EQ(prizes.contains(skin->SkinIdSO), skin->IsPremium) << skin->SkinName;
    }
}

}  // namespace
}  // namespace content
