#pragma once
// What both printer information windows (TForm3, TForm3_df) show alike: the free space of the
// electronic copy, read through PosDevice, and the VAT rates in words.
//
//     if (NaLiscie(ParyKopiiElektronicznej)) OdczytajKopieElektroniczna(Label62, Label64);
//     Label32->setText(formy::DoQt(TekstStawkiVelmira(StatusUrzadzenia[13])));
#include <optional>
#include <string>

#include "core/exchange_result.h"

class QLabel;

// The mark of a value not read from the printer in this showing.
inline const std::string kNieodczytane = "-----";

// What the VELMIRA window's queries gave in this showing (printer_queries.h): a field of
// StatusUrzadzenia is shown as the printer's only when the query that fills it answered.
struct OdczytyVelmira {
    kv::WynikWymiany informacje = kv::WynikWymiany::NieWyslano;    // "23#s": fields 6 to 29
    kv::WynikWymiany daty = kv::WynikWymiany::NieWyslano;          // "24#s": fields 2 and 5
    kv::WynikWymiany identyfikacja = kv::WynikWymiany::NieWyslano;  // "#v": fields 0 and 1
};

// A label shows the value when it was read in this showing, else kNieodczytane.
void UstawOdczytane(QLabel* etykieta, kv::WynikWymiany odczyt, const std::string& wartosc);

// Free space of the copy buffer, in bytes, as whole kilobytes: "5120" "5kB", "1023" "0kB".
// Nothing when the text is not a whole number (empty, letters, beyond 64 bits).
std::optional<std::string> TekstBuforaKopii(const std::string& bajty);
// Free space on the copy medium, in kilobytes, as megabytes with two decimals and ",":
// "1536" "1,50MB". Nothing when the text is not a whole number.
std::optional<std::string> TekstNosnikaKopii(const std::string& kilobajty);

// Reads the buffer, then the medium, into the two labels, which start as "-----": a value not
// read now is never one of an earlier showing. A failed read, or a value that is not a whole
// number, shows the operation's message with the status text (nothing for status 2, whose error
// the device object has shown) and leaves its label unread. Medium "0" shows "brak nośnika";
// any other presence leaves the label unread.
void OdczytajKopieElektroniczna(QLabel* bufor, QLabel* nosnik);

// A VAT rate in the VELMIRA window: "101.00" or "101" "Nieaktywna", "100.00" or "100"
// "Zwolniona", any other as it stands. In the KORVAN window "101,00" and "100,00" likewise.
std::string TekstStawkiVelmira(const std::string& stawka);
std::string TekstStawkiKorvan(const std::string& stawka);
