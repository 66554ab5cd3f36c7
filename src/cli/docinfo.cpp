/*
 * Turns a read LayoutDocument into two summaries: a JSON object with the project fields and each
 * board's settings and element count, and a plain-text listing for people. JsonNumber and
 * JsonFlags format the double and flag-array fields, and text fields go through JsonString. Both
 * entry points only read the document, and the version number comes from the caller.
 */
#include "cli/docinfo.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "cli/json.h"
#include "model/numbertext.h"

namespace lumvek::cli {

namespace {

// Shortest decimal text that reads back as the same double; JSON has no NaN.
std::string JsonNumber(double v) {
  // NaN and the infinities are written as 0.
  if (!std::isfinite(v)) return "0";
  // Integral values below 1e15 in magnitude take the zero-decimal FixedText path. For example, 2.0
  // gives "2" with no digits after a point.
  if (v == std::floor(v) && std::fabs(v) < 1e15) return FixedText(v, 0);
  std::string text;
  // Raises the precision from 1 until the text parses back to exactly v, so the shortest such text
  // wins. The loop stops at 17 digits, which is enough for any double.
  for (int precision = 1; precision <= 17; ++precision) {
    text = GeneralText(v, precision);
    double back = 0;
    // from_chars ignores the locale. If it fails, back stays 0 and cannot equal v, because zero
    // already returned through the integral path.
    std::from_chars(text.data(), text.data() + text.size(), back);
    if (back == v) break;
  }
  return text;
}

// Writes any indexable container of truthy values as a JSON array of 0 and 1. For example, {true,
// false, true} gives "[1, 0, 1]".
template <typename Array>
std::string JsonFlags(const Array& a) {
  std::string out = "[";
  for (size_t i = 0; i < a.size(); ++i) out += (i ? ", " : "") + std::to_string(a[i] ? 1 : 0);
  return out + "]";
}

}  // namespace

// Grid and zoom are doubles and go through JsonNumber, while the other settings are streamed as
// they are. "elements" is only the object count, and every entry of Boards is dereferenced.
std::string DocumentInfoJson(const LayoutDocument& doc, int version) {
  std::ostringstream o;
  o << "{\"version\": " << version << ", \"activeBoard\": " << doc.ActiveBoard
    << ", \"title\": " << JsonString(doc.Project.Title) << ", \"author\": " << JsonString(doc.Project.Author)
    << ", \"company\": " << JsonString(doc.Project.Company) << ", \"comment\": " << JsonString(doc.Project.Comment)
    << ", \"boards\": [";
  for (size_t i = 0; i < doc.Boards.size(); ++i) {
    const Board& b = *doc.Boards[i];
    const BoardSettings& s = b.Settings;
    o << (i ? ", " : "") << "{\"name\": " << JsonString(b.Name) << ", \"width\": " << s.Width
      << ", \"height\": " << s.Height << ", \"grid\": " << JsonNumber(s.Grid) << ", \"zoom\": " << JsonNumber(s.Zoom)
      << ", \"scrollX\": " << s.ScrollX << ", \"scrollY\": " << s.ScrollY << ", \"activeLayer\": " << s.ActiveLayer
      << ", \"groundPlane\": " << JsonFlags(s.GroundPlane) << ", \"visible\": " << JsonFlags(s.Visible)
      << ", \"multilayer\": " << (s.Multilayer ? 1 : 0) << ", \"zeroPoint\": [" << s.ZeroX << ", " << s.ZeroY
      << "], \"elements\": " << b.Objects.size() << "}";
  }
  o << "]}";
  return o.str();
}

// Width and height are divided by 10000 to give millimetres, so 1600000 prints as 160. Empty
// title, author or company lines are left out, and the comment is not shown at all.
std::string DocumentInfoText(const LayoutDocument& doc, int version) {
  std::ostringstream o;
  o << "Document version " << version << ", " << doc.Boards.size() << " board(s), active board " << doc.ActiveBoard
    << "\n";
  if (!doc.Project.Title.empty()) o << "Title: " << doc.Project.Title << "\n";
  if (!doc.Project.Author.empty()) o << "Author: " << doc.Project.Author << "\n";
  if (!doc.Project.Company.empty()) o << "Company: " << doc.Project.Company << "\n";
  for (size_t i = 0; i < doc.Boards.size(); ++i) {
    const Board& b = *doc.Boards[i];
    o << "Board " << i << ": \"" << b.Name << "\", " << b.Settings.Width / 10000.0 << " x "
      << b.Settings.Height / 10000.0 << " mm, " << b.Objects.size() << " elements"
      << (b.Settings.Multilayer ? ", multilayer" : "") << "\n";
  }
  return o.str();
}

}  // namespace lumvek::cli
