#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

/// An exact amount with four decimals. Products and quotients are rounded half to even; overflow throws Error.
class Decimal {
public:
    static constexpr int decimals = 4;
    static constexpr std::int64_t scale = 10'000;

    constexpr Decimal() = default;
    constexpr Decimal(int whole) : units_(whole * scale) {}
    Decimal(double) = delete;

    /// `units` counts ten-thousandths.
    static constexpr Decimal fromUnits(std::int64_t units)
    {
        Decimal result;
        result.units_ = units;
        return result;
    }
    static Decimal fromWhole(std::int64_t whole);
    static Decimal fromDouble(double value);
    /// Reads digits with an optional sign and at most one "," or "." as the decimal separator.
    static std::optional<Decimal> parse(QStringView text);

    constexpr std::int64_t units() const { return units_; }
    constexpr bool isZero() const { return units_ == 0; }
    /// Throws when the nearest double would not read back as this very amount.
    double toDouble() const;

    /// Rounds half away from zero.
    Decimal rounded(int places = 2) const;
    /// Rounds half to even.
    Decimal roundedToEven(int places) const;
    Decimal abs() const { return units_ < 0 ? -*this : *this; }

    Decimal operator-() const { return Decimal() - *this; }
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    friend constexpr auto operator<=>(Decimal, Decimal) = default;

private:
    std::int64_t units_ = 0;
};

/// Both round the exact result to two decimals, half away from zero. Rounding `a * b` would round twice.
Decimal roundedProduct(Decimal a, Decimal b);
Decimal roundedQuotient(Decimal a, Decimal b);

/// `10.125_d` is exact: the digits never pass through a double.
Decimal operator""_d(const char* digits);
