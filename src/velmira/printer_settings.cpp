/*
 * Turns the setting records into VELMIRA command texts, checks their fields for bytes that would
 * split a field, recodes where needed and sends them with RozkazDrukarki. The Tresc builders send
 * nothing, though TrescNaglowka shows length warnings. Each command runs its checks before sending
 * and stops at the first that fails; header programming checks the port, then the field
 * separators, then the recoding. OdczytajZegarDrukarki is the one read here and fills clock fields
 * of Rekord<S_D_CLK> only from its own data frame.
 */
#include "velmira/printer_settings.h"

#include "core/cp1250.h"
#include "core/port.h"
#include "core/notify.h"
#include "core/records.h"
#include "core/text.h"
#include "velmira/answer_readers.h"
#include "velmira/frame.h"

namespace {

constexpr char CR = '\x0D';
constexpr int kSzerokoscPogrubionej = 20;

// The 200-character warning applies only to these model and firmware pairs, taken from fields 0
// and 1, so it stays silent until IdentyfikacjaDrukarki has filled them.
bool Liczy200Znakow() {
    const std::string& model = StatusUrzadzenia[0];
    const std::string& wersja = StatusUrzadzenia[1];
    return (model == "KORVAN Velmira" || model == "KORVAN BRELDIN QX41") &&
           (wersja == "1.01" || wersja == "1.02" || wersja == "1.03");
}

}  // namespace

std::string TrescNaglowka(const S_D_SETHDR& naglowek, int szerokosc) {
    std::size_t razem = 0;
    // Counts the bytes of all ten lines before any padding; a header of 210 bytes on a listed
    // model gives the warning and the text is still built.
    for (const auto& linia : naglowek.Linie) razem += linia.size();
    if (razem > 200 && Liczy200Znakow()) PokazBlad("Max. liczba znaków w nagłówku to 200 znaków."_w, "");

    std::string tresc = "0$f";
    bool ostrzezono = false;
    for (std::size_t i = 0; i < naglowek.Linie.size(); ++i) {
        const std::string& linia = naglowek.Linie[i];
        if (!linia.empty()) {
            const bool gruba = naglowek.Pogrubienie[i] != 0;
            const bool srodek = naglowek.Wysrodkowanie[i] != 0;
            // With width 40, a centred plain line of 30 bytes leaves 10, so it gets 5 spaces; a
            // bold line of 25 bytes leaves -5 and is warned about.
            const int zapas = (gruba ? kSzerokoscPogrubionej : szerokosc) - static_cast<int>(linia.size());
            // The bold marker comes before the padding, so centring spaces sit inside the bold
            // line.
            if (gruba) tresc += '\x0E';
            if (zapas < 0) {
                // Over-long lines go out unpadded; only the first of a command is reported.
                if (!ostrzezono) {
                    PokazBlad(gruba ? "Maksymalna długość pogrubionej linii to 20 znaków."_w
                                    : "Maksymalna długość niepogrubionej linii to 40 znaków."_w,
                              "");
                    ostrzezono = true;
                }
            } else if (srodek) {
                // Odd room rounds down: 9 free gives 4 spaces.
                tresc.append(static_cast<std::size_t>(zapas / 2), ' ');
            }
            tresc += linia;
        }
        // Empty lines still get their CR, so every header sends ten line ends.
        tresc += CR;
    }
    tresc += "\x14\xFF";
    tresc += naglowek.NumerKasy + CR + naglowek.Kasjer + CR;
    return tresc;
}

// The number is closed by 0xFF, which is why VlmFiscalize refuses 0xFF inside it.
std::string TrescFiskalizacji(const S_D_NIP& nip) { return "1$f" + nip.Nip() + '\xFF'; }

std::string TrescStawekPTU(const S_D_SETPTU& stawki) {
    std::string tresc = "7$p";
    for (int i = 0; i < 7; ++i) tresc += stawki[i] + "/";
    return tresc + stawki.NumerKasy() + CR + stawki.Kasjer() + CR;
}

std::string TrescZegara(const S_D_CLK& zegar) {
    // Seconds always go out as "0", whatever Sekunda holds.
    return zegar.Rok() + ";" + zegar.Miesiac() + ";" + zegar.Dzien() + ";" + zegar.Godzina() + ";" +
           zegar.Minuta() + ";" + "0" + "$c" + zegar.NumerKasy() + CR + zegar.Kasjer() + CR;
}

std::string TrescDatyPrzegladu(const S_D_SRVINFO& przeglad) {
    return "0$o" + przeglad.LiczbaDni() + "/" + przeglad.TekstSerwisu() + CR;
}

bool RekodujDoWyslania(const std::string& tekst, std::string& wynik) {
    std::string w = Win1250ToMazovia(tekst);
    // A text cut by the recoding comes back shorter, so a length change is the refusal test; wynik
    // is left untouched then.
    if (w.size() != tekst.size()) {
        PokazBlad("Tekst rozkazu nie mieści się w ramce: jest dłuższy niż 539 znaków lub zawiera niedozwolony znak."_w,
                  "Skróć tekst i spróbuj ponownie. Rozkaz nie został wysłany."_w);
        return false;
    }
    wynik = std::move(w);
    return true;
}

bool PolaRozkazuDozwolone(std::initializer_list<PoleRozkazu> pola) {
    for (const auto& p : pola) {
        // Stops at the first text holding any of its separator bytes, so only one message is
        // shown.
        if (p.tekst.find_first_of(p.separatory) != std::string::npos) {
            PokazBlad("Tekst zawiera znak, który rozdziela pola rozkazu."_w,
                      "Usuń z tekstu znaki końca linii i separatory pól. Rozkaz nie został wysłany."_w);
            return false;
        }
    }
    return true;
}

bool NaglowekDozwolony(const S_D_SETHDR& naglowek) {
    for (const auto& linia : naglowek.Linie)
        if (!PolaRozkazuDozwolone({{linia, "\x0D"}})) return false;
    return PolaRozkazuDozwolone({{naglowek.NumerKasy, "\x0D"}, {naglowek.Kasjer, "\x0D"}});
}

bool StawkiDozwolone(const S_D_SETPTU& stawki) {
    for (int i = 0; i < 7; ++i)
        if (!PolaRozkazuDozwolone({{stawki[i], "/\x0D"}})) return false;
    // Till and cashier end with CR only, so they may hold "/".
    return PolaRozkazuDozwolone({{stawki[7], "\x0D"}, {stawki[8], "\x0D"}});
}

std::string TekstZegaraDrukarki(const std::vector<std::string>& pola) {
    // A missing field is read as empty before DwieCyfry.
    auto pole = [&](std::size_t i) { return DwieCyfry(i < pola.size() ? pola[i] : std::string()); };
    return pole(0) + "-" + pole(1) + "-" + pole(2) + " " + pole(3) + ":" + pole(4) + ":" + pole(5);
}

// ---- Commands ----

namespace {
constexpr const char* kDomyslnyZegar = "0000-00-00 00:00:00";

bool PortOtwarty() {
    if (PortKomunikacyjny.IsOpen()) return true;
    PokazBlad("Open port error.", "");
    return false;
}
}  // namespace

void VlmSetHeader(int szerokosc) { VlmSetHeader(Rekord<S_D_SETHDR>, szerokosc); }

void VlmSetHeader(const S_D_SETHDR& naglowek, int szerokosc) {
    if (!PortOtwarty() || !NaglowekDozwolony(naglowek)) return;
    std::string tresc;
    if (!RekodujDoWyslania(TrescNaglowka(naglowek, szerokosc), tresc)) return;
    RozkazDrukarki(tresc, 0);
}

void VlmFiscalize() {
    // The tax number is checked for 0xFF only and goes out without recoding, with wait flag 1,
    // unlike the other commands in this file.
    if (PolaRozkazuDozwolone({{Rekord<S_D_NIP>.Nip(), "\xFF"}})) RozkazDrukarki(TrescFiskalizacji(Rekord<S_D_NIP>), 1);
}

void VlmSetPtu() {
    if (StawkiDozwolone(Rekord<S_D_SETPTU>)) RozkazDrukarki(TrescStawekPTU(Rekord<S_D_SETPTU>), 0);
}

void VlmReadClock() { WyslijDoDrukarki("#c"); }

std::string OdczytajZegarDrukarki(kv::WynikWymiany* wynik) {
    // NieWyslano is preset so that a failed send is reported through wynik.
    if (wynik) *wynik = kv::WynikWymiany::NieWyslano;
    if (WyslijDoDrukarki("#c") != kWyslano) return kDomyslnyZegar;
    WyczyscBuforOdbiorczy();
    const OdpowiedzDrukarki o = OdbierzDrukarki(0);
    if (wynik) *wynik = o.wynik;
    if (o.wynik == kv::WynikWymiany::Odmowa) {
        PokazBlad(BladUrzadzenia.TekstBledu(), BladUrzadzenia.OpisyBleduRazem());
        return kDomyslnyZegar;
    }
    // Only this query's own data frame is read; after silence the record stays as it was.
    if (o.wynik != kv::WynikWymiany::Odpowiedz || !o.zDanymi) return kDomyslnyZegar;
    const auto pola = PodzielOdpowiedzDrukarki(BladUrzadzenia.OdpowiedzUrzadzenia(), 6, ';', 0, 6);
    auto& zegar = Rekord<S_D_CLK>;
    // Only fields 0..5 are written; till and cashier keep their values.
    for (int i = 0; i < 6; ++i) zegar[i] = pola[i];
    return TekstZegaraDrukarki(pola);
}

void VlmSetClock() {
    const auto& z = Rekord<S_D_CLK>;
    // Fields up to the minute end with ";"; seconds are not checked because TrescZegara never
    // sends them.
    if (PolaRozkazuDozwolone({{z[0], ";"}, {z[1], ";"}, {z[2], ";"}, {z[3], ";"}, {z[4], ";"},
                              {z.NumerKasy(), "\x0D"}, {z.Kasjer(), "\x0D"}}))
        RozkazDrukarki(TrescZegara(z), 0);
}

bool VlmSetInspectionDate() {
    if (!PortOtwarty()) return false;
    const auto& p = Rekord<S_D_SRVINFO>;
    if (!PolaRozkazuDozwolone({{p.LiczbaDni(), "/\x0D"}, {p.TekstSerwisu(), "\x0D"}})) return false;
    // Accepted only when this command's own closing frame came with the code "0"; an error code
    // an earlier command left behind does not count.
    return WymianaDrukarki(TrescDatyPrzegladu(p), 0).wynik == kv::WynikWymiany::Odpowiedz;
}
