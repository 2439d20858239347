/*
 * Reads one shortcut key by number and shows it. The goods number, quantity and status come
 * through the label map; this code sets the key number, the goods name looked up by the goods
 * number and, on LirsoJx models, the payment form. UtworzEtykiety builds the rows on any parent,
 * so the delete dialog can place the same labels in its confirmation. WlaczFormePlatnosci greys
 * out the payment-form row on other models.
 */
#include "register_ui/databases/key_read_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/records.h"
#include "forms/controls.h"
#include "forms/rows.h"
#include "register_ui/databases/key_lookups.h"
#include "velmira/db_catalogue.h"

formy::OknoGlobalne<TForm43> Form43;

OknoOdczytuKlawiszy::OknoOdczytuKlawiszy(const formy::OpisDialogu& wyglad)
    : OknoNumeruBazy(wyglad, bazy::BazaKatalogu(kv::baza::Baza::Klawisze)) {
    formy::Wiersze w(this, {.x = 40, .y = 60, .podpis = 170, .pole = 40});
    w.Pole("Label2", KV(Edit1), "Podaj numer rekordu : ", {.maks = 2});
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, wyglad.tlo.height() - 44, 120, 28}, "ODCZYTAJ");
}

void OknoOdczytuKlawiszy::UtworzEtykiety(QWidget* rodzic, int x, int y) {
    formy::Wiersze w(rodzic, {.x = x, .y = y, .krok = 26, .podpis = 150, .pole = 200});
    w.Wartosc("Label3", KV(Label7), "NUMER REKORDU");
    w.Wartosc("Label4", KV(Label11), "NAZWA TOWARU");
    w.Wartosc("Label5", KV(Label8), "NUMER PLU");
    w.Wartosc("Label6", KV(Label9), "ILOŚĆ");
    w.Wartosc("Label14", KV(Label10), "STATUS");
    w.Wartosc("Label12", KV(Label13), "FORMA PŁATNOŚCI");
    // The caption of the payment-form row is kept so that WlaczFormePlatnosci can disable it
    // together with its value.
    Label12 = w.OstatniPodpis();
}

bazy::MapaEtykiet OknoOdczytuKlawiszy::Etykiety() const {
    // The number, goods name and payment form are not fields of the record read: Przeczytany
    // sets them.
    return {{Label7, bazy::kBez},
            {Label11, bazy::kBez},
            {Label8, 0},
            {Label9, 1},
            {Label10, 2, bazy::Kody({{"0", "Nie kończy paragonu"}, {"1", "Kończy paragon"}})},
            {Label13, bazy::kBez}};
}

void OknoOdczytuKlawiszy::WlaczFormePlatnosci() {
    const bool jx = kv::baza::LirsoJx(ModelKasy.TypKasy);
    Label12->setEnabled(jx);
    Label13->setEnabled(jx);
}

void OknoOdczytuKlawiszy::Przeczytany(int n) {
    const auto r = Rekord();
    Label7->setText(QString::number(n));
    Opis().etykiety.Pokaz(r);
    // The goods name is looked up from the text just shown in Label8, that is, from field 0.
    Label11->setText(klawisze::NazwaTowaru(Label8->text()));
    // On other models, or for a record without field 4, this code leaves the payment-form label
    // alone.
    if (!kv::baza::LirsoJx(ModelKasy.TypKasy) || r.size() < 5) return;
    // Cash is a key that ends the receipt with form 0; any other form is named by database 3.
    const std::string status = r[2], forma = r[4];
    Label13->setText("---");
    // Form "0" with status "0" is not taken as cash and goes to the database lookup. A form that
    // does not read keeps "---".
    if (forma == "0" && status == "1")
        Label13->setText(QString::fromUtf8("GOTÓWKA"));
    else if (const auto nazwa = klawisze::NazwaFormy(forma))
        Label13->setText(*nazwa);
}

TForm43::TForm43() : OknoOdczytuKlawiszy({"Form43", "Baza klawiszy ( odczyt )", "BAZA KLAWISZY  ( ODCZYT )", {440, 330}}) {
    UtworzEtykiety(this, 40, 100);
    Numer({.numer = Edit1, .czytaj = BitBtn2, .etykiety = Etykiety(), .polityka = {.fokusNaNumer = true}});
}

void TForm43::Otworz() { WlaczFormePlatnosci(); }

void TForm43::FormShow() {
    Opis().etykiety.Resetuj();
    // Showing clears the number edit instead of proposing a key.
    Edit1->setText("");
}
