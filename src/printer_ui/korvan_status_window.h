#pragma once
// Status window of KORVAN-protocol printers: a small tool window kept on top that reads, on
// demand, the printer's general state ("!sprn", upper row) and its mechanism's state ("!sdev",
// lower row) and shows each as a text and a code. It is created hidden; no menu shows it.
#include "forms/form.h"

class QLabel;
class QPushButton;

class TForm79 : public formy::Formularz {
public:
    TForm79();

    QLabel* Image3;  // background
    QLabel* Label2;  // "Ogólny"
    QLabel* Label6;  // general state as text
    QLabel* Label8;  // its code, "?" for a code with no text of its own
    QPushButton* BitBtn2;
    QLabel* Label3;  // "Mechanizmu"
    QLabel* Label1;  // mechanism state as text
    QLabel* Label9;  // its code
    QPushButton* BitBtn1;

    void BitBtn2Click();
    void BitBtn1Click();

    // The row's texts when the query got no answer.
    static constexpr const char* kBrakOdpowiedzi = "Drukarka nie odpowiada";

private:
    // True (and the row says so) when the query of the action got no answer.
    bool BezOdpowiedzi(QLabel* tekst, QLabel* kod);
};

extern formy::OknoGlobalne<TForm79> Form79;
