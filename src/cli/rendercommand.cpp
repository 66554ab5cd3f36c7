/*
 * Implements the render command. It checks the view options, reads the document, picks the board
 * and colours, and creates a QGuiApplication when none exists, because text needs the font
 * database. It then works out the view, optionally gathers DRC markers, paints a QImage, encodes
 * it as PNG in memory and writes it atomically. Boards are numbered from 0, and --board is parsed
 * here directly. --layer changes ActiveLayer only on the in-memory board.
 */
#include "cli/rendercommand.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <charconv>
#include <clocale>
#include <memory>
#include <optional>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "check/designrules.h"
#include "files/documentreader.h"
#include "files/featuresettings.h"
#include "files/fileerror.h"
#include "files/inifile.h"
#include "files/settingsfolder.h"
#include "files/wholefile.h"
#include "render/boardpainter.h"
#include "render/colourscheme.h"
#include "render/rulemarkers.h"
#include "render/viewstate.h"

namespace lumvek::cli {

namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  // from_chars ignores the locale, and the check on ptr requires the whole text to be a number.
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// "AxB" or "A,B" as two integers.
bool ParsePair(const std::string& text, char separator, int32_t& a, int32_t& b) {
  const size_t at = text.find(separator);
  return at != std::string::npos && ParseNumber(text.substr(0, at), a) && ParseNumber(text.substr(at + 1), b);
}

std::optional<int> ParseLayer(const std::string& text) {
  // Names map to 1 to 7 in the order listed, so "C2" gives 3. The digits 1 to 7 are accepted too.
  static const char* const names[] = {"C1", "S1", "C2", "S2", "I1", "I2", "O"};
  for (int i = 0; i < 7; ++i)
    if (text == names[i]) return i + 1;
  int layer = 0;
  if (ParseNumber(text, layer) && layer >= 1 && layer <= 7) return layer;
  return std::nullopt;
}

ColourScheme SchemeOf(const std::string& choice) {
  int number = -1;
  // 0 to 3 selects a numbered scheme from the settings folder. Any other text is taken as the path
  // of a scheme file.
  if (ParseNumber(choice, number) && number >= 0 && number <= 3) {
    return ChosenColourScheme(SettingsFolderPath(), number);
  }
  const auto scheme = ColourSchemeFromBytes(ReadWholeFile(choice));
  if (!scheme) throw FileError(choice, "is not a colour scheme file (48 bytes, twelve colours)");
  return *scheme;
}

// Text needs the font database, which needs an application object; without a
// display the offscreen platform serves.
std::unique_ptr<QGuiApplication> MakeApplication() {
  // If an application already exists, the function returns null so that the caller neither creates
  // a second one nor destroys the existing one.
  if (QCoreApplication::instance()) return nullptr;
  // The offscreen platform is set only when the user has not chosen one.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // These are static because QGuiApplication keeps references to argc and argv for its whole
  // lifetime.
  static int argc = 1;
  static char name[] = "lumvek-cli";
  static char* argv[] = {name, nullptr};
  auto app = std::make_unique<QGuiApplication>(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // the application adopted the user's locale; numbers stay in C format
  return app;
}

}  // namespace

int RunRenderCommand(const std::vector<std::string>& args, std::ostream&) {
  const CliArguments a = ParseArgs(args, {"--png", "--board", "--size", "--zoom", "--scroll", "--layer", "--scheme"},
                                   {"--fit", "--transparent", "--mask-view", "--drc"});
  if (a.Bad || a.Positional.size() != 1 || !a.Option("--png")) return UsageError;
  // -1 is replaced by the active board below when --board is absent.
  int boardNumber = -1;
  if (const auto* board = a.Option("--board"); board && !ParseNumber(*board, boardNumber)) return UsageError;
  int32_t width = 1600, height = 1000;
  // Each side must be between 1 and 20000 pixels.
  if (const auto* size = a.Option("--size");
      size && (!ParsePair(*size, 'x', width, height) || width < 1 || height < 1 || width > 20000 || height > 20000))
    return UsageError;
  double zoom = 0;
  // !(zoom > 0) also rejects NaN.
  if (const auto* z = a.Option("--zoom"); z && (!ParseNumber(*z, zoom) || !(zoom > 0))) return UsageError;
  int32_t scrollX = 0, scrollY = 0;
  const auto* scroll = a.Option("--scroll");
  if (scroll && !ParsePair(*scroll, ',', scrollX, scrollY)) return UsageError;
  // --fit excludes --zoom and --scroll, and --scroll needs --zoom. With none of them, fitting is
  // the default.
  if (a.Option("--fit") && (a.Option("--zoom") || scroll)) return UsageError;
  if (scroll && !a.Option("--zoom")) return UsageError;
  std::optional<int> layer;
  if (const auto* l = a.Option("--layer") ; l && !(layer = ParseLayer(*l))) return UsageError;

  const std::string& path = a.Positional[0];
  LayoutDocument doc;
  ReadDocumentFile(doc, path, false);
  const int count = int(doc.Boards.size());
  if (!a.Option("--board")) boardNumber = doc.ActiveBoard;
  // A missing board is a FileError, status 2, not a usage error.
  if (boardNumber < 0 || boardNumber >= count)
    throw FileError(path, "there is no board " + std::to_string(boardNumber) + "; the document has " +
                              std::to_string(count) + " board(s), numbered from 0");
  Board& board = *doc.Boards[boardNumber];
  if (layer) board.Settings.ActiveLayer = *layer;
  const ColourScheme colours = a.Option("--scheme") ? SchemeOf(*a.Option("--scheme")) : StandardColourScheme();

  // The application object is held until the function returns, so it lives through the painting.
  const auto app = MakeApplication();
  ViewState view = ViewOfBoard(board.Settings, width, height);
  if (a.Option("--zoom")) {
    view.Zoom = LimitedZoom(zoom);
    if (scroll) {
      view.ScrollX = scrollX;
      view.ScrollY = scrollY;
    } else {
      // With only --zoom, the zoom is applied around the point (Width / 2, -Height / 2).
      view = SetZoom(view, zoom, PointF{board.Settings.Width / 2.0f, -board.Settings.Height / 2.0f});
    }
  } else {
    // For fitting, the scroll is zeroed before BoardFitZoom computes the zoom.
    view.ScrollX = view.ScrollY = 0;
    view.Zoom = LimitedZoom(BoardFitZoom(view));
  }
  DisplayOptions options;
  options.Transparent = a.Option("--transparent") != nullptr;
  options.MaskView = a.Option("--mask-view") != nullptr;
  // --drc: the markers of a complete check with the rules the drc command
  // uses, hatched as the panel shows them with every line selected.
  std::vector<RuleMarker> markers;
  if (a.Option("--drc")) {
    const DrcSettings rules = LoadDrcSettings(IniFile::Load(SettingsFilePath()));
    // Each violation's outlines are moved into the markers. options keeps the markers' address, so
    // the vector must outlive the painting.
    for (Violation& v : CheckDesignRules(board, rules, CompleteCheckArea(board.Settings)))
      markers.push_back({v.Marker, std::move(v.Outlines)});
    options.RuleMarkers = &markers;
  }

  QImage frame;
  BoardPainter(board, view, colours, options).Paint(frame);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // The PNG is encoded in memory first, so a failed encoding leaves no partly written file.
  if (!frame.save(&buffer, "PNG")) throw FileError(*a.Option("--png"), "the image could not be encoded as PNG");
  WriteFileAtomically(*a.Option("--png"), std::vector<uint8_t>(png.begin(), png.end()));
  return Success;
}

}  // namespace lumvek::cli
