/*
 * Pins down the decimal arithmetic of BigValue: the digits it takes from a source, the digits it
 * keeps after an operation, and its behaviour at the ends of the exponent range. Most tests
 * compare printed digits and exponents through ExpectDigits, because equal values may differ in
 * precision. The last test shows how Money avoids the loss that this precision rule would cause.
 */
#include <cmath>

#include "core/Money.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "support/GameTest.h"

namespace tolmira {
namespace {

using testing::PrintToString;

BigValue Big(const std::string& text) {
    return BigValue::Parse(text);
}

// Digits and exponent, since equality is blind to precision.
void ExpectDigits(std::initializer_list<std::pair<BigValue, std::string>> cases) {
    for (const auto& [value, digits] : cases) EXPECT_EQ(PrintToString(value), digits);
}

// A double gives up to 17 significant digits and a float up to 9, so -0.2 shows its binary error.
// Zeros at the end of an integer or a text count as digits: "-0012.50" has four, 1250E-2.
TEST(BigValue, TakesItsDigitsFromItsSource) {
    ExpectDigits({
        {100, "100E0"},
        {INT64_MIN, "-9223372036854775808E0"},
        {5.0, "5E0"},
        {1.073, "1073E-3"},
        {-0.2, "-20000000000000001E-17"},
        {1e16, "10000000000000000E0"},
        {1e17, "1E17"},
        {5e-324, "49406564584124654E-340"},
        {BigValue(1.9F), "189999998E-8"},
        {BigValue(1e9F), "1E9"},
        {Big("1E+04"), "1E4"},
        {Big("-0012.50"), "-1250E-2"},
        {Big("0000000000000000000000019"), "19E0"},
    });
}

// A result has as many digits as the longer operand, and the rest is cut, not rounded: -5 × 37 =
// -185 becomes -18E1. Pow cuts on the way as well: 2 to the 12th gives 1E3, where a single cut of
// 4096 would give 4E3.
TEST(BigValue, KeepsOnlyTheDigitsOfTheMorePreciseOperand) {
    ExpectDigits({
        {BigValue(4) * 4, "1E1"},
        {BigValue(-5) * 37, "-18E1"},
        {BigValue(3) + 7, "1E1"},
        {BigValue(100) - 99, "100E-2"},
        {BigValue(3) - 25, "-22E0"},
        {BigValue(25) - 25, "0E-1"},
        {Big("0E50") + 123, "123E0"},
        {Big("0.000") - 5, "-5000E-3"},
        {BigValue(50) / 2, "25E0"},
        {BigValue(1) / 300, "300E-5"},
        {BigValue(2).Pow(4), "1E1"},
        {BigValue(2).Pow(12), "1E3"},
        {BigValue(1.073).Pow(10), "2016E-3"},
        {BigValue(1.073).Pow(0), "1000E-3"},
        {BigValue(1.5).Pow(-1), "66E-2"},
        {BigValue(-1999).Trim(2), "-19E2"},
        {BigValue(0).Trim(5), "0E-4"},
    });
}

// 4.19 becomes 4.00, not 4. A carry may add a digit: the last case goes from 18 digits to 19.
TEST(BigValue, FloorAndCeilingKeepTheExponent) {
    ExpectDigits({
        {Big("4.19").Floor(), "400E-2"},
        {Big("-4.19").Floor(), "-500E-2"},
        {Big("-4.19").Ceiling(), "-400E-2"},
        {Big("9.5").Ceiling(), "100E-1"},
        {Big("3.00").Ceiling(), "300E-2"},
        {Big("0.5").Floor(), "0E-1"},
        {Big("99999999999999999.9").Ceiling(), "1000000000000000000E-1"},
    });
}

TEST(BigValue, WorksOnDigitStringsOfAnyLength) {
    const std::string nines(3000, '9');
    ExpectDigits({
        {Big(nines) + 1, "1" + std::string(2999, '0') + "E1"},
        {Big(nines) * Big(nines), nines.substr(1) + "8E3000"},
        {Big(nines) / -3, "-" + std::string(3000, '3') + "E0"},
        {Big(nines).Trim(3), "999E2997"},
        {Big("999999999999999999") * Big("999999999999999999"), "999999999999999998E18"},
    });
    // The two sides differ by 1, so a comparison of leading digits or of rounded values would not
    // do.
    EXPECT_LT(Big(nines), Big("1E3000"));
    EXPECT_LT(-Big(nines), Big("-9E2999"));
}

// Products are exact before they are cut, so the two integer types must agree on their leading digits.
TEST(BigValue, ShortAndLongDigitsAgree) {
    Random::Seed(1);
    for (int i = 0; i < 2000; ++i) {
        const auto roll = [] {
            return BigValue(static_cast<std::int64_t>(Random::Bits()) >> Random::Range(5, 60));
        };
        const BigValue a = roll();
        const BigValue b = roll();
        // Trim(40) pads the number with zeros, which keeps its value but forces the long integer
        // type. The outer Trim then cuts the product to the precision that a * b has.
        ASSERT_EQ(a * b, (a.Trim(40) * b).Trim(std::max(a.Precision(), b.Precision())));
        ASSERT_EQ(a < b, a.Trim(40) < b);
    }
}

// Writing out the zeros between such exponents would take billions of digits. The smaller operand
// lies below the last digit kept, so the sum is the larger one.
TEST(BigValue, AGapBetweenExponentsCostsNothing) {
    EXPECT_EQ(Big("1E2147483647") - 2, Big("1E2147483647"));
    EXPECT_EQ(Big("1E-2147483648") + Big("12345678901234567890"), Big("12345678901234567890"));
    EXPECT_GT(Big("1E2147483647"), Big("12345678901234567890E-2147483648"));
    EXPECT_EQ(Big("1E-99999999").Ceiling(), 1);
    EXPECT_EQ(Big("0E-99999999") + 7, 7);
    EXPECT_GT(BigValue(1.7).Pow(kMaxInt), Big("1E99999999"));
    EXPECT_EQ(Big("-1E99999999").ToDouble(), -INFINITY);
    EXPECT_EQ(Big("1E-99999999").ToDouble(), 0);
    EXPECT_EQ(BigValue(0.1 + 0.2).ToDouble(), 0.1 + 0.2);
}

TEST(BigValue, RefusesWhatHasNoValue) {
    EXPECT_THROW(BigValue(1) / 0, std::domain_error);
    EXPECT_THROW(BigValue{std::nan("")}, std::domain_error);
    EXPECT_THROW(Big("1E2147483647") * Big("1E1"), std::overflow_error);
    EXPECT_THROW(Big("1E9").Pow(kMinInt), std::overflow_error);
    // In the last text the digit after the point lowers the exponent by one more, just below the
    // smallest int.
    for (const char* text : {"", "-", "1E", "1.2.3", "0x10", "1E2147483648", "0.1E-2147483648"})
        EXPECT_THROW(Big(text), std::invalid_argument) << text;
}

// With two digits, 1000 is 10E2, and a plain sum with 50 would be cut from 1050 back to 1000 for
// ever. Likewise 2E3 - 5 would be cut to 1E3.
TEST(Money, SmallAmountsNeverVanish) {
    BigValue balance;
    for (int award = 0; award < 40; ++award) Money::Credit(balance, 50);
    EXPECT_EQ(balance, 2000);
    balance = Big("2E3");
    Money::Debit(balance, 5);
    EXPECT_EQ(balance, 1995);
}

}  // namespace
}  // namespace tolmira
