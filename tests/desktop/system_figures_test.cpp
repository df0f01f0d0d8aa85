/*
 * Checks how raw facts about a Linux system become the figures the program shows. Most tests start
 * from sources(), change the one field they are about and pass the result to systemFiguresFrom, so
 * their results do not depend on the machine. The last test reads the real system and can
 * therefore check just bounds and general form.
 */
#include "desktop/system_figures.hpp"

#include <gtest/gtest.h>

namespace qav94::desktop {
namespace {

const char* const x86CpuInfo =
    "processor\t: 0\nvendor_id\t: GenuineIntel\nflags\t\t: fpu vme de pse tsc msr\nbogomips\t: 4800.00\n";
const char* const x86WithoutFpu = "processor\t: 0\nflags\t\t: vme de pse fpux tsc\n";
// ARM processors list their abilities under "Features" and call floating point "fp", where x86 has
// "flags" and "fpu".
const char* const armCpuInfo = "processor\t: 0\nFeatures\t: fp asimd evtstrm aes\nCPU part\t: 0xd08\n";
const char* const memInfo = "MemTotal:       16307920 kB\nMemFree:         1021400 kB\nMemAvailable:    9513640 kB\n";

// A complete, plausible system. Each call returns a fresh copy, so a change made in one case does
// not reach the next.
SystemSources sources() {
  SystemSources s;
  s.systemName = "Linux";
  s.kernelRelease = "6.1.0-18-amd64";
  s.libcVersion = "2.36";
  s.cpuinfo = x86CpuInfo;
  s.meminfo = memInfo;
  s.openFiles = 12;
  s.openFileLimit = 1024;
  return s;
}

TEST(SystemFigures, VersionsAreTheSystemsReleaseAndTheCLibrarysByName) {
  struct Case {
    const char* kernel;
    const char* libc;
    const char* systemVersion;
    const char* libraryVersion;
  };
  // A version is the leading run of digits and dots: "6.1.0-18-amd64" stops at the dash and
  // "6.6.20+rpt-rpi-v8" at the plus. A dot at the end is dropped ("4.19." gives "4.19"), and text
  // that does not begin with a digit gives an empty version.
  const Case cases[] = {
      {"6.1.0-18-amd64", "2.36", "6.1.0", "2.36"},
      {"5.15.133.1-microsoft-standard-WSL2", "2.35", "5.15.133.1", "2.35"},
      {"6.6.20+rpt-rpi-v8", "2.36.9000", "6.6.20", "2.36.9000"},
      {"4.19.", "2.28", "4.19", "2.28"},
      {"7", "3", "7", "3"},
      {"", "", "", ""},
      {"unknown", "x.y", "", ""},
      {".5-odd", "..", "", ""},
  };
  for (const Case& c : cases) {
    SystemSources s = sources();
    s.kernelRelease = c.kernel;
    s.libcVersion = c.libc;
    const kit::SystemFigures figures = systemFiguresFrom(s);
    EXPECT_EQ(figures.systemName, "Linux");
    EXPECT_EQ(figures.systemVersion, c.systemVersion) << c.kernel;
    EXPECT_EQ(figures.libraryName, "glibc");
    EXPECT_EQ(figures.libraryVersion, c.libraryVersion) << c.libc;
    EXPECT_TRUE(figures.enhancedMode);
  }
  SystemSources other = sources();
  other.systemName = "GNU/kFreeBSD";
  EXPECT_EQ(systemFiguresFrom(other).systemName, "GNU/kFreeBSD");
}

TEST(SystemFigures, CoprocessorIsTheFloatingPointFlagOfTheProcessor) {
  SystemSources s = sources();
  EXPECT_TRUE(systemFiguresFrom(s).coprocessor);
  s.cpuinfo = x86WithoutFpu;  // "fpux" is another flag
  EXPECT_FALSE(systemFiguresFrom(s).coprocessor);
  s.cpuinfo = armCpuInfo;
  EXPECT_TRUE(systemFiguresFrom(s).coprocessor);
  // Processor text that is empty counts as no coprocessor, not as an error.
  s.cpuinfo.clear();
  EXPECT_FALSE(systemFiguresFrom(s).coprocessor);
}

TEST(SystemFigures, FreeMemoryIsMemAvailableInBytesOrMemFreeWithoutIt) {
  SystemSources s = sources();
  // The file counts in units of 1024 bytes: 9513640 kB is 9741967360 bytes. MemFree is there too,
  // but MemAvailable goes first.
  EXPECT_EQ(systemFiguresFrom(s).freeMemoryBytes, 9513640ULL * 1024);
  s.meminfo = "MemTotal:  2048 kB\nMemFree:     512 kB\n";
  EXPECT_EQ(systemFiguresFrom(s).freeMemoryBytes, 512ULL * 1024);
  // The name must match as a whole: "MemAvailableish" is another entry, and with neither figure
  // present the result is 0.
  s.meminfo = "MemAvailableish: 7 kB\n";
  EXPECT_EQ(systemFiguresFrom(s).freeMemoryBytes, 0U);
}

TEST(SystemFigures, FreeResourcesAreTheUnusedShareOfTheHandleLimit) {
  struct Case {
    std::uint64_t open, limit;
    unsigned percent;
  };
  // The share is rounded down: 12 of 1024 leaves 1012, or 98.8 percent, shown as 98. More open
  // files than the limit gives 0 instead of wrapping below it, and a limit of 0 gives 100 without
  // a division.
  const Case cases[] = {{12, 1024, 98}, {0, 1024, 100}, {512, 1024, 50}, {1024, 1024, 0}, {2000, 1024, 0}, {5, 0, 100}};
  for (const Case& c : cases) {
    SystemSources s = sources();
    s.openFiles = c.open;
    s.openFileLimit = c.limit;
    EXPECT_EQ(systemFiguresFrom(s).freeResourcesPercent, c.percent) << c.open << " of " << c.limit;
  }
}

// Needs Linux with glibc, whose versions begin with "2."; the raw text is printed on failure to
// show what was read.
TEST(SystemFigures, ThisMachineIsRead) {
  const SystemSources s = readSystemSources();
  const kit::SystemFigures figures = systemFiguresFrom(s);
  EXPECT_EQ(figures.systemName, "Linux");
  EXPECT_FALSE(figures.systemVersion.empty()) << s.kernelRelease;
  EXPECT_TRUE(figures.libraryVersion.starts_with("2.")) << s.libcVersion;
  EXPECT_GT(figures.freeMemoryBytes, 0U);
  EXPECT_GT(s.openFiles, 2U);  // at least the standard streams
  EXPECT_LE(figures.freeResourcesPercent, 100U);
}

}  // namespace
}  // namespace qav94::desktop
