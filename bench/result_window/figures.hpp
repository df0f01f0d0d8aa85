#pragma once
// Times of the benchmark in milliseconds: summaries of repeated runs, and the record file that
// whole-process runs append their figures to.

#include <chrono>
#include <filesystem>
#include <vector>

namespace qav94::bench {

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration duration);

struct Summary {
  double median = 0, minimum = 0, maximum = 0;
};
// Of at least one value; the median of an even count is the mean of the middle two.
Summary summarize(std::vector<double> values);

// One line of values in milliseconds, separated by blanks, appended to the file.
void appendRecord(const std::filesystem::path& file, const std::vector<double>& values);

// The largest resident set this process has had, in MiB.
double peakResidentMiB();

}  // namespace qav94::bench
