#pragma once
// The widest request a user can make on the country tables, put into the dialogs' lists as the
// dialogs put it: all municipalities of every state, every variable, every product. Its 251
// columns exceed the column lists, so the query runs as SELECT * after the limit's message.

#include "shell/program.hpp"

namespace qav94::bench {

void chooseEveryMunicipalityVariableAndProduct(program::Program& program);

}  // namespace qav94::bench
