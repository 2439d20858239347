// The database writers: register records read one by one and written as lines of a database
// text file that replaces its target only when the run is over.
#include "dbfiles/database_save.h"

#include <charconv>
#include <set>

#include "core/cp1250.h"
#include "core/device_wait.h"
#include "core/notify.h"
#include "core/port.h"
#include "core/records.h"
#include "dbfiles/database_file.h"
#include "velmira/answer_readers.h"
#include "velmira/converters.h"
#include "velmira/db_catalogue.h"
#include "velmira/db_record_io.h"
#include "velmira/register_info.h"
#include "velmira/status_bytes.h"

const std::string kSposobNieczytelnegoRekordu =
    "Plik nie został zapisany. Powtórz operację; gdy błąd się powtarza, sprawdź połączenie kasy z komputerem."_w;

namespace {

using kv::baza::Baza;
using kv::plik::UkladLinii;

// After a failed read: does the register still answer? An answer (an empty slot's refusal)
// says so; a read that got none has ended the run's action; otherwise the clock query asks.
// When it does not, `w` becomes the exchange that decided.
bool KasaOdpowiada(kv::WynikWymiany& w) {
    if (!PortKomunikacyjny.IsOpen()) return false;
    if (kv::Odpowiedziala(w)) return true;
    if (kv::AkcjaZakonczona()) return false;
    w = ZapytajZegarKasy();
    return w == kv::WynikWymiany::Odpowiedz;
}

// A read without an answer: a stop asked for meanwhile (the wait ended on it) stops the run;
// otherwise the register is silent, which is told once (a closed port was told by the send step).
// A register that answered the check with its error has told that error, not silence.
WynikPracy Milczenie(kv::WynikWymiany w) {
    if (ZatrzymanieZadane()) return WynikPracy::Przerwana;
    if (PortKomunikacyjny.IsOpen() && !kv::Odpowiedziala(w)) kv::PowiedzOBrakuOdpowiedzi();
    return WynikPracy::KasaMilczy;
}

WynikPracy BladZapisu() {
    PokazBlad(kBladZapisuPliku, "");
    return WynikPracy::BladPliku;
}

// A record read whose answer came but cannot be read (a damaged byte on the line) is asked for
// once more: a default line or a skipped record in its place would leave the record out of the
// file unseen.
template <class Odczyt>
kv::WynikWymiany CzytajPonownieNieczytelny(Odczyt czytaj) {
    const kv::WynikWymiany w = czytaj();
    return w == kv::WynikWymiany::Nieczytelna ? czytaj() : w;
}

// The record still could not be read: told once, and the run ends as on silence (the file, or
// the archive, is not written).
WynikPracy NieczytelnyRekord() {
    kv::PowiedzRaz(kKomunikatZlaOdpowiedzKasy, kSposobNieczytelnegoRekordu);
    return WynikPracy::KasaMilczy;
}

// Steps every writer takes before its first record: the register check, the file, the header.
// Zakonczona when the records may follow.
WynikPracy Poczatek(int bezNaglowka, PlikZapisywanyCaly& plik) {
    if (!SprawdzKase()) return Milczenie(OstatniaWymiana());
    if (!plik.Otworz()) return BladZapisu();
    if (!bezNaglowka && !plik.Dopisz(kv::plik::NaglowekPliku(StatusKasy.WersjaUrzadzenia()))) return BladZapisu();
    return WynikPracy::Zakonczona;
}

// The line of the global record of the layout; a key quantity that will not convert (a register
// read always gives a number) is reported as a write failure rather than leave the worker.
bool LiniaRekordu(const UkladLinii& u, std::string& linia) {
    try {
        linia = kv::plik::LiniaPliku(u, u.rekord->rekord());
        return true;
    } catch (const kv::BladKonwersji& e) {
        PokazBlad(kBladZapisuPliku, e.what());
        return false;
    }
}

// The slot writer: records 1..liczba of database `baza`, each as its line or the default line.
// `uklad` nullptr: the slots are read but no record line is written.
WynikPracy ZapisSlotow(std::uint8_t baza, const UkladLinii* uklad, int limit, int bezNaglowka, int liczba,
                       PlikZapisywanyCaly& plik, kv::Postep& dialog, kv::Postep& archiwum) {
    kv::AkcjaUrzadzenia akcja;  // a run ends at the first read that gets no answer
    if (auto w = Poczatek(bezNaglowka, plik); w != WynikPracy::Zakonczona) return w;
    std::string linia;
    for (int n = 1; n <= liczba; ++n) {
        if (ZatrzymanieZadane()) return WynikPracy::Przerwana;
        if (limit >= 0 && liczba > limit) break;
        dialog.Pozycja(n);
        archiwum.Krok();
        kv::WynikWymiany w = CzytajPonownieNieczytelny([&] { return CzytajRekordBazy(baza, n); });
        if (w == kv::WynikWymiany::Odpowiedz) {
            if (uklad && !LiniaRekordu(*uklad, linia)) return WynikPracy::BladPliku;
        } else if (w == kv::WynikWymiany::Nieczytelna) {
            return NieczytelnyRekord();
        } else {
            if (!KasaOdpowiada(w)) return Milczenie(w);
            if (uklad) linia = kv::plik::LiniaDomyslna(*uklad, uklad->rekord->rekord());
        }
        if (uklad && !plik.Dopisz(linia)) return BladZapisu();
    }
    return WynikPracy::Zakonczona;
}

std::uint8_t Model() { return ModelKasy.TypKasy; }

// The slot writer of a database of the catalogue, its count on the model the limit. A model that
// keeps the other database of the number (drivers and cashiers) reads the slots and writes no
// record line, as does a model whose record type has no line.
WynikPracy ZapisBazy(Baza baza, int bezNaglowka, int liczba, PlikZapisywanyCaly& plik, kv::Postep& dialog,
                     kv::Postep& archiwum) {
    const std::uint8_t numer = kv::baza::Numer(baza);
    const UkladLinii* u = kv::baza::UkladBazy(baza, Model()) ? kv::plik::UkladLiniiDla(numer, Model()) : nullptr;
    return ZapisSlotow(numer, u, kv::baza::LiczbaSlotow(baza, Model()), bezNaglowka, liczba, plik, dialog, archiwum);
}

// A record number as the register sends it: decimal digits, within int.
bool NumerRekordu(const std::string& t, int& numer) {
    if (t.empty() || t.size() > 9) return false;
    const auto [koniec, blad] = std::from_chars(t.data(), t.data() + t.size(), numer);
    return blad == std::errc() && koniec == t.data() + t.size() && numer >= 0;
}

WynikPracy LancuchTowarow(const UkladLinii* uklad, int liczba, PlikZapisywanyCaly& plik, kv::Postep& dialog,
                          kv::Postep& archiwum, KoniecLancucha& koniec) {
    const std::uint8_t model = Model();
    std::set<std::string> zapisane;  // own numbers of the lines written
    int numer = 0, nastepny = 0, przebieg = 1, porazki = 0;
    std::string linia;
    // A record whose next-record field is not a whole number (a damaged byte on the line) cannot
    // be read: the walk has no way on from it, and ending there would pass the goods read so far
    // off as the whole database. An answer with fewer separators than the record has fields (a
    // separator changed on the line) has no next-record field at all: what stands there is the
    // following field's text, at the end the check digits, which may well read as a number.
    const auto czytaj = [&] {
        const kv::WynikWymiany w = CzytajRekordTowaru(numer, model);
        if (w != kv::WynikWymiany::Odpowiedz || !uklad) return w;
        const bool calaOdpowiedz = kv::baza::SeparatoryOdpowiedzi(BladUrzadzenia.OdpowiedzUrzadzenia()) >=
                                   kv::baza::LiczbaCzesciOdczytu(*uklad->rekord);
        return calaOdpowiedz && NumerRekordu(uklad->rekord->rekord().back(), nastepny) ? w
                                                                                       : kv::WynikWymiany::Nieczytelna;
    };
    do {
        if (ZatrzymanieZadane()) return WynikPracy::Przerwana;
        dialog.Pozycja(przebieg++);
        archiwum.Krok();
        // The first record's answer that cannot be read is asked for once more, as a slot's is:
        // the walk starts from it, and without it the file would hold no goods at all. A later
        // one counts as a failed read of the walk's repeat.
        kv::WynikWymiany w = zapisane.empty() ? CzytajPonownieNieczytelny(czytaj) : czytaj();
        if (w == kv::WynikWymiany::Nieczytelna && zapisane.empty()) return NieczytelnyRekord();
        if (w == kv::WynikWymiany::Odpowiedz) {
            porazki = 0;
            if (!uklad) break;  // a model without goods lines: nothing is written
            const auto rekord = uklad->rekord->rekord();
            if (!zapisane.insert(rekord[uklad->PoleNumeru()]).second) break;   // back to a record written
            if (!LiniaRekordu(*uklad, linia)) return WynikPracy::BladPliku;
            if (!plik.Dopisz(linia)) return BladZapisu();
            numer = nastepny;
        } else {
            if (!KasaOdpowiada(w)) return Milczenie(w);
            if (zapisane.empty()) break;  // no first record (the register has no goods): the header only
            if (++porazki == 3) {
                koniec = {numer, static_cast<int>(zapisane.size())};
                break;
            }
        }
    } while (!zapisane.empty() && static_cast<int>(zapisane.size()) < liczba);
    return WynikPracy::Zakonczona;
}

WynikPracy NumerowaneTowary(const UkladLinii* uklad, int liczba, PlikZapisywanyCaly& plik, kv::Postep& dialog,
                            kv::Postep& archiwum) {
    std::string linia;
    for (int n = 1; n <= liczba; ++n) {
        if (ZatrzymanieZadane()) return WynikPracy::Przerwana;
        dialog.Pozycja(n);
        archiwum.Krok();
        kv::WynikWymiany w = CzytajPonownieNieczytelny([&] { return CzytajRekordTowaru(n, kv::baza::kModelVolo); });
        if (w == kv::WynikWymiany::Nieczytelna) return NieczytelnyRekord();
        if (w != kv::WynikWymiany::Odpowiedz) {
            if (!KasaOdpowiada(w)) return Milczenie(w);
            continue;  // a missing record leaves no line
        }
        if (!LiniaRekordu(*uklad, linia)) return WynikPracy::BladPliku;
        if (!plik.Dopisz(linia)) return BladZapisu();
    }
    return WynikPracy::Zakonczona;
}

}  // namespace

int LimitKlawiszy(std::uint8_t typKasy, const std::string& nazwa) {
    switch (typKasy) {
        case 1:
            if (nazwa == "QRT") return 60;
            [[fallthrough]];
        case 2:
            if (nazwa == "Lirso Standard") return 10;
            if (nazwa == "Lirso Plus") return 20;
            return -1;
        case 3: return 60;
        case 5:
            if (nazwa == "Lirso Plus 2.01") return 10;
            if (nazwa == "Lirso Plus+ 2.01") return 20;
            return -1;
        case 6: return 10;
        case 7: return nazwa == "Lirso 3.01" ? 10 : -1;
        default: return -1;
    }
}

WynikPracy ZapisBazyOpakowanDoPliku(int bezNaglowka, int liczba, PlikZapisywanyCaly& plik, kv::Postep& dialog,
                                    kv::Postep& archiwum) {
    return ZapisBazy(Baza::Opakowania, bezNaglowka, liczba, plik, dialog, archiwum);
}

WynikPracy ZapisBazyKasjerowDoPliku(int bezNaglowka, int liczba, PlikZapisywanyCaly& plik, kv::Postep& dialog,
                                    kv::Postep& archiwum) {
    return ZapisBazy(Baza::Kasjerzy, bezNaglowka, liczba, plik, dialog, archiwum);
}

WynikPracy ZapisBazyKierowcowDoPliku(int bezNaglowka, int liczba, PlikZapisywanyCaly& plik, kv::Postep& dialog,
                                     kv::Postep& archiwum) {
    return ZapisBazy(Baza::Kierowcy, bezNaglowka, liczba, plik, dialog, archiwum);
}

WynikPracy ZapisBazyRabatowDoPliku(int bezNaglowka, int liczba, PlikZapisywanyCaly& plik, kv::Postep& dialog,
                                   kv::Postep& archiwum) {
    // The VOLO discounts on model 4.
    return ZapisBazy(*kv::baza::BazaModelu(kv::baza::kRabaty, Model()), bezNaglowka, liczba, plik, dialog, archiwum);
}

WynikPracy ZapisBazyFormPlatnosciDoPliku(int bezNaglowka, int liczba, PlikZapisywanyCaly& plik, kv::Postep& dialog,
                                         kv::Postep& archiwum) {
    return ZapisBazy(Baza::FormyPlatnosci, bezNaglowka, liczba, plik, dialog, archiwum);
}

WynikPracy ZapisBazyKlawiszySkrotuDoPliku(int bezNaglowka, int liczba, PlikZapisywanyCaly& plik, kv::Postep& dialog,
                                          kv::Postep& archiwum) {
    return ZapisSlotow(kv::baza::kKlawisze, kv::plik::UkladLiniiDla(kv::baza::kKlawisze, Model()),
                       LimitKlawiszy(Model(), StatusKasy.NazwaUrzadzenia()), bezNaglowka, liczba, plik, dialog,
                       archiwum);
}

WynikPracy ZapisBazyGrupTowarowychDoPliku(int bezNaglowka, int liczba, PlikZapisywanyCaly& plik, kv::Postep& dialog,
                                          kv::Postep& archiwum) {
    return ZapisBazy(Baza::GrupyTowarowe, bezNaglowka, liczba, plik, dialog, archiwum);
}

WynikPracy ZapisBazyTowarowDoPliku(int bezNaglowka, int liczba, PlikZapisywanyCaly& plik, kv::Postep& dialog,
                                   kv::Postep& archiwum, KoniecLancucha* koniec) {
    kv::AkcjaUrzadzenia akcja;  // a run ends at the first read that gets no answer
    KoniecLancucha k;
    if (auto w = Poczatek(bezNaglowka, plik); w != WynikPracy::Zakonczona) return w;
    const UkladLinii* u = kv::plik::UkladLiniiDla(kv::baza::kTowary, Model());
    const WynikPracy w = kv::baza::Volo(Model()) ? NumerowaneTowary(u, liczba, plik, dialog, archiwum)
                                      : LancuchTowarow(u, liczba, plik, dialog, archiwum, k);
    if (koniec) *koniec = k;
    return w;
}

std::string KomunikatPrzerwanegoZapisu(int zapisane, int liczba) {
    return "Zapis przerwany: plik zawiera tylko "_w + std::to_string(zapisane) + " z " + std::to_string(liczba) +
           " rekordów."_w;
}

void PokazUcietyLancuch(const KoniecLancucha& k) {
    PokazBlad("Nie odczytano rekordu towaru nr "_w + std::to_string(k.numer) + ".",
              "Zapisano "_w + std::to_string(k.zapisane) + " rekordów."_w);
}

WynikPracy WatekZapisuBazy(std::uint8_t rodzajBazy, const std::string& sciezka, int liczba, kv::Postep& dialog,
                           kv::Postep& archiwum, int* zapisane) {
    if (zapisane) *zapisane = -1;
    kv::AkcjaUrzadzenia akcja;
    PlikZapisywanyCaly plik(sciezka);
    KoniecLancucha koniec;
    WynikPracy w;
    using namespace kv::baza;
    switch (rodzajBazy) {
        case kOpakowania: w = ZapisBazyOpakowanDoPliku(0, liczba, plik, dialog, archiwum); break;
        case kKlawisze: w = ZapisBazyKlawiszySkrotuDoPliku(0, liczba, plik, dialog, archiwum); break;
        case kKasjerzy:
            w = Volo(Model()) ? ZapisBazyKierowcowDoPliku(0, liczba, plik, dialog, archiwum)
                              : ZapisBazyKasjerowDoPliku(0, liczba, plik, dialog, archiwum);
            break;
        case kFormyPlatnosci: w = ZapisBazyFormPlatnosciDoPliku(0, liczba, plik, dialog, archiwum); break;
        case kRabaty: w = ZapisBazyRabatowDoPliku(0, liczba, plik, dialog, archiwum); break;
        case kTowary: w = ZapisBazyTowarowDoPliku(0, liczba, plik, dialog, archiwum, &koniec); break;
        case kGrupyTowarowe: w = ZapisBazyGrupTowarowychDoPliku(0, liczba, plik, dialog, archiwum); break;
        default: return WynikPracy::Zakonczona;
    }
    if (w == WynikPracy::KasaMilczy || w == WynikPracy::BladPliku) return w;  // the file is dropped with `plik`
    if (w == WynikPracy::Przerwana && !plik.Otwarty()) return w;  // stopped before anything was written
    // Finished or stopped: what was written replaces the file.
    const int linie = plik.Dopisane() - 1;  // the header is the first piece
    if (!plik.Zatwierdz()) return BladZapisu();
    if (w == WynikPracy::Przerwana) {
        if (zapisane) *zapisane = linie;
        return w;
    }
    dialog.Pozycja(0);
    if (koniec.Uciety())
        PokazUcietyLancuch(koniec);
    else
        dialog.Koniec();
    if (rodzajBazy == kKlawisze) {
        archiwum.Pozycja(0);
        archiwum.Koniec();
    } else if (rodzajBazy == kTowary && Volo(Model())) {
        archiwum.Pozycja(0);
    }
    return WynikPracy::Zakonczona;
}
