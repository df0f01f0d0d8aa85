#pragma once
// A saved workbook or CSV file as another tool reads it: tests/program/read_saved.py (openpyxl,
// Python's csv module) run on it, its facts parsed back into fields.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace qav94::program::test {

struct ReadBack {
  std::vector<std::vector<std::string>> facts;  // each line's fields, unescaped
  bool ok = false;                              // the reader ran to its end

  // Cells by sheet, row and column (from 1): their type letter and value.
  std::map<std::tuple<std::string, int, int>, std::pair<std::string, std::string>> cells() const {
    std::map<std::tuple<std::string, int, int>, std::pair<std::string, std::string>> out;
    for (const auto& f : facts)
      if (f.size() == 6 && f[0] == "cell") out[{f[1], std::stoi(f[2]), std::stoi(f[3])}] = {f[4], f[5]};
    return out;
  }
  // The facts of one kind, without the kind.
  std::vector<std::vector<std::string>> of(const std::string& kind) const {
    std::vector<std::vector<std::string>> out;
    for (const auto& f : facts)
      if (!f.empty() && f[0] == kind) out.emplace_back(f.begin() + 1, f.end());
    return out;
  }
};

inline std::string unescaped(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\' || i + 1 == field.size()) {
      out += field[i];
      continue;
    }
    const char next = field[++i];
    out += next == 't' ? '\t' : next == 'r' ? '\r' : next == 'n' ? '\n' : next;
  }
  return out;
}

// Runs the reader on a file, kind "xlsx" or "csv", handing each fact's fields to onFact in
// order; layout adds a workbook's frame (sheets, widths, formats, heading styles). False when the
// reader failed (a failure of the test is added with what it said).
inline bool readBack(const std::string& kind, const std::filesystem::path& file, bool layout,
                     const std::function<void(const std::vector<std::string>&)>& onFact) {
  const std::string command = QAV94_PYTHON " '" QAV94_READ_SAVED "' " + kind + " '" + file.string() + "'" +
                              (layout ? " --layout" : "") + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return false;
  std::string pending;
  std::string said;  // the last lines, for a failure
  std::vector<std::string> fields;
  char buffer[1 << 16];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    pending.append(buffer, n);
    std::size_t start = 0;
    for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string_view line(pending.data() + start, end - start);
      said = line;
      fields.clear();
      for (std::size_t from = 0;;) {
        const std::size_t tab = line.find('\t', from);
        fields.push_back(unescaped(std::string(line.substr(from, tab - from))));
        if (tab == std::string_view::npos) break;
        from = tab + 1;
      }
      onFact(fields);
    }
    pending.erase(0, start);
  }
  if (::pclose(pipe) == 0) return true;
  ADD_FAILURE() << "the reader failed on " << file << ": " << said << pending;
  return false;
}

// The same, every fact kept.
inline ReadBack readBack(const std::string& kind, const std::filesystem::path& file, bool layout = false) {
  ReadBack read;
  read.ok =
      readBack(kind, file, layout, [&read](const std::vector<std::string>& fields) { read.facts.push_back(fields); });
  return read;
}

}  // namespace qav94::program::test
