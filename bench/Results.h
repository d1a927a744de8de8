#pragma once

#include <QString>

#include <vector>

/// A figure is within it when it is at most `factor` times its yardstick, or at most `absolute`.
struct Limit {
    double factor = 0;
    const char* yardstick = nullptr;
    double absolute = 0;
    const char* unit = "ms";
};

namespace limits {
inline constexpr Limit sale{1.5, "one week"};
inline constexpr Limit bareSale{2, "bare client"};
inline constexpr Limit endurance{1.2, "first hundred"};
inline constexpr Limit scan{1.5, "one week"};
inline constexpr Limit opening{2, "one week"};
inline constexpr Limit firstRows{3, "one week", 100};
inline constexpr Limit allRows{2, "bare fetch"};
inline constexpr Limit freeze{.absolute = 200};
inline constexpr Limit memory{.absolute = 500, .unit = "MiB"};
} // namespace limits

/// The samples of all measures, in the order in which they first came. Medians are compared.
class Results {
public:
    enum Role { Figure, Yardstick };

    void add(const QString& name, const Limit& limit, Role role, double sample);
    /// One line for each measure; false when any is over its limit.
    bool print() const;

private:
    struct Measure {
        QString name;
        Limit limit;
        std::vector<double> samples[2];
    };
    std::vector<Measure> measures_;
};
