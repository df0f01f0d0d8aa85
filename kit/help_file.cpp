/*
 * Reads a UTF-8 help text into topics, each with a context, a title and its lines. load reads the
 * file and hands its content to parse, which converts it line by line, opens a topic at each mark
 * and refuses faulty input with an Error. A topic keeps plain lines; paragraphs joins them and
 * parseHelpText splits out the links on each call. links and brokenLinks build on that result.
 */
#include "kit/help_file.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "kit/error.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"

namespace qav94::kit {

namespace {

constexpr std::string_view topicMark = "@topic";
constexpr std::string_view linkOpen = "[[";
constexpr std::string_view linkClose = "]]";

// An empty line counts as blank too, since all_of holds when there are no characters.
bool isBlank(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

bool startsTopic(std::string_view line) {
  // The mark must end the line or be followed by a space or tab, so a line starting with @topics
  // is ordinary text.
  return line.starts_with(topicMark) &&
         (line.size() == topicMark.size() || line[topicMark.size()] == ' ' || line[topicMark.size()] == '\t');
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The lines are views into text, which must outlive them. A newline at the very end adds no empty
// line.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

[[noreturn]] void refuse(const std::string& sourceName, std::size_t lineNumber, const std::string& fault) {
  throw Error(text::ansi("Arquivo de ajuda inválido: ") + sourceName + ", linha " + std::to_string(lineNumber) + ": " +
              fault);
}

}  // namespace

// "See [[intro|the start]] now" gives three spans: "See ", then "the start" linked to intro, then
// " now". Without a bar, as in [[intro]], the context is also the label.
HelpParagraph parseHelpText(std::string_view text) {
  HelpParagraph spans;
  std::string plain;
  while (!text.empty()) {
    const auto open = text.find(linkOpen);
    const auto close = open == std::string_view::npos ? open : text.find(linkClose, open + linkOpen.size());
    // A link that is never closed is no error: the rest, brackets included, stays plain text.
    if (close == std::string_view::npos) {
      plain += text;
      break;
    }
    plain += text.substr(0, open);
    const std::string_view inside = text.substr(open + linkOpen.size(), close - open - linkOpen.size());
    const auto bar = inside.find('|');
    const std::string_view context = trimmed(inside.substr(0, bar));
    const std::string_view label = bar == std::string_view::npos ? context : inside.substr(bar + 1);
    if (!plain.empty()) spans.push_back({std::move(plain), {}});
    // A moved-from string has no guaranteed content, so it is emptied before it collects again.
    plain.clear();
    spans.push_back({std::string(label), std::string(context)});
    text.remove_prefix(close + linkClose.size());
  }
  if (!plain.empty()) spans.push_back({std::move(plain), {}});
  return spans;
}

std::vector<HelpParagraph> HelpTopic::paragraphs() const {
  std::vector<HelpParagraph> result;
  std::string paragraph;
  const auto finish = [&] {
    // Several blank lines in a row add no empty paragraphs.
    if (!paragraph.empty()) result.push_back(parseHelpText(paragraph));
    paragraph.clear();
  };
  for (const std::string& line : lines) {
    if (isBlank(line)) {
      finish();
      continue;
    }
    // Lines are joined before links are parsed, so a link may run over a line break.
    if (!paragraph.empty()) paragraph += ' ';
    paragraph += trimmed(line);
  }
  // The last paragraph has no blank line after it to finish it.
  finish();
  return result;
}

std::vector<std::string> HelpTopic::links() const {
  std::vector<std::string> contexts;
  for (const HelpParagraph& paragraph : paragraphs()) {
    for (const HelpSpan& span : paragraph) {
      if (!span.link.empty()) contexts.push_back(span.link);
    }
  }
  return contexts;
}

HelpFile HelpFile::load(const std::filesystem::path& path) {
  const std::string shownName = text::shownPath(path);
  std::error_code error;
  // The error_code overload does not throw, so a failed check also ends as "not found".
  if (!std::filesystem::is_regular_file(path, error)) {
    throw Error(text::ansi("Arquivo de ajuda não encontrado: ") + shownName);
  }
  std::ifstream input(path, std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
  if (!input.is_open() || input.bad()) throw Error(text::ansi("Arquivo de ajuda ilegível: ") + shownName);
  return parse(content, shownName);
}

HelpFile HelpFile::parse(std::string_view utf8Text, const std::string& sourceName) {
  // Left in place, the byte order mark would stand before a topic mark on the first line and keep
  // it from being recognised.
  if (utf8Text.starts_with("\xEF\xBB\xBF")) utf8Text.remove_prefix(3);
  HelpFile file;
  std::set<std::string> contexts;
  std::size_t lineNumber = 0;
  for (const std::string_view rawLine : splitLines(utf8Text)) {
    ++lineNumber;
    const std::string line = text::fromUtf8(rawLine);
    if (startsTopic(line)) {
      const std::string_view heading = trimmed(std::string_view(line).substr(topicMark.size()));
      const auto gap = heading.find_first_of(" \t");
      HelpTopic topic;
      topic.context = std::string(heading.substr(0, gap));
      if (gap != std::string_view::npos) topic.title = std::string(trimmed(heading.substr(gap)));
      if (topic.context.empty()) refuse(sourceName, lineNumber, text::ansi("tópico sem contexto"));
      // insert reports false for a context already present, so contexts stay unique and topic has
      // at most one match.
      if (!contexts.insert(topic.context).second) {
        refuse(sourceName, lineNumber, "contexto repetido " + topic.context);
      }
      file.topics_.push_back(std::move(topic));
      continue;
    }
    // Lines starting with # are comments only before the first topic; inside a topic they are part
    // of its text.
    if (file.topics_.empty()) {
      if (isBlank(line) || line.starts_with('#')) continue;
      refuse(sourceName, lineNumber, text::ansi("texto fora de um tópico"));
    }
    file.topics_.back().lines.push_back(line);
  }
  for (HelpTopic& topic : file.topics_) {
    while (!topic.lines.empty() && isBlank(topic.lines.back())) topic.lines.pop_back();
  }
  return file;
}

// The pointer leads into this object's own list, so it must not be used after the HelpFile is
// gone.
const HelpTopic* HelpFile::topic(const std::string& context) const {
  const auto found = std::find_if(topics_.begin(), topics_.end(),
                                  [&context](const HelpTopic& topic) { return topic.context == context; });
  return found == topics_.end() ? nullptr : &*found;
}

std::vector<std::string> HelpFile::brokenLinks() const {
  std::vector<std::string> broken;
  for (const HelpTopic& topic : topics_) {
    for (const std::string& link : topic.links()) {
      // A missing context is listed once for each link to it, with the topic that holds the link.
      if (this->topic(link) == nullptr) broken.push_back(topic.context + " -> " + link);
    }
  }
  return broken;
}

}  // namespace qav94::kit
