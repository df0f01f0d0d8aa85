#pragma once
// The engine's share of a query as the result grid reads it: run the statement, then take every
// field of every row as text, row by row, as the grid fill does.

#include <cstddef>

#include "engine/query.hpp"

namespace qav94::bench {

struct AnswerReading {
  std::size_t rows = 0;
  std::size_t fields = 0;
  std::size_t textBytes = 0;  // all field texts together, so no read can be left out
};

// Opens the query (its lines and directory already set) and reads the whole answer.
AnswerReading readWholeAnswer(engine::Query& query);

}  // namespace qav94::bench
