/*
 * Calculates with amounts held as whole ten-thousandths in 64 bits. Intermediate results are
 * widened to 128 bits, divided once by divide() with the wanted tie rule, and brought back by
 * narrow(), which throws rather than wrap around. A product of two amounts always fits the wide
 * type, so no digit is lost before that one rounding.
 */
#include "platform/Decimal.h"

#include "platform/Error.h"

#include <cmath>
#include <limits>

namespace {

__extension__ using Wide = __int128;

constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t hundredth = Decimal::scale / 100;

[[noreturn]] void overflow()
{
    throw Error("Sayı hesaplanamayacak kadar büyük.");
}

Decimal narrow(Wide units)
{
    // The lowest 64-bit value is refused too, so that negating a result cannot overflow.
    if (units > largest || units < -largest)
        overflow();
    return Decimal::fromUnits(static_cast<std::int64_t>(units));
}

enum class Tie { ToEven, AwayFromZero };

Wide divide(Wide dividend, Wide divisor, Tie tie)
{
    if (divisor == 0)
        throw Error("Sıfıra bölme yapılamaz.");
    // Rounding works on magnitudes, which treats both signs alike. 25 / 10 leaves a tie: ToEven
    // gives 2, AwayFromZero 3, and -25 / 10 gives -2 and -3.
    const bool negative = (dividend < 0) != (divisor < 0);
    dividend = dividend < 0 ? -dividend : dividend;
    divisor = divisor < 0 ? -divisor : divisor;
    Wide quotient = dividend / divisor;
    const Wide twiceRest = dividend % divisor * 2;
    if (twiceRest > divisor || (twiceRest == divisor && (tie == Tie::AwayFromZero || quotient % 2 == 1)))
        ++quotient;
    return negative ? -quotient : quotient;
}

Decimal roundTo(Decimal value, int places, Tie tie)
{
    // For two places the step is 100: 1.2250 is 12250 units, or 122.5 steps, which becomes 1.23
    // away from zero and 1.22 to even. Four or more places change nothing.
    Wide step = 1;
    for (int i = places; i < Decimal::decimals; ++i)
        step *= 10;
    return narrow(divide(value.units(), step, tie) * step);
}

} // namespace

Decimal Decimal::fromWhole(std::int64_t whole)
{
    return narrow(Wide(whole) * scale);
}

Decimal Decimal::fromDouble(double value)
{
    const long double units = static_cast<long double>(value) * scale;
    // Written as a negation so that NaN, for which every comparison is false, is refused as well.
    if (!(std::fabs(units) < static_cast<long double>(largest)))
        overflow();
    return fromUnits(std::llround(units));
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);

    constexpr int mostDigits = 30; // keeps the arithmetic below within 128 bits
    Wide digits = 0;
    Wide divisor = 1;
    int count = 0;
    bool fraction = false;
    for (const QChar c : text) {
        // A second separator falls through to the digit test and fails, so "1.234,5" is refused,
        // while "1,234" reads as 1.234.
        if ((c == u',' || c == u'.') && !fraction) {
            fraction = true;
            continue;
        }
        if (c < u'0' || c > u'9' || ++count > mostDigits)
            return std::nullopt;
        digits = digits * 10 + (c.unicode() - u'0');
        if (fraction)
            divisor *= 10;
    }
    // "12,5" arrives as 125 with divisor 10 and gives 125000 units. Decimals beyond the fourth are
    // rounded.
    const Wide units = divide(digits * scale, divisor, Tie::ToEven);
    if (count == 0 || units > largest)
        return std::nullopt;
    return narrow(negative ? -units : units);
}

double Decimal::toDouble() const
{
    const double value = static_cast<double>(static_cast<long double>(units_) / scale);
    if (fromDouble(value) != *this)
        overflow();
    return value;
}

Decimal Decimal::rounded(int places) const
{
    return roundTo(*this, places, Tie::AwayFromZero);
}

Decimal Decimal::roundedToEven(int places) const
{
    return roundTo(*this, places, Tie::ToEven);
}

Decimal operator+(Decimal a, Decimal b)
{
    return narrow(Wide(a.units_) + b.units_);
}

Decimal operator-(Decimal a, Decimal b)
{
    return narrow(Wide(a.units_) - b.units_);
}

Decimal operator*(Decimal a, Decimal b)
{
    return narrow(divide(Wide(a.units_) * b.units_, Decimal::scale, Tie::ToEven));
}

Decimal operator/(Decimal a, Decimal b)
{
    return narrow(divide(Wide(a.units_) * Decimal::scale, b.units_, Tie::ToEven));
}

Decimal roundedProduct(Decimal a, Decimal b)
{
    // 0.0124 * 0.4 is 0.00496 and gives 0.00; rounding first to 0.0050 would give 0.01.
    return narrow(divide(Wide(a.units()) * b.units(), Decimal::scale * hundredth, Tie::AwayFromZero) * hundredth);
}

Decimal roundedQuotient(Decimal a, Decimal b)
{
    // 2 / 3 is 200,000,000 / 3,000,000, rounded to 67 hundredths, or 0.67.
    return narrow(divide(Wide(a.units()) * Decimal::scale, Wide(b.units()) * hundredth, Tie::AwayFromZero) * hundredth);
}

Decimal operator""_d(const char* digits)
{
    return Decimal::parse(QString::fromLatin1(digits).remove(u'\'')).value();
}
