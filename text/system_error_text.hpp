#pragma once
// The cause of a failure the system reported, as the user reads it: a Portuguese phrase in
// Windows-1252, lower case and without a closing stop, to follow a colon in a message
// ("Não foi possível gravar o arquivo X: permissão negada."). The C library's and the standard
// library's own texts are English and never reach the user.

#include <exception>
#include <string>
#include <system_error>

namespace qav94::text {

// An errno value.
std::string systemErrorText(int error);

// A code of the system or generic category as its errno value; a code of another category
// (futures, streams) by its category and number.
std::string systemErrorText(const std::error_code& code);

// The text of an exception for a message box, a sentence: a system error (filesystem errors,
// threads that could not be had, futures) and lack of memory by their cause, any other by its what(),
// which the program's own exceptions write in Windows-1252.
std::string exceptionText(const std::exception& error);

}  // namespace qav94::text
