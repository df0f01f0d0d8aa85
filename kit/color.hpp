#pragma once
// Plain value types shared by forms and controls.

#include <cstdint>
#include <string>

namespace qav94::kit {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;

  static const Color black, white, teal, navy, silver, gray, aqua, buttonFace, scrollBar, window;

  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color Color::black{0, 0, 0};
inline constexpr Color Color::white{255, 255, 255};
inline constexpr Color Color::teal{0, 128, 128};
inline constexpr Color Color::navy{0, 0, 128};
inline constexpr Color Color::silver{192, 192, 192};
inline constexpr Color Color::gray{128, 128, 128};
inline constexpr Color Color::aqua{0, 255, 255};
inline constexpr Color Color::buttonFace{192, 192, 192};
inline constexpr Color Color::scrollBar{192, 192, 192};
inline constexpr Color Color::window{255, 255, 255};

// Sizes are pixel heights, as the old forms gave them; the desktop maps the family names.
struct Font {
  std::string name = "System";
  int sizePx = 13;
  bool bold = false;
  Color color = Color::black;

  friend bool operator==(const Font&, const Font&) = default;
};

enum class Cursor { Default, HourGlass };
enum class Alignment { Left, Center, Right };
// Where a control sits inside its parent.
enum class Align { None, Top, Client };
enum class ScrollBars { None, Horizontal, Vertical, Both };

}  // namespace qav94::kit
