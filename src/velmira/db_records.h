#pragma once
// Records of the cash-register databases. Every field is a Windows-1250 text; the order of the
// fields is the order below. Each type has one global current record, Rekord<TYP>.
//
// Database numbers: 0 packages, 1 shortcut keys, 2 cashiers (drivers on model 4), 3 payment
// forms, 4 discounts and markups, 5 goods, 7 goods groups, 8 parking tickets.
// Model codes (TypKasy): 1 QRT / Lirso 1.01, 2 Lirso 1.02, 3 GRAVENT, 4 VOLO, 5 Lirso 2.01,
// 6 KESTRA, 7 Lirso 3.01.
//
// How each type travels on the wire is described once, as data, in db_layouts.cpp
// (UkladRekordu below); the writer and the readers are driven by that description only. What the
// windows and files know of each database beyond the wire (its counts, record lists, meanings by
// field name, report kinds) is in db_catalogue.h.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/records.h"

// A numbered run of fields: KV_POLA(ObrotFormy, 11) gives ObrotFormy(1) for field 11,
// ObrotFormy(2) for field 12 ... (numbers count from 1, as the captions do).
#define KV_POLA(nazwa, pierwszy)                                                          \
    std::string& nazwa(std::size_t i) { return this->pola.at((pierwszy) + i - 1); }       \
    const std::string& nazwa(std::size_t i) const { return this->pola.at((pierwszy) + i - 1); }

// ---- Goods (database 5) ----

struct S_K_DB_PLU_LIRSO_QRT : RekordTekstowy<8> {  // model 1
    KV_POLE(Nazwa, 0)
    KV_POLE(KodKreskowy, 1)
    KV_POLE(Cena, 2)
    KV_POLE(Ilosc, 3)
    KV_POLE(NumerOpakowania, 4)
    KV_POLE(StawkaPTU, 5)
    KV_POLE(NumerRekordu, 6)
    KV_POLE(PoleDodatkowe, 7)  // after a read: number of the next goods record, "0" after the last
};

struct S_K_DB_PLU_LIRSO : RekordTekstowy<9> {  // model 2
    KV_POLE(Nazwa, 0)
    KV_POLE(KodKreskowy, 1)
    KV_POLE(Cena, 2)
    KV_POLE(Ilosc, 3)
    KV_POLE(NumerOpakowania, 4)
    KV_POLE(StawkaPTU, 5)
    KV_POLE(Wartosc, 6)
    KV_POLE(NumerRekordu, 7)
    KV_POLE(PoleDodatkowe, 8)
};

struct S_K_DB_PLU_GRAVENT : RekordTekstowy<11> {  // model 3
    KV_POLE(Nazwa, 0)
    KV_POLE(KodKreskowy, 1)
    KV_POLE(Cena, 2)
    KV_POLE(Ilosc, 3)
    KV_POLE(Wartosc, 4)
    KV_POLE(CenaSztywna, 5)
    KV_POLE(IloscCalkowita, 6)
    KV_POLE(NumerOpakowania, 7)
    KV_POLE(StawkaPTU, 8)
    KV_POLE(NumerRekordu, 9)
    KV_POLE(PoleDodatkowe, 10)
};

struct S_K_DB_PLU_LIRSO_OMRA : RekordTekstowy<15> {  // models 5 and 6
    KV_POLE(Nazwa, 0)
    KV_POLE(KodKreskowy, 1)
    KV_POLE(Cena, 2)
    KV_POLE(Ilosc, 3)
    KV_POLE(Wartosc, 4)
    KV_POLE(CenaSztywna, 5)
    KV_POLE(IloscCalkowita, 6)
    KV_POLE(NumerGrupy, 7)
    KV_POLE(RokSprzedazy, 8)
    KV_POLE(MiesiacSprzedazy, 9)
    KV_POLE(DzienSprzedazy, 10)
    KV_POLE(NumerOpakowania, 11)
    KV_POLE(StawkaPTU, 12)
    KV_POLE(NumerRekordu, 13)
    KV_POLE(PoleDodatkowe, 14)
};
struct S_K_DB_PLU_LIRSO_JX : S_K_DB_PLU_LIRSO_OMRA {};  // model 7, same fields, own record

struct S_K_DB_PLU_VOLO : RekordTekstowy<9> {  // model 4
    KV_POLE(Nazwa, 0)
    KV_POLE(NumerWBazie, 1)
    KV_POLE(StawkaPTU, 2)
    KV_POLE(Cena, 3)
    KV_POLE(Ilosc, 4)
    KV_POLE(Wartosc, 5)
    KV_POLE(IloscSprzedana, 6)
    KV_POLE(NumerRekordu, 7)
    KV_POLE(PoleDodatkowe, 8)
};

// ---- Cashiers and drivers (database 2) ----

struct S_K_DB_KASJERZY : RekordTekstowy<27> {  // models 1 and 2
    KV_POLE(Nazwa, 0)
    KV_POLE(Haslo, 1)
    KV_POLE(LiczbaAnulacji, 2)
    KV_POLE(LiczbaStorno, 3)
    KV_POLE(Obrot, 4)
    KV_POLE(KwotaPrzyjec, 5)
    KV_POLE(KwotaZwrotow, 6)
    KV_POLE(KwotaAnulacji, 7)
    KV_POLE(KwotaStorno, 8)
    KV_POLE(Wplaty, 9)
    KV_POLE(Wyplaty, 10)
    KV_POLA(ObrotFormy, 11)  // 1..4
    KV_POLE(Utarg, 15)
    KV_POLA(KwotaRabatu, 16)  // 1..8
    KV_POLE(LiczbaParagonow, 24)
    KV_POLE(CzasPracy, 25)
    KV_POLE(NumerRekordu, 26)
};

struct S_K_DB_KASJERZY_GRAVENT : RekordTekstowy<31> {  // model 3
    KV_POLE(Nazwa, 0)
    KV_POLE(Haslo, 1)
    KV_POLE(RabatyZBazy, 2)
    KV_POLE(RabatyZReki, 3)
    KV_POLE(LiczbaAnulacji, 4)
    KV_POLE(LiczbaStorno, 5)
    KV_POLE(Obrot, 6)
    KV_POLE(KwotaPrzyjec, 7)
    KV_POLE(KwotaZwrotow, 8)
    KV_POLE(KwotaAnulacji, 9)
    KV_POLE(KwotaStorno, 10)
    KV_POLE(Wplaty, 11)
    KV_POLE(Wyplaty, 12)
    KV_POLA(ObrotFormy, 13)  // 1..4
    KV_POLE(Utarg, 17)
    KV_POLE(KwotaRabatowZReki, 18)
    KV_POLE(KwotaNarzutowZReki, 19)
    KV_POLA(KwotaRabatu, 20)  // 1..8
    KV_POLE(LiczbaParagonow, 28)
    KV_POLE(CzasPracy, 29)
    KV_POLE(NumerRekordu, 30)
};

struct S_K_DB_KASJERZY_LIRSO_OMRA : RekordTekstowy<45> {  // model 5
    KV_POLE(Nazwa, 0)
    KV_POLE(Haslo, 1)
    KV_POLA(Uprawnienia, 2)  // 1..10
    KV_POLE(RabatyZBazy, 12)
    KV_POLE(RabatyZReki, 13)
    KV_POLE(LiczbaAnulacji, 14)
    KV_POLE(LiczbaStorno, 15)
    KV_POLE(Obrot, 16)
    KV_POLE(KwotaPrzyjec, 17)
    KV_POLE(KwotaZwrotow, 18)
    KV_POLE(KwotaAnulacji, 19)
    KV_POLE(KwotaStorno, 20)
    KV_POLE(Wplaty, 21)
    KV_POLE(Wyplaty, 22)
    KV_POLE(ObrotGotowka, 23)
    KV_POLA(ObrotFormy, 24)  // 1..8
    KV_POLE(KwotaRabatowZReki, 32)
    KV_POLE(KwotaNarzutowZReki, 33)
    KV_POLA(KwotaRabatu, 34)  // 1..8
    KV_POLE(LiczbaParagonow, 42)
    KV_POLE(CzasPracy, 43)
    KV_POLE(NumerRekordu, 44)
};
struct S_K_DB_KASJERZY_LIRSO_JX : S_K_DB_KASJERZY_LIRSO_OMRA {};  // model 7

struct S_K_DB_KASJERZY_KESTRA : RekordTekstowy<38> {  // model 6
    KV_POLE(Nazwa, 0)
    KV_POLE(Haslo, 1)
    KV_POLE(Uprawnienie, 2)
    KV_POLE(RabatyZBazy, 3)
    KV_POLE(RabatyZReki, 4)
    KV_POLE(LiczbaAnulacji, 5)
    KV_POLE(LiczbaStorno, 6)
    KV_POLE(Obrot, 7)
    KV_POLE(KwotaPrzyjec, 8)
    KV_POLE(KwotaZwrotow, 9)
    KV_POLE(KwotaAnulacji, 10)
    KV_POLE(KwotaStorno, 11)
    KV_POLE(Wplaty, 12)
    KV_POLE(Wyplaty, 13)
    KV_POLE(ObrotGotowka, 14)
    KV_POLA(ObrotFormy, 15)  // 1..8
    KV_POLE(KwotaRabatowZReki, 23)
    KV_POLE(KwotaNarzutowZReki, 24)
    KV_POLA(KwotaRabatu, 25)  // 1..8
    KV_POLE(ObrotZParkingu, 33)
    KV_POLE(LiczbaParagonow, 34)
    KV_POLE(CzasPracy, 35)
    KV_POLE(LiczbaKwitowParkingowych, 36)
    KV_POLE(NumerRekordu, 37)
};

struct S_K_DB_KIEROWCY : RekordTekstowy<17> {  // model 4
    KV_POLE(Nazwa, 0)
    KV_POLE(Haslo, 1)
    KV_POLE(Obrot, 2)
    KV_POLE(ObrotZaKurs, 3)
    KV_POLE(OplatyStale, 4)
    KV_POLE(OplatyZaKurs, 5)
    KV_POLE(DoplatyZaKurs, 6)
    KV_POLE(LiczbaParagonow, 7)
    KV_POLE(LiczbaParagonowAnulowanych, 8)
    KV_POLE(LiczbaStornowanychPozycji, 9)
    KV_POLE(LiczbaKursow, 10)
    KV_POLE(Wplaty, 11)
    KV_POLE(Wyplaty, 12)
    KV_POLE(StanKasy, 13)
    KV_POLE(KwotaRabatow, 14)
    KV_POLE(CzasPracy, 15)
    KV_POLE(NumerRekordu, 16)
};

// ---- Payment forms (database 3) ----

struct S_K_DB_FORM_PLAT : RekordTekstowy<4> {  // every model but 5, 6, 7
    KV_POLE(Nazwa, 0)
    KV_POLE(Typ, 1)
    KV_POLE(KwotaZTransakcji, 2)
    KV_POLE(NumerRekordu, 3)
};

struct S_K_DB_FORM_PLAT_LIRSO_OMRA : RekordTekstowy<7> {  // models 5 and 6
    KV_POLE(Nazwa, 0)
    KV_POLE(Symbol, 1)
    KV_POLE(Typ, 2)
    KV_POLE(Kurs, 3)
    KV_POLE(KwotaZTransakcji, 4)
    KV_POLE(ObrotWWalucie, 5)
    KV_POLE(NumerRekordu, 6)
};
struct S_K_DB_FORM_PLAT_LIRSO_JX : S_K_DB_FORM_PLAT_LIRSO_OMRA {};  // model 7

// ---- Discounts and markups (database 4) ----

struct S_K_DB_RAB_NARZ : RekordTekstowy<5> {  // every model but 4 to 7
    KV_POLE(Nazwa, 0)
    KV_POLE(Wartosc, 1)
    KV_POLE(Typ, 2)
    KV_POLE(Rodzaj, 3)
    KV_POLE(NumerRekordu, 4)
};

struct S_K_DB_RAB_NARZ_LIRSO_OMRA : RekordTekstowy<6> {  // models 5 and 6
    KV_POLE(Nazwa, 0)
    KV_POLE(Wartosc, 1)
    KV_POLE(Typ, 2)
    KV_POLE(Rodzaj, 3)
    KV_POLE(Obrot, 4)
    KV_POLE(NumerRekordu, 5)
};
struct S_K_DB_RAB_NARZ_LIRSO_JX : S_K_DB_RAB_NARZ_LIRSO_OMRA {};  // model 7

struct S_K_DB_RAB_NARZ_VOLO : RekordTekstowy<4> {  // model 4
    KV_POLE(Nazwa, 0)
    KV_POLE(Wartosc, 1)
    KV_POLE(KwotaUdzielonychRabatow, 2)
    KV_POLE(NumerRekordu, 3)
};

// ---- Packages (database 0), keys (1), goods groups (7), parking tickets (8) ----

struct S_K_DB_OPAKOWANIA : RekordTekstowy<5> {
    KV_POLE(Nazwa, 0)
    KV_POLE(Cena, 1)
    KV_POLE(KwotaPrzyjec, 2)
    KV_POLE(KwotaZwrotow, 3)
    KV_POLE(NumerRekordu, 4)
};

struct S_K_DB_KLAWISZE : RekordTekstowy<4> {  // every model but 7
    KV_POLE(NumerPLU, 0)
    KV_POLE(Ilosc, 1)
    KV_POLE(Status, 2)
    KV_POLE(NumerRekordu, 3)
};

// Model 7. The record number is field 3 and the payment form field 4; on the wire the payment
// form follows the status.
struct S_K_DB_KLAWISZE_LIRSO_JX : RekordTekstowy<5> {
    KV_POLE(NumerPLU, 0)
    KV_POLE(Ilosc, 1)
    KV_POLE(Status, 2)
    KV_POLE(NumerRekordu, 3)
    KV_POLE(FormaPlatnosci, 4)
};

struct S_K_DB_GRUPY_TOWAROWE : RekordTekstowy<3> {
    KV_POLE(Nazwa, 0)
    KV_POLE(WartoscSprzedazy, 1)
    KV_POLE(NumerRekordu, 2)
};

// Read and delete only.
struct S_K_DB_KWIT_PAR : RekordTekstowy<8> {
    KV_POLE(NumerRejestracyjny, 0)
    KV_POLE(Marka, 1)
    KV_POLA(CzasWydania, 2)  // 1..3 date, 4..5 hour and minute
    KV_POLE(NumerRekordu, 7)
};

// ---- Parking records of model 6: built at start and destroyed at exit; nothing reads them ----

struct S_K_KESTRASETPARKCFG : RekordTekstowy<6> {};
struct S_K_KESTRAPRICELIST {
    std::array<RekordTekstowy<5>, 2> wiersze{};
};

// ---- The layout description ----

namespace kv::baza {

// Value forms: how a field is turned into its wire text and back.
enum class Forma : std::uint8_t {
    Tekst,    // as held both ways (numbers, codes, flags, barcode, password, symbol ...)
    Nazwa,    // Windows-1250 in the record, Mazovia on the wire
    Kwota,    // hundredths on the wire
    Wartosc,  // a goods value sold: hundredths, read back in the wide form (same text)
    Ilosc,    // thousandths on the wire
    Kurs,     // ten-thousandths on the wire
    PTU,      // letter A..G in the record, digit 0..6 on the wire
    Data,     // a two-digit date part: sent as held, read back as two digits
};

// One field on the wire: which field of the record, its form, and the byte ending it
// (TAB, LF or 0xFE).
struct PoleNaLinii {
    std::uint8_t pole;
    Forma forma;
    char koniec;
};

// How one record type travels. `linia` is the wire order of the "#p" payload; its first
// element is always the record number. A read answer carries the same fields in the same
// order without the record number, and for goods the record number and the next-record
// number after them; so writing and reading cannot disagree on the order.
struct UkladRekordu {
    const char* typ;                       // "S_K_DB_OPAKOWANIA"
    std::span<const char* const> nazwy;    // field names, by field number
    std::span<const PoleNaLinii> linia;    // wire order
    char flaga;                            // "#p" flag: '0' for the VOLO types, else '1'
    bool towar;                            // goods: the reader fills NumerRekordu and PoleDodatkowe
    bool zapis;                            // false: never written (parking tickets)
    std::span<std::string> (*rekord)();    // the fields of the global current record

    std::size_t LiczbaPol() const { return nazwy.size(); }
    std::uint8_t NumerRekordu() const { return linia.front().pole; }
};

// Field of the record that answer piece i fills, in piece order.
std::size_t LiczbaCzesciOdczytu(const UkladRekordu& u);
std::uint8_t PoleCzesciOdczytu(const UkladRekordu& u, std::size_t i);
Forma FormaPola(const UkladRekordu& u, std::uint8_t pole);

// The record type of a database on a model (codes 0..255), or nullptr where there is none.
const UkladRekordu* UkladDla(std::uint8_t baza, std::uint8_t model);
// Every record type once (for tests and listings).
std::span<const UkladRekordu* const> WszystkieUklady();

}  // namespace kv::baza
