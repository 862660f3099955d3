#include "skins/selection/helper.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/platform/device.h"

namespace {

std::string WithTwoDecimals(double number) {
    std::string text = engine::Format("{:.2f}", number);
    return text.replace(text.size() - 3, 1, engine::Device::Get().DecimalSeparator());
}

}  // namespace

std::string Helper::AbbreviateNumber(double number) {
    if (number < 1e4) return engine::Format("{}", number);
    if (number < 1e6) return WithTwoDecimals(number / 1e3) + "K";
    if (number < 1e9) return WithTwoDecimals(number / 1e6) + "M";
    return WithTwoDecimals(number / 1e9) + "B";
}

double Helper::RoundToNumberOfDecimalsPoint(float number, int numberOfRoundedDecimals) {
    const float power = std::pow(10.0f, static_cast<float>(numberOfRoundedDecimals));
    return static_cast<double>(std::nearbyint(number * power)) / power;
}
