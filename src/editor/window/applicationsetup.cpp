/*
 * Sets the program's names, icon and Qt's widget dialogs on the application object, and swaps Qt's
 * translation of its own texts, removing the translator this function installed before loading the
 * next one.
 */
#include "editor/window/applicationsetup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "edit/documentcommands.h"
#include "editor/aids/programicon.h"

namespace lumvek {

void SetUpApplication() {
  QCoreApplication::setApplicationName(QString::fromStdString(ApplicationTitle()));
  QCoreApplication::setOrganizationName(QString::fromStdString(ProgramName()));
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  QGuiApplication::setWindowIcon(ApplicationIcon());
}

bool UseQtTranslation(int language) {
  // The application owns the translator; the pointer forgets it when the
  // application goes first.
  static QPointer<QTranslator> installed;
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
  }
  // Indexed by language: 0 German, 1 English, 2 French. English has no file, and any other index
  // also gets none, so both return true after removing the old translator.
  const char* const files[] = {"qtbase_de", nullptr, "qtbase_fr"};
  const char* file = language >= 0 && language <= 2 ? files[language] : nullptr;
  if (!file) return true;  // Qt's own texts are English
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QString::fromLatin1(file), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  installed = translator;
  return true;
}

}  // namespace lumvek
