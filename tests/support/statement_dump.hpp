#pragma once
// A parsed statement written out whole: every node in its own parentheses, named by its kind,
// texts with their length. Two statements dump alike exactly when their trees are alike, so
// comparing the dumps of a statement and of its print catches a print that loses a needed
// parenthesis, which a print compared only with its own reprint never shows.

#include <string>

#include "engine/statement.hpp"

namespace qav94::testing {

std::string dumpStatement(const engine::SelectStatement& statement);

// Empty when the statement parses and its print parses back to the same tree; else what went
// wrong, with the print.
std::string roundTripFault(std::string_view statementText);

}  // namespace qav94::testing
