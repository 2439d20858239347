#pragma once
// Pictures of windows that tests save for a person to look at: all in one folder of the build
// (beside the test programs, build-test/tests), each named after its window, so every picture
// of one window sorts together: <window's objectName>-<what it shows>.png.
#include <QString>
#include <QWidget>

#include "support/program_folder.h"

namespace testy {

// The folder of the pictures: the test program's own.
inline QString KatalogZdjec() { return QString::fromStdString(FolderProgramu()); }

inline QString PlikZdjecia(const QWidget& okno, const QString& co) {
    const QString nazwa = okno.window()->objectName();
    return KatalogZdjec() + "/" + (nazwa.isEmpty() ? QString() : nazwa + "-") + co + ".png";
}

}  // namespace testy
