#include "core/error_texts.h"

#include <array>
#include <string_view>

#include "core/cp1250.h"

namespace {

// A run of device codes whose identifiers rise with the code.
struct Zakres {
    int odKodu;
    int doKodu;
    int odId;
};

constexpr Zakres kKodyDrukarki[] = {
    {0, 9, 0},      {11, 14, 10},   {16, 51, 14},   {82, 82, 50},   {83, 83, 237},
    {84, 84, 232},  {85, 85, 238},  {90, 98, 51},   {99, 99, 233},  {110, 110, 234},
    {111, 111, 235}, {112, 112, 236}, {113, 113, 239}, {255, 255, 231},
};

constexpr Zakres kKodyKasy[] = {
    {1, 6, 60},     {8, 8, 66},     {10, 10, 67},   {13, 13, 68},   {14, 14, 69},
    {20, 25, 70},   {32, 34, 76},   {43, 43, 79},   {50, 58, 80},   {60, 64, 89},
    {70, 70, 94},   {80, 82, 95},   {90, 95, 98},   {98, 98, 250},  {100, 125, 104},
    {127, 127, 130}, {255, 255, 230},
};

constexpr int kNajwiekszyId = 250;

template <std::size_t N>
int SzukajId(const Zakres (&tablica)[N], int kod) {
    for (const auto& z : tablica)
        if (kod >= z.odKodu && kod <= z.doKodu) return z.odId + (kod - z.odKodu);
    return -1;
}

// The device code that an identifier stands for, and its kind; false when none.
bool KodDlaId(int id, int& kod, unsigned char& rodzaj) {
    for (const auto& z : kKodyDrukarki)
        if (id >= z.odId && id <= z.odId + (z.doKodu - z.odKodu)) {
            kod = z.odKodu + (id - z.odId);
            rodzaj = kBladDrukarki;
            return true;
        }
    for (const auto& z : kKodyKasy)
        if (id >= z.odId && id <= z.odId + (z.doKodu - z.odKodu)) {
            kod = z.odKodu + (id - z.odId);
            rodzaj = kBladKasy;
            return true;
        }
    return false;
}

// Texts whose wording the devices' documentation gives; the others name the code and send the
// technician to the documentation rather than guess a meaning.
std::array<std::string, kNajwiekszyId + 1> ZbudujTablice() {
    std::array<std::string, kNajwiekszyId + 1> t{};
    for (int id = 0; id <= kNajwiekszyId; ++id) {
        int kod = 0;
        unsigned char rodzaj = 0;
        if (!KodDlaId(id, kod, rodzaj)) continue;
        const std::string n = std::to_string(kod);
        if (rodzaj == kBladDrukarki)
            t[id] = "Błąd drukarki o kodzie "_w + n +
                    ".@Znaczenie tego kodu i sposób usunięcia błędu podaje dokumentacja drukarki (kod "_w +
                    n + ").\\";
        else
            t[id] = "Błąd kasy o kodzie "_w + n +
                    ".@Znaczenie tego kodu i sposób usunięcia błędu podaje dokumentacja kasy (kod "_w +
                    n + ").\\";
    }
    t[0] = "Rozkaz nie rozpoznany.@Korekcja sekwencji.\\"_w;
    t[1] = "Nie zainicjalizowany zegar RTC.@Sposób usunięcia błędu o kodzie 1 podaje dokumentacja drukarki.\\"_w;
    t[13] = "Błędny format NIP przy próbie fiskalizacji.@Format: NIP_xxx-xxx-xx-xx lub NIP_xxx-xx-xx-xxx gdzie @@'_' - pusty znak (spacja). @@Fiskalizacji może dokonać tylko przeszkolony serwisant!\\"_w;
    t[60] = "Operacja niedozwolona w trybie fiskalnym.@W trybie fiskalnym można dokonywać operacji tylko na bazie towarów i opakowań.\\"_w;
    t[94] = "Próba sprzedaży w nieaktywnej stawce.@Wybrać inny numer PLU.\\"_w;
    t[130] = "Brak zwory serwisowej.@"_w;
    t[231] = "Nierozpoznana komenda.@\\"_w;
    t[238] = "Nie zaprogramowano stawek VAT.\\"_w;
    return t;
}

const std::array<std::string, kNajwiekszyId + 1>& Tablica() {
    static const auto t = ZbudujTablice();
    return t;
}

}  // namespace

int IdentyfikatorTekstuBledu(int kod, unsigned char rodzaj) {
    if (rodzaj == kBladDrukarki) return SzukajId(kKodyDrukarki, kod);
    if (rodzaj == kBladKasy) return SzukajId(kKodyKasy, kod);
    return -1;
}

std::string TekstBleduZTablicy(int identyfikator) {
    if (identyfikator < 0 || identyfikator > kNajwiekszyId) return {};
    return Tablica()[static_cast<std::size_t>(identyfikator)];
}

void RozbierzTekstBledu(const std::string& tekst, S_D_FIND_ERROR& cel) {
    std::array<std::string, 20> czesci{};
    std::size_t liczba = 0;
    std::size_t poz = 0;
    while (liczba < czesci.size()) {
        std::size_t sep = tekst.find('@', poz);
        if (sep == std::string::npos) sep = tekst.find('\\', poz);
        if (sep == std::string::npos) break;
        czesci[liczba++] = tekst.substr(poz, sep - poz);
        poz = sep + 1;
    }
    for (std::size_t i = 0; i < 10; ++i) {
        cel.OpisyBledow[i] = czesci[2 * i];
        cel.SposobyUsuniecia[i] = czesci[2 * i + 1];
    }
}

void OpisBledu(int kod, unsigned char rodzaj) {
    RozbierzTekstBledu(TekstBleduZTablicy(IdentyfikatorTekstuBledu(kod, rodzaj)), WyszukanyBlad);
}

std::string OpisyBledowRazem() {
    std::string w;
    for (const auto& s : WyszukanyBlad.OpisyBledow) w += s;
    return w;
}
