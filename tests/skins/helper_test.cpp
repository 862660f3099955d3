/*
 * Checks how Helper shortens large numbers, writes their decimal separator and rounds. Both tests
 * of shortened numbers keep a Device alive, although no call receives it.
 */
#include "skins/selection/helper.h"

#include <gtest/gtest.h>

#include "engine/platform/device.h"

TEST(HelperTest, AbbreviatesFromTenThousandWithoutCarryingIntoTheNextSuffix) {
    const engine::Device device;
    // 999999 is 999.999 thousands, which two decimals show as 1000.00; the suffix stays K instead
    // of becoming 1.00M.
    const std::pair<double, std::string> cases[] = {{-20000, "-20000"},   {9999, "9999"},   {10000, "10.00K"},
                                                    {999999, "1000.00K"}, {2.5e6, "2.50M"}, {1e9, "1.00B"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Helper::AbbreviateNumber(number), text);
}

TEST(HelperTest, WritesTheRegionalDecimalSeparator) {
    struct CommaDevice : engine::Device {
        std::string DecimalSeparator() const override { return ","; }
    } device;
    EXPECT_EQ(Helper::AbbreviateNumber(12500), "12,50K");
}

TEST(HelperTest, RoundsHalvesToEven) {
    // 2.5 and 3.5 are ties and go to 2 and 4; 1.256 is none and rounds as usual.
    const std::tuple<float, int, double> cases[] = {
        {2.5f, 0, 2}, {3.5f, 0, 4}, {-2.5f, 0, -2}, {1.256f, 2, 1.26}};
    for (const auto& [number, decimals, rounded] : cases) {
        EXPECT_DOUBLE_EQ(Helper::RoundToNumberOfDecimalsPoint(number, decimals), rounded);
    }
}
