/*
 * Builds the frame group box shared by these dialogs: a gradient picture fills it, and a bold navy
 * heading two points larger than the label's font sits 12 pixels from its top.
 */
#include "printer_ui/document_dialog_frame.h"

#include <QGroupBox>
#include <QLabel>

#include "forms/colours.h"
#include "forms/controls.h"

QGroupBox* RamkaDialogu(QWidget* okno, QSize rozmiar, const char* naglowek, const char* nazwaNaglowka) {
    QGroupBox* grupa = formy::Grupa(okno, "GroupBox1", {QPoint(0, 0), rozmiar});
    formy::Obraz(grupa, "Image1", {QPoint(0, 0), rozmiar}, QColor(236, 240, 250), QColor(160, 176, 214));
    QLabel* l = formy::Etykieta(grupa, nazwaNaglowka, 0, 12, QString::fromUtf8(naglowek));
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    l->setFont(f);
    // The heading is sized to its text before centring, so x = (width - label width) / 2; a
    // 200-pixel heading in a 360-pixel frame lands at 80.
    l->resize(l->sizeHint());
    l->move((rozmiar.width() - l->width()) / 2, 12);
    formy::UstawKolorTekstu(l, formy::clNavy);
    return grupa;
}
