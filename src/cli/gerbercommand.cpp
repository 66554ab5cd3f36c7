/*
 * Turns the gerber command's options into GerberOptions and a list of kinds, reads the document
 * and keeps only the kinds the board has content for. It then names the files prefix plus default
 * suffix and lets GerberExport write them into the folder. All option checks come before the
 * document is read, so a usage error writes nothing.
 */
#include "cli/gerbercommand.h"

#include <charconv>
#include <iostream>
#include <optional>

#include "cli/arguments.h"
#include "cli/boardchoice.h"
#include "cli/commands.h"
#include "files/documentreader.h"
#include "output/gerberexport.h"

namespace lumvek::cli {

namespace {

// Empty pieces are kept: "a,,b" gives {"a", "", "b"} and "" gives {""}. An empty piece therefore
// reaches the key or offset parser, and ParseOffset rejects it.
std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  size_t from = 0;
  while (true) {
    const size_t comma = text.find(',', from);
    parts.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) return parts;
    from = comma + 1;
  }
}

// The dialog's spin edits hold −9.99 … 9.99 mm.
bool ParseOffset(const std::string& text, double& mm) {
  // Both ends are inclusive: "9.99" passes and "10" fails.
  return ParseDecimal(text, mm) && mm >= -9.99 && mm <= 9.99;
}

}  // namespace

// chars_format::fixed rejects exponent forms such as "1e2". The whole text must be consumed, so
// "1.5mm" fails, and from_chars also rejects a leading '+'.
bool ParseDecimal(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  return ec == std::errc() && ptr == end && !text.empty();
}

int RunGerberCommand(const std::vector<std::string>& args, std::ostream& out) {
  const CliArguments a = ParseArgs(args, {"--out", "--board", "--kinds", "--mask-offsets", "--smd-offset", "--prefix"},
                                   {"--mirror", "--no-origin", "--punch-drills", "--center-punch", "--inverted-mask",
                                    "--inverted-smd", "--no-frame"});
  const std::string* folder = a.Option("--out");
  std::optional<int> requested;
  if (a.Bad || a.Positional.size() != 1 || !folder || !ParseBoardOption(a, requested)) return UsageError;

  GerberOptions options;
  options.Mirror = a.Option("--mirror") != nullptr;
  options.UseOrigin = a.Option("--no-origin") == nullptr;
  options.PunchDrills = a.Option("--punch-drills") != nullptr;
  options.CenterPunch = a.Option("--center-punch") != nullptr;
  // --center-punch is valid only together with --punch-drills.
  if (options.CenterPunch && !options.PunchDrills) return UsageError;
  options.InvertedMask = a.Option("--inverted-mask") != nullptr;
  options.InvertedSmdMask = a.Option("--inverted-smd") != nullptr;
  if (const std::string* offsets = a.Option("--mask-offsets")) {
    const auto parts = SplitCommas(*offsets);
    // Exactly three offsets are needed, in the order pad, SMD and other. Each is range-checked
    // like the single --smd-offset.
    if (parts.size() != 3 || !ParseOffset(parts[0], options.MaskPadOffsetMm) ||
        !ParseOffset(parts[1], options.MaskSmdOffsetMm) || !ParseOffset(parts[2], options.MaskOtherOffsetMm))
      return UsageError;
  }
  if (const std::string* offset = a.Option("--smd-offset"))
    if (!ParseOffset(*offset, options.SmdMaskOffsetMm)) return UsageError;
  std::vector<int> kinds;
  if (const std::string* list = a.Option("--kinds")) {
    for (const auto& key : SplitCommas(*list)) {
      const int kind = GerberKindOfKey(key);
      // A return of 0 marks an unknown key. Kinds start at 1, which is why kind - 1 indexes the
      // arrays below.
      if (kind == 0) return UsageError;
      kinds.push_back(kind);
    }
  }

  const std::string& path = a.Positional[0];
  LayoutDocument doc;
  ReadDocumentFile(doc, path, false);
  const int index = ChooseBoard(doc, requested, path);
  const Board& board = *doc.Boards[index];

  // As in the dialog, only kinds the board has content for can be chosen.
  const auto enabled = EnabledGerberKinds(board);
  // Without --kinds, every kind the board can have is exported.
  if (kinds.empty()) {
    options.Kinds = enabled;
  } else {
    for (int kind : kinds) {
      // A requested kind the board has nothing for is reported on standard error and skipped. It
      // is not a usage error.
      if (enabled[kind - 1])
        options.Kinds[kind - 1] = true;
      else
        std::cerr << "lumvek-cli: " << GerberKindInfo(kind).Key << " skipped: the board has nothing for it\n";
    }
  }
  // The frame is drawn only when --no-frame is absent and OutlineFrameDefault allows it for this
  // board.
  options.Frame = a.Option("--no-frame") == nullptr && OutlineFrameDefault(board);

  const std::string* prefixOption = a.Option("--prefix");
  const std::string prefix = prefixOption ? *prefixOption : GerberPrefix(doc, index);
  GerberNames names;
  const GerberNames suffixes = DefaultGerberSuffixes();
  // Names are built for every kind, chosen or not. Only the kinds set in options.Kinds are
  // written.
  for (int i = 0; i < GerberKindCount; ++i) names[i] = prefix + suffixes[i];

  GerberExport exporter(board, options);
  exporter.WriteFiles(*folder, names);
  for (const auto& file : exporter.Written()) out << "-> " << file << "\n";
  out << exporter.Written().size() << " files created.\n";
  return Success;
}

}  // namespace lumvek::cli
