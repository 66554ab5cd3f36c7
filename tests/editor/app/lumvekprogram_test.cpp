// The lumvek program run as a script would run it: the unattended export.
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "support/fixtures.h"
#include "support/gerbercontours.h"

namespace lumvek {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  int Status = -1;
  std::string Err;
};

ProgramRun RunLumvek(const QStringList& arguments, const std::string& configFolder) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("XDG_CONFIG_HOME", QString::fromStdString(configFolder));
  process.setProcessEnvironment(environment);
  process.start(QString(LUMVEK_BIN_DIR) + "/lumvek", arguments);
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return {};
  return {process.exitCode(), process.readAllStandardError().toStdString()};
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
  EXPECT_EQ(testing::OpenContoursInFolder(work + "/out"), "");
  EXPECT_FALSE(fs::exists(work + "/config/Lumvek60/LUMVEK60.INI"));
}

TEST(LumvekProgram, ExportUsesTheSavedExportSettings) {
  const std::string work = testing::TempPath("program-export-settings");
  fs::remove_all(work);
  fs::create_directories(work + "/out");
  fs::create_directories(work + "/config/Lumvek60");
  const std::string settings = work + "/config/Lumvek60/LUMVEK60.INI";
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
  drill.read(firstLines.data(), 27);
  EXPECT_EQ(firstLines, "M48\r\nMETRIC,LZ,000.000\r\nT01") << "metric 3.3 without comments";
  std::ifstream again(settings, std::ios::binary);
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
