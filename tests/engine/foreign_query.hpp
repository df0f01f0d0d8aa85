#pragma once
// The fixture tables written by other tools, and a query over copies of them in a scratch folder.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/error.hpp"
#include "engine/query.hpp"
#include "tests/support/table_files.hpp"
#include "text/encoding.hpp"

namespace qav94::engine {

inline const std::filesystem::path kFixtures = std::filesystem::path(QAV94_ENGINE_TEST_DIR) / "fixtures";

class ForeignQueryTest : public ::testing::Test {
 protected:
  // Every row of the statement's answer in UTF-8, fields joined by "," and rows by "/"; the
  // engine's message when the statement is refused.
  std::string answer(const std::string& statement) {
    query_.close();
    query_.sql() = {text::ansi(statement)};
    query_.setDatabaseName(directory_.path());
    try {
      query_.open();
    } catch (const EngineError& e) {
      return text::toUtf8(e.what());
    }
    std::string out;
    bool first = true;
    for (query_.first(); !query_.eof(); query_.next(), first = false) {
      if (!first) out += "/";
      for (std::size_t j = 0; j < query_.fieldCount(); ++j) out += (j ? "," : "") + text::toUtf8(query_.fieldText(j));
    }
    return out;
  }

  void copy(const std::string& fixture, const std::string& as) {
    std::filesystem::copy_file(kFixtures / fixture, directory_ / as);
  }

  testing::ScratchDirectory directory_;
  Query query_;
};

}  // namespace qav94::engine
