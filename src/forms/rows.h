#pragma once
// Rows of caption + control at the design's places, and rows of buttons. The layout gives the
// left edge, the first row's top, the step from row to row, the caption width (explicit: the
// control starts at x + podpis, so a caption never covers its control) and the control's size;
// each row may change what it needs once (MaxLength, first text, enabled, colour, width).
//
//     formy::Wiersze w(this, {.x = 30, .y = 60, .krok = 28, .podpis = 150, .pole = 60});
//     w.Pole("Label2", KV(Edit1), "NUMER REKORDU", {.maks = 2});
//     w.Pole("Label3", KV(Edit2), "NAZWA", {.maks = 18, .szerokosc = 160});
//     w.Pole("Label4", KV(Edit3), "Symbol:", {.maks = 3, .wielkie = true});    // "eur" reads "EUR"
//     w.Pole("Label5", KV(Edit4), "KWOTA PRZYJĘĆ", {.maks = 9, .tekst = "00,00", .wlaczone = false});
//     w.Wartosc("Label2", KV(Label7), "NUMER REKORDU");           // a value label, "---"
//     w.Lista("Label6", KV(ComboBox1), "Lista opakowań", true);   // editable drop-down list
//     w.Dodaj("Label9", "DATA", formy::Data(this, KV(DateTimePicker1), w.Miejsce()));  // any control
//     w.Pomin();                                                   // an empty row
//
//     formy::Przyciski(this, {20, 250}, {{KV(BitBtn1), "OK", [this] { Programuj(); }},
//                                         {KV(BitBtn2), "ANULUJ", formy::FokusIZamknij(Edit1)}});
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "forms/name.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace formy {

class ListaRozwijana;

struct UkladWierszy {
    int x = 0;          // left edge of the captions
    int y = 0;          // top of the first row
    int krok = 26;      // from one row's top to the next
    int podpis = 100;   // caption width: the control starts at x + podpis
    int pole = 100;     // control width
    int wysokosc = 21;  // control height
};

struct CechyPola {
    int maks = 0;                         // MaxLength of an edit (typing limit), 0 none
    QString tekst = {};                   // first text (design text)
    bool wlaczone = true;                 // enabled
    std::optional<std::uint32_t> kolor = {};  // background colour 0x00BBGGRR (forms/colours.h)
    int szerokosc = 0;                    // the control's own width instead of the layout's
    bool wielkie = false;                 // an edit turns typed letters into capitals (CharCase)
};

class Wiersze {
public:
    Wiersze(QWidget* rodzic, UkladWierszy uklad);

    QLineEdit* Pole(const Nazwa& podpis, const Nazwa& pole, const QString& tekstPodpisu, CechyPola cechy = {});
    // A masked edit with the design's mask (forms/edit_mask.h).
    QLineEdit* PoleMaski(const Nazwa& podpis, const Nazwa& pole, const QString& tekstPodpisu, const QString& maskaVcl,
                         CechyPola cechy = {});
    // A value label: the first text is "---" unless the features give one.
    QLabel* Wartosc(const Nazwa& podpis, const Nazwa& wartosc, const QString& tekstPodpisu, CechyPola cechy = {});
    ListaRozwijana* Lista(const Nazwa& podpis, const Nazwa& lista, const QString& tekstPodpisu, bool edytowalna,
                          const QStringList& pozycje = {}, CechyPola cechy = {});
    // Any control already made at Miejsce(): gets its caption and the features, and the rows
    // move on.
    template <class W>
    W* Dodaj(const Nazwa& podpis, const QString& tekstPodpisu, W* kontrolka, CechyPola cechy = {}) {
        Wiersz(podpis, tekstPodpisu, kontrolka, cechy);
        return kontrolka;
    }

    // The control's place in the current row (the layout's width and height).
    QRect Miejsce() const;
    // Leaves rows empty.
    void Pomin(int wierszy = 1) { y_ += wierszy * uklad_.krok; }
    // Top of the current row; the caption of the row last made.
    int Y() const { return y_; }
    QLabel* OstatniPodpis() const { return podpis_; }

private:
    void Wiersz(const Nazwa& podpis, const QString& tekst, QWidget* kontrolka, const CechyPola& cechy);

    QWidget* rodzic_;
    UkladWierszy uklad_;
    int y_;
    QLabel* podpis_ = nullptr;
};

// A button as a row or a question box describes it: its name, its word and what a click does.
// The action runs through formy::Obsluz (forms/handlers.h): an exception is shown inside it. In
// a row, a button without an action is connected by the window itself; in a question box it only
// hides the box.
struct OpisPrzycisku {
    Nazwa nazwa;
    QString tekst;                      // the word its picture carries: "OK", "ANULUJ", "ZAPISZ PLIK"
    std::function<void()> akcja = {};
};

// The buttons of a row, found by name.
class RzadPrzyciskow {
public:
    QPushButton* operator[](const QString& nazwa) const { return przyciski_.at(nazwa); }
    std::map<QString, QPushButton*> przyciski_;
};

// A row of buttons from the given top-left corner, each 100 x 28 (wider when its word needs
// it), 10 apart, each connected to its action.
RzadPrzyciskow Przyciski(QWidget* rodzic, QPoint od, const std::vector<OpisPrzycisku>& przyciski,
                         int szerokosc = 100, int odstep = 10);

}  // namespace formy
