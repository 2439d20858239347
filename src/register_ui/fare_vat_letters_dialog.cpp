/*
 * Builds the fare VAT-letter window: for each of the seven fare items, a label with the letter the
 * register has and a drop-down of the letters A to G to program. Opening reads the register's
 * letters only if it answered its check. Programming copies the drop-downs into the S_K_PTU_COURSE
 * record from field 0, sends it, then reads the letters back to refresh the labels.
 */
#include "register_ui/fare_vat_letters_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/records.h"
#include "forms/binding.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/max_length.h"
#include "forms/rows.h"
#include "velmira/register_settings.h"
#include "velmira/status_bytes.h"

formy::OknoGlobalne<TForm23> Form23;

namespace {
// Captions of the seven fare items; item i's letter is record field i for both reading and
// programming.
const char* const kPozycjeKursu[7] = {"OP. POCZĄTKOWA : ", "TARYFA 1 : ", "TARYFA 2 : ", "TARYFA 3 : ",
                                      "TARYFA 4 : ",      "DOPLATA : ",  "CENA UMOWNA : "};
}

TForm23::TForm23()
    : Dialog({"Form23", "  Programowanie stawek PTU dla kursów", "PROGRAMOWANIE STAWEK PTU DLA KURSÓW", {440, 340}}) {
    formy::Etykieta(this, "Label2", 30, 52, "Aktywne stawki PTU ");
    formy::Etykieta(this, "Label3", 270, 52, "Zmiana stawek PTU");
    formy::Wiersze w(this, {.x = 30, .y = 78, .krok = 30, .podpis = 150, .pole = 50, .wysokosc = 23});
    for (int i = 0; i < 7; ++i) {
        // Captions are named Label11..Label17 and values Label18..Label24; each drop-down sits on
        // its label's row.
        Aktywne[i] = w.Wartosc(formy::Nr("Label", i + 11), formy::Nazwa(Aktywne[i], formy::Nr("Label", i + 18)),
                               QString::fromUtf8(kPozycjeKursu[i]));
        ComboBox[i] = formy::Lista(this, formy::Nazwa(ComboBox[i], formy::Nr("ComboBox", i + 1)),
                                   {290, Aktywne[i]->y(), 56, 23}, true, {"A", "B", "C", "D", "E", "F", "G"});
        ComboBox[i]->setMaxVisibleItems(7);
        ComboBox[i]->setInsertPolicy(QComboBox::NoInsert);
        // No letter is preselected, so each drop-down starts empty.
        ComboBox[i]->setCurrentIndex(-1);
        // Every drop-down but the first limits its edit text to one character.
        if (i > 0) formy::OgraniczDlugosc(ComboBox[i]->lineEdit(), 1);
    }
    formy::Przyciski(this, {30, 295},
                     {{KV(BitBtn1), "PROGRAMUJ", [this] { BitBtn1Click(); }},
                      {KV(BitBtn2), "ZAMKNIJ", formy::FokusIZamknij(ComboBox[0])}});
}

void TForm23::Otworz(bool kasaOdpowiada) {
    // Without an answer the labels show "---".
    PokazAktywne(kasaOdpowiada && OdczytStawekPTUDlaKursow() == kv::WynikWymiany::Odpowiedz);
}

void TForm23::PokazAktywne(bool odczytane) {
    // The record holds an earlier reading, or the letters chosen for "#k", unless the register
    // has just sent it.
    formy::ZRekorduLub(Aktywne, odczytane, Rekord<S_K_PTU_COURSE>, 0, "---");  // the design text
}

void TForm23::BitBtn1Click() {
    if (!SprawdzKase()) return;
    // Copies the seven drop-downs into the record from field 0 before KasaSetCoursePtu sends it.
    formy::DoRekordu(ComboBox, Rekord<S_K_PTU_COURSE>, 0);
    KasaSetCoursePtu();
    // Reads back what the register now holds; a failed read shows "---".
    PokazAktywne(OdczytStawekPTUDlaKursow() == kv::WynikWymiany::Odpowiedz);
}
