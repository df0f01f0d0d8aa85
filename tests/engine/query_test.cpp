/*
 * Runs SELECT statements through Query against small dBase tables written into a scratch
 * directory, and checks the answer rows, the cursor and the exact Portuguese error messages. The
 * fixture rewrites the tables for each test and points one shared Query at their directory; the
 * helpers then close it, set its SQL and reopen it. Answers are read by walking the cursor, and
 * failures come back as text, so both can be compared as plain strings. Several tests patch bytes
 * of a table on disk first, which works only while the offsets match the field widths of that
 * table.
 */
#include "engine/query.hpp"

#include <functional>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/error.hpp"
#include "tests/engine/fixture_tables.hpp"
#include "tests/support/table_files.hpp"
#include "text/encoding.hpp"

namespace qav94::engine {
namespace {

using testing::ScratchDirectory;

// Gives the message as the engine threw it, in the engine's ANSI bytes, so callers pass it through
// text::toUtf8 before comparing it with a literal holding accents. An operation that does not
// throw gives "(no error)", which then fails the comparison visibly.
std::string errorOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const EngineError& e) {
    return e.what();
  }
  return "(no error)";
}

class QueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::writeFixtureTables(directory_.path());
    query_.setDatabaseName(directory_.path());
  }

  void run(const std::string& statement) {
    // Closing comes first because open() on a query that is already open has no effect: the old
    // answer would stay and the new statement would never run.
    query_.close();
    query_.sql() = {statement};
    query_.open();
  }

  // Field `j` of every answer row, joined by "/".
  std::string column(std::size_t j) {
    std::string out;
    // Rewinds before reading and leaves the cursor past the last row, so a test that reads the
    // current row afterwards must call first() again.
    for (query_.first(); !query_.eof(); query_.next()) {
      if (!out.empty()) out += '/';
      out += text::toUtf8(query_.fieldText(j));
    }
    return out;
  }

  // Returns the failure as UTF-8, or "(ran)" when the statement opened. A failed open must also
  // leave the query inactive, which is checked here for each refusal that passes through.
  std::string error(const std::string& statement) {
    try {
      run(statement);
    } catch (const EngineError& e) {
      EXPECT_FALSE(query_.active());
      return text::toUtf8(e.what());
    }
    return "(ran)";
  }

  ScratchDirectory directory_;
  Query query_;
};

TEST_F(QueryTest, ColumnsComeInSelectOrderAsText) {
  // Columns are named in mixed case and NOME twice: the names come back in upper case, and a
  // repeated column keeps its own place in the answer.
  run("SELECT v, NOME, cod, NOME FROM \"T.DBF\" WHERE COD = 120020");
  ASSERT_EQ(query_.fieldCount(), 4u);
  EXPECT_EQ(query_.fieldName(0), "V");
  EXPECT_EQ(query_.fieldName(2), "COD");
  EXPECT_EQ(query_.fieldText(0), "9.5");
  EXPECT_EQ(query_.fieldText(1), "XAPURI");
  EXPECT_EQ(query_.fieldText(2), "120020");
  EXPECT_EQ(query_.fieldText(3), "XAPURI");
  // The line is not cleared between calls, so this also shows that appendFieldText adds to what
  // the string already holds.
  std::string line;
  for (std::size_t j = 0; j < query_.fieldCount(); ++j) {
    query_.appendFieldText(j, line);
    line += '|';
  }
  EXPECT_EQ(line, "9.5|XAPURI|120020|XAPURI|");

  run("SELECT * FROM \"t.dbf\"");
  EXPECT_EQ(query_.recordCount(), test::kSmallTableRows.size());
  ASSERT_EQ(query_.fieldCount(), 4u);
  EXPECT_EQ(query_.fieldName(3), "V");
  // Seven rows in table order. The fifth has a blank V, which reads as empty text and not as 0,
  // hence the two slashes together.
  EXPECT_EQ(column(3), "10/100/9.5/10//-3/10");
}

TEST_F(QueryTest, StatementsAreRejectedWithTheirReasonBeforeAnyRow) {
  // Column errors quote the path as the file is named on disk, t.dbf, although the statements
  // write T.DBF. Errors about the table name itself quote it as the statement spells it.
  const std::string table = (directory_ / "t.dbf").string();
  const std::string dir = directory_.path().string();
  const struct {
    std::string statement, message;
  } cases[] = {
      {"SELECT UF, XX FROM \"T.DBF\"", "Coluna desconhecida XX na tabela " + table},
      {"SELECT UF FROM \"T.DBF\" WHERE QT504 > 1", "Coluna desconhecida QT504 na tabela " + table},
      {"SELECT UF FROM \"T.DBF\" WHERE UF = \"AC\" ORDER BY ZZ", "Coluna desconhecida ZZ na tabela " + table},
      {"SELECT UF FROM \"T.DBF\" WHERE UF = 5",
       "Comparação entre tipos diferentes em UF = 5: a coluna UF (texto) e o número 5"},
      {"SELECT UF FROM \"T.DBF\" WHERE COD = \"120000\"",
       "Comparação entre tipos diferentes em COD = \"120000\": a coluna COD (numérica) e o texto \"120000\""},
      {"SELECT UF FROM \"T.DBF\" WHERE NOME < V",
       "Comparação entre tipos diferentes em NOME < V: a coluna NOME (texto) e a coluna V (numérica)"},
      {"SELECT UF FROM \"QAV941.DBF\"", "Tabela QAV941.DBF não encontrada no diretório " + dir},
      {"SELECT UF FROM \"T\"", "Tabela T não encontrada no diretório " + dir},
      {"SELECT UF FROM \"../t.dbf\"",
       "Nome de tabela inválido \"../t.dbf\": a tabela deve ser um arquivo do diretório " + dir},
      {"SELECT UF FROM \"sub/t.dbf\"",
       "Nome de tabela inválido \"sub/t.dbf\": a tabela deve ser um arquivo do diretório " + dir},
      {"SELECT UF FROM \"..\\t.dbf\"",
       "Nome de tabela inválido \"..\\t.dbf\": a tabela deve ser um arquivo do diretório " + dir},
      {"SELECT UF FROM \"" + table + "\"",
       "Nome de tabela inválido \"" + table + "\": a tabela deve ser um arquivo do diretório " + dir},
      {"SELECT UF FROM \"..\"", "Nome de tabela inválido \"..\": a tabela deve ser um arquivo do diretório " + dir},
      {"SELECT UF FROM \"\"", "Nome de tabela inválido \"\": a tabela deve ser um arquivo do diretório " + dir},
      {"SELECT UF\nFROM \"T.DBF\" WHERE",
       "Erro de sintaxe na linha 2, coluna 19: esperado coluna, número ou texto entre aspas, encontrado fim do comando"},
  };
  // In the syntax case, the second line, FROM "T.DBF" WHERE, is 18 characters long, so the end of
  // the command is reported at column 19: columns count from 1 and restart on each line.
  for (const auto& c : cases) EXPECT_EQ(error(c.statement), c.message) << c.statement;
}

TEST_F(QueryTest, ATableOutsideTheDirectoryIsNeverReached) {
  const ScratchDirectory inner;
  testing::writeTable(inner / "t.dbf", {{"UF", 'C', 2}}, {{"AC"}});
  std::filesystem::create_directory(directory_ / "sub");
  testing::writeTable(directory_ / "sub" / "x.dbf", {{"UF", 'C', 2}}, {{"AC"}});
  // The parent of this directory holds the fixture's t.dbf, so ../t.dbf would lead to a real file,
  // and a refusal cannot come from the file being absent. X.DBF then shows that a table inside the
  // directory still opens, whatever the case of its name.
  query_.setDatabaseName(directory_ / "sub");
  EXPECT_NE(error("SELECT UF FROM \"../t.dbf\""), "(ran)");
  EXPECT_NE(error("SELECT UF FROM \"..\\t.dbf\""), "(ran)");
  EXPECT_EQ(error("SELECT UF FROM \"X.DBF\""), "(ran)");
}

TEST_F(QueryTest, AMissingDirectoryIsNamed) {
  // Naming an absent directory raises nothing at this point; the error comes when the query is
  // opened.
  query_.setDatabaseName(directory_ / "absent");
  EXPECT_EQ(error("SELECT UF FROM \"T.DBF\""),
            "Diretório " + (directory_ / "absent").string() + " não encontrado ou sem permissão de leitura");
}

TEST_F(QueryTest, AnOpenQueryKeepsItsAnswerUntilClosed) {
  run("SELECT NOME FROM \"T.DBF\" WHERE UF = \"AM\"");
  // No first() is needed before this: open() leaves the cursor on the first row, AMAZONAS, so one
  // step reaches MANAUS.
  query_.next();
  query_.sql() = {"SELECT NOME FROM \"T.DBF\""};
  query_.open();  // already open: no effect, the cursor stays
  EXPECT_EQ(query_.recordCount(), 2u);
  EXPECT_EQ(query_.fieldText(0), "MANAUS");
  query_.next();
  EXPECT_TRUE(query_.eof());
  query_.next();
  EXPECT_TRUE(query_.eof());
  std::string appended;
  // Builds an operation for errorOf. The inner lambda copies j, because the outer call's parameter
  // is gone by the time the operation runs; appended is held by reference so that the test can see
  // it stays empty after the failures.
  const auto append = [&](std::size_t j) { return [&, j] { query_.appendFieldText(j, appended); }; };
  EXPECT_EQ(text::toUtf8(errorOf([&] { query_.fieldText(0); })), "Não há registro corrente: fim da consulta");
  EXPECT_EQ(text::toUtf8(errorOf(append(0))), "Não há registro corrente: fim da consulta");
  query_.first();
  EXPECT_EQ(query_.fieldText(0), "AMAZONAS");
  EXPECT_EQ(text::toUtf8(errorOf([&] { query_.fieldText(1); })), "Campo 1 inexistente: a consulta tem 1 campos");
  EXPECT_EQ(text::toUtf8(errorOf(append(1))), "Campo 1 inexistente: a consulta tem 1 campos");
  EXPECT_EQ(appended, "");

  query_.close();
  EXPECT_FALSE(query_.active());
  // Each of these needs an open query, even the ones that only ask for a count or a column name.
  for (const auto& operation :
       std::vector<std::function<void()>>{[&] { query_.first(); }, [&] { query_.next(); }, [&] { query_.eof(); },
                                          [&] { query_.recordCount(); }, [&] { query_.fieldCount(); },
                                          [&] { query_.fieldText(0); }, [&] { query_.fieldName(0); }, append(0)})
    EXPECT_EQ(text::toUtf8(errorOf(operation)), "A consulta não está aberta");
  // The SQL assigned while the first answer was open takes effect only now, so the whole table is
  // selected.
  query_.open();
  EXPECT_EQ(query_.recordCount(), test::kSmallTableRows.size());
}

TEST_F(QueryTest, AnEmptyAnswerIsAtItsEndAtOnce) {
  run("SELECT NOME FROM \"T.DBF\" WHERE UF = \"RS\"");
  EXPECT_TRUE(query_.active());
  EXPECT_EQ(query_.recordCount(), 0u);
  EXPECT_TRUE(query_.eof());
}

TEST_F(QueryTest, ABadNumberInTheTableIsReportedWhenCompared) {
  std::string bytes = testing::readFile(directory_ / "t.dbf");
  // The header takes 32 bytes, plus 32 for each of 4 fields and 1 terminator: 161. A record is 30
  // bytes with its deletion flag, so the third starts at 161 + 60 = 221 and its V at 242. The
  // replacement must stay 9 bytes wide or every later record would shift.
  const std::size_t record3 = 32 + 4 * 32 + 1 + 2 * (1 + 2 + 6 + 12 + 9);
  bytes.replace(record3 + 1 + 2 + 6 + 12, 9, "   9,5000");
  testing::writeFile(directory_ / "t.dbf", bytes);
  EXPECT_EQ(error("SELECT NOME FROM \"T.DBF\" WHERE V > 1"),
            "Valor inválido \"   9,5000\" no campo V do registro 3 da tabela " + (directory_ / "t.dbf").string());
  EXPECT_EQ(error("SELECT NOME FROM \"T.DBF\" ORDER BY V"),
            "Valor inválido \"   9,5000\" no campo V do registro 3 da tabela " + (directory_ / "t.dbf").string());
  run("SELECT NOME FROM \"T.DBF\" WHERE UF = \"AC\"");  // V not read
  EXPECT_EQ(query_.recordCount(), 3u);

  // Selects the damaged record by COD, so V is not compared and the open succeeds; the bad value
  // fails only when its text is asked for. That failure must leave the caller's string untouched
  // and the other columns readable.
  run("SELECT NOME, V FROM \"T.DBF\" WHERE COD = 120020");
  std::string out = "kept";
  EXPECT_THROW(query_.appendFieldText(1, out), EngineError);
  EXPECT_EQ(out, "kept");
  query_.appendFieldText(0, out);
  EXPECT_EQ(out, "keptXAPURI");
}

// A value that other tools' types do not allow stays an error when compared (the values that
// compare as shown are in queries/stored_values.test).
TEST_F(QueryTest, ADecimalCommaInAFloatIsAnErrorWhenCompared) {
  std::string bytes = test::shownTableBytes();
  // F of the first record: past the 161 header bytes, the deletion flag and the 17 bytes of the
  // fields before it. The new text fills exactly 8 bytes.
  bytes.replace(32 + 4 * 32 + 1 + 1 + 6 + 1 + 10, 8, "   1,5e3");
  testing::writeFile(directory_ / "shown.dbf", bytes);
  EXPECT_EQ(error("SELECT NOME FROM \"shown.dbf\" WHERE F > 0"),
            "Valor inválido \"   1,5e3\" no campo F do registro 1 da tabela " + (directory_ / "shown.dbf").string());
}

// The WHERE is tested as the table is read: only the answer's records are kept, whatever the
// table's size. 20 000 records of which every 1 000th matches, with deleted records among them.
TEST_F(QueryTest, OnlyTheAnswersRecordsAreKept) {
  testing::Rows rows;
  // COD equals the record's position from 0. AC falls on 7, 1007 and so on up to 19007, which is
  // 20 records.
  for (int i = 0; i < 20000; ++i)
    rows.push_back({i % 1000 == 7 ? "AC" : "AM", std::to_string(i), "N" + std::to_string(i), "1"});
  std::string bytes = testing::tableBytes({{"UF", 'C', 2}, {"COD", 'N', 6}, {"NOME", 'C', 12}, {"V", 'N', 9, 2}}, rows);
  const std::size_t recordsAt = 32 + 4 * 32 + 1;
  // An asterisk in a record's first byte marks it deleted. Records 7 and 1007 are AC, leaving 18
  // matches from 2007 to 19007; 5000 is AM and lowers only the full count, to 19997.
  for (const int deleted : {7, 1007, 5000}) bytes[recordsAt + static_cast<std::size_t>(deleted) * 30] = '*';
  testing::writeFile(directory_ / "big.dbf", bytes);
  // Calls runStatement directly to see the table behind the answer: its record count must equal
  // the matches, not the 20 000 records read. Index 1 below is COD's place in that table, not in
  // the SELECT list.
  const Answer answer =
      runStatement("SELECT COD FROM \"big.dbf\" WHERE UF = \"AC\" ORDER BY COD DESC", directory_.path());
  EXPECT_EQ(answer.table.recordCount(), 18u);
  ASSERT_EQ(answer.rows.size(), 18u);
  EXPECT_EQ(answer.table.fieldText(answer.rows.front(), 1), "19007");
  EXPECT_EQ(answer.table.fieldText(answer.rows.back(), 1), "2007");
  run("SELECT * FROM \"big.dbf\" WHERE COD >= 19990 OR COD < 3");
  EXPECT_EQ(column(1), "0/1/2/19990/19991/19992/19993/19994/19995/19996/19997/19998/19999");
  run("SELECT COD FROM \"big.dbf\"");
  EXPECT_EQ(query_.recordCount(), 19997u);
}

TEST_F(QueryTest, WhatIsNamedLikeTheTableButIsNoFileIsSaid) {
  std::filesystem::create_directory(directory_ / "PASTA.DBF");
  // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
  // The file type must therefore be checked before the open, or this test would hang instead of
  // failing.
  ASSERT_EQ(::mkfifo((directory_ / "fila.dbf").c_str(), 0600), 0);
  EXPECT_EQ(error("SELECT UF FROM \"pasta.dbf\""),
            "Tabela " + (directory_ / "PASTA.DBF").string() + " não é um arquivo");
  EXPECT_EQ(error("SELECT UF FROM \"FILA.DBF\""), "Tabela " + (directory_ / "fila.dbf").string() + " não é um arquivo");
  EXPECT_EQ(errorOf([&] { DbfFile::open(directory_ / "fila.dbf"); }),
            text::ansi("Tabela ") + (directory_ / "fila.dbf").string() + text::ansi(" não é um arquivo"));
}

TEST_F(QueryTest, TwoFilesWhoseNamesDifferOnlyInCaseAreRefusedByName) {
  // Needs a file system that tells case apart. The name is refused even though one file matches it
  // letter for letter, and the message lists the candidates with capitals sorted before small
  // letters.
  std::filesystem::copy_file(directory_ / "t.dbf", directory_ / "T.DBF");
  const std::string message = "Há mais de um arquivo T.DBF no diretório " + directory_.path().string() +
                              ": T.DBF e t.dbf, nomes que diferem só em maiúsculas e minúsculas";
  EXPECT_EQ(error("SELECT UF FROM \"T.DBF\""), message);
  std::filesystem::copy_file(directory_ / "t.dbf", directory_ / "t.DBF");
  EXPECT_EQ(error("SELECT UF FROM \"t.dbf\""),
            "Há mais de um arquivo t.dbf no diretório " + directory_.path().string() +
                ": T.DBF, t.DBF e t.dbf, nomes que diferem só em maiúsculas e minúsculas");
}

}  // namespace
}  // namespace qav94::engine
