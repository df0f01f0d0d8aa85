#pragma once
// The entry functions of the fuzz targets. libFuzzer drives them through a one-line shim each;
// the test suite replays the committed corpus through the very same functions.
//
// A target returns normally for every input the engine handles soundly, an EngineError
// included; any other outcome (a crash, a sanitizer report, another exception, a broken
// invariant) ends the process.

#include <cstddef>
#include <cstdint>

namespace qav94::fuzz {

// The bytes as a dBase table: open it, then read every field of every record; a table that names
// no code page is read again as the UTF-8 a .cpg file beside it would name.
int readDbfTable(const std::uint8_t* data, std::size_t size);

// The bytes as statement text: parse it; when it parses, print it and require the print to parse
// back to the same tree (compared through a dump of every node).
int parseAndReprintStatement(const std::uint8_t* data, std::size_t size);

}  // namespace qav94::fuzz
