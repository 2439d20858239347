#pragma once
// What the two diagram windows share (printers TForm17, cash registers TForm25): a column of
// link labels, each showing its picture when clicked and hiding the others, so exactly one
// picture is visible; the picture last chosen stays chosen for the next showing. A link is
// white, turns aqua and underlined while the mouse is over it. ANULUJ (BitBtn1) closes.
#include <vector>

#include "common_ui/diagram_drawings.h"
#include "forms/dialog.h"

class QPushButton;

struct LaczeSchematu {
    const char* etykieta;  // the link label's name, "Label2"
    const char* tekst;     // its caption, which is also the picture's title
    const char* obraz;     // the picture's name, "Image2"
    schematy::Opis (*rysunek)(const QString& tytul);
};

class OknoSchematow : public formy::Dialog {
public:
    QPushButton* BitBtn1 = nullptr;

protected:
    // The links in screen order from the top; the first one's picture is shown at first.
    OknoSchematow(const char* nazwa, const std::vector<LaczeSchematu>& lacza);

    // The click on the link: its picture shown, every other hidden.
    void PokazObraz(schematy::Schemat* obraz);

    std::vector<schematy::Schemat*> obrazy_;
};
