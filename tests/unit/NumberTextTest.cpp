/*
 * Pins the texts of GameHelper's number formatting: doubles are rounded to two decimals, while
 * BigValue figures are cut.
 */
#include "state/GameHelper.h"
#include "support/GameTest.h"

namespace tolmira {
namespace {

TEST(NumberText, DoublesRoundToTwoDecimalsUnderAUnit) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {9999, "9999"},
        {10000, "1万"},
        {1234.567, "1234.57"},
        {12345, "1.23万"},
        {15000, "1.5万"},
        {123456789, "1.23亿"},
        {99999.5, "10万"},
        {99999999.99, "10000万"},
        {1e51, "1000极"},
        {1e52, "1E+52"},
        {1.2345e60, "1.23E+60"},
        {9.999e55, "1E+56"},
        {0.5, ".5"},
        {0.05, ".05"},
        {0.004, ""},
        {1.005, "1.01"},
        {-123456.5, "-123456.5"},
    };
    // The unit is chosen before rounding, so 99999999.99 becomes 10000万 and not 1亿. Zero prints as
    // 0, but 0.004 rounds away to an empty text, and the negative number gets no unit.
    for (const auto& [number, text] : cases) EXPECT_EQ(GameHelper::FormatNumberWithUnit(number), text);
}

TEST(NumberText, BigValuesAreCutAndNeverRounded) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},
        {"5000", "5,000"},
        {"9999.99", "9,999"},
        {"123.456", "123.4"},
        {"0.05", "0.05"},
        {"0.000015", "1.5e-5"},
        {"19999", "1.99万"},
        {"12345678", "1.23k万"},
        {"1E7", "1k万"},
        {"99999999", "9.99k万"},
        {"123456789", "1.23亿"},
        {"1E52", "1e+52"},
        {"1.2345E60", "1.234e+60"},
        {"-123456", "-123.4k"},
    };
    // Cutting shows in 19999, which gives 1.99万 where rounding would give 2万. ToText likewise
    // drops the 9 of 123.456789M.
    for (const auto& [number, text] : cases)
        EXPECT_EQ(GameHelper::FormatNumberWithUnit(BigValue::Parse(number)), text);
    EXPECT_EQ(GameHelper::ToText(123456789), "123.45678M");
    EXPECT_EQ(GameHelper::ToText(12345678), "12,345,678");
}

}  // namespace
}  // namespace tolmira
