#pragma once

#include <vector>

namespace Vessalin::Bench
{
/// The middle value, or the mean of the two in the middle.
double Median(std::vector<double> values);
/// The least value that `share` of them do not exceed.
double Percentile(std::vector<double> values, double share);

/// The resident memory of this process now, in KiB, once the heap has handed back what it holds free.
double ResidentKiB();
/// The most resident memory that this process has had, in KiB.
double PeakResidentKiB();
} // namespace Vessalin::Bench
