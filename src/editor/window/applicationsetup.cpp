#include "editor/window/applicationsetup.h"

#include <QCoreApplication>

#include "edit/documentcommands.h"

namespace lumvek {

void SetUpApplication() {
  QCoreApplication::setApplicationName(QString::fromStdString(ApplicationTitle()));
  QCoreApplication::setOrganizationName(QString::fromStdString(ProgramName()));
}

}  // namespace lumvek
