#pragma once
// Tokens of the local SQL. A token is a span of the statement text; nothing is copied.

#include <cstddef>
#include <string_view>

namespace qav94::engine {

enum class TokenKind {
  Word,    // a name or keyword: letters (accented ones too), digits and "_", not starting with a digit
  Number,  // digits with an optional "." and more digits
  String,  // "..." or '...', the quote doubled inside; text keeps the quotes
  Comma,
  Star,
  Minus,
  Plus,
  LeftParen,
  RightParen,
  Semicolon,
  Equal,
  NotEqual,
  Less,
  Greater,
  LessEqual,
  GreaterEqual,
  End,
  UnterminatedString,  // from the opening quote to the end of the text
  Illegal,             // one byte that starts no token
};

struct Token {
  TokenKind kind;
  std::string_view text;
  std::size_t offset;  // of text within the statement
};

}  // namespace qav94::engine
