/*
 * Parses, holds, queries and writes the INI settings store. Parse walks the text one line at a
 * time with NextLine and Trimmed, adds sections through SectionForWrite and keys through SetValue,
 * and counts both against the class bounds. Load reads at most MaxFileBytes and passes the bytes
 * to Parse. Each section keeps its keys in a vector in order, plus a map from the lower-case name
 * to the vector index, and the store does the same for sections, so every lookup lowers the asked
 * name with LowerAscii first. The writers check names, normalise the value with StorableValue and
 * keep KeyCount equal to the true number of keys.
 */
#include "files/inifile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "files/fileerror.h"
#include "files/wholefile.h"

namespace lumvek {
namespace {

constexpr std::string_view Blanks = " \t";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Only spaces and tabs count as blanks, so " a b\t" gives "a b" and a text of only blanks gives an
// empty view.
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(Blanks);
  return text.substr(first, last - first + 1);
}

// Names are compared in ASCII case only; other UTF-8 letters must match exactly.
std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Parse trims a bracketed name and ends it at the first "]", so blanks around the name or a "]"
// inside it would not read back as written.
bool IsStorableSection(std::string_view name) {
  return name == Trimmed(name) && !HasLineBreak(name) && name.find(']') == std::string_view::npos;
}

// Parse splits a line at its first "=" and treats a trimmed line starting with "[" or ";" as a
// section or comment, so such keys could not be read back.
bool IsStorableKey(std::string_view name) {
  return !name.empty() && name == Trimmed(name) && !HasLineBreak(name) && name.find('=') == std::string_view::npos &&
         name.front() != '[' && name.front() != ';';
}

// The value as a later Parse of Text() would give it back.
std::string StorableValue(std::string_view value) {
  // Example: " a\r\nb " becomes " a  b " and then "a  b" after trimming.
  std::string text(value);
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return std::string(Trimmed(text));
}

// The next line of text (without its line end), advancing pos past the line end.
std::string_view NextLine(std::string_view text, size_t& pos) {
  // A CR followed at once by LF is one line end, so CR LF text yields no empty lines in between;
  // for "a\r\nb" the result is "a" and pos moves to 3.
  const size_t start = pos;
  const size_t end = text.find_first_of("\r\n", start);
  if (end == std::string_view::npos) {
    pos = text.size();
    return text.substr(start);
  }
  pos = end + 1;
  if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
  return text.substr(start, end - start);
}

}  // namespace

// A section met again reuses its index, so its keys merge into the first occurrence and a repeated
// key overwrites the earlier value in place.
IniFile IniFile::Parse(std::string_view text) {
  IniFile ini;
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  constexpr size_t NoSection = static_cast<size_t>(-1);
  size_t current = NoSection;  // keys before the first section, or after a skipped one, are ignored
  size_t pos = 0;
  while (pos < text.size()) {
    const std::string_view raw = NextLine(text, pos);
    // The bound applies to the raw line, blanks included, before trimming.
    if (raw.size() > MaxLineLength) continue;
    const std::string_view line = Trimmed(raw);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      // The name runs to the first "]" or, when that is missing, to the end of the line.
      const std::string_view name = Trimmed(line.substr(1, line.find(']') - 1));
      // Reset first, so keys after a section skipped for its length go nowhere instead of into the
      // previous section.
      current = NoSection;
      // Text() writes the name in brackets; that line must still be within the bound.
      if (name.size() + 2 > MaxLineLength) continue;
      const auto found = ini.SectionIndex.find(LowerAscii(name));
      if (found != ini.SectionIndex.end()) {
        current = found->second;
        continue;
      }
      // break, not continue: once the section bound is reached, the rest of the text is ignored,
      // including sections already known.
      if (ini.Sections.size() >= MaxSections) break;
      ini.SectionForWrite(name);
      current = ini.Sections.size() - 1;
      continue;
    }
    const size_t equals = line.find('=');
    if (current == NoSection || equals == std::string_view::npos) continue;
    const std::string_view key = Trimmed(line.substr(0, equals));
    if (key.empty()) continue;
    IniSection& section = ini.Sections[current];
    const size_t before = section.Keys.size();
    // A key already in the section only replaces a value, so the bound stops only new keys.
    if (ini.KeyCount >= MaxKeys && section.KeyIndex.find(LowerAscii(key)) == section.KeyIndex.end()) break;
    SetValue(section, key, std::string(Trimmed(line.substr(equals + 1))));
    // Adds 1 for a new key and 0 for a replaced value.
    ini.KeyCount += section.Keys.size() - before;
  }
  return ini;
}

IniFile IniFile::Load(const std::string& path) {
  std::error_code error;
  // Only "no such file" counts as missing; any other error from exists, such as denied access,
  // throws.
  if (!std::filesystem::exists(path, error)) {
    if (error && error != std::errc::no_such_file_or_directory)
      throw FileError(path, "could not be read (" + error.message() + ")");
    return {};
  }
  if (std::filesystem::is_directory(path, error)) throw FileError(path, "could not be read (it is a folder)");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError(path, "could not be read");
  std::string text;
  char buffer[65536];
  // Reads in 64 KiB chunks until end of file sets the fail state or the byte bound is reached.
  while (text.size() < MaxFileBytes && in) {
    const size_t wanted = std::min(sizeof buffer, MaxFileBytes - text.size());
    in.read(buffer, static_cast<std::streamsize>(wanted));
    text.append(buffer, static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) throw FileError(path, "could not be read");
  // A file of exactly MaxFileBytes bytes is also cut here, since the loop cannot tell it apart
  // from a longer one; text with no line end at all becomes empty.
  if (text.size() == MaxFileBytes) {
    // Cut at the last line end, so that the line cut in two does not give a truncated value.
    const size_t lastBreak = text.find_last_of("\r\n");
    text.resize(lastBreak == std::string::npos ? 0 : lastBreak);
  }
  return Parse(text);
}

void IniFile::Save(const std::string& path) const {
  const std::string text = Text();
  WriteFileAtomically(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// Every key line ends in LF and each section after the first gets a blank line before its header.
std::string IniFile::Text() const {
  std::string text;
  for (size_t i = 0; i < Sections.size(); ++i) {
    if (i > 0) text += '\n';
    text += '[';
    text += Sections[i].Name;
    text += "]\n";
    for (const IniKey& key : Sections[i].Keys) {
      text += key.Name;
      text += '=';
      text += key.Value;
      text += '\n';
    }
  }
  return text;
}

const IniFile::IniSection* IniFile::FindSection(std::string_view section) const {
  const auto found = SectionIndex.find(LowerAscii(section));
  return found == SectionIndex.end() ? nullptr : &Sections[found->second];
}

// The returned pointer points into Sections and Keys, so it stays valid only until a later write
// grows those vectors or a section is erased.
const std::string* IniFile::FindValue(std::string_view section, std::string_view key) const {
  const IniSection* in = FindSection(section);
  if (in == nullptr) return nullptr;
  const auto found = in->KeyIndex.find(LowerAscii(key));
  return found == in->KeyIndex.end() ? nullptr : &in->Keys[found->second].Value;
}

namespace {
// from_chars takes "-" but not "+": a leading "+" is removed here, and "+-1"
// stays malformed (nullopt).
std::optional<std::string_view> WithoutPlusSign(std::string_view text) {
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return std::nullopt;
  }
  return text;
}
}  // namespace

std::string IniFile::ReadString(std::string_view section, std::string_view key, const std::string& defaultValue) const {
  const std::string* value = FindValue(section, key);
  return value == nullptr ? defaultValue : *value;
}

// from_chars must consume the whole value: "+7" gives 7, while "+-7", "1.5", "12abc" or a number
// beyond the int range give the default.
int IniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
  const std::string* value = FindValue(section, key);
  if (value == nullptr) return defaultValue;
  const auto digits = WithoutPlusSign(*value);
  if (!digits) return defaultValue;
  int number = 0;
  const auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), number, 10);
  if (error != std::errc() || end != digits->data() + digits->size()) return defaultValue;
  return number;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
  const std::string* value = FindValue(section, key);
  if (value == nullptr) return defaultValue;
  const std::string lower = LowerAscii(*value);
  if (lower == "1" || lower == "true") return true;
  if (lower == "0" || lower == "false") return false;
  return defaultValue;
}

bool IniFile::ReadFlag(std::string_view section, std::string_view key, bool defaultValue) const {
  // INT_MIN marks "not an integer", so "2" gives true, and "TRUE" fails as an integer and then
  // goes to ReadBool; a stored "-2147483648" also takes the ReadBool path and gives the default.
  constexpr int NotANumber = std::numeric_limits<int>::min();
  const int value = ReadInteger(section, key, NotANumber);
  return value == NotANumber ? ReadBool(section, key, defaultValue) : value != 0;
}

double IniFile::ReadDouble(std::string_view section, std::string_view key, double defaultValue) const {
  const std::string* value = FindValue(section, key);
  if (value == nullptr) return defaultValue;
  const auto digits = WithoutPlusSign(*value);
  if (!digits) return defaultValue;
  double number = 0;
  // from_chars uses "." whatever the locale and accepts inf and nan spellings, which the isfinite
  // check turns into the default.
  const auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), number);
  if (error != std::errc() || end != digits->data() + digits->size() || !std::isfinite(number)) return defaultValue;
  return number;
}

// A new section keeps the spelling it was first given, and a later call in another ASCII case
// finds the same section; the returned reference is invalidated by the next push_back.
IniFile::IniSection& IniFile::SectionForWrite(std::string_view section) {
  std::string lower = LowerAscii(section);
  const auto found = SectionIndex.find(lower);
  if (found != SectionIndex.end()) return Sections[found->second];
  SectionIndex.emplace(std::move(lower), Sections.size());
  Sections.push_back(IniSection{std::string(section), {}, {}});
  return Sections.back();
}

// Leaves KeyCount alone; each caller compares Keys.size() before and after to find out whether a
// key was added.
void IniFile::SetValue(IniSection& target, std::string_view key, std::string value) {
  std::string lower = LowerAscii(key);
  const auto found = target.KeyIndex.find(lower);
  if (found != target.KeyIndex.end()) {
    target.Keys[found->second].Value = std::move(value);
    return;
  }
  target.KeyIndex.emplace(std::move(lower), target.Keys.size());
  target.Keys.push_back(IniKey{std::string(key), std::move(value)});
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // Both names are checked before SectionForWrite, so a rejected call leaves the store unchanged.
  if (!IsStorableSection(section)) throw std::invalid_argument("section name cannot be stored: " + std::string(section));
  if (!IsStorableKey(key)) throw std::invalid_argument("key name cannot be stored: " + std::string(key));
  IniSection& target = SectionForWrite(section);
  const size_t before = target.Keys.size();
  SetValue(target, key, StorableValue(value));
  KeyCount += target.Keys.size() - before;
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void IniFile::WriteDouble(std::string_view section, std::string_view key, double value) {
  char buffer[64];
  // to_chars without a format gives the shortest text that reads back as the same double, with no
  // locale.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // 64 characters hold the shortest form of every double, so error cannot be set.
  WriteString(section, key, std::string_view(buffer, error == std::errc() ? static_cast<size_t>(end - buffer) : 0));
}

void IniFile::EraseSection(std::string_view section) {
  const auto found = SectionIndex.find(LowerAscii(section));
  if (found == SectionIndex.end()) return;
  const size_t index = found->second;
  KeyCount -= Sections[index].Keys.size();
  // Erasing shifts every later section down one index, so the map is rebuilt from Sections rather
  // than patched.
  Sections.erase(Sections.begin() + static_cast<std::ptrdiff_t>(index));
  SectionIndex.clear();
  for (size_t i = 0; i < Sections.size(); ++i) SectionIndex.emplace(LowerAscii(Sections[i].Name), i);
}

std::vector<std::string> IniFile::SectionNames() const {
  std::vector<std::string> names;
  names.reserve(Sections.size());
  // Names keep their stored spelling and order, not the lower-case map keys.
  for (const IniSection& section : Sections) names.push_back(section.Name);
  return names;
}

std::vector<std::string> IniFile::KeyNames(std::string_view section) const {
  std::vector<std::string> names;
  if (const IniSection* in = FindSection(section)) {
    for (const IniKey& key : in->Keys) names.push_back(key.Name);
  }
  return names;
}

}  // namespace lumvek
