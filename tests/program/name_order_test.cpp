// A sorted list box and an ORDER BY put the same names in the same order: the lists of the
// dialogs and the rows of a result never disagree.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/query.hpp"
#include "kit/application.hpp"
#include "kit/form.hpp"
#include "kit/list_box.hpp"
#include "kit/scripted_platform.hpp"
#include "tests/support/table_files.hpp"
#include "text/encoding.hpp"

namespace qav94 {
namespace {

using text::ansi;

// Every letter Windows-1252 has.
const char* const kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzƒŠŒŽšœžŸªµºÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞß"
    "àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ";

std::vector<std::string> names() {
  std::vector<std::string> out;
  // Converting first makes each letter a single byte, so the loop can take them one char at a
  // time; over the UTF-8 literal it would cut À into two.
  for (const char letter : ansi(kLetters)) out.emplace_back(1, letter);
  // Near ties on purpose: SAO JOSE, SÃO JOSÉ and São José differ only in accents and case, GAUß
  // and GAUSS only in ß against SS.
  for (const char* name : {"SÃO PAULO", "SANTANA", "São José", "SAO JOSE", "SÃO JOSÉ", "ÁGUA BRANCA", "AGUDO", "abaeté",
                           "ABAETÉ", "ÆTHER", "ADÃO", "AZUL", "ŒUVRE", "OVO", "GAUß", "GAUSS"})
    out.push_back(ansi(name));
  return out;
}

// Each object takes the one before it by reference, so all four live until the items have been
// copied into the return value.
std::vector<std::string> inSortedListBox(const std::vector<std::string>& lines) {
  kit::ScriptedPlatform platform;
  kit::Application application(platform);
  kit::Form form(application, "Form1");
  kit::ListBox list(form, "ListBox1");
  list.setSorted(true);
  for (const std::string& line : lines) list.add(line);
  return list.items();
}

std::vector<std::string> byOrderBy(const std::vector<std::string>& lines) {
  // Declared before the query, so it is destroyed after it and outlasts the open table.
  const testing::ScratchDirectory directory;
  testing::Rows rows;
  for (const std::string& line : lines) rows.push_back({line});
  testing::writeTable(directory / "NOMES.DBF", {{"NOME", 'C', 20}}, rows);
  engine::Query query;
  query.setDatabaseName(directory.path());
  query.sql() = {"SELECT NOME FROM \"NOMES.DBF\" ORDER BY NOME"};
  query.open();
  std::vector<std::string> out;
  for (query.first(); !query.eof(); query.next()) out.push_back(query.fieldText(0));
  return out;
}

TEST(NameOrder, ASortedListBoxAndOrderByAgreeOnEveryLetterAndOnNames) {
  const std::vector<std::string> lines = names();
  const std::vector<std::string> listed = inSortedListBox(lines);
  // A list that dropped equal lines would fail here, before the orders are compared.
  ASSERT_EQ(listed.size(), lines.size());
  EXPECT_EQ(byOrderBy(lines), listed);
}

}  // namespace
}  // namespace qav94
