#pragma once
// Pictures of windows that tests save for a person to look at: all in one folder of the build
// (beside the test programs, build-test/tests), each named after its window, so every picture
// of one window sorts together: <window's objectName>-<what it shows>.png.
#include <QString>
#include <QWidget>

#ifndef KALVARO_OBRAZY
#define KALVARO_OBRAZY "."
#endif

namespace testy {

inline QString PlikZdjecia(const QWidget& okno, const QString& co) {
    const QString nazwa = okno.window()->objectName();
    return QString::fromUtf8(KALVARO_OBRAZY) + "/" + (nazwa.isEmpty() ? QString() : nazwa + "-") + co + ".png";
}

}  // namespace testy
