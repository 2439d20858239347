/*
 * Programs or reads the receipt header, either through the printer or as a stored "hdrset" frame
 * in a file. DfHdrSet works on a copy, building attribute prefixes from the flags and doubling
 * "&"; DfHdrGet hands the header text it finds to PodzielTekstNaglowka, moving the flags out of
 * the record and back in.
 */
#include "korvan/header_commands.h"

#include "core/cp1250.h"
#include "core/notify.h"
#include "korvan/code_page.h"
#include "korvan/exchange.h"
#include "korvan/frame.h"
#include "platform/whole_file.h"

namespace {

// TAB separates frame items and LF ends a header line in the tx text, so neither may sit inside a
// line.
bool LinieDoWyslania(const S_D_KRATO_DF_HDRSET& n) {
    for (const auto& l : n.Linie)
        if (l.find_first_of("\t\r\n") != std::string::npos) return false;
    return true;
}

}  // namespace

FlagiNaglowka FlagiRekordu(const S_D_KRATO_DF_HDRSET& n) {
    return {n.FlagiB, n.FlagiC, n.FlagiH, n.FlagiI, n.FlagiU, n.FlagiW};
}

void UstawFlagiRekordu(S_D_KRATO_DF_HDRSET& n, const FlagiNaglowka& f) {
    n.FlagiB = f[0];
    n.FlagiC = f[1];
    n.FlagiH = f[2];
    n.FlagiI = f[3];
    n.FlagiU = f[4];
    n.FlagiW = f[5];
}

void DfHdrClear(S_D_KRATO_DF_HDRSET& naglowek) { naglowek = S_D_KRATO_DF_HDRSET{}; }

std::string HdrSetParams(const S_D_KRATO_DF_HDRSET& naglowek, const std::array<std::string, kLiniiNaglowka>& prefiksy) {
    return PozycjaTx(naglowek.Linie, prefiksy);
}

int DfHdrSet(const S_D_KRATO_DF_HDRSET& naglowek, const std::string& cel) {
    const bool doDrukarki = cel == "drukarka";
    // compare(0, 4, ...) also works on strings shorter than four characters; "plikhdr.bin" names
    // the file "hdr.bin".
    const bool doPliku = cel.compare(0, 4, "plik") == 0;
    if (!doDrukarki && !doPliku) return 0;
    if (!LinieDoWyslania(naglowek)) {
        PokazBlad("Linia nagłówka zawiera tabulator lub znak końca linii."_w,
                  "Usuń te znaki z linii nagłówka i spróbuj ponownie."_w);
        return 0;
    }

    S_D_KRATO_DF_HDRSET kopia = naglowek;
    const FlagiNaglowka flagi = FlagiRekordu(kopia);
    std::array<std::string, kLiniiNaglowka> prefiksy;
    for (int k = 0; k < kLiniiNaglowka; ++k) {
        prefiksy[k] = PrefiksAtrybutow(flagi, k);
        // Only the text is doubled, never the prefix: line "A&B" with flag b becomes "&bA&&B".
        kopia.Linie[k] = PodwojAmpersandy(kopia.Linie[k]);
    }

    if (doPliku) {
        const std::string parametry = HdrSetParams(kopia, prefiksy);
        // A real token is drawn, so saving to a file advances the frame counter just as a sent
        // frame does.
        const std::string token = DfToken(std::to_string(DfNastepnyNumerRamki()));
        std::string ramka;
        std::int32_t dlugosc = 0;
        if (!DfMakeFrame("hdrset", parametry, token, dlugosc, ramka)) {
            DfPokazOdmoweRamki(DfPowodOdmowyRamki("hdrset", parametry, token));
            return 0;
        }
        if (!ZapiszPlikCaly(cel.substr(4), ramka)) {
            PokazBlad("Błąd zapisu do pliku."_w, "");
            return 0;
        }
        return 1;
    }

    for (auto& l : kopia.Linie) l = DoStronyDrukarki(l);
    return DfWymianaNoerr("hdrset", HdrSetParams(kopia, prefiksy)) ? 1 : 0;
}

void DfHdrGet(S_D_KRATO_DF_HDRSET& naglowek, const std::string& zrodlo) {
    std::string tekst;
    if (zrodlo.compare(0, 4, "plik") == 0) {
        std::string ramka;
        if (!CzytajPlikCaly(zrodlo.substr(4), ramka)) {
            PokazBlad("Błąd odczytu z pliku."_w, "");
            return;
        }
        tekst = TekstNaglowkaZRamki(ramka);
    } else if (zrodlo.compare(0, 8, "drukarka") == 0) {
        const OdpowiedzDf o = DfWymiana("hdrget", "");
        // The added LF closes the last line, since PodzielTekstNaglowka stores nothing after the
        // last LF.
        if (o.Odpowiedziala()) tekst = ZeStronyDrukarki(o.pola[1] + "\n");
    } else {
        return;
    }
    // Flags are read out of the record first, so the split only adds to them and flags already set
    // stay set.
    FlagiNaglowka flagi = FlagiRekordu(naglowek);
    PodzielTekstNaglowka(tekst, naglowek.Linie, flagi);
    UstawFlagiRekordu(naglowek, flagi);
}
