/*
 * Drives the read-by-number dialogs. BitBtn2Click checks the register, reads the typed number,
 * shows the record and, in a delete dialog, opens the confirmation. BitBtn3Click deletes the
 * number kept from that read. przeczytany_ links the two, so a delete acts on the number of the
 * last good read, not on the edit's current text.
 */
#include "register_ui/databases/number_dialog_base.h"

#include <QLineEdit>
#include <QPushButton>

#include "forms/handlers.h"
#include "forms/question_box.h"
#include "forms/text_bridge.h"
#include "velmira/db_record_io.h"
#include "velmira/register_info.h"
#include "velmira/status_bytes.h"

namespace bazy {

void OknoNumeruBazy::Numer(OpisNumeru opis) {
    opis_ = std::move(opis);
    formy::Obsluz(opis_.czytaj, [this] { BitBtn2Click(); });
    if (opis_.kasowanie)
        pytanie_ = OknoBazy::PytanieKasowania(
            opis_.pytanie, [this] { BitBtn3Click(); }, [this] { opis_.numer->setFocus(Qt::OtherFocusReason); },
            opis_.rozmiarPytania);
}

std::int32_t OknoNumeruBazy::Czytaj(int n) { return OdczytRekorduBazy(true, NumerBazy(), n); }

void OknoNumeruBazy::Przeczytany(int) { opis_.etykiety.Pokaz(Rekord()); }

void OknoNumeruBazy::BitBtn2Click() {
    const PolitykaNumeru& p = opis_.polityka;
    // Unless the confirmation comes up, the number edit gets the focus for the next number.
    struct NaKoniec {
        const OpisNumeru& o;
        bool pytanie = false;
        ~NaKoniec() {
            if (o.polityka.fokusNaNumer && !pytanie) o.numer->setFocus(Qt::OtherFocusReason);
        }
    } naKoniec{opis_};
    if (!SprawdzKase()) {
        if (p.resetBezKasy) opis_.etykiety.Resetuj();
        return;
    }
    const QString tekst = opis_.numer->text();
    // An empty edit reads record 1: "" reads 1, "5" reads 5.
    const int n = tekst.isEmpty() ? 1 : formy::Calkowita(tekst);
    if (Czytaj(n) != 0) {
        if (p.resetPoBledzie) opis_.etykiety.Resetuj();
        return;
    }
    przeczytany_ = NumerDoKasowania(n);
    Przeczytany(n);
    if (pytanie_) {
        // The flag is set before Pokaz so the destructor leaves the focus on the confirmation
        // rather than moving it to the number edit.
        naKoniec.pytanie = true;
        pytanie_->Pokaz();
    }
}

void OknoNumeruBazy::BitBtn3Click() {
    if (!SprawdzKase()) return;
    if (KasaDeleteDbRecord(NumerBazy(), przeczytany_) != 0) return;
    PoKasowaniu();
}

void OknoNumeruBazy::PoKasowaniu() {
    PingKasy();
    opis_.etykiety.Resetuj();
    opis_.numer->setFocus(Qt::OtherFocusReason);
}
}  // namespace bazy
