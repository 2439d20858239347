#pragma once
// What the three error-list windows share (printers TForm15, cash registers TForm24, the
// Lirso 3.01 register TForm24_jx): the technician types a device's error number into Edit1 and
// presses OK (BitBtn1) or Enter; Memo1 shows the message, Memo2 the way to remove the error.
// ANULUJ (BitBtn2) gives Edit1 the focus and closes. Each window has its own look-up:
//
//     class TForm24 : public OknoWykazuBledow {
//         void Szukaj(bool) override { ...; PokazTeksty(opisy, sposoby); }
//     };
#include <QPoint>
#include <optional>
#include <string>
#include <vector>

#include "forms/dialog.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class OknoWykazuBledow : public formy::Dialog {
public:
    QLineEdit* Edit1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

protected:
    // Centred on the screen, or at a fixed place of the screen.
    explicit OknoWykazuBledow(const char* nazwa, std::optional<QPoint> miejsce = {});

    // The look-up; zEnter tells Enter in Edit1 from the OK button.
    virtual void Szukaj(bool zEnter) = 0;

    // Both memos emptied, then each text (Windows-1250) added as one line.
    void PokazTeksty(const std::vector<std::string>& opisy, const std::vector<std::string>& sposoby);
    // Both memos empty and Edit1 "1", as the windows that reset at each showing do.
    void NaPoczatek();
};
