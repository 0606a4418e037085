// Reads back the texts a frame drew, for the tests and the soak's menu player:
// every glyph of the main font is known by its handle, and glyphs in adjacent
// 12-pixel cells of one row make one text.
#pragma once
#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "assets/sprites.h"
#include "platform/headless/headless.h"
#include "render/text.h"

struct ScreenText {
  int x, y;  // top-left corner of the first cell
  std::string text;

  bool operator==(const ScreenText& o) const { return x == o.x && y == o.y && text == o.text; }
  bool operator<(const ScreenText& o) const {
    return std::tie(y, x, text) < std::tie(o.y, o.x, o.text);
  }
};

inline std::ostream& operator<<(std::ostream& out, const ScreenText& t) {
  return out << "(" << t.x << ", " << t.y << ") \"" << t.text << "\"";
}

// A number as the screen shows one drawn at (x, y) with its units digit in
// cell `last`.
inline ScreenText NumberText(int x, int y, int value, int last) {
  const std::string digits = std::to_string(value);
  return {x + kTextCellPx * (last + 1 - static_cast<int>(digits.size())), y, digits};
}

// The texts among `draws`, ordered by row, then by column.
inline std::vector<ScreenText> ReadTexts(const std::vector<headless::DrawCall>& draws) {
  std::map<int, char> glyphs;
  for (int c = 1; c < 255; c++)
    if (fontGlyphs[c] > 0) glyphs[fontGlyphs[c]] = static_cast<char>(c);
  std::vector<std::tuple<int, int, char>> cells;  // y, x, character
  for (const headless::DrawCall& d : draws)
    if (d.op == headless::Op::Image && glyphs.count(d.handle))
      cells.emplace_back(d.y - 6, d.x - 6, glyphs[d.handle]);
  std::sort(cells.begin(), cells.end());
  std::vector<ScreenText> out;
  for (const auto& [y, x, c] : cells) {
    ScreenText* last = out.empty() ? nullptr : &out.back();
    if (last && last->y == y && last->x + kTextCellPx * static_cast<int>(last->text.size()) == x)
      last->text += c;
    else
      out.push_back({x, y, std::string(1, c)});
  }
  return out;
}

inline std::vector<ScreenText> Sorted(std::vector<ScreenText> texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}
