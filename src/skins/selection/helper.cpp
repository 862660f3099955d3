#include "skins/selection/helper.h"

#include <cmath>

#include "engine/base/format.h"

std::string Helper::AbbreviateNumber(double number) {
    if (number < 1e4) return engine::Format("{}", number);
    if (number < 1e6) return engine::Format("{:.2Lf}K", number / 1e3);
    if (number < 1e9) return engine::Format("{:.2Lf}M", number / 1e6);
    return engine::Format("{:.2Lf}B", number / 1e9);
}

double Helper::RoundToNumberOfDecimalsPoint(float number, int numberOfRoundedDecimals) {
    const float power = std::pow(10.0f, static_cast<float>(numberOfRoundedDecimals));
    return static_cast<double>(std::nearbyint(number * power)) / power;
}
