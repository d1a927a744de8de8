/*
 * Pins down the arithmetic, parsing and display of Decimal, and the text search, with worked
 * values. Decimal keeps four decimal places, and a result it cannot hold throws Error, while
 * unreadable text merely parses to an empty result.
 */
#include "platform/Error.h"
#include "platform/Text.h"
#include "support/Printing.h"

TEST(Decimal, ProductsAndQuotientsGoToTheEvenDigitAndTotalsAwayFromZero)
{
    // The exact product 0.61725 is a tie and goes to the even 2; 0.61735 below goes up to the even
    // 4.
    EXPECT_EQ(1.2345_d * 0.5_d, 0.6172_d);
    EXPECT_EQ(1.2347_d * 0.5_d, 0.6174_d);
    EXPECT_EQ(-1.2345_d / 2, -0.6172_d);
    EXPECT_EQ(Decimal(2) / 3, 0.6667_d);
    EXPECT_EQ((10.125_d).rounded(), 10.13_d);
    EXPECT_EQ((-10.125_d).rounded(), -10.13_d);
    EXPECT_EQ((10.1249_d).rounded(), 10.12_d);
    EXPECT_EQ(Decimal::fromDouble(0.1 + 0.2), 0.3_d);
}

TEST(Decimal, WhatCannotBeHeldExactlyIsAnError)
{
    const Decimal huge = 900000000000000_d;
    EXPECT_THROW(huge + huge, Error);
    EXPECT_THROW(-huge - huge, Error);
    EXPECT_THROW(huge * 2, Error);
    EXPECT_THROW(huge / 0, Error);
    // The sum fits a Decimal, but its 19 significant digits are more than a double can keep.
    EXPECT_THROW((huge + 0.0001_d).toDouble(), Error);
    EXPECT_THROW(Decimal::fromDouble(1e300), Error);
}

TEST(Decimal, PointAndCommaAreBothTheDecimalSeparator)
{
    // A lone point is never a thousands separator: this is one and a half, or 15,000 units of
    // 0.0001.
    EXPECT_EQ(Decimal::parse(u"1.500"), Decimal::fromUnits(15'000));
    EXPECT_EQ(Decimal::parse(u" -,5"), Decimal::fromUnits(-5'000));
    for (const char* text : {"", "-", "1.500,25", "1e3", "99999999999999999999"})
        EXPECT_FALSE(Decimal::parse(QString(text))) << text;
}

TEST(NumberFormat, FollowsItsPatternWithTurkishSeparators)
{
    const struct {
        const char* pattern;
        Decimal value;
        const char* text;
    } cases[] = {
        {",0.00;-,0.00", -1234567.005_d, "-1.234.567,01"},
        {",0.00 ₺;-,0.00 ₺", -0.004_d, "0,00 ₺"},
        {"#,##0.#### ₺", 2000, "2.000 ₺"},
        {"#,##0.###", 10.5_d, "10,5"},
        {",0 ad;-,0 ad", 999.5_d, "1.000 ad"},
        {"0.0", 1234, "1234,0"},
    };
    // Rounding comes before the sign is chosen: -0.004 becomes zero and shows no minus, and 999.5
    // gains a thousands separator as 1.000.
    for (const auto& [pattern, value, text] : cases)
        EXPECT_EQ(NumberFormat::fromPattern(QString(pattern))(value), text);
}

TEST(Text, SearchIgnoresCaseAndAccentsButKeepsTheTwoIsApart)
{
    const struct {
        const char* needle;
        const char* text;
        bool found;
    } cases[] = {
        {"sogutcu", "AYŞE SÖĞÜTÇÜ", true}, {"kırmızı", "KIRMIZI", true}, {"iğne", "İĞNE", true}, {"ALI", "ALİ", true},
        {"altin", "altın", false},         {"alı", "ALİ", false},        {"%", "yüzde", false},
    };
    for (const auto& [needle, text, found] : cases)
        EXPECT_EQ(TextMatcher(QString(needle)).foundIn(QString(text)), found) << needle;
}
