/*
 * Programs a shortcut key on model 7. It adds a payment-form list under the status rows, filled on
 * showing with cash and the payment-form names that read quietly from the register. The list is
 * enabled only while RadioButton1 (ends the receipt) is chosen. The names are kept by slot in
 * NazwyFormPlatnosci, so the chosen name maps back to its form number when the key is written to
 * field 4. When a key is loaded, its field 4 selects the matching name.
 */
#include "register_ui/databases/key_program_dialog_jx.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/records.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/focus.h"
#include "forms/text_bridge.h"
#include "register_ui/databases/key_lookups.h"
#include "velmira/db_catalogue.h"
#include "velmira/status_bytes.h"

// The size is the fixed slot count of the payment-form database for model 7; index i holds form
// i+1.
std::array<std::string, kv::baza::StalaLiczbaSlotow(kv::baza::Baza::FormyPlatnosci, 7)> NazwyFormPlatnosci;

formy::OknoGlobalne<TForm42_jx> Form42_jx;

namespace {
const QString kGotowka = QString::fromUtf8("GOTÓWKA");

// The first item chosen, its text shown also when another text was typed or set over it.
void PierwszaPozycja(QComboBox* lista) {
    if (lista->count() == 0) return;
    lista->setCurrentIndex(0);
    // The list is editable, so its edit text can differ from the selected item; setting it again
    // shows item 0.
    lista->setEditText(lista->itemText(0));
}
}  // namespace

TForm42_jx::TForm42_jx()
    : OknoProgramowaniaKlawiszy({.nazwa = "Form42_jx",
                                 .tlo = {440, 360},
                                 .status1 = "kończy paragon",
                                 .status0 = "nie kończy paragonu",
                                 // Keys 1..8 only: keys 9 and 10 are typed, never proposed.
                                 .klawiszy = [] { return 8; },
                                 .enterDalej = false}) {
    formy::Etykieta(this, "Label8", 40, Y() + 3, QString::fromUtf8("FORMA PŁATNOŚCI"), 146);
    ComboBox1 = formy::Lista(this, KV(ComboBox1), {190, Y(), 200, 22}, true);
    ComboBox1->setEnabled(false);
    setTabOrder(RadioButton2, ComboBox1);
    setTabOrder(ComboBox1, BitBtn2);
    formy::PrzyWyjsciu(Edit2, [this] {
        // The goods name is looked up on leaving Edit2 only on LirsoJx models.
        if (kv::baza::LirsoJx(ModelKasy.TypKasy)) SzukajNazwy();
    });
    // Releasing the mouse or a key on a status choice switches the payment form with it.
    const auto naJeden = [this] {
        if (RadioButton1->isChecked()) ComboBox1->setEnabled(true);
    };
    const auto naZero = [this] {
        if (RadioButton2->isChecked()) ComboBox1->setEnabled(false);
    };
    formy::PoPuszczeniuMyszy(RadioButton1, naJeden);
    formy::PoPuszczeniuKlawisza(RadioButton1, naJeden);
    formy::PoPuszczeniuMyszy(RadioButton2, naZero);
    formy::PoPuszczeniuKlawisza(RadioButton2, naZero);
}

void TForm42_jx::FormShow() {
    Edit1->setFocus(Qt::OtherFocusReason);
    // A register that does not answer keeps the last list of payment forms.
    if (SprawdzKase()) {
        ProponujNumer();
        CzytajFormy();
    }
    // These run whether or not the register answered, so the list's enabled state follows the
    // status choice and the first item is shown.
    WlaczFormy();
    PierwszaPozycja(ComboBox1);
}

void TForm42_jx::CzytajFormy() {
    ComboBox1->clear();
    ComboBox1->addItem(kGotowka);
    // Names are cleared first so that a form which no longer reads maps to no number.
    for (auto& n : NazwyFormPlatnosci) n.clear();
    const kv::baza::UkladRekordu* u = kv::baza::UkladDla(kv::baza::kFormyPlatnosci, ModelKasy.TypKasy);
    // When the model has no payment-form layout, the loop does not run and the list holds only
    // cash.
    for (int i = 1; u && i <= static_cast<int>(NazwyFormPlatnosci.size()); ++i) {
        const bazy::Odczyt o = CzytajCichoZBazy(kv::baza::kFormyPlatnosci, i);
        if (o == bazy::Odczyt::Jest) {
            NazwyFormPlatnosci[i - 1] = u->rekord()[0];
            ComboBox1->addItem(formy::DoQt(NazwyFormPlatnosci[i - 1]));
        }
        // Silence has been told by the key search; the forms after it are not waited for.
        if (o == bazy::Odczyt::Cisza) break;
    }
    PierwszaPozycja(ComboBox1);
}

void TForm42_jx::WlaczFormy() { ComboBox1->setEnabled(RadioButton1->isChecked()); }

QString TForm42_jx::NumerFormyPlatnosci(const QString& nazwa) const {
    const std::string szukana = formy::ZQt(nazwa);
    int numer = 0;
    for (std::size_t i = 0; i < NazwyFormPlatnosci.size(); ++i)
        if (!NazwyFormPlatnosci[i].empty() && NazwyFormPlatnosci[i] == szukana) numer = static_cast<int>(i) + 1;
    return QString::number(numer);
}

void TForm42_jx::Uzupelnij(std::span<std::string> rekord, bool) const {
    if (RadioButton1->isChecked()) {
        rekord[2] = "1";
        // Field 4 takes the form number only for a key that ends the receipt; otherwise it is "0".
        rekord[4] = formy::ZQt(NumerFormyPlatnosci(ComboBox1->currentText()));
    } else {
        rekord[2] = "0";
        rekord[4] = "0";
    }
}

void TForm42_jx::Wczytany() {
    // Field 4 is taken before the base load; a record shorter than five fields gives an empty
    // text, which NazwaFormy rejects, so the list is left unchanged.
    const std::string forma = Rekord().size() > 4 ? Rekord()[4] : std::string();
    OknoProgramowaniaKlawiszy::Wczytany();
    // "0" selects cash. A form that does not read leaves the list selection as it was.
    if (forma == "0") {
        PierwszaPozycja(ComboBox1);
    } else if (const auto nazwa = klawisze::NazwaFormy(forma)) {
        ComboBox1->setCurrentText(*nazwa);
    }
    WlaczFormy();
}

void TForm42_jx::Wolny() {
    OknoProgramowaniaKlawiszy::Wolny();
    WlaczFormy();
}
