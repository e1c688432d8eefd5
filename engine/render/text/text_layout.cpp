/*
 * Turns UTF-8 text into pen positions. lay_out() decodes the string, replaces code points the font
 * lacks, splits the text at newlines and lets break_paragraph() fill the lines, then measures them
 * and places the block in the box. run_width() sums the same advances and kerning as the final
 * placing loop, so alignment agrees with where the glyphs land.
 */
#include "engine/render/text/text_layout.h"

#include <cmath>

#include "engine/render/text/font_face.h"

namespace engine {

std::vector<uint32_t> TextLayout::decode(const std::string& s) {
  std::vector<uint32_t> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits tell how many continuation bytes follow: 0xC3 starts with 110, so
    // one does. With 0xA9 after it, the code point is (3 << 6) | 0x29 = 0xE9. A stray continuation
    // byte matches no pattern and gives -1.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    uint32_t cp = extra == 0 ? b : extra == 1 ? b & 0x1f : extra == 2 ? b & 0x0f : b & 0x07;
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((c >> 6) != 2) ok = false;
      cp = (cp << 6) | (c & 0x3f);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Skips just the one bad byte, so a valid character right after it is still read.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

namespace {

struct Line {
  std::vector<uint32_t> cps;
  float width = 0;
};

// Width of a run of code points, kerning included.
float run_width(const FontFace& f, float px, const std::vector<uint32_t>& cps, size_t b, size_t e) {
  float w = 0;
  for (size_t i = b; i < e; ++i) {
    w += f.advance(cps[i], px);
    if (i + 1 < e) w += f.kerning(cps[i], cps[i + 1], px);
  }
  return w;
}

// Fills lines greedily, adding a word with its leading spaces while the line stays within limit.
// At least one line is added even for an empty paragraph, which is how blank lines keep their
// height.
void break_paragraph(const FontFace& f, float px, const std::vector<uint32_t>& cps, float limit,
                     bool wrap, std::vector<Line>& lines) {
  if (!wrap || cps.empty()) {
    lines.push_back({cps, run_width(f, px, cps, 0, cps.size())});
    return;
  }
  Line line;
  size_t i = 0;
  while (i < cps.size()) {
    // The next word with the spaces before it.
    size_t b = i;
    while (i < cps.size() && cps[i] == ' ') ++i;
    while (i < cps.size() && cps[i] != ' ') ++i;
    std::vector<uint32_t> trial = line.cps;
    trial.insert(trial.end(), cps.begin() + static_cast<long>(b),
                 cps.begin() + static_cast<long>(i));
    // The whole line is measured again, because kerning between its old end and the new word
    // counts too.
    float w = run_width(f, px, trial, 0, trial.size());
    // An empty line takes a word of any width, otherwise a word wider than limit would be retried
    // forever.
    if (w <= limit || line.cps.empty()) {
      line.cps = std::move(trial);
      line.width = w;
      if (w > limit) {
        // One word alone is too wide: break it between letters.
        std::vector<uint32_t> all = std::move(line.cps);
        line = {};
        for (uint32_t c : all) {
          line.cps.push_back(c);
          float lw = run_width(f, px, line.cps, 0, line.cps.size());
          // A line keeps at least one letter even if that is wider than limit, so breaking always
          // moves on.
          if (lw > limit && line.cps.size() > 1) {
            line.cps.pop_back();
            line.width = run_width(f, px, line.cps, 0, line.cps.size());
            lines.push_back(std::move(line));
            line = {{c}, f.advance(c, px)};
          } else {
            line.width = lw;
          }
        }
      }
      continue;
    }
    lines.push_back(std::move(line));
    line = {};
    while (b < i && cps[b] == ' ') ++b;  // a wrapped line does not start with spaces
    // Goes back to the word that did not fit, to try it on the new line.
    i = b;
  }
  lines.push_back(std::move(line));
}

}  // namespace

TextLayout TextLayout::lay_out(const FontFace& f, int pixel_height, const std::string& utf8,
                               glm::vec2 box, Placement p) {
  TextLayout out;
  float px = static_cast<float>(pixel_height);
  std::vector<uint32_t> cps = decode(utf8);
  // Done before measuring, so widths belong to the glyphs that will be drawn.
  for (uint32_t& c : cps)
    if (c != '\n' && c != ' ' && !f.has_glyph(c)) c = f.has_glyph(0xFFFD) ? 0xFFFD : '?';
  std::vector<Line> lines;
  std::vector<uint32_t> para;
  for (size_t i = 0; i <= cps.size(); ++i) {
    // The extra step at the end flushes the last paragraph, so "a\n" gives two lines, the second
    // blank.
    if (i == cps.size() || cps[i] == '\n') {
      break_paragraph(f, px, para, box.x, p.wrap, lines);
      para.clear();
    } else if (cps[i] != '\r') {
      para.push_back(cps[i]);
    }
  }
  // Trailing spaces take no room when aligning.
  for (Line& l : lines) {
    size_t n = l.cps.size();
    while (n > 0 && l.cps[n - 1] == ' ') --n;
    l.width = run_width(f, px, l.cps, 0, n);
  }
  float lh = std::round(f.line_height(px));
  float ascent = std::round(f.ascent(px));
  float total = lh * static_cast<float>(lines.size());
  // In a box 100 high with a block of 40, the top is at 40 for vertical 0, 70 for 0.5 and 100 for
  // 1.
  float top = std::round((box.y - total) * p.vertical + total);  // the block's top edge
  out.lines_ = static_cast<int>(lines.size());
  out.extent_.y = total;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    out.extent_.x = std::max(out.extent_.x, l.width);
    float x = std::round((box.x - l.width) * p.horizontal);
    float y = top - ascent - lh * static_cast<float>(li);
    float pen = 0;
    for (size_t i = 0; i < l.cps.size(); ++i) {
      uint32_t c = l.cps[i];
      if (c != ' ') out.glyphs_.push_back({c, {x + std::round(pen), y}});
      // The pen keeps its fraction and only the stored position is rounded, so errors do not add
      // up along the line.
      pen += f.advance(c, px);
      if (i + 1 < l.cps.size()) pen += f.kerning(c, l.cps[i + 1], px);
    }
  }
  return out;
}

}  // namespace engine
