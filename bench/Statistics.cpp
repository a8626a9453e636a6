/*
 * Boils samples down to one number and reads this process's memory from /proc/self/status. Median
 * and Percentile sort a copy of their own, so the caller's order stays, and throw on an empty
 * list. Both memory readings go through StatusKiB, which throws when the entry is missing.
 */
#include "bench/Statistics.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace Vessalin::Bench
{
namespace
{
double StatusKiB(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(name + ":"))
            return std::stod(line.substr(name.size() + 1));
    throw std::runtime_error("no " + name + " in /proc/self/status");
}
} // namespace

double Median(std::vector<double> values)
{
    if (values.empty())
        throw std::invalid_argument("the median of nothing");
    std::ranges::sort(values);
    const auto middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        throw std::invalid_argument("the percentile of nothing");
    std::ranges::sort(values);
    // A share of 0.99 of 200 values gives rank 198, counted from 1; the clamp below keeps a share
    // of 0 at the first value.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

double ResidentKiB()
{
    // Without this, freed memory that the allocator still holds could pass for growth.
    malloc_trim(0);
    return StatusKiB("VmRSS");
}

double PeakResidentKiB()
{
    return StatusKiB("VmHWM");
}
} // namespace Vessalin::Bench
