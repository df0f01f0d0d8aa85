/*
 * Checks the Portuguese wording that systemErrorText gives an error number and exceptionText gives
 * an exception. Both results are Windows-1252, so they pass through toUtf8 before they meet the
 * UTF-8 literals here. The first test walks the error numbers, the second a table of exceptions.
 */
#include "text/system_error_text.hpp"

#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "text/encoding.hpp"

namespace qav94::text {
namespace {

// The C library's English never shows, whatever number the system gives.
TEST(SystemErrorText, EveryErrorNumberIsToldInPortuguese) {
  EXPECT_EQ(toUtf8(systemErrorText(EACCES)), "permissão negada");
  EXPECT_EQ(toUtf8(systemErrorText(ENOENT)), "arquivo ou diretório inexistente");
  EXPECT_EQ(toUtf8(systemErrorText(4000)), "erro do sistema número 4000");
  // Linux numbers its errors up to 133. The text is searched for strerror's wording, so an English
  // phrase inside a Portuguese sentence fails too.
  for (int error = 1; error < 134; ++error) {
    const std::string shown = toUtf8(systemErrorText(error));
    EXPECT_EQ(shown.find(std::strerror(error)), std::string::npos) << error << ": " << shown;
  }
}

TEST(SystemErrorText, AnExceptionIsToldByItsCauseNotByItsEnglishText) {
  struct Case {
    const char* what;
    // Held as the base class, the way a handler for std::exception sees it: the dynamic type must
    // tell a system error from a runtime_error, whose own text is shown unchanged.
    std::shared_ptr<std::exception> error;
    const char* shown;  // UTF-8
  };
  const Case cases[] = {
      {"a file system error",
       std::make_shared<std::filesystem::filesystem_error>("cannot create", "/x/dados.TXT",
                                                           std::make_error_code(std::errc::permission_denied)),
       "Falha do sistema: permissão negada."},
      {"a thread that cannot be had",
       std::make_shared<std::system_error>(std::make_error_code(std::errc::resource_unavailable_try_again)),
       "Falha do sistema: recurso temporariamente indisponível."},
      {"a future of another category", std::make_shared<std::future_error>(std::future_errc::broken_promise),
       "Falha do sistema: erro future número 4."},
      {"no memory", std::make_shared<std::bad_alloc>(), "Falha do sistema: não há memória suficiente."},
      {"the program's own text", std::make_shared<std::runtime_error>(ansi("Tabela QAV941.DBF não é um arquivo")),
       "Tabela QAV941.DBF não é um arquivo"},
  };
  for (const Case& c : cases) EXPECT_EQ(toUtf8(exceptionText(*c.error)), c.shown) << c.what;
}

}  // namespace
}  // namespace qav94::text
