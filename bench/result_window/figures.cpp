/*
 * Turns clock durations and repeated timings into figures, appends them to a record, and reads the
 * process's peak memory.
 */
#include "bench/result_window/figures.hpp"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <sys/resource.h>

namespace qav94::bench {

double milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

Summary summarize(std::vector<double> values) {
  if (values.empty()) throw std::invalid_argument("no values to summarize");
  std::sort(values.begin(), values.end());
  // For 10, 20, 30, 40 middle is 2, giving (20 + 30) / 2 = 25; for three values it is 1, the
  // centre one.
  const std::size_t middle = values.size() / 2;
  const double median = values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  return {median, values.front(), values.back()};
}

void appendRecord(const std::filesystem::path& file, const std::vector<double>& values) {
  std::ofstream out(file, std::ios::app);
  for (std::size_t i = 0; i < values.size(); ++i) out << (i > 0 ? " " : "") << values[i];
  out << '\n';
  // A file that cannot be opened only sets the stream's fail state, so that failure surfaces here.
  if (!out) throw std::runtime_error("cannot append to " + file.string());
}

double peakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
}

}  // namespace qav94::bench
