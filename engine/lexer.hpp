#pragma once
// Splits a statement into tokens. Never fails: bad input becomes an UnterminatedString or
// Illegal token that the parser reports with its position.

#include <string_view>

#include "engine/token.hpp"

namespace qav94::engine {

class Lexer {
 public:
  explicit Lexer(std::string_view source) : source_(source) {}
  // The next token; End (repeatedly) once the text is used up.
  Token next();

 private:
  Token take(TokenKind kind, std::size_t length);
  Token number();
  Token word();
  Token quoted();

  std::string_view source_;
  std::size_t position_ = 0;
};

}  // namespace qav94::engine
