/*
 * Drives a dialog whose records are picked by name from a list. Lista wires the list change, the
 * delete button and its confirmation. FormShow checks the register and scans the records into the
 * list and their list elements. Picking a name shows its element through the label map. A
 * confirmed delete removes the number in the number label, rescans, and resets the labels. List
 * elements are filled only by SkanujListe.
 */
#include "register_ui/databases/list_dialog_base.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "core/cp1250.h"
#include "core/notify.h"
#include "forms/drop_down_list.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/question_box.h"
#include "forms/text_bridge.h"
#include "velmira/db_record_io.h"
#include "velmira/status_bytes.h"

namespace bazy {

namespace {

const QString kTekstKresek = QStringLiteral("---");

// The record holds no record (its number field is empty): a list element never filled or
// emptied by a scan.
bool Pusty(std::span<const std::string> element, const kv::baza::UkladRekordu& u) {
    // An element too short to hold the number field also counts as empty.
    return element.size() <= u.NumerRekordu() || element[u.NumerRekordu()].empty();
}

}  // namespace

// The list loses the focus while the window is taken down, and an editable list whose text
// names an item then says it was picked: by then this class is gone, so it says nothing.
OknoListyBazy::~OknoListyBazy() {
    // A dialog whose Lista was never called has no list to silence.
    if (!opis_.lista) return;
    opis_.lista->blockSignals(true);
    if (QLineEdit* e = opis_.lista->lineEdit()) e->blockSignals(true);
}

void OknoListyBazy::Lista(OpisListy opis) {
    opis_ = std::move(opis);
    formy::PrzyZmianieListy(opis_.lista, [this] { ComboBox1Change(); });
    if (opis_.kasuj) {
        formy::Obsluz(opis_.kasuj, [this] { BitBtn2Click(); });
        // The second callback puts the focus back on the list only when the policy asks for it.
        pytanie_ = OknoBazy::PytanieKasowania(opis_.pytanie, [this] { BitBtn3Click(); }, [this] {
            if (opis_.polityka.fokusPoKasowaniu) opis_.lista->setFocus(Qt::OtherFocusReason);
        });
    }
}

int OknoListyBazy::SkanujListe() {
    const kv::baza::UkladRekordu* u = Uklad();
    opis_.lista->clear();
    if (!u) return 0;
    const int n = LiczbaRekordow();
    int pierwszy = 0;
    for (int k = 1; k <= n; ++k) {
        const std::span<std::string> element = opis_.element(k);
        const Odczyt o = CzytajCicho(k);
        if (o == Odczyt::Jest) {
            const std::span<std::string> rekord = u->rekord();
            // Only as many fields as both the record and the element hold are copied. The number
            // field then gets k: reading record 3 stores "3", which the number label later shows
            // and delete uses.
            std::copy_n(rekord.begin(), std::min(rekord.size(), element.size()), element.begin());
            if (u->NumerRekordu() < element.size()) element[u->NumerRekordu()] = std::to_string(k);
            opis_.lista->addItem(formy::DoQt(element[0]));
            // Numbers start at 1, so 0 means none read yet, and pierwszy keeps the lowest number
            // read.
            if (!pierwszy) pierwszy = k;
            continue;
        }
        for (auto& p : element) p.clear();
        // Silence ends the scan. Every element from k to n is emptied, so none keeps a stale
        // record, and the silence is reported once.
        if (o == Odczyt::Cisza) {
            for (int j = k + 1; j <= n; ++j)
                for (auto& p : opis_.element(j)) p.clear();
            ZglosCisze();
            break;
        }
    }
    return pierwszy;
}

void OknoListyBazy::PokazElement(int k) { opis_.etykiety.Pokaz(opis_.element(k)); }

void OknoListyBazy::UstawTekst(TekstListy t, int pierwszy) {
    switch (t) {
        case TekstListy::Pusty: opis_.lista->setEditText(""); break;
        case TekstListy::PierwszyOdczytany:
            if (pierwszy) {
                opis_.lista->setEditText(formy::DoQt(opis_.element(pierwszy)[0]));
                PokazElement(pierwszy);
            } else {
                opis_.lista->setEditText("");
                opis_.etykiety.Resetuj();
            }
            break;
        case TekstListy::PierwszyElement: opis_.lista->setEditText(formy::DoQt(opis_.element(1)[0])); break;
        case TekstListy::BezZmiany: break;
    }
}

void OknoListyBazy::FormShow() {
    const PolitykaListy& p = opis_.polityka;
    if (p.fokusPrzyPokazaniu) opis_.lista->setFocus(Qt::OtherFocusReason);
    if (p.resetPrzyPokazaniu) {
        opis_.etykiety.Resetuj();
        opis_.lista->setEditText("");
    }
    // The resets above happen even when the register check fails; the scan runs only after it
    // passes.
    if (!SprawdzKase()) return;
    UstawTekst(p.poPokazaniu, SkanujListe());
}

void OknoListyBazy::ComboBox1Change() {
    const kv::baza::UkladRekordu* u = Uklad();
    if (!u) return;
    const std::string tekst = formy::ZQt(opis_.lista->currentText());
    for (int k = 1; k <= LiczbaRekordow(); ++k) {
        const std::span<std::string> element = opis_.element(k);
        // Every matching element is shown in turn, so with equal names the highest number stays on
        // the labels.
        if (!Pusty(element, *u) && element[0] == tekst) PokazElement(k);
    }
}

void OknoListyBazy::BitBtn2Click() {
    if (opis_.polityka.pustyWyborOdrzucony && opis_.lista->currentText().isEmpty()) {
        PokazBlad("Błąd interfejsu"_w, "Nie wybrano rekordu");
        return;
    }
    if (pytanie_) pytanie_->Pokaz();
}

void OknoListyBazy::BitBtn3Click() {
    const PolitykaListy& p = opis_.polityka;
    // Once the box is answered: where the focus and the list text go, whatever happened.
    struct NaKoniec {
        const OpisListy& o;
        ~NaKoniec() {
            if (o.polityka.fokusPoKasowaniu) o.lista->setFocus(Qt::OtherFocusReason);
            if (o.polityka.pustyTekstPoKasowaniu) o.lista->setEditText("");
        }
    } naKoniec{opis_};
    // A number label reading "---" names no record (nothing shown since the list was built).
    if (opis_.numer->text() == kTekstKresek) {
        PokazBlad("Błąd interfejsu"_w, "Nie wybrano rekordu");
        return;
    }
    if (!SprawdzKase()) return;
    const int n = formy::Calkowita(opis_.numer);
    // A nonzero result from the register leaves the list and labels untouched.
    if (KasaDeleteDbRecord(NumerBazy(), n) != 0) return;
    opis_.lista->setEditText("");
    const int pierwszy = SkanujListe();
    // The labels are reset after the rescan; under PierwszyOdczytany, UstawTekst then shows the
    // first record read again.
    opis_.etykiety.Resetuj();
    UstawTekst(p.poKasowaniu, pierwszy);
}
}  // namespace bazy
