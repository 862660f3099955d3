#pragma once

#include <string>

class Helper {
public:
    /// The plain number below 10000; from there on two decimals with "K", "M" or "B".
    static std::string AbbreviateNumber(double number);
    /// Halves round to the even neighbour.
    static double RoundToNumberOfDecimalsPoint(float number, int numberOfRoundedDecimals);
};
