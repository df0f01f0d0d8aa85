/*
 * Turns the text of a SELECT into a SelectStatement by recursive descent, and writes such a
 * statement back as text. The parser holds one token of lookahead: each grammar method starts on
 * its first token and leaves the next unread one current. Conditions descend from OR to AND to a
 * parenthesised condition or comparison, which gives AND the tighter binding. A fault throws
 * EngineError with the line and column of the current token, so checks run before that token is
 * consumed.
 */
#include "engine/error.hpp"
#include "engine/lexer.hpp"
#include "engine/statement.hpp"
#include "text/encoding.hpp"

#include <cstdio>

namespace qav94::engine {
namespace {

// Deeper parentheses than any statement needs; the limit keeps the recursion bounded.
constexpr int kMaxNesting = 100;

// Upper case is required here, since sameWord folds only the word from the statement.
constexpr std::string_view kReservedWords[] = {"SELECT", "FROM", "WHERE", "AND", "OR", "ORDER", "BY", "ASC", "DESC"};

// Folds ASCII letters only; any other byte must match exactly.
bool sameWord(std::string_view word, std::string_view keyword) {
  if (word.size() != keyword.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = (word[i] >= 'a' && word[i] <= 'z') ? static_cast<char>(word[i] - 'a' + 'A') : word[i];
    if (c != keyword[i]) return false;
  }
  return true;
}

bool isReserved(std::string_view word) {
  for (const std::string_view keyword : kReservedWords)
    if (sameWord(word, keyword)) return true;
  return false;
}

// Takes the token with its surrounding quotes, which the loop bounds leave out. In 'a''b' the
// first inner quote is kept and the second skipped, giving a'b.
std::string unquote(std::string_view quoted) {
  const char quote = quoted.front();
  std::string value;
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    value += quoted[i];
    if (quoted[i] == quote) ++i;  // the second of a doubled quote
  }
  return value;
}

std::string describe(const Token& token) {
  if (token.kind == TokenKind::End) return "fim do comando";
  if (token.kind == TokenKind::String || token.kind == TokenKind::Word || token.kind == TokenKind::Number)
    return std::string(token.text);
  return "\"" + std::string(token.text) + "\"";
}

// Control bytes would not show in a message, so they are given in hex: a tab reads 0x09.
std::string illegalCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte != 0x7F) return std::string("\"") + c + "\"";
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "0x%02X", byte);
  return buffer;
}

class Parser {
 public:
  // Loads the first token, so a statement that begins with an illegal character already throws
  // here.
  explicit Parser(std::string_view text) : text_(text), lexer_(text) { advance(); }

  SelectStatement statement() {
    SelectStatement result;
    expectKeyword("SELECT");
    if (current_.kind == TokenKind::Star) {
      result.selectAll = true;
      advance();
    } else {
      result.columns.push_back(columnName());
      while (accept(TokenKind::Comma)) result.columns.push_back(columnName());
    }
    expectKeyword("FROM");
    // The table name must be a quoted string; a bare word is rejected.
    if (current_.kind != TokenKind::String) fail(text::ansi("nome de arquivo entre aspas"));
    result.tableName = unquote(current_.text);
    advance();
    if (acceptKeyword("WHERE")) result.where = condition(0);
    if (acceptKeyword("ORDER")) {
      expectKeyword("BY");
      do {
        // Checked before the column is read, so the error points at the first term over the limit.
        if (result.orderBy.size() == kMaxOrderTerms)
          failAt("ORDER BY com mais de " + std::to_string(kMaxOrderTerms) + " colunas");
        OrderTerm term{columnName(), false};
        if (acceptKeyword("DESC"))
          term.descending = true;
        else
          acceptKeyword("ASC");
        result.orderBy.push_back(std::move(term));
      } while (accept(TokenKind::Comma));
    }
    const bool closed = accept(TokenKind::Semicolon);
    if (current_.kind != TokenKind::End) {
      // What could still have followed depends on how far the statement got: after a semicolon or
      // an ORDER BY list only the end is left, while after a condition AND and OR were possible
      // too.
      if (closed || !result.orderBy.empty()) fail("fim do comando");
      fail(result.where ? "AND, OR, ORDER BY ou fim do comando" : "WHERE, ORDER BY ou fim do comando");
    }
    return result;
  }

 private:
  // Lexical faults are raised as soon as the token becomes current, so the grammar methods need no
  // case for them. The token is stored first because failAt takes the position from it.
  void advance() {
    current_ = lexer_.next();
    if (current_.kind == TokenKind::UnterminatedString) failAt(text::ansi("texto entre aspas sem fechamento"));
    if (current_.kind == TokenKind::Illegal)
      failAt(text::ansi("caractere inesperado ") + illegalCharacter(current_.text.front()));
  }

  [[noreturn]] void failAt(const std::string& fault) const {
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < current_.offset; ++i)
      if (text_[i] == '\n') {
        ++line;
        lineStart = i + 1;
      }
    throw EngineError(text::ansi("Erro de sintaxe na linha ") + std::to_string(line) + text::ansi(", coluna ") +
                      std::to_string(current_.offset - lineStart + 1) + ": " + fault);
  }

  [[noreturn]] void fail(const std::string& expected) const {
    failAt("esperado " + expected + ", encontrado " + describe(current_));
  }

  bool accept(TokenKind kind) {
    if (current_.kind != kind) return false;
    advance();
    return true;
  }

  bool acceptKeyword(std::string_view keyword) {
    if (current_.kind != TokenKind::Word || !sameWord(current_.text, keyword)) return false;
    advance();
    return true;
  }

  void expectKeyword(std::string_view keyword) {
    if (!acceptKeyword(keyword)) fail(std::string(keyword));
  }

  // Reserved words are refused, so in "SELECT FROM" the missing column is reported at FROM instead
  // of FROM being taken as a name.
  std::string columnName() {
    if (current_.kind != TokenKind::Word || isReserved(current_.text)) fail("nome de coluna");
    std::string name(current_.text);
    advance();
    return name;
  }

  ExpressionPtr condition(int depth) { return chain(ExpressionKind::Or, "OR", depth); }

  // A run of operands joined by one keyword; a single operand stands alone.
  ExpressionPtr chain(ExpressionKind kind, std::string_view keyword, int depth) {
    std::vector<ExpressionPtr> operands;
    do {
      // The OR level takes whole AND runs as operands, so a=1 OR b=2 AND c=3 becomes OR(a=1,
      // AND(b=2, c=3)). Depth is passed on unchanged, as only parentheses add to it.
      operands.push_back(kind == ExpressionKind::Or ? chain(ExpressionKind::And, "AND", depth) : factor(depth));
    } while (acceptKeyword(keyword));
    if (operands.size() == 1) return std::move(operands.front());
    return std::make_unique<Conjunction>(kind, std::move(operands));
  }

  ExpressionPtr factor(int depth) {
    if (current_.kind == TokenKind::LeftParen) {
      // The outermost parenthesis arrives with depth 0, so 100 nested levels pass and the 101st is
      // refused, before the recursion goes deeper.
      if (depth >= kMaxNesting) failAt(text::ansi("parênteses aninhados demais"));
      advance();
      ExpressionPtr inner = condition(depth + 1);
      if (!accept(TokenKind::RightParen)) fail(text::ansi("\")\""));
      return inner;
    }
    ExpressionPtr left = operand();
    ComparisonOperator op{};
    switch (current_.kind) {
      case TokenKind::Equal: op = ComparisonOperator::Equal; break;
      case TokenKind::NotEqual: op = ComparisonOperator::NotEqual; break;
      case TokenKind::Less: op = ComparisonOperator::Less; break;
      case TokenKind::Greater: op = ComparisonOperator::Greater; break;
      case TokenKind::LessEqual: op = ComparisonOperator::LessEqual; break;
      case TokenKind::GreaterEqual: op = ComparisonOperator::GreaterEqual; break;
      // fail does not return, so op has been set by a case whenever the code below runs.
      default: fail(text::ansi("operador de comparação (=, <>, <, >, <=, >=)"));
    }
    advance();
    return std::make_unique<Comparison>(op, std::move(left), operand());
  }

  // Breaking out of the switch leads to the error at the end; each other path consumes the
  // operand's tokens before returning.
  ExpressionPtr operand() {
    switch (current_.kind) {
      case TokenKind::Word:
        if (isReserved(current_.text)) break;
        return std::make_unique<ColumnRef>(columnName());
      case TokenKind::String: {
        auto literal = std::make_unique<StringLiteral>(unquote(current_.text));
        advance();
        return literal;
      }
      case TokenKind::Number: {
        auto literal = std::make_unique<NumberLiteral>(std::string(current_.text));
        advance();
        return literal;
      }
      case TokenKind::Minus:
      case TokenKind::Plus: {
        // A sign belongs to the number it is written against; "+" changes nothing.
        const bool negative = current_.kind == TokenKind::Minus;
        const std::string sign(current_.text);
        advance();
        // Exactly one sign is taken: a second sign, a column or a parenthesis after it is an
        // error.
        if (current_.kind != TokenKind::Number) fail(text::ansi("número depois de \"") + sign + "\"");
        // The minus becomes part of the literal's text, while a plus is dropped: "+5" is stored as
        // "5".
        std::string number(negative ? "-" : "");
        number += current_.text;
        auto literal = std::make_unique<NumberLiteral>(std::move(number));
        advance();
        return literal;
      }
      default: break;
    }
    fail(text::ansi("coluna, número ou texto entre aspas"));
  }

  std::string_view text_;
  Lexer lexer_;
  Token current_{TokenKind::End, {}, 0};
};

}  // namespace

// The parser is a temporary, but names and literals are handed to the result as strings of their
// own.
SelectStatement parseStatement(std::string_view text) { return Parser(text).statement(); }

// Writes the statement on one line with upper-case keywords. ASC is left out because it is the
// default, so "ORDER BY A ASC" comes back as "ORDER BY A".
std::string SelectStatement::toString() const {
  std::string out = "SELECT ";
  if (selectAll) out += "*";
  for (std::size_t i = 0; i < columns.size(); ++i) out += (i > 0 ? ", " : "") + columns[i];
  out += " FROM " + StringLiteral(tableName).toString();
  if (where) out += " WHERE " + where->toString();
  for (std::size_t i = 0; i < orderBy.size(); ++i) {
    out += i == 0 ? " ORDER BY " : ", ";
    out += orderBy[i].column;
    if (orderBy[i].descending) out += " DESC";
  }
  return out;
}

}  // namespace qav94::engine
