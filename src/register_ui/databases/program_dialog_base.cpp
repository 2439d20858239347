#include "register_ui/databases/program_dialog_base.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <stdexcept>

#include "core/cp1250.h"
#include "core/notify.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/question_box.h"
#include "forms/text_bridge.h"
#include "velmira/db_record_io.h"
#include "velmira/status_bytes.h"

namespace bazy {

void OknoProgramowaniaBazy::Programowanie(OpisProgramowania opis) {
    opis_ = std::move(opis);
    formy::PrzyWyjsciu(opis_.numer, [this] { Edit1Exit(); });
    if (opis_.poEnter) formy::PrzyEnter(opis_.numer, [this] { opis_.poEnter->setFocus(Qt::TabFocusReason); });
    if (opis_.programuj) formy::Obsluz(opis_.programuj, [this] { BitBtn2Click(); });
    if (opis_.zPytaniem)
        pytanie_ = OknoBazy::PytanieStatystyk(opis_.pytanie, [this] { Zapisz(true); }, [this] { Zapisz(false); });
}

const kv::baza::UkladRekordu* OknoProgramowaniaBazy::UkladZapisu() const {
    return kv::baza::UkladDla(NumerBazy(), ModelZapisu());
}

std::size_t OknoProgramowaniaBazy::PoleZapisu(std::string_view nazwa) const {
    const kv::baza::UkladRekordu* u = UkladZapisu();
    const int pole = u ? kv::baza::Pole(*u, nazwa) : kv::baza::kBrakPola;
    if (pole == kv::baza::kBrakPola) throw std::logic_error("no such field in the record written");
    return static_cast<std::size_t>(pole);
}

bool OknoProgramowaniaBazy::Zajety() const {
    const auto rekordy = RekordyZajetosci();
    return std::any_of(rekordy.begin(), rekordy.end(), [](std::span<std::string> r) { return !r.empty() && !r[0].empty(); });
}

void OknoProgramowaniaBazy::Wczytany() {
    const auto r = Rekord();
    Pola().ZRekordu(r);
    Statystyki().ZRekordu(r);
}

void OknoProgramowaniaBazy::Domyslne(unsigned chwila) const {
    Pola().Domyslne(chwila);
    Statystyki().Domyslne(chwila);
}

void OknoProgramowaniaBazy::Wolny() {
    Domyslne(chwila::Wolny);
    ZwolnijRekordy();
}

void OknoProgramowaniaBazy::ZwolnijRekordy() const {
    for (std::span<std::string> r : RekordyZajetosci())
        if (!r.empty()) r[0].clear();
}

void OknoProgramowaniaBazy::PoZapisie() { Domyslne(chwila::PoZapisie); }

void OknoProgramowaniaBazy::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) wczytanie_.Zapomnij();
    OknoBazy::showEvent(e);
}

void OknoProgramowaniaBazy::FormShow() {
    opis_.numer->setFocus(Qt::OtherFocusReason);
    PrzyPokazaniu();
    if (!SprawdzKase()) return;
    ProponujNumer();
}

void OknoProgramowaniaBazy::ProponujNumer(bool poZapisie) {
    if (opis_.stanZKasy) {
        // Field 0 says whether record 1 is free ("1") or taken ("0"); field 2 is the first free
        // number, which a write always takes. What the answer did not bring stays as it was.
        StanBazyKasy(1);
        const bool pierwszyWolny = WolnyRekord.StanRekordu() != "0";
        opis_.numer->setText(poZapisie || !pierwszyWolny ? formy::DoQt(WolnyRekord.WolnyNumer())
                                                         : QStringLiteral("1"));
    } else if (const auto n = WolnyNumer()) {
        opis_.numer->setText(QString::number(*n));
    }
    opis_.numer->setFocus(Qt::OtherFocusReason);
}

void OknoProgramowaniaBazy::Edit1Exit() {
    if (!wczytanie_.Wczytac()) return;  // the same number, typed into since it was loaded
    wczytanie_.Zapomnij();  // until the register tells
    if (!SprawdzKase()) {
        opis_.numer->setFocus(Qt::OtherFocusReason);
        close();
        return;
    }
    const int n = opis_.pustyToJeden && opis_.numer->text().isEmpty() ? 1 : formy::Calkowita(opis_.numer);
    switch (CzytajCicho(n)) {
        case Odczyt::Jest:
            Wczytany();
            wczytanie_.Wczytano(opis_.numer);
            break;
        case Odczyt::Brak:
            Wolny();
            wczytanie_.Wczytano(opis_.numer);
            break;
        // Whether the number is free is not known: the controls and the record stay, so a
        // record in use is never overwritten without the question, and nothing is written
        // until the number is read again.
        case Odczyt::Cisza: ZglosCisze(); break;
    }
}

bool OknoProgramowaniaBazy::NumerZnany() {
    if (wczytanie_.Wczytany(opis_.numer)) return true;
    PokazBlad("Nieznana odpowiedź kasy dla tego numeru rekordu."_w,
              "Opuść pole numeru rekordu, aby odczytać rekord ponownie."_w);
    opis_.numer->setFocus(Qt::OtherFocusReason);
    return false;
}

void OknoProgramowaniaBazy::BitBtn2Click() {
    // The question waits for its answer: nothing is written behind it.
    if (pytanie_ && pytanie_->isVisible()) return;
    if (!NumerZnany()) return;
    if (!SprawdzKase()) return;
    if (!MoznaZapisac()) return;
    if (Zajety() && PytaOStatystyki() && pytanie_) return pytanie_->Pokaz();
    // A database without the question writes on the check just made; the others check again
    // as their answers do.
    Zapisz(opis_.zerujBezPytania, opis_.zPytaniem);
}

void OknoProgramowaniaBazy::Zapisz(bool zerujStatystyki, bool sprawdz) {
    if (!NumerZnany()) return;  // the number was changed while the question showed
    if (sprawdz && !SprawdzKase()) return;
    if (!MoznaZapisac()) return;
    if (opis_.stanZKasy) {
        StanBazyKasy(formy::Calkowita(opis_.numer));
        if (WolnyRekord.StanRekordu() == "1") Statystyki().Domyslne();
    }
    const kv::baza::UkladRekordu* u = UkladZapisu();
    if (!u) return;
    const std::span<std::string> rekord = u->rekord();
    KopiaRekordu kopia(rekord);
    Pola().DoRekordu(rekord);
    const formy::Wiazanie statystyki = Statystyki();
    if (zerujStatystyki)
        statystyki.DomyslneDoRekordu(rekord);
    else
        statystyki.DoRekordu(rekord);
    Uzupelnij(rekord, zerujStatystyki);
    rekord[u->NumerRekordu()] = formy::ZQt(opis_.numer->text());
    if (KasaWriteDbRecord(true, NumerBazy(), ModelZapisu()) != 0) {
        opis_.numer->setFocus(Qt::OtherFocusReason);
        return;
    }
    kopia.Zapisany();
    wczytanie_.Zapomnij();
    ProponujNumer(/*poZapisie*/ true);
    PoZapisie();
}
}  // namespace bazy
