// The lumvek program run as a script would run it: the unattended export,
// the options and the language.
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <utility>
#include <vector>

#include "support/fixtures.h"
#include "support/gerbercontours.h"

namespace lumvek {
namespace {

namespace fs = std::filesystem;

// The outcome of one run. Status stays -1 and both texts stay empty when the process did not end
// normally.
struct ProgramRun {
  int Status = -1;
  std::string Err;
  std::string Out;
};

// Runs build/bin/lumvek with the settings of configFolder; the environment
// changes (name, value; an empty value removes the variable) come last.
ProgramRun RunLumvek(const QStringList& arguments, const std::string& configFolder,
                     const std::vector<std::pair<QString, QString>>& changes = {{"QT_QPA_PLATFORM", "offscreen"}}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // XDG_CONFIG_HOME points the program's settings at configFolder. The rest of the environment is
  // copied from the test's own.
  environment.insert("XDG_CONFIG_HOME", QString::fromStdString(configFolder));
  for (const auto& [name, value] : changes) {
    if (value.isEmpty())
      environment.remove(name);
    else
      environment.insert(name, value);
  }
  process.setProcessEnvironment(environment);
  process.start(QString(LUMVEK_BIN_DIR) + "/lumvek", arguments);
  // A run that takes more than 120 seconds, or that crashes, yields the default ProgramRun.
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return {};
  return {process.exitCode(), process.readAllStandardError().toStdString(),
          process.readAllStandardOutput().toStdString()};
}

std::string DeclaredVersion() {
  // Reads CMakeLists.txt and takes the digits and dots after "project(Lumvek VERSION ". If there
  // is no match, the result is an empty string.
  std::ifstream cmake(std::string(LUMVEK_SOURCE_DIR) + "/CMakeLists.txt");
  const std::string text((std::istreambuf_iterator<char>(cmake)), {});
  std::smatch match;
  return std::regex_search(text, match, std::regex(R"(project\(Lumvek VERSION ([0-9.]+))")) ? match[1].str() : "";
}

// Without a display and without a platform chosen, making the application
// object would fail: a run that succeeds there never started the window system.
const std::vector<std::pair<QString, QString>> NoDisplay = {
    {"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};

TEST(LumvekProgram, HelpAndVersionAnswerWithoutAWindow) {
  const std::string config = testing::TempPath("program-options");
  const ProgramRun help = RunLumvek({"--help"}, config, NoDisplay);
  EXPECT_EQ(help.Status, 0) << help.Err;
  // rfind with start 0 returning 0 means the output begins with "Usage: lumvek ".
  EXPECT_EQ(help.Out.rfind("Usage: lumvek ", 0), 0u) << help.Out;
  for (const char* part : {"--language de|en|fr", "--version", "/EXPORT=FOLDER"})
    EXPECT_NE(help.Out.find(part), std::string::npos) << part;
  EXPECT_EQ(help.Err, "");

  const ProgramRun version = RunLumvek({"--version"}, config, NoDisplay);
  EXPECT_EQ(version.Status, 0) << version.Err;
  ASSERT_FALSE(DeclaredVersion().empty());
  // The version line must match the version declared in CMakeLists.txt exactly, ending with a
  // newline.
  EXPECT_EQ(version.Out, "lumvek " + DeclaredVersion() + "\n");
  EXPECT_EQ(version.Err, "");
  // Neither option may create a Lumvek60 settings folder under the config folder.
  EXPECT_FALSE(fs::exists(config + "/Lumvek60")) << "no settings folder made";
}

TEST(LumvekProgram, AnUnknownOptionOrLanguageShowsTheUsageAndFails) {
  const std::string config = testing::TempPath("program-options");
  const struct {
    QStringList Arguments;
    const char* Reason;
  } cases[] = {
      {{"--frobnicate"}, "lumvek: unknown option --frobnicate"},
      {{"--language", "it", "board.lvk6"}, "lumvek: --language needs de, en or fr, not \"it\""},
      {{"board.lvk6", "--exprot=/tmp"}, "lumvek: unknown option --exprot=/tmp"},
  };
  // Each bad command line must give status 1 and nothing on standard output. Standard error must
  // begin with the reason and contain the usage text.
  for (const auto& c : cases) {
    const ProgramRun run = RunLumvek(c.Arguments, config, NoDisplay);
    EXPECT_EQ(run.Status, 1) << c.Reason;
    EXPECT_EQ(run.Err.rfind(c.Reason, 0), 0u) << run.Err;
    EXPECT_NE(run.Err.find("Usage: lumvek "), std::string::npos) << run.Err;
    EXPECT_EQ(run.Out, "");
  }
}

TEST(LumvekProgram, TheLanguageFollowsTheOptionElseTheLocale) {
  // A file that is not a document: the export's message is in the language the program speaks.
  const std::string work = testing::TempPath("program-language");
  fs::remove_all(work);
  fs::create_directories(work + "/out");
  const std::string foreign = work + "/foreign.lvk6";
  std::ofstream(foreign) << "hello world";
  // A SPRACHE.INI beside the binary would decide the language itself, so the test requires it to
  // be absent.
  ASSERT_FALSE(fs::exists(std::string(LUMVEK_BIN_DIR) + "/SPRACHE.INI")) << "the locale decides only without it";
  const struct {
    QStringList Options;
    QString Locale;
    const char* Message;
  } cases[] = {
      {{}, "de_DE.UTF-8", " ist keine Lumvek-Datei."},
      {{}, "fr_FR.UTF-8", " n´est pas un fichier Lumvek."},
      {{}, "en_US.UTF-8", " is not a Lumvek file."},
      {{}, "ja_JP.UTF-8", " is not a Lumvek file."},
      {{}, "C", " is not a Lumvek file."},
      {{"--language", "de"}, "fr_FR.UTF-8", " ist keine Lumvek-Datei."},
      {{"--language=fr"}, "C", " n´est pas un fichier Lumvek."},
      {{"--language", "en"}, "de_DE.UTF-8", " is not a Lumvek file."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Locale.toStdString() + " " + c.Options.join(' ').toStdString());
    const ProgramRun run = RunLumvek(
        c.Options + QStringList{QString::fromStdString(foreign), QString::fromStdString("/EXPORT=" + work + "/out")},
        work + "/config",
        {{"QT_QPA_PLATFORM", "offscreen"},
         {"LC_ALL", c.Locale},
         {"LC_MESSAGES", ""},
         {"LANG", c.Locale},
         {"LANGUAGE", ""}});
    // Exporting a file that is no document ends with status 1.
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
  }
}

TEST(LumvekProgram, ExportWritesTheGerberAndDrillFilesWithoutTouchingTheSettings) {
  const std::string work = testing::TempPath("program-export");
  fs::remove_all(work);
  fs::create_directories(work + "/out");
  fs::create_directories(work + "/config");
  const std::string document = work + "/demo.lvk6";
  fs::copy_file(std::string(LUMVEK_SOURCE_DIR) + "/examples/demo.lvk6", document);

  const ProgramRun run = RunLumvek(
      {QString::fromStdString(document), QString::fromStdString("/EXPORT=" + work + "/out")}, work + "/config");
  EXPECT_EQ(run.Status, 0) << run.Err;
  for (const char* file : {"demo.xln", "demo_copper_top.gbr", "demo_copper_bottom.gbr", "demo_silkscreen_top.gbr",
                           "demo_outline.gbr", "demo_soldermask_top.gbr"})
    EXPECT_GT(fs::file_size(work + "/out/" + file), 0u) << file;
  // The contour check of the whole output folder must report nothing.
  EXPECT_EQ(testing::OpenContoursInFolder(work + "/out"), "");
  // The export must not write a settings file.
  EXPECT_FALSE(fs::exists(work + "/config/Lumvek60/LUMVEK60.INI"));
}

TEST(LumvekProgram, ExportUsesTheSavedExportSettings) {
  const std::string work = testing::TempPath("program-export-settings");
  fs::remove_all(work);
  fs::create_directories(work + "/out");
  fs::create_directories(work + "/config/Lumvek60");
  const std::string settings = work + "/config/Lumvek60/LUMVEK60.INI";
  // With these settings the top copper file is expected as demo_top.cmp instead of
  // demo_copper_top.gbr, and the drill file must start with a metric header.
  const std::string text = "[Gerber]\nK1=_top.cmp\n\n[Excellon]\nMM33=1\nZoll=0\nKommentare=1\n";
  {
    std::ofstream out(settings);
    out << text;
  }
  const std::string document = std::string(LUMVEK_SOURCE_DIR) + "/examples/demo.lvk6";
  const ProgramRun run = RunLumvek(
      {QString::fromStdString(document), QString::fromStdString("/EXPORT=" + work + "/out")}, work + "/config");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_TRUE(fs::exists(work + "/out/demo_top.cmp"));
  EXPECT_EQ(testing::OpenContoursInFile(work + "/out/demo_top.cmp"), "");
  EXPECT_FALSE(fs::exists(work + "/out/demo_copper_top.gbr"));
  std::ifstream drill(work + "/out/demo.xln", std::ios::binary);
  std::string firstLines(27, '\0');
  // 27 bytes cover "M48\r\n" (5), "METRIC,LZ,000.000\r\n" (19) and "T01" (3).
  drill.read(firstLines.data(), 27);
  EXPECT_EQ(firstLines, "M48\r\nMETRIC,LZ,000.000\r\nT01") << "metric 3.3 without comments";
  std::ifstream again(settings, std::ios::binary);
  // The settings file must be byte for byte unchanged after the run.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), text) << "the settings stay untouched";
}

TEST(LumvekProgram, ExportProblemsEndWithAMessageAndAFailureStatus) {
  const std::string work = testing::TempPath("program-export-fail");
  fs::remove_all(work);
  fs::create_directories(work);
  const std::string missing = work + "/missing.lvk6";
  const ProgramRun run =
      RunLumvek({QString::fromStdString(missing), QString::fromStdString("/export=" + work + "/nowhere")}, work);
  EXPECT_NE(run.Status, 0);
  EXPECT_NE(run.Err.find("Invalid Filename: " + missing), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("Invalid Exportpath: " + work + "/nowhere"), std::string::npos) << run.Err;
}

}  // namespace
}  // namespace lumvek
