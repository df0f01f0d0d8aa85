#include "engine/lexer.hpp"

#include "text/encoding.hpp"

namespace qav94::engine {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Statements are Windows-1252; a column named with accents by another tool ("MUNICÍPIO") can be
// written as it is.
bool isWordStart(char c) { return text::isAnsiLetter(static_cast<unsigned char>(c)) || c == '_'; }
bool isWordPart(char c) { return isWordStart(c) || isDigit(c); }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

Token Lexer::take(TokenKind kind, std::size_t length) {
  const Token token{kind, source_.substr(position_, length), position_};
  position_ += length;
  return token;
}

Token Lexer::next() {
  while (position_ < source_.size() && isSpace(source_[position_])) ++position_;
  if (position_ >= source_.size()) return Token{TokenKind::End, {}, source_.size()};
  const char c = source_[position_];
  const char following = position_ + 1 < source_.size() ? source_[position_ + 1] : '\0';
  if (isDigit(c) || (c == '.' && isDigit(following))) return number();
  if (isWordStart(c)) return word();
  // clang-format off
  switch (c) {
    case '"': case '\'': return quoted();
    case ',': return take(TokenKind::Comma, 1);
    case '*': return take(TokenKind::Star, 1);
    case '-': return take(TokenKind::Minus, 1);
    case '+': return take(TokenKind::Plus, 1);
    case '(': return take(TokenKind::LeftParen, 1);
    case ')': return take(TokenKind::RightParen, 1);
    case ';': return take(TokenKind::Semicolon, 1);
    case '=': return take(TokenKind::Equal, 1);
    case '<':
      if (following == '>') return take(TokenKind::NotEqual, 2);
      if (following == '=') return take(TokenKind::LessEqual, 2);
      return take(TokenKind::Less, 1);
    case '>':
      if (following == '=') return take(TokenKind::GreaterEqual, 2);
      return take(TokenKind::Greater, 1);
    default: return take(TokenKind::Illegal, 1);
  }
  // clang-format on
}

// A number ends at the first byte that cannot continue it, so a criterion value of all 15
// digits followed directly by the next fragment ("123456789012345AND") is a number and then
// the keyword.
Token Lexer::number() {
  std::size_t end = position_;
  while (end < source_.size() && isDigit(source_[end])) ++end;
  if (end < source_.size() && source_[end] == '.') {
    ++end;
    while (end < source_.size() && isDigit(source_[end])) ++end;
  }
  return take(TokenKind::Number, end - position_);
}

Token Lexer::word() {
  std::size_t end = position_;
  while (end < source_.size() && isWordPart(source_[end])) ++end;
  return take(TokenKind::Word, end - position_);
}

Token Lexer::quoted() {
  const char quote = source_[position_];
  for (std::size_t end = position_ + 1; end < source_.size(); ++end) {
    if (source_[end] != quote) continue;
    if (end + 1 < source_.size() && source_[end + 1] == quote) {
      ++end;  // a doubled quote stands for one
      continue;
    }
    return take(TokenKind::String, end + 1 - position_);
  }
  return take(TokenKind::UnterminatedString, source_.size() - position_);
}

}  // namespace qav94::engine
