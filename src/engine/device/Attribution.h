#pragma once

#include <string>

namespace engine {

struct AdRevenue {
    std::string source; ///< The mediation service.
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

/// Learns what each ad earned.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void ReportAdRevenue(const AdRevenue& report) = 0;
};

} // namespace engine
