#pragma once
// The settings store: an INI file ("[Section]" lines followed by "Key=Value"
// lines) held in memory with its sections and keys in file order.
//
// Reading is tolerant, as settings files are edited by hand and copied between
// systems: section and key names are compared without regard to ASCII case,
// blanks around names and values are dropped, lines without "=", lines before
// the first section and ";" comment lines are skipped, any line end (CR LF, LF,
// CR) and a leading UTF-8 byte order mark are accepted, and when a key (or a
// section) occurs twice the later value wins. Comments and blank lines are not
// kept, so a store that is saved again loses them.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumvek {

class IniFile {
 public:
  // Bounds on what Parse takes from outside input. A longer line is skipped;
  // once a new key or section would go beyond its count, the rest of the text
  // is ignored. Load reads at most MaxFileBytes and ignores the rest.
  static constexpr size_t MaxLineLength = size_t{1} << 20;
  static constexpr size_t MaxKeys = 100000;
  static constexpr size_t MaxSections = 10000;
  static constexpr size_t MaxFileBytes = size_t{64} << 20;

  static IniFile Parse(std::string_view text);

  // A missing file gives an empty store. Throws FileError when the file
  // exists but cannot be read.
  static IniFile Load(const std::string& path);

  // The text of Text(), written atomically. Throws FileError.
  void Save(const std::string& path) const;

  // "[Section]" and "Key=Value" lines in store order, LF line ends, a blank
  // line between sections. LF because this is the line end of every other
  // text file on Linux; the reader accepts CR LF, so a file brought over from
  // another system still reads.
  std::string Text() const;

  std::string ReadString(std::string_view section, std::string_view key, const std::string& defaultValue) const;
  // Decimal with an optional sign. An empty or malformed value, or one outside
  // the int range, gives the default.
  int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
  // "1"/"true" and "0"/"false" in any case; anything else gives the default.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;
  // A switch of the settings file, written as 0/1 and read leniently: any
  // integer (non-zero is true), or what ReadBool takes.
  bool ReadFlag(std::string_view section, std::string_view key, bool defaultValue) const;
  // Always with "." as decimal separator, whatever the locale; a malformed or
  // non-finite value gives the default.
  double ReadDouble(std::string_view section, std::string_view key, double defaultValue) const;

  // An existing key keeps its place and spelling; a new key goes to the end of
  // its section, a new section to the end of the store. Line breaks in a value
  // become blanks and blanks around it are dropped, so the store holds exactly
  // what a later Parse of Text() gives. Section and key names are the
  // program's own constants: a name with blanks around it, a line break, a
  // "]" in a section name, or an empty key, a "=" in a key or a key starting
  // with "[" or ";" cannot be stored and throws std::invalid_argument.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);  // "1" or "0"
  // The shortest text that reads back as the same double, with ".".
  void WriteDouble(std::string_view section, std::string_view key, double value);

  void EraseSection(std::string_view section);

  std::vector<std::string> SectionNames() const;
  // Empty when the section does not exist.
  std::vector<std::string> KeyNames(std::string_view section) const;

 private:
  struct IniKey {
    std::string Name;
    std::string Value;
  };
  struct IniSection {
    std::string Name;
    std::vector<IniKey> Keys;
    std::unordered_map<std::string, size_t> KeyIndex;  // lower-case name -> index in Keys
  };

  const IniSection* FindSection(std::string_view section) const;
  const std::string* FindValue(std::string_view section, std::string_view key) const;
  IniSection& SectionForWrite(std::string_view section);
  static void SetValue(IniSection& target, std::string_view key, std::string value);

  std::vector<IniSection> Sections;
  std::unordered_map<std::string, size_t> SectionIndex;  // lower-case name -> index in Sections
  size_t KeyCount = 0;
};

}  // namespace lumvek
