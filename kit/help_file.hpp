#pragma once
// Our help topic file QAV.HLP. UTF-8 text: a line "@topic CONTEXT Title text" starts a topic
// and the lines up to the next @topic are its body; a blank line separates paragraphs;
// "[[CONTEXT|label]]" (or "[[CONTEXT]]") links to another topic; before the first topic,
// blank lines and lines starting with '#' are comments. Everything is decoded to Windows-1252.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qav94::kit {

// A piece of a paragraph: plain text, or a link when link is not empty.
struct HelpSpan {
  std::string text;
  std::string link;
  friend bool operator==(const HelpSpan&, const HelpSpan&) = default;
};

using HelpParagraph = std::vector<HelpSpan>;

struct HelpTopic {
  std::string context;
  std::string title;
  // Body lines as written, without the trailing blank ones.
  std::vector<std::string> lines;
  // The body's paragraphs, lines of one paragraph joined with a blank.
  std::vector<HelpParagraph> paragraphs() const;
  // Contexts this topic links to, in order of appearance.
  std::vector<std::string> links() const;
};

// Splits one paragraph text into plain and link spans; an unclosed "[[" is plain text.
HelpParagraph parseHelpText(std::string_view text);

class HelpFile {
 public:
  // Reads and parses the file; a missing or unreadable file, text outside a topic, a topic
  // without context or a context given twice is a kit::Error naming the file (and the line).
  static HelpFile load(const std::filesystem::path& path);
  static HelpFile parse(std::string_view utf8Text, const std::string& sourceName);

  const std::vector<HelpTopic>& topics() const { return topics_; }
  // Exact, case-sensitive match; nullptr when there is none.
  const HelpTopic* topic(const std::string& context) const;
  // "FROM -> TO" for every link to a topic the file does not hold.
  std::vector<std::string> brokenLinks() const;

 private:
  std::vector<HelpTopic> topics_;
};

}  // namespace qav94::kit
