/*
 * Builds a table of device error texts, indexed by identifier, once on first use, and maps a
 * device's error number to that table. Printer and register codes reach identifiers through range
 * tables, where each run of codes maps onto a run of consecutive ids. The builder walks every id
 * back to its code to write a generic text, then overwrites some ids with fixed wording. It then
 * fills ids 300..384 from a separate per-id code list by copying register texts. OpisBledu chains
 * the lookup, the table and RozbierzTekstBledu, which cuts the chosen text into the twenty fields
 * of WyszukanyBlad.
 */
#include "core/error_texts.h"

#include <array>
#include <string_view>

#include "core/cp1250.h"
#include "core/notify.h"

namespace {

// A run of device codes whose identifiers rise with the code.
struct Zakres {
    // Both ends are inclusive, and odId is the identifier of odKodu itself.
    int odKodu;
    int doKodu;
    int odId;
};

// The id runs of this table and of kKodyKasy never overlap, so KodDlaId can search them one after
// the other without one table hiding an id of the other.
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

// Texts of the Lirso 3.01 register's error list (its window maps numbers to these ids itself).
constexpr int kPierwszyIdKasyJx = 300;
// The table holds ids 0..384; ids that neither range table reaches, and the zero entries of the
// list below, stay empty strings.
constexpr int kNajwiekszyId = 384;

// Error numbers of the ids 300..384 in id order; 0 where an id stands for no number.
constexpr int kKodyKasyJx[kNajwiekszyId - kPierwszyIdKasyJx + 1] = {
    1,   2,   3,   4,   5,   6,   8,   0,   13,  14,                                  // 300..309
    20,  21,  22,  23,  24,  25,  32,  33,  34,  43,                                  // 310..319
    50,  51,  52,  53,  54,  55,  56,  57,  58,  60,                                  // 320..329
    61,  62,  63,  64,  70,  80,  81,  82,  90,  91,                                  // 330..339
    92,  93,  94,  95,  100, 101, 102, 103, 104, 105,                                 // 340..349
    106, 107, 108, 109, 110, 111, 112, 113, 114, 0,                                   // 350..359
    116, 117, 118, 119, 120, 121, 122, 123, 124, 125,                                 // 360..369
    127, 255, 11,  12,  40,  41,  42,  0,   48,  49,                                  // 370..379
    59,  75,  96,  98,  79,                                                           // 380..384
};

// The first run holding kod wins: printer code 20 falls in {16, 51, 14} and gives 14 + (20 - 16) =
// 18, while codes in gaps, such as printer code 10 or 15, give -1.
template <std::size_t N>
int SzukajId(const Zakres (&tablica)[N], int kod) {
    for (const auto& z : tablica)
        if (kod >= z.odKodu && kod <= z.doKodu) return z.odId + (kod - z.odKodu);
    return -1;
}

// The device code that an identifier stands for, and its kind; false when none.
bool KodDlaId(int id, int& kod, unsigned char& rodzaj) {
    // Inverse of SzukajId: id 18 lies in the ids 14..49 of the printer run {16, 51, 14}, so kod =
    // 16 + (18 - 14) = 20.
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
        // Ids no range reaches, including every id from 251 up, are left empty here.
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
    // These fixed texts replace the generic ones and must be written before the loop below,
    // because that loop copies register texts such as t[60], which id 300 receives.
    t[0] = "Rozkaz nie rozpoznany.@Korekcja sekwencji.\\"_w;
    t[1] = "Nie zainicjalizowany zegar RTC.@Sposób usunięcia błędu o kodzie 1 podaje dokumentacja drukarki.\\"_w;
    t[13] = "Błędny format NIP przy próbie fiskalizacji.@Format: NIP_xxx-xxx-xx-xx lub NIP_xxx-xx-xx-xxx gdzie @@'_' - pusty znak (spacja). @@Fiskalizacji może dokonać tylko przeszkolony serwisant!\\"_w;
    t[60] = "Operacja niedozwolona w trybie fiskalnym.@W trybie fiskalnym można dokonywać operacji tylko na bazie towarów i opakowań.\\"_w;
    t[94] = "Próba sprzedaży w nieaktywnej stawce.@Wybrać inny numer PLU.\\"_w;
    t[130] = "Brak zwory serwisowej.@"_w;
    t[231] = "Nierozpoznana komenda.@\\"_w;
    t[238] = "Nie zaprogramowano stawek VAT.\\"_w;
    t[11] = "1. Drukarka odrzuciła rozkaz z powodu błędnych danych.@"
            "1. Sprawdzić długość i format pól wysłanego rozkazu.@"
            "2. Rozkaz niedozwolony w bieżącym trybie pracy drukarki.@"
            "2. Zakończyć otwartą transakcję lub raport i powtórzyć rozkaz.@"
            "3. Przekłamanie danych na łączu.@"
            "3. Sprawdzić kabel oraz prędkość transmisji i kontrolę przepływu.@"
            "4. Błąd powtarza się po wykonaniu powyższych czynności.@"
            "4. Wyłączyć i włączyć drukarkę; gdy błąd nie ustępuje, przekazać drukarkę do serwisu.\\"_w;

    // The Lirso 3.01 register shares most error numbers with the other registers: those ids
    // take the register text without its closing "\"; the others are its own.
    for (int id = kPierwszyIdKasyJx; id <= kNajwiekszyId; ++id) {
        // Id 300 holds code 1, which kKodyKasy maps to id 60, so id 300 gets t[60] without its
        // final backslash; zero entries and codes with no register id, such as 11, are skipped
        // here.
        const int kod = kKodyKasyJx[id - kPierwszyIdKasyJx];
        const int idKasy = kod == 0 ? -1 : SzukajId(kKodyKasy, kod);
        if (idKasy < 0) continue;
        std::string tekst = t[static_cast<std::size_t>(idKasy)];
        if (!tekst.empty() && tekst.back() == '\\') tekst.pop_back();
        t[static_cast<std::size_t>(id)] = tekst;
    }
    // Writes a generic register text, with no closing backslash, for an id whose code has no
    // register id.
    const auto wlasny = [&t](int id, int kod) {
        const std::string n = std::to_string(kod);
        t[static_cast<std::size_t>(id)] =
            "Błąd kasy o kodzie "_w + n +
            ".@Znaczenie tego kodu i sposób usunięcia błędu podaje dokumentacja kasy (kod "_w + n + ").";
    };
    // Ids 372 and 384 hold codes 11 and 79, which kKodyKasy does not hold, so the copy loop
    // skipped them and they get fixed wording here.
    t[372] = "Podniesiona dźwignia mechanizmu drukującego.@"_w;
    for (int id : {373, 374, 375, 376, 378, 379, 380, 381, 382}) wlasny(id, kKodyKasyJx[id - kPierwszyIdKasyJx]);
    t[384] = "Błędny format kodu ważonego.@"_w;
    return t;
}

const std::array<std::string, kNajwiekszyId + 1>& Tablica() {
    // A function-local static is initialized exactly once, also when first calls race, and every
    // later call returns the same array.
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
    // Ids outside 0..384, including the -1 of a failed lookup, give an empty text.
    if (identyfikator < 0 || identyfikator > kNajwiekszyId) return {};
    return Tablica()[static_cast<std::size_t>(identyfikator)];
}

void RozbierzTekstBledu(const std::string& tekst, S_D_FIND_ERROR& cel) {
    std::array<std::string, 20> czesci{};
    std::size_t liczba = 0;
    std::size_t poz = 0;
    // "@" is looked for first and a backslash only when no "@" remains after poz; each part ends
    // at its separator, so text after the last separator is not stored, and at most twenty parts
    // are taken.
    while (liczba < czesci.size()) {
        std::size_t sep = tekst.find('@', poz);
        if (sep == std::string::npos) sep = tekst.find('\\', poz);
        if (sep == std::string::npos) break;
        czesci[liczba++] = tekst.substr(poz, sep - poz);
        poz = sep + 1;
    }
    // Even parts become messages and odd parts remedies; parts not found stay empty, so every
    // field of cel is overwritten.
    for (std::size_t i = 0; i < 10; ++i) {
        cel.OpisyBledow[i] = czesci[2 * i];
        cel.SposobyUsuniecia[i] = czesci[2 * i + 1];
    }
}

void OpisBledu(int kod, unsigned char rodzaj) {
    // A code without a text yields an empty string, which clears all twenty fields.
    RozbierzTekstBledu(TekstBleduZTablicy(IdentyfikatorTekstuBledu(kod, rodzaj)), WyszukanyBlad);
}

std::string OpisyBledowRazem() {
    std::string w;
    for (const auto& s : WyszukanyBlad.OpisyBledow) w += s;
    return w;
}

const std::string kKomunikatZlaOdpowiedzDrukarki = "Nieprawidłowa odpowiedź drukarki."_w;
const std::string kSposobZlaOdpowiedzDrukarki =
    "Odczytane dane nie zostały zmienione. Powtórz operację; gdy błąd się powtarza, sprawdź połączenie drukarki z komputerem."_w;

kv::WynikWymiany NieczytelnaOdpowiedzDrukarki() {
    PokazBlad(kKomunikatZlaOdpowiedzDrukarki, kSposobZlaOdpowiedzDrukarki);
    return kv::WynikWymiany::Nieczytelna;
}
