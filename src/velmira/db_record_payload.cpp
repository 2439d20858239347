// Building the "#p" payload of a database record and taking a read answer apart, both driven
// by the layout description. No device traffic here.
#include <string_view>

#include "core/cp1250.h"
#include "core/port.h"
#include "core/text.h"
#include "velmira/converters.h"
#include "velmira/db_record_io.h"
#include "velmira/register_info.h"

namespace kv::baza {

namespace {

// Start, check digits and end around the payload.
constexpr std::size_t kNarzutRamki = 6;

// Bytes that a field may not hold: they end fields or the frame on the wire, or cut the text.
bool MaZnakZakazany(const std::string& t) {
    // Each byte is tested in turn and the first match returns true, so an empty text is never
    // refused here.
    for (char c : t)
        if (c == '\t' || c == '\n' || c == '\r' || c == '\xFE' || c == '\0' || c == '\x1B')
            return true;
    return false;
}

// Accepts one to ten ASCII digits only: "12" passes, while an empty text, a sign, a space, "1,0"
// or an eleven-digit number fail.
bool SameCyfry(const std::string& t) {
    if (t.empty() || t.size() > 10) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string Cytat(const std::string& t) { return "„"_w + t + "”"_w; }

// The hint follows the multiplier Mnoz picks for the same form: three places for Ilosc, four for
// Kurs, two for every other form, including Wartosc.
std::string WskazowkaLiczby(Forma f) {
    switch (f) {
        case Forma::Ilosc:
            return "Wpisz ilość z co najwyżej trzema miejscami po przecinku, np. 1,000."_w;
        case Forma::Kurs:
            return "Wpisz kurs z co najwyżej czterema miejscami po przecinku, np. 4,2500."_w;
        default:
            return "Wpisz kwotę z co najwyżej dwoma miejscami po przecinku, np. 12,50."_w;
    }
}

// A decimal text to its whole count of hundredths, thousandths or ten-thousandths; a text
// that is not a number, or whose product is not whole, gives nothing.
std::optional<std::string> Mnoz(Forma f, const std::string& tekst) {
    // The text goes through KropkaNaPrzecinek before any multiplier sees it.
    const std::string z = KropkaNaPrzecinek(tekst);
    std::optional<std::string> w;
    // Ilosc is multiplied by 1000, Kurs by 10000, and every other form by 100, so Kwota and
    // Wartosc both travel as hundredths.
    switch (f) {
        case Forma::Ilosc: w = BezWyjatku(Razy1000, z); break;
        case Forma::Kurs: w = BezWyjatku(Razy10000, z); break;
        default: w = BezWyjatku(Razy100, z); break;
    }
    // An empty result passes through unchanged; a product that is not whole is refused, e.g.
    // "1,005" as a Kwota gives 100.5 hundredths.
    if (w && !w->empty() && !CzyCalkowita(*w)) return std::nullopt;
    return w;
}

}  // namespace

// Checks run field by field in wire order and stop at the first refusal, so odmowa names the first
// offending field in `linia`; `payload` is assigned only after every check, including the frame
// length, has passed.
bool ZbudujPayloadZapisu(const UkladRekordu& u, std::uint8_t baza, std::span<const std::string> pola,
                         std::string& payload, Odmowa& odmowa) {
    const std::string nieWyslany = "Rekord nie został wysłany: "_w;
    if (!u.zapis) {
        odmowa = {nieWyslany + "rekordów tej bazy nie programuje się."_w,
                  "Rekordy tej bazy można tylko odczytać lub usunąć."_w};
        return false;
    }
    // Example: database 5 with flag '1' starts the payload "#p5", 0xFE, "1", 0xFE; the number is
    // written in decimal with no padding.
    std::string p = "#p" + std::to_string(baza) + '\xFE' + u.flaga + '\xFE';
    for (const PoleNaLinii& pole : u.linia) {
        // `pola` is indexed by field number, so it must hold an entry for every field the layout's
        // `linia` names.
        const std::string& tekst = pola[pole.pole];
        const std::string nazwa = u.nazwy[pole.pole];
        // The XON/XOFF test comes before the wider forbidden-byte test so that these bytes get
        // their own message and hint.
        if (ZatrzymujeLacze(tekst)) {
            odmowa = {nieWyslany + "pole "_w + nazwa + " zawiera znak XON lub XOFF."_w,
                      kPowodZnakLacza + " Usuń go z pola."_w, Przyczyna::ZakazanyZnak};
            return false;
        }
        if (MaZnakZakazany(tekst)) {
            odmowa = {nieWyslany + "pole "_w + nazwa + " zawiera niedozwolony znak."_w,
                      "Usuń z pola tabulator, koniec wiersza, znak „ţ” lub inny znak sterujący."_w,
                      Przyczyna::ZakazanyZnak};
            return false;
        }
        // The record-number field must be plain digits whatever its form, and this is checked
        // before any form conversion.
        if (pole.pole == u.NumerRekordu() && !SameCyfry(tekst)) {
            odmowa = {nieWyslany + "numer rekordu "_w + Cytat(tekst) + " nie jest liczbą."_w,
                      "Wpisz numer rekordu (liczbę całkowitą)."_w, Przyczyna::ZlaLiczba};
            return false;
        }
        std::string naLinii;
        switch (pole.forma) {
            case Forma::Nazwa:
                // The limit counts the Windows-1250 bytes before they are recoded to Mazovia.
                if (tekst.size() > kMaksDlugoscRekodowania) {
                    odmowa = {nieWyslany + "pole "_w + nazwa + " jest za długie."_w,
                              "Skróć tekst pola do "_w + std::to_string(kMaksDlugoscRekodowania) + " znaków."_w,
                              Przyczyna::ZaDlugiTekst};
                    return false;
                }
                naLinii = Win1250ToMazovia(tekst);
                break;
            case Forma::Kwota:
            case Forma::Wartosc:
            case Forma::Ilosc:
            case Forma::Kurs: {
                auto w = Mnoz(pole.forma, tekst);
                if (!w) {
                    odmowa = {nieWyslany + "pole "_w + nazwa + " " + Cytat(tekst) +
                                  " nie jest poprawną liczbą."_w,
                              WskazowkaLiczby(pole.forma), Przyczyna::ZlaLiczba};
                    return false;
                }
                naLinii = *w;
                break;
            }
            case Forma::PTU:
                // The converter gives nothing for a text that is not exactly one letter A..G;
                // an empty rate field would make a record the register cannot give back.
                naLinii = LiteraPTUNaCyfre(tekst);
                if (naLinii.empty()) {
                    odmowa = {nieWyslany + "pole "_w + nazwa + " " + Cytat(tekst) + " nie jest stawką PTU."_w,
                              "Wpisz stawkę PTU jedną wielką literą od A do G."_w, Przyczyna::ZlaStawka};
                    return false;
                }
                break;
            case Forma::Tekst:
            // Tekst and Data fields go out as held; only the byte checks above apply to them.
            case Forma::Data: naLinii = tekst; break;
        }
        // Every wire text is followed by its own end byte from the layout, so the last field's end
        // byte also closes the payload.
        p += naLinii;
        p += pole.koniec;
    }
    // This is the same size test as PowodOdmowyRamki: the frame adds six bytes, and one byte of
    // the port buffer is kept for the NUL that WyslijRamke writes after the frame.
    if (p.size() + kNarzutRamki > Port::kRozmiarBufora - 1) {
        odmowa = {nieWyslany + "jest za długi dla łącza z kasą (ramka ponad 2047 bajtów)."_w,
                  "Skróć nazwę i inne teksty rekordu."_w, Przyczyna::ZaDlugaRamka};
        return false;
    }
    payload = std::move(p);
    return true;
}

// Works on a copy of `pola` and swaps it in only when every piece converts, so a refusal leaves
// the record exactly as it was, as the message says.
bool WypelnijZOdpowiedzi(const UkladRekordu& u, const std::vector<std::string>& czesci,
                         std::vector<std::string>& pola, Odmowa& odmowa) {
    std::vector<std::string> nowe = pola;
    const std::size_t n = LiczbaCzesciOdczytu(u);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t pole = PoleCzesciOdczytu(u, i);
        // A piece missing from the answer is read as an empty string and converted like any other
        // piece.
        const std::string czesc = i < czesci.size() ? czesci[i] : std::string();
        std::optional<std::string> w;
        switch (FormaPola(u, pole)) {
            case Forma::Nazwa: w = MazoviaToWin1250(czesc); break;
            case Forma::Kwota: w = BezWyjatku(Przez100, czesc); break;
            case Forma::Wartosc: w = BezWyjatku(Przez100Szeroko, czesc); break;
            case Forma::Ilosc: w = BezWyjatku(Przez1000, czesc); break;
            case Forma::Kurs: w = BezWyjatku(Przez10000, czesc); break;
            case Forma::PTU: w = BezWyjatku(CyfraNaLiterePTU, czesc); break;
            case Forma::Data: w = DwieCyfry(czesc); break;
            case Forma::Tekst: w = czesc; break;
        }
        if (!w) {
            odmowa = {"Kasa przysłała rekord, którego nie można odczytać: pole "_w + u.nazwy[pole] +
                          " " + Cytat(czesc) + " nie jest liczbą."_w,
                      "Rekord w programie pozostał bez zmian. Odczytaj go ponownie; jeśli błąd się "
                      "powtarza, sprawdź bazę w kasie."_w};
            return false;
        }
        // Only fields named by the read pieces change; every other field keeps its copied value.
        nowe[pole] = std::move(*w);
    }
    pola = std::move(nowe);
    return true;
}

// Every 0xFE is turned into TAB, so only LF and TAB remain as separators; `sloty` is passed on to
// PodzielOdpowiedzKasy.
std::vector<std::string> CzesciOdpowiedzi(const std::string& odpowiedz, std::size_t sloty) {
    std::string kopia = odpowiedz;
    for (char& c : kopia)
        if (c == '\xFE') c = '\t';
    return PodzielOdpowiedzKasy(kopia, "\n\t", sloty);
}

std::size_t SeparatoryOdpowiedzi(const std::string& odpowiedz) {
    constexpr std::size_t kPoczatekPol = 4;  // after ESC "R" and the two bytes no query reads
    // An answer of four bytes or fewer has no fields and counts 0.
    if (odpowiedz.size() <= kPoczatekPol) return 0;
    std::string_view tekst = std::string_view(odpowiedz).substr(kPoczatekPol);
    // Counting stops at the first ESC "\"; without one, find gives npos and the whole rest is
    // counted.
    tekst = tekst.substr(0, tekst.find("\x1B\\"));
    std::size_t n = 0;
    for (char c : tekst)
        if (c == kSepLF || c == kSepTAB || c == kSepFE) ++n;
    return n;
}

// Model 2 puts "1", 0xFE after "$b": number 12 gives "$b1", 0xFE, "12", TAB, while any other model
// gives "$b12" and TAB.
std::string PayloadOdczytuTowaru(std::int32_t numer, std::uint8_t model) {
    return std::string("$b") + (model == 2 ? "1\xFE" : "") + std::to_string(numer) + '\t';
}

// Example: database 5, record 3 gives "$r5", 0xFE, "3", TAB; PayloadUsuniecia has the same shape
// with "#d".
std::string PayloadOdczytuRekordu(std::uint8_t baza, std::int32_t numer) {
    return "$r" + std::to_string(baza) + '\xFE' + std::to_string(numer) + '\t';
}

std::string PayloadStanuBazy(std::int32_t numer) { return "$w" + std::to_string(numer) + '\t'; }

std::string PayloadUsuniecia(std::uint8_t baza, std::int32_t numer) {
    return "#d" + std::to_string(baza) + '\xFE' + std::to_string(numer) + '\t';
}

}  // namespace kv::baza
