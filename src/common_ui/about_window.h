#pragma once
// What the two about boxes share (printers TForm18, cash registers and the offline editor
// TForm26): the program's name and version, the maker's contact block and a comment naming the
// devices the opening window serves. The opener gives the comment, then shows the box:
//
//     Form18->Otworz("Drukarki fiskalne z protokołem VELMIRA: ..."_w);
//     Form18->ShowModal();
#include <QString>

#include "forms/dialog.h"

class QLabel;
class QPushButton;

// The maker's contact block, in one place so that the real data can replace it.
struct DaneProducenta {
    const char* firma;
    const char* adres;
    const char* telefonIFaks;
    const char* email;
    const char* dzial;  // the department that wrote the program
};
extern const DaneProducenta kProducent;

class OknoOProgramie : public formy::Dialog {
public:
    QLabel* Label7 = nullptr;   // "Kalvaro"
    QLabel* Label8 = nullptr;   // the version
    QLabel* Label15 = nullptr;  // the comment
    QPushButton* BitBtn1 = nullptr;

protected:
    // podpisAutora: the caption of the author line, which the two boxes spell differently.
    OknoOProgramie(const char* nazwa, const char* podpisAutora);

    // The opening steps: Label8 := the program's version, Label15 := the comment.
    void UstawWersjeIKomentarz(const QString& komentarz);
};
